// The game enumeration's names are the keys that texts and rules are looked up by.
#include <gtest/gtest.h>

#include "core/setup/EnumGameId.h"

namespace core {
namespace {

// The loop needs the values to run from 0 without gaps. It also shows that the names are distinct,
// since a name shared by two values could lead back to only one of them.
TEST(EnumGameId, NamesRoundTripForEveryMember) {
    for (int value = 0; value < kEnumGameIdCount; ++value) {
        const auto id = static_cast<EnumGameId>(value);
        const auto name = EnumGameIdName(id);
        ASSERT_FALSE(name.empty()) << value;
        EXPECT_EQ(EnumGameIdFromName(name), id) << name;
    }
}

TEST(EnumGameId, NamesSitAtTheServerValues) {
    // The round trip above would still pass if every member moved by one place. These fixed pairs
    // tie names to numbers, so inserting a member in the middle shows up here.
    const struct {
        int value;
        const char* name;
    } cases[] = {{0, "Lobby"},
                 {1, "GTLMN"},
                 {2, "GPoker"},
                 {8, "GMauBinh"},
                 {28, "GMauBinhChiAt"},
                 {30, "GSlotBauCua"},
                 {34, "GSlotTayDuKy"},
                 {38, "GSlotWildAnimal"},
                 {39, "GBaccarat"},
                 {45, "GShanKoeMee"},
                 {47, "GShanKoeMeeGolden"},
                 {48, "GTLMNKhmer"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EnumGameIdName(static_cast<EnumGameId>(c.value)), c.name);
    }
}

TEST(EnumGameId, UnknownBytesHaveNoName) {
    // 48 is the last named value in the table above, so 49 is the first one past it.
    EXPECT_EQ(EnumGameIdName(static_cast<EnumGameId>(49)), "");
    EXPECT_EQ(EnumGameIdName(static_cast<EnumGameId>(255)), "");
    // The lookup by name is case-sensitive: GPoker is a member, gpoker is not.
    EXPECT_FALSE(EnumGameIdFromName("gpoker").has_value());
    EXPECT_FALSE(EnumGameIdFromName("").has_value());
}

}  // namespace
}  // namespace core
