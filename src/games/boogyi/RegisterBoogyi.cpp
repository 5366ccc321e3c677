/*
 * Makes the Boogyi seat, panel and table creatable by name, after the shared table components.
 */
#include "games/boogyi/RegisterBoogyi.h"

#include "games/boogyi/BoogyiPlayer.h"
#include "games/boogyi/GameBoogyi.h"
#include "games/boogyi/PanelArrangeBoogyi.h"
#include "platform/engine/ComponentFactory.h"
#include "table/CardDragDrop.h"
#include "table/TableComponents.h"

namespace boogyi {

void RegisterBoogyiComponents() {
    table::RegisterTableComponents();
    engine::ComponentFactory::Register<BoogyiPlayer>("BoogyiPlayer");
    engine::ComponentFactory::Register<PanelArrangeBoogyi>("PanelArrangeBoogyi");
    engine::ComponentFactory::Register<GameBoogyi>("GameBoogyi");
    // The drag-and-drop card is a shared table component that may be registered already, so it is
    // added only while its name is unknown.
    if (!engine::ComponentFactory::Known("CardDragDrop"))
        engine::ComponentFactory::Register<table::CardDragDrop>("CardDragDrop");
}

}  // namespace boogyi
