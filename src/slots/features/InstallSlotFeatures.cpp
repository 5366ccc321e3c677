#include "slots/features/InstallSlotFeatures.h"

#include "platform/engine/ComponentFactory.h"
#include "slots/features/ItemJackpot.h"
#include "slots/features/Panel_ChooseJackPot.h"
#include "slots/features/Panel_JackpotList.h"

namespace slots {

void InstallSlotFeatures() {
    engine::ComponentFactory::Register<Panel_ChooseJackPot>("Panel_ChooseJackPot");
    engine::ComponentFactory::Register<Panel_JackpotList>("Panel_JackpotList");
    engine::ComponentFactory::Register<ItemJackpot>("ItemJackpot");
    engine::ComponentFactory::Register<ItemJackpotNew>("ItemJackpotNew");
}

}  // namespace slots
