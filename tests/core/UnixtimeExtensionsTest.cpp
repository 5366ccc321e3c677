// Unix time both ways, in UTC and in a fixed local zone.
#include <gtest/gtest.h>

#include <limits>

#include "core/format/UnixtimeExtensions.h"

namespace core {
namespace {

using Parts = DateTime::Parts;

class UnixtimeExtensionsTest : public ::testing::Test {
  protected:
    // The offset source is static state, so a zone set in one test would reach the next; an empty
    // function takes it away again.
    void TearDown() override { UnixtimeExtensions::SetUtcOffsetSource({}); }
};

TEST_F(UnixtimeExtensionsTest, FromUnixtimeInUtc) {
    // The negative rows show that the split rounds down, not toward zero: -1 ms is 999 ms into the
    // last second of 1969. 1709251199 is the last second of a leap day.
    const struct {
        int64_t t;
        bool ms;
        Parts parts;
    } cases[] = {
        {0, false, {1970, 1, 1, 0, 0, 0, 0}},        {86400, false, {1970, 1, 2, 0, 0, 0, 0}},
        {1999, true, {1970, 1, 1, 0, 0, 1, 999}},    {-1, false, {1969, 12, 31, 23, 59, 59, 0}},
        {-1, true, {1969, 12, 31, 23, 59, 59, 999}}, {1709251199, false, {2024, 2, 29, 23, 59, 59, 0}},
    };
    for (const auto& c : cases) {
        const DateTime d = UnixtimeExtensions::FromUnixtime(c.t, false, c.ms);
        EXPECT_EQ(d.kind, DateTimeKind::Utc);
        EXPECT_EQ(d.ToParts(), c.parts) << c.t;
    }
    EXPECT_EQ(UnixtimeExtensions::UNIXTIME_ZERO_POINT.ToParts(), (Parts{1970, 1, 1, 0, 0, 0, 0}));
}

TEST_F(UnixtimeExtensionsTest, ToUnixtimeCutsTowardZero) {
    const DateTime d = DateTime::FromParts({1970, 1, 1, 0, 0, 1, 999}, DateTimeKind::Utc);
    EXPECT_EQ(UnixtimeExtensions::ToUnixtime(d, false), 1);
    EXPECT_EQ(UnixtimeExtensions::ToUnixtime(d, true), 1999);
    // Half a second before the zero point gives 0, where rounding down would give -1.
    const DateTime before = DateTime::FromParts({1969, 12, 31, 23, 59, 59, 500}, DateTimeKind::Utc);
    EXPECT_EQ(UnixtimeExtensions::ToUnixtime(before, false), 0);
    EXPECT_EQ(UnixtimeExtensions::ToUnixtime(before, true), -500);
}

TEST_F(UnixtimeExtensionsTest, LocalTimeFollowsTheZoneBothWays) {
    UnixtimeExtensions::SetUtcOffsetSource([](int64_t) { return int64_t{6 * 3600 + 1800}; });  // UTC+6:30
    // 86400 s plus the offset of 23400 s is 109800 s, which is 06:30 on 2 January; the way back
    // takes the same 23400 s off.
    const DateTime local = UnixtimeExtensions::FromUnixtime(86400, true, false);
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(local.ToParts(), (Parts{1970, 1, 2, 6, 30, 0, 0}));
    EXPECT_EQ(UnixtimeExtensions::ToUnixtime(local, false), 86400);
    EXPECT_EQ(UnixtimeExtensions::ToUnixtime(
                  DateTime::FromParts({1970, 1, 1, 6, 30, 0, 0}, DateTimeKind::Local), true),
              0);
}

TEST_F(UnixtimeExtensionsTest, ExtremeInputsAreHeldAtTheEndsOfTheRange) {
    const auto max = std::numeric_limits<int64_t>::max();
    const auto min = std::numeric_limits<int64_t>::min();
    // This many seconds would overflow int64_t as milliseconds, so the result must be the range's
    // last millisecond, not a wrapped date.
    EXPECT_EQ(UnixtimeExtensions::FromUnixtime(max, false, false).ToParts(),
              (Parts{9999, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(UnixtimeExtensions::FromUnixtime(min, false, true).ToParts(), (Parts{1, 1, 1, 0, 0, 0, 0}));
    // A positive offset added at the upper end must not carry the date into year 10000.
    UnixtimeExtensions::SetUtcOffsetSource([](int64_t) { return int64_t{14 * 3600}; });
    EXPECT_EQ(UnixtimeExtensions::FromUnixtime(max, true, true).ToParts().year, 9999);
    // 2023 has no 29 February; such parts give the zero point instead of rolling over to 1 March.
    EXPECT_EQ(DateTime::FromParts({2023, 2, 29, 0, 0, 0, 0}, DateTimeKind::Utc),
              UnixtimeExtensions::UNIXTIME_ZERO_POINT);
}

}  // namespace
}  // namespace core
