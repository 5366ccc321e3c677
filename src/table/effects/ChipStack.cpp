/*
 * Splits an amount into chips greedily: ReduceChipAmount brings it into 32-bit range, then
 * BuildChipStack goes down kChipRows, takes as many chips of each row as fit and hands the
 * remainder to the next.
 */
#include "table/effects/ChipStack.h"

#include <limits>

#include "core/app/Tool.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"

namespace table {

// Rows must stay in descending order with denominations above zero, since the builder divides by
// each in turn. The smallest is 5, so a remainder of 1 to 4 gets no chip.
const std::vector<ChipRow> kChipRows = {
    {500'000'000, "Chip1", true}, {200'000'000, "Chip2", true}, {100'000'000, "Chip3", true},
    {50'000'000, "Chip4", false}, {20'000'000, "Chip5", true},  {10'000'000, "Chip6", true},
    {5'000'000, "Chip7", true},   {2'000'000, "Chip8", true},   {1'000'000, "Chip9", true},
    {500'000, "Chip10", true},    {200'000, "Chip11", true},    {100'000, "Chip12", true},
    {50'000, "Chip13", true},     {20'000, "Chip1", true},      {10'000, "Chip2", true},
    {5'000, "Chip3", true},       {2'000, "Chip2", true},       {1'000, "Chip1", true},
    {500, "Chip12", true},        {100, "Chip10", true},        {50, "Chip2", true},
    {10, "Chip3", true},          {5, "Chip12", true},
};

int32_t ReduceChipAmount(int64_t amount) {
    constexpr int64_t kBillion = 1'000'000'000, kTrillion = 1'000'000'000'000;
    if (amount <= 0) return 0;
    // Both steps can apply to one amount: 2'500'000'000'000 becomes 2'500'000'000 here and
    // 2'500'000 in the next step, while 3'000'000'000 passes only the second and becomes
    // 3'000'000.
    if (amount >= kTrillion) amount /= 1000;
    if (amount >= kBillion && amount < kTrillion) amount /= 1000;
    // From 10^15 up the count would wrap to a small or negative stack; the tallest one is shown instead.
    if (amount > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(amount);
}

ChipStack& BuildChipStack(const ChipStackPlace& place, ChipStack& list, int64_t amount, engine::Vec3 start,
                          engine::Vec3 stackBase) {
    int32_t v = ReduceChipAmount(amount);
    int laid = 0;
    for (const ChipRow& row : kChipRows) {
        // For 1'700'000 this yields one chip each of 1'000'000, 500'000 and 200'000.
        const int32_t count = v / row.denomination;
        v %= row.denomination;
        for (int32_t k = 1; k <= count; ++k) {
            engine::Node* chip =
                core::Tool::Clone(place.chipTemplate, place.ListChipCuoc, engine::Vec3::One(), start);
            if (!chip) continue;
            if (auto* sprite = chip->GetComponentInChildren<ui::Sprite>(true))
                sprite->SetSpriteName(row.face);
            // The height counts the chips laid across all rows, and a failed clone is not counted,
            // so the column has no gaps.
            const engine::Vec3 slot{stackBase.x, stackBase.y + 5.0f * static_cast<float>(laid), stackBase.z};
            if (row.flies) {
                chip->localPosition = {start.x, start.y - 30, start.z};
                core::ToolTranform::TweenObjectTo(*chip, slot, 0.1f * static_cast<float>(k));
            } else {
                chip->localPosition = slot;
            }
            ++laid;
            list.emplace_back(chip);
        }
    }
    return list;
}

}  // namespace table
