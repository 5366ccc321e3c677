/*
 * Ties the names used in scene and template files to the slot feature classes, so that the factory
 * can build a component from its name.
 */
#include "slots/features/InstallSlotFeatures.h"

#include "platform/engine/ComponentFactory.h"
#include "slots/features/ItemBonusFruits.h"
#include "slots/features/ItemHomBonusThanTai.h"
#include "slots/features/ItemJackpot.h"
#include "slots/features/Panel_BonusFruits.h"
#include "slots/features/Panel_BonusMonkeyKing.h"
#include "slots/features/Panel_BonusThanTai.h"
#include "slots/features/Panel_ChooseJackPot.h"
#include "slots/features/Panel_FreeSpin.h"
#include "slots/features/Panel_GamblingBauCua.h"
#include "slots/features/Panel_GamblingHoaQua.h"
#include "slots/features/Panel_GamblingTamQuoc.h"
#include "slots/features/Panel_GamblingTayDuKy.h"
#include "slots/features/Panel_GamblingThanTai.h"
#include "slots/features/Panel_JackpotList.h"
#include "slots/features/Panel_Piggy.h"
#include "slots/features/Panel_RuleSlot.h"
#include "slots/features/Panel_WinJackpotSlot.h"
#include "slots/features/Popup_WinJackpotCasino.h"
#include "slots/features/Popup_WinJackpotMain.h"
#include "slots/features/Popup_WinJackpotSlot.h"

namespace slots {

// Has to run before a scene or template naming one of these types is loaded, since the factory can
// only build by name what has been registered. The calls don't depend on each other, so their
// order is free.
void InstallSlotFeatures() {
    // The string is the key and here equals the class name. Renaming a class leaves the files
    // working as long as its string stays; changing the string means changing the files that use
    // it.
    engine::ComponentFactory::Register<Panel_ChooseJackPot>("Panel_ChooseJackPot");
    engine::ComponentFactory::Register<Panel_JackpotList>("Panel_JackpotList");
    engine::ComponentFactory::Register<ItemJackpot>("ItemJackpot");
    // Declared in ItemJackpot.h beside ItemJackpot, so it has no include of its own. The two rows
    // need separate keys because their templates carry different labels.
    engine::ComponentFactory::Register<ItemJackpotNew>("ItemJackpotNew");
    engine::ComponentFactory::Register<Panel_FreeSpin>("Panel_FreeSpin");
    engine::ComponentFactory::Register<Panel_Piggy>("Panel_Piggy");
    engine::ComponentFactory::Register<Panel_RuleSlot>("Panel_RuleSlot");
    engine::ComponentFactory::Register<Panel_WinJackpotSlot>("Panel_WinJackpotSlot");
    engine::ComponentFactory::Register<Popup_WinJackpotMain>("Popup_WinJackpotMain");
    engine::ComponentFactory::Register<Popup_WinJackpotSlot>("Popup_WinJackpotSlot");
    engine::ComponentFactory::Register<Popup_WinJackpotCasino>("Popup_WinJackpotCasino");
    engine::ComponentFactory::Register<Panel_BonusThanTai>("Panel_BonusThanTai");
    engine::ComponentFactory::Register<ItemHomBonusThanTai>("ItemHomBonusThanTai");
    engine::ComponentFactory::Register<Panel_BonusMonkeyKing>("Panel_BonusMonkeyKing");
    engine::ComponentFactory::Register<Panel_BonusFruits>("Panel_BonusFruits");
    // Panel_BonusFruits clones a box template and asks the copy for this component; a copy without
    // it is left out of the board's list.
    engine::ComponentFactory::Register<ItemBonusFruits>("ItemBonusFruits");
    engine::ComponentFactory::Register<Panel_GamblingBauCua>("Panel_GamblingBauCua");
    engine::ComponentFactory::Register<Panel_GamblingThanTai>("Panel_GamblingThanTai");
    engine::ComponentFactory::Register<Panel_GamblingTamQuoc>("Panel_GamblingTamQuoc");
    engine::ComponentFactory::Register<Panel_GamblingHoaQua>("Panel_GamblingHoaQua");
    engine::ComponentFactory::Register<Panel_GamblingTayDuKy>("Panel_GamblingTayDuKy");
}

}  // namespace slots
