/*
 * Registering builds no table: the registry gets a function that adds a GameLiengController to the
 * node handed to it and returns that board, which the node's component keeps alive.
 */
#include "games/lieng/InstallLieng.h"

#include "games/lieng/GameLiengController.h"
#include "games/lieng/LiengPlayer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace lieng {

void InstallLieng() {
    engine::ComponentFactory::Register<GameLiengController>("GameLiengController");
    engine::ComponentFactory::Register<LiengPlayer>("LiengPlayer");
    table::TableRegistry::Register(
        core::EnumGameId::GLieng, "GameLiengController",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<GameLiengController>(); });
}

}  // namespace lieng
