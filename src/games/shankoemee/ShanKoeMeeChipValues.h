// The chip values of the Shan Koe Mee tables and how an amount splits into chips, as data both tables
// share: seventeen values from 500 million down to 5, each with its sprite, kept from the table bet up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace shankoemee {

struct ChipValue {
    int64_t value;
    std::string sprite;
};

// Every value, largest first.
const std::vector<ChipValue>& AllChipValues();

// The values a table of `tableBet` shows, largest first: those at least the bet, and the bet itself
// ("Chip1") at the end when it is not one of them, so the list stays descending. A bet below 1 adds
// nothing.
std::vector<ChipValue> ChipValuesFor(int64_t tableBet);

// `count` chips of one value.
struct ChipRun {
    int64_t value;
    std::string sprite;
    int64_t count;
};

// The most chips one value makes: an amount that would need more shows this many.
inline constexpr int64_t kMaxChipsOfAValue = 200;

// One pass over `values` in order: each value not above what remains takes as many chips as fit; what
// remains after the last value makes no chip. Values below 1 are passed over.
std::vector<ChipRun> SplitIntoChips(int64_t amount, std::span<const ChipValue> values);

}  // namespace shankoemee
