// Registers the slot machine's component types for the scene and template files.
#pragma once

namespace slots {

// "SlotMachine", its controller "SlotController", the controller's recording stand-in
// "RecordingSlotController" and the reel cell "Tile".
void InstallSlotMachine();

}  // namespace slots
