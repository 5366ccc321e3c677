#include "games/poker/InstallPoker.h"

#include "games/poker/GamePokerController.h"
#include "games/poker/PokerPlayer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace poker {

void InstallPoker() {
    engine::ComponentFactory::Register<GamePokerController>("GamePokerController");
    engine::ComponentFactory::Register<PokerPlayer>("PokerPlayer");
    table::TableRegistry::Register(
        core::EnumGameId::GPoker, "GamePokerController",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<GamePokerController>(); });
}

}  // namespace poker
