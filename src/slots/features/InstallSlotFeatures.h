// Registers the slot features' component types for the scene and template files.
#pragma once

namespace slots {

// "Panel_ChooseJackPot", "Panel_JackpotList", "ItemJackpot" and "ItemJackpotNew".
void InstallSlotFeatures();

}  // namespace slots
