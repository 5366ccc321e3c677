/*
 * Registers the two poker tables, the plain one and the Hong Kong one, under names and game ids.
 * For each, the component factory learns the board and seat types, and the table registry gets a
 * function that adds the board to a node.
 */
#include "games/poker/InstallPoker.h"

#include "games/poker/GamePokerController.h"
#include "games/poker/HongKongPlayer.h"
#include "games/poker/HongKongPokerController.h"
#include "games/poker/PokerPlayer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace poker {

void InstallPoker() {
    engine::ComponentFactory::Register<GamePokerController>("GamePokerController");
    engine::ComponentFactory::Register<PokerPlayer>("PokerPlayer");
    // The function returns the new component as a BaseTable, so code that opens a table by its
    // game id needs no poker type.
    table::TableRegistry::Register(
        core::EnumGameId::GPoker, "GamePokerController",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<GamePokerController>(); });
    engine::ComponentFactory::Register<HongKongPokerController>("HongKongPokerController");
    engine::ComponentFactory::Register<HongKongPlayer>("HongKongPlayer");
    table::TableRegistry::Register(
        core::EnumGameId::GXiTo, "HongKongPokerController",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<HongKongPokerController>(); });
}

}  // namespace poker
