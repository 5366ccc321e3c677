#include "lobby/InstallLobby.h"

#include "lobby/lobby/MainGameController.h"
#include "lobby/tables/StandInBoard.h"
#include "platform/engine/ComponentFactory.h"

namespace lobby {

void InstallLobby() {
    table::RegisterStandInTables();
    engine::ComponentFactory::Register<MainGameController>("MainGameController");
    engine::ComponentFactory::Register<StandInBoard>("StandInBoard");
}

}  // namespace lobby
