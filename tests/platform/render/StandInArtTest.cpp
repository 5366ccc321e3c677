// What sprites without image files look like on screen: the colour their name says, a close button's
// cross, a tint that is the colour seen, and a label's shadow.
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "platform/render/SpriteArt.h"

namespace {

using testing_support::Rgb;

class StandInArtTest : public testing_support::RenderFixture {};

TEST(SpriteArtNames, AColourWordInTheNameIsTheColourDrawn) {
    struct Case {
        const char* name;
        char dominant;  // 'r', 'g' or 'b'
    };
    const Case cases[] = {{"btn_red", 'r'}, {"btn_green", 'g'},   {"btn_blue", 'b'},
                          {"btnRed", 'r'},  {"bgGreenDark", 'g'}, {"panel-blue", 'b'}};
    for (const auto& c : cases) {
        const engine::Color k = render::ClassifySprite(c.name).color;
        const float mine = c.dominant == 'r' ? k.r : c.dominant == 'g' ? k.g : k.b;
        const float others = c.dominant == 'r'   ? std::max(k.g, k.b)
                             : c.dominant == 'g' ? std::max(k.r, k.b)
                                                 : std::max(k.r, k.g);
        EXPECT_GT(mine, others + 0.3f) << c.name;
    }
    // Words, not letters inside words: "bored" holds "red" but names no colour.
    EXPECT_TRUE(render::ClassifySprite("bored").color == render::ColourFromName("bored"));
}

TEST(SpriteArtNames, CloseButtonsAreKnownByName) {
    for (const char* close : {"btn_close", "btnClose", "close", "btn_x", "btnX", "icon_close_red"})
        EXPECT_EQ(render::ClassifySprite(close).kind, render::SpriteArt::Kind::Close) << close;
    for (const char* other : {"btn_red", "closet", "box", "btn_xanh"})
        EXPECT_NE(render::ClassifySprite(other).kind, render::SpriteArt::Kind::Close) << other;
}

TEST_F(StandInArtTest, RedAndGreenButtonsDrawRedAndGreen) {
    engine::Node& top = Top("Top");
    SpriteAt(top, "quit", "btn_red", {-200, 0}, {240, 80});
    SpriteAt(top, "go", "btn_green", {200, 0}, {240, 80});
    Step();
    DrawNow();
    const Rgb red = At(-200, 0), green = At(200, 0);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(std::max(red.g, red.b), 80);
    EXPECT_GT(green.g, 120);
    EXPECT_LT(std::max(green.r, green.b), 90);
}

TEST_F(StandInArtTest, CloseButtonDrawsItsCross) {
    engine::Node& top = Top("Top");
    SpriteAt(top, "x", "btn_close", {0, 0}, {60, 60});
    Step();
    DrawNow();
    auto white = [](Rgb p) { return std::min({p.r, p.g, p.b}) > 200; };
    // The crossing and both diagonals are white; the middle of each side, between the arms, is not.
    EXPECT_TRUE(white(At(0, 0)));
    for (float d : {-10.0f, 10.0f}) {
        EXPECT_TRUE(white(At(d, d))) << d;
        EXPECT_TRUE(white(At(d, -d))) << d;
    }
    for (auto [x, y] : {std::pair{0.0f, 18.0f}, {0.0f, -18.0f}, {18.0f, 0.0f}, {-18.0f, 0.0f}}) {
        const Rgb p = At(x, y);
        EXPECT_FALSE(white(p)) << x << "," << y;
        EXPECT_GT(p.r, 120) << x << "," << y;  // the button's red
    }
}

TEST_F(StandInArtTest, ATintedBackgroundShowsItsTint) {
    engine::Node& top = Top("Top");
    // The demo's felt: a panel-like name, tinted 2E6B4A.
    SpriteAt(top, "bg", "bg_table", {0, 0}, {1240, 680}, {0x2E / 255.0f, 0x6B / 255.0f, 0x4A / 255.0f, 1});
    Step();
    DrawNow();
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {-500.0f, 250.0f}, {500.0f, -250.0f}}) {
        const Rgb p = At(x, y);
        EXPECT_NEAR(p.r, 0x2E, 2) << x << "," << y;
        EXPECT_NEAR(p.g, 0x6B, 2) << x << "," << y;
        EXPECT_NEAR(p.b, 0x4A, 2) << x << "," << y;
    }
}

TEST_F(StandInArtTest, LabelShadowShowsBelowAndRightOfTheText) {
    engine::Node& top = Top("Top");
    // A lower-case l is one upright bar: its shadow is the red band to its right.
    auto& label = LabelAt(top, "lbl", "l", {0, 0}, {200, 120}, 64);
    label.SetEffect(ui::TextEffect::Shadow);
    label.SetEffectColor({1, 0, 0, 1});
    Step();
    DrawNow();
    int widest = 0;
    for (float y = -20; y <= 20; y += 4) {
        int band = 0, best = 0;
        for (float x = -40; x <= 40; ++x) {
            const Rgb p = At(x, y);
            band = p.r > 150 && p.g < 80 ? band + 1 : 0;
            best = std::max(best, band);
        }
        widest = std::max(widest, best);
    }
    EXPECT_GE(widest, 3) << "a 64-pixel text's shadow is a few pixels wide, not a hairline";
}

}  // namespace
