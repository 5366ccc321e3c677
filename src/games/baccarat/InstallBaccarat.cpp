/*
 * One name string serves both registrations, so the component factory and the table registry agree
 * on it; the registry also gets a function that adds the controller to a given node.
 */
#include "games/baccarat/InstallBaccarat.h"

#include "games/baccarat/GameBaccaratController.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace baccarat {

void InstallBaccarat() {
    constexpr const char* kName = "GameBaccaratController";
    engine::ComponentFactory::Register<GameBaccaratController>(kName);
    table::TableRegistry::Register(
        core::EnumGameId::GBaccarat, kName,
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<GameBaccaratController>(); });
}

}  // namespace baccarat
