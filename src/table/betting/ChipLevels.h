// The four chip-level buttons of a betting table (toggles): the chosen level drawn full size, the others
// smaller; choosing through the toggles turns the chosen one on and the others off.
#pragma once

#include <array>
#include <functional>

namespace ui {
class Toggle;
}

namespace table::betting {

using ChipLevelButtons = std::array<ui::Toggle*, 4>;

// Level 1 to 4 at scale 1, the other buttons at 0.8; any other level leaves all four at 0.8.
void ShowChipLevel(const ChipLevelButtons& buttons, int level);
// Turns the level's toggle on and every other off, then shows the level.
void SelectChipLevel(const ChipLevelButtons& buttons, int level);
// Shows or hides the four buttons.
void ShowChipLevelButtons(const ChipLevelButtons& buttons, bool shown);
// Calls `choose` with the level of a toggle that turns on (by a tap, or by SelectChipLevel).
void ChooseLevelOnToggle(const ChipLevelButtons& buttons, const std::function<void(int level)>& choose);

}  // namespace table::betting
