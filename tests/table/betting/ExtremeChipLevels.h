// The chip levels a join makes from a bet at the ends of 64 bits, for every betting table's join test:
// a level is the bet times its factor (1, 2, 5, 10, 20), stopping at the end of its sign instead of
// wrapping, and shown as money (nothing below 0 shows as more than "0").
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "platform/ui/Label.h"

namespace betting_test {

struct ExtremeChipLevels {
    int64_t bet;
    std::array<int64_t, 5> levels;
    std::array<const char*, 5> texts;
};

inline constexpr int64_t kMaxGold = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kMinGold = std::numeric_limits<int64_t>::min();
inline constexpr int64_t kQuarterGold = kMaxGold / 4;  // 2,305,843,009,213,693,951

inline constexpr ExtremeChipLevels kExtremeChipLevels[] = {
    {kQuarterGold,
     {kQuarterGold, 4'611'686'018'427'387'902, kMaxGold, kMaxGold, kMaxGold},
     {"2,305,843,009B", "4,611,686,018B", "9,223,372,037B", "9,223,372,037B", "9,223,372,037B"}},
    {kMaxGold,
     {kMaxGold, kMaxGold, kMaxGold, kMaxGold, kMaxGold},
     {"9,223,372,037B", "9,223,372,037B", "9,223,372,037B", "9,223,372,037B", "9,223,372,037B"}},
    {-kQuarterGold,
     {-kQuarterGold, -4'611'686'018'427'387'902, kMinGold, kMinGold, kMinGold},
     {"0", "0", "0", "0", "0"}},
    {kMinGold, {kMinGold, kMinGold, kMinGold, kMinGold, kMinGold}, {"0", "0", "0", "0", "0"}},
};

// The first `count` levels (what a door click stakes) and their labels against the case.
template <class Levels, class Labels>
void ExpectChipLevels(const ExtremeChipLevels& c, const Levels& levels, const Labels& labels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(levels[i], c.levels[i]);
        ASSERT_NE(labels[i], nullptr);
        EXPECT_EQ(labels[i]->Text(), c.texts[i]);
    }
}

}  // namespace betting_test
