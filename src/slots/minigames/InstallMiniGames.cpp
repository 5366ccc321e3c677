/*
 * Makes the mini game components known to the component factory, some through their own Register
 * and the rest by name here, so it has to run before a template that uses them is built.
 */
#include "slots/minigames/InstallMiniGames.h"

#include "platform/engine/ComponentFactory.h"
#include "slots/minigames/ItemXoSoChungPoker.h"
#include "slots/minigames/LuckyWheelController.h"
#include "slots/minigames/MiniPokerController.h"
#include "slots/minigames/Panel_WinMiniGame.h"
#include "slots/minigames/Popup_WinJackpotMiniPoker.h"
#include "table/effects/HieuUngVongQuay.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace slots {

void InstallMiniGames() {
    LuckyWheelController::Register();
    MiniPokerController::Register();
    table::ItemLS_XHTaiXiu::Register();
    // The wheel's template turns its wheel with the shared effect.
    engine::ComponentFactory::Register<table::HieuUngVongQuay>("HieuUngVongQuay");
    // The string is the key for the lookup, so renaming the class must not change it.
    engine::ComponentFactory::Register<Panel_WinMiniGame>("Panel_WinMiniGame");
    engine::ComponentFactory::Register<Popup_WinJackpotMiniPoker>("Popup_WinJackpotMiniPoker");
    engine::ComponentFactory::Register<ItemXoSoChungPoker>("ItemXoSoChungPoker");
}

}  // namespace slots
