// A small screen drawn headless and compared with the committed picture; HALL_UPDATE_GOLDEN=1 rewrites it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"
#include "platform/ui/Button.h"
#include "support/Golden.h"

namespace {

// Builds one small table screen and draws it in two tests: one compares the pixels with the stored
// PNG, the other proves that the comparison reacts when a card disappears. Each test builds the
// tree before it calls DrawNow, which fills the `pixels`, `width` and `height` that the checks
// read.
const std::string kGolden = std::string(HALL_SOURCE_DIR) + "/tests/platform/render/golden/small_screen.png";

class GoldenTest : public testing_support::RenderFixture {
  protected:
    void BuildScreen() {
        engine::Node& table = Top("Table");
        table.AddComponent<ui::Panel>();
        // Smaller than the 1280 x 720 screen, so the black background shows as a margin of 40 at
        // each side and 30 above and below.
        SpriteAt(table, "bg", "bg_table", {0, 0}, {1200, 660});
        SpriteAt(table, "card1", "1_bich", {-120, 60}, {110, 155});
        SpriteAt(table, "card2", "10_co", {20, 60}, {110, 155}).node().localRotation = -8;
        SpriteAt(table, "chip", "chip_1000", {200, 40}, {90, 90});
        auto& hello = LabelAt(table, "lblHello", "Xin chào, người chơi", {0, 230}, {800, 60}, 40);
        hello.SetColor({1, 0.9f, 0.4f, 1});
        LabelAt(table, "lblMyanmar",
                "\xE1\x80\x99\xE1\x80\x84\xE1\x80\xBA\xE1\x80\xB9\xE1\x80\x82\xE1\x80\x9C\xE1\x80\xAC\xE1\x80"
                "\x95\xE1\x80\xAB",
                {0, -110}, {800, 70}, 40);
        engine::Node& ok = table.CreateChild("btnOK");
        ok.localPosition = {0, -230, 0};
        ok.size = {220, 70};
        ok.AddComponent<ui::Sprite>().SetSpriteName("btnOK");
        ok.AddComponent<ui::Button>();
        LabelAt(ok, "lbl", "OK", {0, 0}, {200, 60}, 32).SetEffect(ui::TextEffect::Shadow);
        Step();
    }
};

TEST_F(GoldenTest, SmallScreenMatchesTheCommittedPicture) {
    BuildScreen();
    DrawNow();
    // A wrong size stops the test here, before pictures of different sizes are compared.
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);
    testing_support::ExpectMatchesGolden(pixels, width, height, kGolden);
}

// The comparison itself must catch a real change: a missing card moves the mean past the threshold.
TEST_F(GoldenTest, ComparisonNoticesAMissingCard) {
    BuildScreen();
    DrawNow();
    // A copy, because the second DrawNow overwrites `pixels`.
    const auto full = pixels;
    engine.Find("Table/card1")->SetActive(false);
    DrawNow();
    EXPECT_GE(testing_support::MeanDifference(full, pixels), 1.0);
}

}  // namespace
