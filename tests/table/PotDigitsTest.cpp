// The pot's rolling digits on a manual clock: the short text of a pot, the reset, which slots roll and
// how far, and a change shown in place.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"
#include "table/PotDigits.h"

namespace table {
namespace {

class PotDigitsTest : public testing_support::EngineFixture {
  protected:
    PotDigits digits;

    void SetUp() override {
        engine::Node& root = Top("SoPot");
        for (int i = 0; i < PotDigits::kSlots; ++i) {
            engine::Node& slot = root.CreateChild("So" + std::to_string(i));
            slot.localPosition = {static_cast<float>(24 * i), 0, 0};
            for (const char* name : {"lblPot1", "lblPot2"}) {
                engine::Node& n = slot.CreateChild(name);
                n.localPosition = {3, 0, 2};
                n.AddComponent<ui::Label>();
            }
        }
        digits.Bind(root);
        Step();
        digits.ResetSoPot();
    }
    // What the eight slots show.
    std::string Shown() const {
        std::string out;
        for (int i = 0; i < PotDigits::kSlots; ++i)
            out += (digits.potIndexActive[i] == 1 ? digits.lblPot2[i] : digits.lblPot1[i])->Text();
        return out;
    }
    float Height(const engine::Ref<ui::Label>& label) const { return label->node().localPosition.y; }
};

TEST_F(PotDigitsTest, TheShortTextKeepsDigitsBelowTenMillionThenRoundsToALetter) {
    const struct {
        int64_t pot;
        const char* text;
    } cases[] = {
        {0, " "},
        {-5, " "},
        {7, "7 "},
        {9'999'999, "9999999 "},
        {10'000'000, "10000K"},
        {12'345'678, "12346K"},  // halves and above go up
        {12'345'499, "12345K"},
        {999'999'999, "1000000K"},
        {1'234'500'000, "1235M"},  // half away from zero, as the money format rounds
        {2'000'000'000'000, "2000B"},
    };
    for (const auto& c : cases) EXPECT_EQ(PotDigits::RutGonTienPot(c.pot), c.text) << c.pot;
}

TEST_F(PotDigitsTest, APotRightAlignsInTheSlotsWithZerosBeforeIt) {
    EXPECT_EQ(Shown(), "0000000 ");  // the reset
    digits.HienThiTienPot(0, true);
    EXPECT_EQ(Shown(), "0000000 ");
    digits.HienThiTienPot(12'345'678, true);
    EXPECT_EQ(Shown(), "0012346K");
    digits.HienThiTienPot(4'321, true);
    EXPECT_EQ(Shown(), "0004321 ");
    // Texts longer than the slots keep their last eight characters.
    digits.HienThiTienPot(9'000'000'000'000'000'000, true);
    EXPECT_EQ(Shown(), "0000000B");
}

TEST_F(PotDigitsTest, OnlyChangedSlotsRollTheNewLabelInAndTheOldOneOutAndBackOnTop) {
    digits.HienThiTienPot(900, true);  // "0000900 ": only slot 4 changes
    for (int slot : {0, 1, 2, 3, 5, 6, 7}) {
        EXPECT_EQ(digits.potIndexActive[slot], 0) << slot;
        EXPECT_EQ(Height(digits.lblPot1[slot]), 0) << slot;
        EXPECT_EQ(Height(digits.lblPot2[slot]), PotDigits::kParked) << slot;
    }
    EXPECT_EQ(digits.potIndexActive[4], 1);
    EXPECT_EQ(digits.lblPot2[4]->Text(), "9");
    EXPECT_EQ(digits.lblPot1[4]->Text(), "0");  // still showing while it drops

    Run(0.35);
    EXPECT_LT(Height(digits.lblPot1[4]), 0);
    EXPECT_GT(Height(digits.lblPot2[4]), 0);
    Run(0.4);  // past 0.7 s: the old label dropped to -23 and was parked on top again
    EXPECT_EQ(Height(digits.lblPot1[4]), PotDigits::kParked);
    EXPECT_GT(Height(digits.lblPot2[4]), 0);
    Run(0.3);  // past 1 s: the new label rests
    EXPECT_EQ(Height(digits.lblPot2[4]), 0);
    EXPECT_EQ(digits.lblPot2[4]->node().localPosition.x, 3);  // only the height moves
    EXPECT_EQ(digits.lblPot2[4]->node().localPosition.z, 2);

    // Rolling back uses the first label again.
    digits.HienThiTienPot(800, true);
    EXPECT_EQ(digits.potIndexActive[4], 0);
    EXPECT_EQ(digits.lblPot1[4]->Text(), "8");
    EXPECT_EQ(digits.potIndexActive[5], 0);  // its "0" stays: slot 5 does not move
    EXPECT_EQ(Height(digits.lblPot2[5]), PotDigits::kParked);
    Run(1.1);
    EXPECT_EQ(Height(digits.lblPot1[4]), 0);
    EXPECT_EQ(Height(digits.lblPot2[4]), PotDigits::kParked);
    EXPECT_EQ(Shown(), "0000800 ");
}

TEST_F(PotDigitsTest, ADroppedLabelStopsWhereTheResetPutsIt) {
    digits.HienThiTienPot(5, true);
    Run(0.3);
    digits.ResetSoPot();
    Run(1.1);
    for (int slot = 0; slot < PotDigits::kSlots; ++slot) {
        EXPECT_EQ(Height(digits.lblPot1[slot]), 0) << slot;
        EXPECT_EQ(Height(digits.lblPot2[slot]), PotDigits::kParked) << slot;
    }
    EXPECT_EQ(Shown(), "0000000 ");
}

TEST_F(PotDigitsTest, AChangeWithoutAnimationIsShownInPlace) {
    digits.HienThiTienPot(12, false);
    EXPECT_EQ(Shown(), "0000012 ");
    Run(1.1);
    for (int slot = 0; slot < PotDigits::kSlots; ++slot) {
        EXPECT_EQ(digits.potIndexActive[slot], 0) << slot;
        EXPECT_EQ(Height(digits.lblPot1[slot]), 0) << slot;
    }
}

}  // namespace
}  // namespace table
