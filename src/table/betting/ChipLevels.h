// The four chip-level buttons of a betting table (toggles): the chosen level drawn full size, the others
// smaller; choosing through the toggles turns the chosen one on and the others off.
#pragma once

#include <array>

namespace ui {
class Toggle;
}

namespace table::betting {

using ChipLevelButtons = std::array<ui::Toggle*, 4>;

// Level 1 to 4 at scale 1, the other buttons at 0.8; any other level leaves all four at 0.8.
void ShowChipLevel(const ChipLevelButtons& buttons, int level);
// Turns the level's toggle on and every other off, then shows the level.
void SelectChipLevel(const ChipLevelButtons& buttons, int level);

}  // namespace table::betting
