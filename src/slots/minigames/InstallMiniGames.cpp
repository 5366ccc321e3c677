#include "slots/minigames/InstallMiniGames.h"

#include "platform/engine/ComponentFactory.h"
#include "slots/minigames/LuckyWheelController.h"
#include "table/effects/HieuUngVongQuay.h"

namespace slots {

void InstallMiniGames() {
    LuckyWheelController::Register();
    // The wheel's template turns its wheel with the shared effect.
    engine::ComponentFactory::Register<table::HieuUngVongQuay>("HieuUngVongQuay");
}

}  // namespace slots
