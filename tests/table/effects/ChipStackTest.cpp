// Chip stacks on a manual clock: which faces an amount becomes, the height of each chip, when each one
// lands, the chip that appears in place, and amounts too small or too large to count.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/ui/Sprite.h"
#include "table/effects/ChipStack.h"
#include "table/effects/EffectsFixture.h"

namespace table {
namespace {

class ChipStackTest : public table_test::EffectsFixture {
  protected:
    engine::Node* chips = nullptr;
    engine::Node* templ = nullptr;
    const engine::Vec3 start{-300, 100, 0};
    const engine::Vec3 base{40, -20, 0};

    void SetUp() override {
        EffectsFixture::SetUp();
        chips = &Top("ListChipCuoc");
        templ = &Top("chipTemplate");
        templ->AddComponent<ui::Sprite>().SetSpriteName("Chip1");
        Step();
    }
    ChipStack Build(int64_t amount) {
        ChipStack list;
        BuildChipStack({*chips, *templ}, list, amount, start, base);
        return list;
    }
    static std::vector<std::string> Faces(const ChipStack& list) {
        std::vector<std::string> out;
        for (const auto& chip : list) out.push_back(chip->GetComponent<ui::Sprite>()->SpriteName());
        return out;
    }
    engine::Vec3 Slot(int n) const { return {base.x, base.y + 5.0f * static_cast<float>(n), base.z}; }
};

TEST_F(ChipStackTest, AnAmountBecomesTheFacesOfItsDenominationsFromTheTop) {
    struct Case {
        int64_t amount;
        std::vector<std::string> faces;
    };
    const std::vector<Case> cases = {
        {1'250'005, {"Chip9", "Chip11", "Chip13", "Chip12"}},
        {4, {}},
        {9, {"Chip12"}},
        {150'000'000, {"Chip3", "Chip4"}},
        {2'500'000'000, {"Chip8", "Chip10"}},     // counted in thousands
        {3'000'000'000'000, {"Chip8", "Chip9"}},  // counted in millions
        {2'150, {"Chip2", "Chip10", "Chip2"}},    // 2,000 + 100 + 50: the lower rows reuse faces
        {0, {}},
        {-5'000, {}},
        {std::numeric_limits<int64_t>::min(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Faces(Build(c.amount)), c.faces) << c.amount;
    }
}

TEST_F(ChipStackTest, EachChipRisesFromBelowTheStartToItsSlotAndTheKthOfARowLandsAfterAKthOfASecond) {
    ChipStack list = Build(1'250'005);
    ASSERT_EQ(list.size(), 4u);
    for (const auto& chip : list) {
        EXPECT_TRUE(Near(chip->localPosition, {start.x, start.y - 30, start.z})) << chip->Name();
        EXPECT_EQ(chip->Parent(), chips);
    }
    Run(0.05);
    EXPECT_FALSE(Near(list[0]->localPosition, Slot(0), 0.5f));
    Run(0.05);
    // One chip per row: every one is the first of its row and lands after 0.1 s, each 5 above the last.
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(Near(list[n]->localPosition, Slot(n))) << n;
}

TEST_F(ChipStackTest, ChipsOfOneRowLandOneTenthOfASecondApartAndTheNextRowStartsAgain) {
    // 3 x 100 ("Chip10") then 1 x 5 ("Chip12").
    ChipStack list = Build(305);
    ASSERT_EQ(Faces(list), (std::vector<std::string>{"Chip10", "Chip10", "Chip10", "Chip12"}));
    Run(0.1);
    EXPECT_TRUE(Near(list[0]->localPosition, Slot(0)));
    EXPECT_FALSE(Near(list[1]->localPosition, Slot(1), 0.5f));
    EXPECT_TRUE(Near(list[3]->localPosition, Slot(3)));
    Run(0.1);
    EXPECT_TRUE(Near(list[1]->localPosition, Slot(1)));
    EXPECT_FALSE(Near(list[2]->localPosition, Slot(2), 0.5f));
    Run(0.1);
    EXPECT_TRUE(Near(list[2]->localPosition, Slot(2)));
}

TEST_F(ChipStackTest, TheFiftyMillionChipAppearsInItsSlotAtOnceAndStillTakesItsHeight) {
    ChipStack list = Build(150'000'000);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(Near(list[1]->localPosition, Slot(1)));
    EXPECT_TRUE(Near(list[0]->localPosition, {start.x, start.y - 30, start.z}));
}

TEST_F(ChipStackTest, TheBuilderAppendsToTheCallersListAndReturnsIt) {
    ChipStack list = Build(9);
    ChipStack& same = BuildChipStack({*chips, *templ}, list, 100, start, base);
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(Faces(list), (std::vector<std::string>{"Chip12", "Chip10"}));
    // Zero adds nothing and leaves the list as it was.
    BuildChipStack({*chips, *templ}, list, 0, start, base);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(ChipStackTest, AmountsBeyondWhatTheCountHoldsBuildTheTallestStackInsteadOfWrapping) {
    EXPECT_EQ(ReduceChipAmount(999'999'999), 999'999'999);
    EXPECT_EQ(ReduceChipAmount(1'000'000'000), 1'000'000);
    EXPECT_EQ(ReduceChipAmount(999'999'999'999), 999'999'999);
    EXPECT_EQ(ReduceChipAmount(1'000'000'000'000), 1'000'000);
    EXPECT_EQ(ReduceChipAmount(999'999'999'999'999), 999'999'999);
    // 10^15 counts as 10^12 after one division, which no 32-bit count holds.
    EXPECT_EQ(ReduceChipAmount(1'000'000'000'000'000), 2'147'483'647);
    EXPECT_EQ(ReduceChipAmount(std::numeric_limits<int64_t>::max()), 2'147'483'647);
    EXPECT_EQ(ReduceChipAmount(0), 0);
    EXPECT_EQ(ReduceChipAmount(-1), 0);
    // 2,147,483,647: 4 x 500M, 100M, 2 x 20M, 5M, 2M, 2 x 200K, 50K, 20K, 10K, 2K, 1K, 500, 100, 4 x 10, 5.
    const std::vector<std::string> tallest = {"Chip1", "Chip1", "Chip1", "Chip1",  "Chip3",  "Chip5",
                                              "Chip5", "Chip7", "Chip8", "Chip11", "Chip11", "Chip13",
                                              "Chip1", "Chip2", "Chip2", "Chip1",  "Chip12", "Chip10",
                                              "Chip3", "Chip3", "Chip3", "Chip3",  "Chip12"};
    EXPECT_EQ(Faces(Build(std::numeric_limits<int64_t>::max())), tallest);
}

}  // namespace
}  // namespace table
