/*
 * Registers Bau Cua's two controllers, the mini panel's first and then the board's.
 */
#include "games/baucua/RegisterBauCua.h"

#include "games/baucua/BauCuaBoardController.h"
#include "games/baucua/MiniBauCuaController.h"

namespace baucua {

void RegisterBauCuaComponents() {
    MiniBauCuaController::Register();
    BauCuaBoardController::Register();
}

}  // namespace baucua
