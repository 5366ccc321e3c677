// The frame the player-banker betting tables share around their bets: door buttons whose colliders open
// and close the doors, the countdown clock, and the short toast at the table's own height.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace core {
class ClockController;
}
namespace engine {
class Node;
}

namespace table::betting {

// Switches the collider of the door's button (its touch area) on or off; nothing without a button.
void OpenDoorButton(engine::Node* button, bool open);
// The same for every door of a list of door parts (each with a `button`).
template <class DoorList>
void OpenDoorButtons(const DoorList& doors, bool open) {
    for (const auto& door : doors) OpenDoorButton(door.button, open);
}

// Starts the clock from `seconds`; stops it. Nothing without a clock.
void StartClock(core::ClockController* clock, int32_t seconds);
void StopClock(core::ClockController* clock);

// A toast of `text` for `seconds` at `at` on the game's toast panel; an empty text shows nothing.
void Toast(const std::string& text, float seconds, engine::Vec3 at);

}  // namespace table::betting
