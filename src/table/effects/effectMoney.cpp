#include "table/effects/effectMoney.h"

#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "platform/ui/Label.h"

namespace table {

using core::SaturatingAdd;

void effectMoney::setEnd(int64_t value) {
    SetEnabled(true);
    end = SaturatingAdd(start, value);
    start = SaturatingAdd(end, -10);
}

void effectMoney::Update() {
    // Whole numbers are less than 1 apart only when equal; comparing them as such keeps huge values exact.
    if (start == end) {
        SetEnabled(false);
        return;
    }
    const int64_t next = SaturatingAdd(start, stepChange);
    const bool passes = (start < end && next > end) || (start > end && next < end);
    start = passes ? end : next;
    if (ui::Label* label = textNumber.Get()) label->SetText(core::ToolFormat::Format_MoneyKMB(start));
}

}  // namespace table
