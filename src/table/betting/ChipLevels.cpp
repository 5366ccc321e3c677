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

}  // namespace table::betting
