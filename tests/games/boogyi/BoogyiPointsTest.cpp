// The points of a group and the kinds' texts, as pure functions of the cards and the value.
#include <gtest/gtest.h>

#include <vector>

#include "games/boogyi/BoogyiCards.h"
#include "games/boogyi/BoogyiPoints.h"
#include "games/boogyi/KieuBaiBoogyi.h"

namespace {

using namespace boogyi_test;
using boogyi::GroupPoints;
using boogyi::KieuBaiBoogyi;

// Ids are handed on unchecked, so -1 and 52 reach PointsOf as records; each record's last argument
// is its index, because out.size() is read before the append.
std::vector<core::Class_LaBai> Records(const Ids& ids) {
    std::vector<core::Class_LaBai> out;
    for (int32_t id : ids) out.emplace_back(core::EnumGameId::GPoker, id, static_cast<int32_t>(out.size()));
    return out;
}

TEST(BoogyiPointsTest, ValuesSumToTheLastDigitWithARoundTenShownAsTen) {
    // The expected fields are the plain sum, the digit shown and whether the sum is a round ten.
    // For example, 9+9+9 gives {27, 7, false}, while 10+10+10 gives 30, whose last digit 0 is
    // shown as 10 with the flag true.
    const struct {
        Ids cards;
        GroupPoints expected;
    } cases[] = {
        {Codes("As 5c 4d"), {10, 10, true}},
        {Codes("Kh Qs"), {20, 10, true}},
        {Codes("As 2c 3d"), {6, 6, false}},
        {Codes("9s 9c 9d"), {27, 7, false}},
        {Codes("Ts Jc Qd"), {30, 10, true}},
        {Codes("Ah Kd"), {11, 1, false}},
        {Codes("8c 2h"), {10, 10, true}},
        // Ids outside the deck are backs: they count nothing.
        {{-1, 52, Code("7s")}, {7, 7, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected.sum);
        EXPECT_EQ(boogyi::PointsOf(Records(c.cards)), c.expected);
    }
    // Every rank once: ace 1 to nine 9, then 10 four times.
    int32_t total = 0;
    for (int32_t rank = 0; rank < 13; ++rank)
        total += boogyi::CardValue(
            core::Class_LaBai(core::EnumGameId::GPoker, core::SoBai(rank), core::ChatBai::HEART, 0));
    EXPECT_EQ(total, 45 + 40);
}

TEST(BoogyiPointsTest, EveryKindHasItsKeyAndUnknownValuesNone) {
    EXPECT_EQ(boogyi::KeyKieuBaiBoogyi(KieuBaiBoogyi::None), "");
    EXPECT_EQ(boogyi::KeyKieuBaiBoogyi(KieuBaiBoogyi::KhongNgau), "KhongNgau");
    // NgauN has the value N + 1, so n = 7 casts 8 and expects "Ngau7", and Ngau9 ends the run at
    // 10.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(boogyi::KeyKieuBaiBoogyi(KieuBaiBoogyi(n + 1)), "Ngau" + std::to_string(n));
    EXPECT_EQ(boogyi::KeyKieuBaiBoogyi(KieuBaiBoogyi::NgauHam), "NgauHam");
    EXPECT_EQ(boogyi::KeyKieuBaiBoogyi(KieuBaiBoogyi::NamTay), "NamTay");
    // 13 and 200 are cast from outside the named kinds; both must give an empty text.
    EXPECT_EQ(boogyi::KeyKieuBaiBoogyi(KieuBaiBoogyi(13)), "");
    EXPECT_EQ(boogyi::StringKieuBaiBoogyi(KieuBaiBoogyi(200)), "");
}

}  // namespace
