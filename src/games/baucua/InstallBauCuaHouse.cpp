/*
 * Makes the house-banked table known to the component factory by name, and to the table registry
 * by game id together with a function that adds the controller to a node.
 */
#include "games/baucua/InstallBauCuaHouse.h"

#include "games/baucua/GameBauCuaController.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace baucua {

void InstallBauCuaHouse() {
    engine::ComponentFactory::Register<GameBauCuaController>("GameBauCuaController");
    table::TableRegistry::Register(
        core::EnumGameId::GBauCua, "GameBauCuaController",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<GameBauCuaController>(); });
}

}  // namespace baucua
