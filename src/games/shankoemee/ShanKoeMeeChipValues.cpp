/*
 * Picks the chip values a table uses and breaks an amount into them greedily. The split relies on
 * the largest-first order that the table of values and ChipValuesFor keep.
 */
#include "games/shankoemee/ShanKoeMeeChipValues.h"

#include <algorithm>

namespace shankoemee {

const std::vector<ChipValue>& AllChipValues() {
    static const std::vector<ChipValue> values = {
        {500'000'000, "Chip13"},
        {100'000'000, "Chip12"},
        {50'000'000, "Chip11"},
        {10'000'000, "Chip10"},
        {5'000'000, "Chip9"},
        {1'000'000, "Chip8"},
        {500'000, "Chip7"},
        {100'000, "Chip6"},
        {50'000, "Chip5"},
        {10'000, "Chip4"},
        {5'000, "Chip3"},
        {1'000, "Chip2"},
        {500, "Chip1"},
        {100, "Chip1"},
        {50, "Chip1"},
        {10, "Chip1"},
        {5, "Chip1"},
    };
    return values;
}

std::vector<ChipValue> ChipValuesFor(int64_t tableBet) {
    std::vector<ChipValue> kept;
    bool betKept = false;
    for (const ChipValue& chip : AllChipValues()) {
        if (chip.value < tableBet) continue;
        kept.push_back(chip);
        betKept = betKept || chip.value == tableBet;
    }
    // Each value kept so far is above the bet, so appending it keeps the order: a bet of 200 ends
    // the list with 500, 200.
    if (!betKept && tableBet >= 1) kept.push_back({tableBet, "Chip1"});
    return kept;
}

std::vector<ChipRun> SplitIntoChips(int64_t amount, std::span<const ChipValue> values) {
    std::vector<ChipRun> runs;
    int64_t remaining = amount;
    for (const ChipValue& chip : values) {
        if (chip.value < 1 || chip.value > remaining) continue;
        const int64_t n = remaining / chip.value;
        // Takes off the full n even when the count is capped: 2'000 in fives alone leaves 0 and
        // shows 200 chips, so the excess does not spill into smaller values.
        remaining -= n * chip.value;
        runs.push_back({chip.value, chip.sprite, std::min(n, kMaxChipsOfAValue)});
    }
    return runs;
}

}  // namespace shankoemee
