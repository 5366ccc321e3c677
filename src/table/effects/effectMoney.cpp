#include "table/effects/effectMoney.h"

#include <limits>

#include "core/format/ToolFormat.h"
#include "platform/ui/Label.h"

namespace table {

namespace {
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
}  // namespace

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
