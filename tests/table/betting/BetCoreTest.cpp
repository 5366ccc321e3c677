// The counts, pools, draws and strips of the betting core, without a table.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "support/LogCapture.h"
#include "table/betting/BetMath.h"
#include "table/betting/BetRandom.h"
#include "table/betting/DoorChips.h"
#include "table/betting/HistoryStrip.h"
#include "table/betting/ResultList.h"

namespace {

using namespace table::betting;

// The run is cut from the tail of the shown chips and its length is shown * back / (back + left),
// rounded up. For 10 chips with 100 back and 300 left that is 1000 / 400 = 2.5, so three chips
// leave: 7, 8 and 9.
TEST(BetMathTest, TheLastWithdrawnShareOfTheShownChipsLeaves) {
    struct Case {
        int shown;
        int64_t back, left;
        // A run is half open: end is one past the last chip. {10, 10} is therefore an empty run,
        // and end - begin is the number of chips.
        ChipRun leaving;
    };
    // In the last row back + left alone already passes 64 bits, so neither the sum nor the product
    // may be formed in int64_t.
    const Case cases[] = {
        {10, 100, 300, {7, 10}},  // ceil(2.5)
        {8, 300, 900, {6, 8}},    // exactly 2
        {10, 0, 0, {10, 10}},     // nothing was on the door
        {10, 50, 0, {0, 10}},     // everything went back
        {0, 100, 300, {0, 0}},
        {10, 0, 300, {10, 10}},
        {10, -5, 300, {10, 10}},    // a negative amount moves nothing
        {10, 100, -300, {10, 10}},  // left + back below 0: no share to take
        {10, 100, -100, {10, 10}},  // left + back exactly 0
        {10, 100, -50, {0, 10}},    // more back than the total: all of the shown, no more
        {5, 1, 1'000'000, {4, 5}},  // any share takes at least one chip
        // Amounts whose product with the count passes 64 bits.
        {100, INT64_MAX / 2, INT64_MAX / 2, {50, 100}},
        {3, INT64_MAX, 1, {0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " " << c.back << " " << c.left);
        EXPECT_EQ(WithdrawRun(c.shown, c.back, c.left), c.leaving);
        // The count and the run must agree on each row, clamped ones included, since a caller may
        // use either for the same withdrawal.
        EXPECT_EQ(WithdrawCount(c.shown, c.back, c.left), c.leaving.end - c.leaving.begin);
    }
}

// Each winner's run is shown / winners rounded up, clipped at the end of the chips. Seven chips
// for three winners give 3, 3 and 1; two chips for three give 1, 1 and an empty run at {2, 2}, so
// a late winner still has an entry.
TEST(BetMathTest, SharesAreDisjointRunsAndTheLastWinnerTakesTheRest) {
    struct Case {
        int shown, winners;
        std::vector<ChipRun> runs;
    };
    const Case cases[] = {
        {7, 3, {{0, 3}, {3, 6}, {6, 7}}},
        {2, 3, {{0, 1}, {1, 2}, {2, 2}}},
        {5, 1, {{0, 5}}},
        {6, 3, {{0, 2}, {2, 4}, {4, 6}}},
        {0, 2, {{0, 0}, {0, 0}}},
        {4, 0, {}},  // no winners moves nothing
        {4, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " for " << c.winners);
        EXPECT_EQ(ShareRuns(c.shown, c.winners), c.runs);
    }
}

class DoorChipsTest : public testing::Test {
  protected:
    engine::Node container{"ListChipCuoc"};
    int made = 0;
    // The container owns the chips as its children, so the pools under test hold bare pointers
    // that live as long as the fixture. A chip is made inactive, which lets a test tell by
    // ActiveSelf() whether Next handed it out.
    ChipMaker make = [this] {
        auto& chip = container.CreateChild("chip" + std::to_string(made++));
        chip.AddComponent<ui::Sprite>();
        chip.SetActive(false);
        return &chip;
    };
};

TEST_F(DoorChipsTest, APoolGrowsToItsCapThenReusesItsChipsInTurn) {
    DoorChips door(20);
    std::vector<engine::Node*> drawn;
    // Two draws more than the cap: the index wraps, so draw 20 gives chip 20 % 20 = 0 and draw 21
    // gives chip 1, while the counter runs on to 22.
    for (int i = 0; i < 22; ++i) drawn.push_back(door.Next(make));
    EXPECT_EQ(made, 20);
    EXPECT_EQ(drawn[20], drawn[0]);  // the 21st bet
    EXPECT_EQ(drawn[21], drawn[1]);
    EXPECT_EQ(door.Shown(), 20);
    EXPECT_EQ(door.Counter(), 22);
    // Depth follows the counter and not the index in the pool. Chip 1 is drawn again as number 21;
    // with its old depth it would lie under chips that were bet before it.
    EXPECT_EQ(drawn[21]->depth, DoorChips::kFirstDepth + 21);  // later chips lie above
    EXPECT_TRUE(drawn[5]->ActiveSelf());

    // Reset hides the chips and starts the counter again but keeps the pool, so the depth also
    // begins at kFirstDepth for the next draw.
    door.Reset();
    EXPECT_EQ(door.Shown(), 0);
    for (auto* chip : door.Chips()) EXPECT_FALSE(chip->ActiveSelf());
    // The next round takes the kept chips from the first again; nothing new is made.
    EXPECT_EQ(door.Next(make), drawn[0]);
    EXPECT_EQ(drawn[0]->depth, DoorChips::kFirstDepth);
    EXPECT_EQ(made, 20);
}

TEST_F(DoorChipsTest, APoolAPayoutGrewPastItsCapStillRotatesThroughTheFirstCapChips) {
    // The rotation has to divide by the cap, not by the pool's size. With four chips in the pool
    // and a counter of 3, 3 % 4 would pick the payout's chip, while 3 % 3 gives chip 0.
    DoorChips door(3);
    std::vector<engine::Node*> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(door.Next(make));
    ASSERT_EQ(TopUpPool(door.Pool(), 5, door.Cap(), false, make), 4u);  // the payout's extra chip
    engine::Node* extra = door.Pool()[3];
    // Bets 4, 5 and 6 take chips 0, 1 and 2 again; the payout's chip is never a bet's.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(door.Next(make), drawn[static_cast<size_t>(i)]) << "bet " << i + 4;
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_EQ(made, 4);
}

TEST_F(DoorChipsTest, APoolWithoutChipsGivesNoneInsteadOfAnIndexOutside) {
    // A cap of 0 must be caught before the index is taken, as a remainder by zero is undefined.
    DoorChips none(0);
    EXPECT_EQ(none.Next(make), nullptr);
    DoorChips failing(3);
    // A maker that returns null must not advance the counter, or the next successful draw would
    // skip a place in the order and in the depths.
    EXPECT_EQ(failing.Next([] { return nullptr; }), nullptr);
    EXPECT_EQ(failing.Counter(), 0);
    EXPECT_EQ(failing.At(0), nullptr);
    EXPECT_EQ(failing.At(-1), nullptr);
}

TEST_F(DoorChipsTest, PayoutPoolsGrowWhileAtMostTheirCap) {
    struct Case {
        size_t had, wanted;
        int cap;
        bool allOrNone;
        size_t after;
    };
    // With a cap of 10 the pool can reach 11. Under allOrNone a wish for 20 is out of reach and
    // makes nothing, whereas 11 can be met in full. A pool that already holds more than wanted is
    // not shrunk.
    const Case cases[] = {
        {0, 5, 10, false, 5},  {3, 5, 10, false, 5},
        {6, 5, 10, false, 6},  {0, 20, 10, false, 11},  // one is added while the pool holds the cap itself
        {0, 20, 10, true, 0},                           // all or none
        {0, 11, 10, true, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.had << " to " << c.wanted << " cap " << c.cap);
        std::vector<engine::Node*> pool;
        for (size_t i = 0; i < c.had; ++i) pool.push_back(make());
        EXPECT_EQ(TopUpPool(pool, c.wanted, c.cap, c.allOrNone, make), c.after);
        EXPECT_EQ(pool.size(), c.after);
    }
}

// The stake must equal a level exactly, and the index of the first match picks the sprite: 300
// lies between levels and falls back to the first sprite, and 500 listed twice takes the earlier
// index.
TEST(ChipSpriteTest, TheFirstLevelOfTheStakeElseLevelOne) {
    const std::array<std::string, 4> sprites{"icon_Datchip1", "icon_Datchip2", "icon_Datchip3",
                                             "icon_Datchip4"};
    const std::array<int64_t, 4> stakes{100, 200, 500, 1000};
    EXPECT_EQ(ChipSpriteName(stakes, sprites, 500), "icon_Datchip3");
    EXPECT_EQ(ChipSpriteName(stakes, sprites, 300), "icon_Datchip1");
    EXPECT_EQ(ChipSpriteName(stakes, sprites, 1000), "icon_Datchip4");
    const std::array<int64_t, 4> twice{100, 500, 500, 1000};
    EXPECT_EQ(ChipSpriteName(twice, sprites, 500), "icon_Datchip2");
}

TEST(BetRandomTest, BoundsInEitherOrderAndEqualBoundsGiveTheBound) {
    // The fixed seed makes the draws below repeatable, so the check that each value turns up
    // cannot fail by chance on one run and pass on another.
    BetRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Whole(10, -5);
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 15u);  // every value from -5 to 9 comes up
    // Whole leaves out the upper bound, so equal bounds would be an empty range; the bound itself
    // is returned instead.
    EXPECT_EQ(random.Whole(4, 4), 4);
    bool low = false, high = false;
    for (int i = 0; i < 20000 && !(low && high); ++i) {
        // Floats just above 1 are about 1.19e-7 apart, so this range holds nine values. With so
        // few, 20000 draws are ample to meet both ends, and comparing with == is exact.
        const float v = random.Real(1.0f, 1.0f + 1e-6f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 1.0f + 1e-6f);
        low |= v == 1.0f;
        high |= v == 1.0f + 1e-6f;
    }
    EXPECT_TRUE(low && high);  // both bounds included
    EXPECT_EQ(random.Real(3.0f, 3.0f), 3.0f);
    const float r = random.Real(2.0f, -2.0f);
    EXPECT_TRUE(r >= -2.0f && r <= 2.0f);

    BetRandom a(11), b(11);  // a seed replays a run
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Whole(0, 1000), b.Whole(0, 1000));
    // The fields run x from, x to, y from, y to. The x bounds are reversed on purpose here, and
    // the draw must still leave out the larger one: x ends at 9, y at 129.
    const LandingArea area{10, -5, 75, 130};
    for (int i = 0; i < 200; ++i) {
        const auto p = area.Draw(random);
        ASSERT_TRUE(p.x >= -5 && p.x <= 9 && p.y >= 75 && p.y <= 129 && p.z == 0);
    }
    // A real axis (x from 250 to 350) beside a whole one (y from -250 to -151).
    const LandingArea mixed{350, 250, -250, -150, true, false};
    // One fractional x among the 200 is enough, since a real draw may also happen to land on a
    // whole number.
    bool fraction = false;
    for (int i = 0; i < 200; ++i) {
        const auto p = mixed.Draw(random);
        ASSERT_TRUE(p.x >= 250 && p.x <= 350 && p.y >= -250 && p.y <= -151) << p.x << " " << p.y;
        ASSERT_EQ(p.y, std::floor(p.y));
        fraction |= p.x != std::floor(p.x);
    }
    EXPECT_TRUE(fraction) << "a real axis is not drawn in whole numbers";
}

TEST(ResultListTest, RecordsAreReadInAnyCaseAndBadTextGivesNothing) {
    using core::XocDiaResultData;
    testing_support::LogCapture log;
    const auto list = ParseResultList<XocDiaResultData>(
        R"([{"CuaKq":4,"IdNguoiTraCua":-1,"DsIdThangCua":[7,42]},{"cuakq":8,"idnguoitracua":9,"dsidthangcua":[]}])");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].CuaKq, core::Cua::Chan);
    EXPECT_EQ(list[0].IdNguoiTraCua, -1);
    EXPECT_EQ(list[0].DsIdThangCua, (std::vector<int32_t>{7, 42}));
    EXPECT_EQ(list[1].CuaKq, core::Cua::BaTrang);
    EXPECT_EQ(list[1].IdNguoiTraCua, 9);
    EXPECT_TRUE(list[1].DsIdThangCua.empty());
    EXPECT_TRUE(log.lines.empty());

    // One bad record empties the whole list. The rows cover broken JSON, a root that is no array,
    // an element that is no object, a value of the wrong type and numbers the field cannot take.
    const char* bad[] = {"",
                         "{",
                         "{}",
                         R"([{"CuaKq":"x"}])",
                         R"([1])",
                         R"([{"DsIdThangCua":[1.5e20]}])",
                         R"([{"CuaKq":300}])"};
    for (const char* text : bad) {
        // A new capture for each text, so the count of one line belongs to that text alone.
        testing_support::LogCapture one;
        EXPECT_TRUE(ParseResultList<XocDiaResultData>(text).empty()) << text;
        EXPECT_EQ(one.lines.size(), 1u) << text;
    }
    // The loop passes the size limit and a last record then closes the array, so the text is
    // well-formed JSON and syntax is not what empties the list.
    std::string huge = "[";
    while (huge.size() <= kMaxResultText) huge += R"({"CuaKq":4},)";
    huge += R"({"CuaKq":4}])";
    EXPECT_TRUE(ParseResultList<core::BaccaratResultData>(huge).empty());
}

class HistoryStripTest : public testing::Test {
  protected:
    engine::Node strip{"strip"};
    // The template stays outside the strip, so the strip's child count shows just the items made
    // from it. Picture() and Newest() read children 0 and 1, so the picture has to be created
    // first.
    std::unique_ptr<engine::Node> item = [] {
        auto node = std::make_unique<engine::Node>("item");
        node->CreateChild("picture").AddComponent<ui::Sprite>();
        node->CreateChild("newest");
        return node;
    }();
    HistoryStrip Make(size_t cap) {
        return HistoryStrip(strip, *item, cap, {30, 0, 0},
                            [](int32_t v) { return "pic" + std::to_string(v); });
    }
    static std::string Picture(engine::Node* node) {
        return node->Children()[0]->GetComponent<ui::Sprite>()->SpriteName();
    }
    static bool Newest(engine::Node* node) { return node->Children()[1]->ActiveSelf(); }
};

TEST_F(HistoryStripTest, AFullStripDropsItsOldestAndMarksOnlyTheNewest) {
    auto history = Make(3);
    // The fourth value pushes out the first 4 and leaves 5, 4, 5. The counts must drop with it: 4
    // is counted once, not twice.
    for (int32_t v : {4, 5, 4, 5}) history.Append(v);
    EXPECT_EQ(std::vector<int32_t>(history.Values().begin(), history.Values().end()),
              (std::vector<int32_t>{5, 4, 5}));
    EXPECT_EQ(history.Count(5), 2);
    EXPECT_EQ(history.Count(4), 1);
    EXPECT_EQ(strip.Children().size(), 3u);  // the oldest item was reused
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Positions follow the place in the strip, not the node: after a drop the remaining items
        // move up by 30 each and the reused one goes to the end.
        EXPECT_EQ(history.Item(i)->localPosition.x, 30.0f * static_cast<float>(i));
        EXPECT_EQ(Newest(history.Item(i)), i == 2);
    }
    EXPECT_EQ(Picture(history.Item(0)), "pic5");
    EXPECT_EQ(Picture(history.Item(2)), "pic5");

    const std::vector<int32_t> many{1, 2, 3, 4, 5};
    // Rebuild replaces the old content and keeps the last three of the five values. Counts start
    // afresh, so the dropped 1 counts 0 and 4 counts 1 instead of adding to the earlier one.
    history.Rebuild(many);
    EXPECT_EQ(std::vector<int32_t>(history.Values().begin(), history.Values().end()),
              (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(history.Count(4), 1);
    EXPECT_EQ(history.Count(1), 0);
    EXPECT_EQ(strip.Children().size(), 3u);
    EXPECT_TRUE(Newest(history.Item(2)));
    EXPECT_FALSE(Newest(history.Item(0)));

    auto none = Make(0);
    // With a cap of 0 there is no oldest item to drop or reuse, so Append must return before it
    // looks for one.
    none.Append(1);
    EXPECT_EQ(none.Size(), 0u);
}

}  // namespace
