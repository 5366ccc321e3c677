// Where a Mau Binh seat puts its cards and labels: the card objects in their rows, the compared row's
// plate, and seat positions or card indices the table does not have, which place nothing.
#include <gtest/gtest.h>

#include "games/maubinh/MauBinhSeatLayout.h"

namespace {

using maubinh::MauBinhSeatLayout;

// Pins the static lookups that turn a card index, a row and slot, or a client seat into positions
// and depths, with no table or scene built. Card answers for one of the thirteen indices, Slot for
// a row and slot pair, while NenDiem is checked as an offset from the base that Labels gives. Bad
// input yields an empty result, so a caller has to test the result before reading it.
TEST(MauBinhSeatLayoutTest, CardObjectsStandBackRowFirstWithTheirRowsDepths) {
    struct Case {
        int index, row, slot;
        engine::Vec3 at;
        int depth;
    };
    // The slot is the index less the row's first index, and depth grows by one per slot. Index 7
    // is slot 7 - 5 = 2 of row 1: x = 2 * 35 = 70 and depth 4 + 2 = 6. Row 2 is spaced wider, so
    // its slot 4 lands at 4 * 45 = 180.
    const Case cases[] = {{0, 2, 0, {0, 0, 0}, 6},    {4, 2, 4, {180, 0, 0}, 10}, {5, 1, 0, {0, 65, 0}, 4},
                          {7, 1, 2, {70, 65, 0}, 6},  {9, 1, 4, {140, 65, 0}, 8}, {10, 0, 0, {0, 130, 0}, 3},
                          {12, 0, 2, {70, 130, 0}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto p = MauBinhSeatLayout::Card(c.index);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->row, c.row);
        EXPECT_EQ(p->slot, c.slot);
        EXPECT_EQ(p->position, c.at);
        EXPECT_EQ(p->rotation, (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(p->depth, c.depth);
    }
    for (int bad : {-1, 13, 40}) EXPECT_FALSE(MauBinhSeatLayout::Card(bad)) << bad;
    // Row 0 holds three cards, so slot 3 is the first one past its end; row 3 does not exist at
    // all.
    EXPECT_FALSE(MauBinhSeatLayout::Slot(0, 3));
    EXPECT_FALSE(MauBinhSeatLayout::Slot(3, 0));
}

TEST(MauBinhSeatLayoutTest, TheComparedRowsPlateStandsBesideOrBelowTheSeatsBase) {
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const engine::Vec3 base = MauBinhSeatLayout::Labels(seat)->nenDiem;
        EXPECT_EQ(*MauBinhSeatLayout::NenDiem(seat, 0), (engine::Vec3{base.x - 50, base.y, 0}));
        EXPECT_EQ(*MauBinhSeatLayout::NenDiem(seat, 1), (engine::Vec3{base.x, base.y - 65, 0}));
        EXPECT_EQ(*MauBinhSeatLayout::NenDiem(seat, 2), (engine::Vec3{base.x, base.y - 130, 0}));
        EXPECT_FALSE(MauBinhSeatLayout::NenDiem(seat, 3));
    }
    // The loop compares places relative to the base, so fixed numbers are needed to notice the
    // base itself moving.
    EXPECT_EQ(MauBinhSeatLayout::Labels(2)->nenDiem, (engine::Vec3{-210, 50, 0}));
    EXPECT_EQ(MauBinhSeatLayout::Labels(1)->toiTrang, (engine::Vec3{180, -65, 0}));
}

// A table has four seats: any other client position moves no label at all.
TEST(MauBinhSeatLayoutTest, SeatPositionsOutsideTheTablesFourPlaceNothing) {
    for (int seat : {-1, 4, 9}) {
        SCOPED_TRACE(seat);
        EXPECT_FALSE(MauBinhSeatLayout::Labels(seat));
        EXPECT_FALSE(MauBinhSeatLayout::NenDiem(seat, 1));
    }
}

TEST(MauBinhSeatLayoutTest, DepthOperationsNameOnlySlotsTheRowsHave) {
    const char* names[] = {"SetLa5Chi3", "SetLa2Chi2", "SetLa1Chi3", "SetLa3Chi1", "SetLa5Chi2",
                           "SetLa1Chi2", "SetLa4Chi3", "SetLa2Chi1", "SetLa2Chi3", "SetLa4Chi2"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto steps = MauBinhSeatLayout::DepthOperation(name);
        // An empty list would let the loop below pass without checking a step.
        ASSERT_FALSE(steps.empty());
        for (const auto& s : steps) EXPECT_TRUE(MauBinhSeatLayout::Slot(s.row, s.slot));
    }
    // Each step is row, slot, depth. The first back card rests at 6 and the last front card at 5,
    // so this operation swaps the two.
    EXPECT_EQ(MauBinhSeatLayout::DepthOperation("SetLa3Chi1"),
              (std::vector<maubinh::DepthStep>{{2, 0, 5}, {0, 2, 6}}));
    EXPECT_TRUE(MauBinhSeatLayout::DepthOperation("SetLa9Chi9").empty());
}

}  // namespace
