/*
 * Names the table, seat and drag components for the component factory, then ties one table class
 * to two game ids through a creator that adds it to the node it is given.
 */
#include "games/threecard/InstallThreeCard.h"

#include "games/threecard/ThreeCardController.h"
#include "games/threecard/ThreeCardDragDrop.h"
#include "games/threecard/ThreeCardPlayer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace threecard {

void InstallThreeCard() {
    engine::ComponentFactory::Register<ThreeCardController>("ThreeCardController");
    engine::ComponentFactory::Register<ThreeCardPlayer>("ThreeCardPlayer");
    engine::ComponentFactory::Register<ThreeCardDragDrop>("ThreeCardDragDrop");
    // Both ids share one controller; its Awake sets GameId to the game being opened.
    for (const core::EnumGameId game : {core::EnumGameId::GBaCay, core::EnumGameId::GBaiCao})
        table::TableRegistry::Register(
            game, "ThreeCardController",
            [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<ThreeCardController>(); });
}

}  // namespace threecard
