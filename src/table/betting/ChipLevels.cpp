/*
 * Keeps four toggles in step with one chosen chip level through their on state, scale and
 * visibility. Levels count from 1 and the array from 0, so level 3 is the button at index 2. A
 * null entry is skipped everywhere.
 */
#include "table/betting/ChipLevels.h"

#include "platform/engine/Node.h"
#include "platform/ui/Toggle.h"

namespace table::betting {

namespace {
constexpr float kOtherLevelScale = 0.8f;
}

void ShowChipLevel(const ChipLevelButtons& buttons, int level) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        const float scale = static_cast<int>(i) + 1 == level ? 1.f : kOtherLevelScale;
        buttons[i]->node().localScale = {scale, scale, scale};
    }
}

void SelectChipLevel(const ChipLevelButtons& buttons, int level) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->Set(static_cast<int>(i) + 1 == level);
    ShowChipLevel(buttons, level);
}

void ShowChipLevelButtons(const ChipLevelButtons& buttons, bool shown) {
    for (ui::Toggle* button : buttons)
        if (button) button->node().SetActive(shown);
}

void ChooseLevelOnToggle(const ChipLevelButtons& buttons, const std::function<void(int level)>& choose) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        // The listener holds its own copy of the callback, because it stays on the toggle after
        // this call returns.
        if (buttons[i])
            buttons[i]->onChange.Add([choose, level](bool on) {
                // Moving from level 1 to 2 reports just 2.
                if (on) choose(level);
            });
    }
}

}  // namespace table::betting
