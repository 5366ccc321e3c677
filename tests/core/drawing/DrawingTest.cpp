// What the app core's drawing pieces put on screen: amounts in the coloured number font, and effects at
// the place their render queue gives among the panels.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/widgets/EffectRenderers.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/SetRenderQueue.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/BitmapFont.h"
#include "support/Golden.h"

namespace {

using testing_support::Rgb;

const std::string kGoldenDir = std::string(HALL_SOURCE_DIR) + "/tests/core/drawing/golden/";
const engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};

class DrawingTest : public testing_support::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        core::RegisterNumberFonts();
    }
    void TearDown() override {
        ui::BitmapFonts::Clear();
        RenderFixture::TearDown();
    }
    // Pixels in a design rectangle close to a colour.
    int Near(float x0, float y0, float x1, float y1, Rgb want, int tolerance = 40) const {
        int count = 0;
        for (float y = y0; y < y1; ++y) {
            for (float x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                if (std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b) <= tolerance)
                    ++count;
            }
        }
        return count;
    }
};

TEST_F(DrawingTest, AmountsShowInTheNumberFontInTheirColour) {
    engine::Node& top = Top("Seat");
    // The grey behind lets the black digits show.
    SpriteAt(top, "bg", "white", {0, 0}, {1280, 720}, {0.35f, 0.4f, 0.45f, 1});
    auto& win = LabelAt(top, "win", "", {0, 150}, {600, 80}, 56);
    auto& loss = LabelAt(top, "loss", "", {0, 0}, {600, 80}, 56);
    auto& bonus = LabelAt(top, "bonus", "", {0, -150}, {600, 80}, 56);
    core::SetBitmapText(win, "+1,250K", kYellow);
    core::SetBitmapText(loss, "-300", kBlack);
    core::SetBitmapText(bonus, "x3", kGreen);
    Step();
    DrawNow();
    testing_support::ExpectMatchesGolden(pixels, width, height, kGoldenDir + "number_font.png");

    // What a person reads is the amount, not the glyph names.
    EXPECT_EQ(win.Text(), "+vang1vang,vang2vang5vang0vangKvang");
    EXPECT_EQ(win.PlainText(), "+1,250K");
    EXPECT_EQ(bonus.PlainText(), "x3");
    // Each label in its own colour, and only there.
    EXPECT_GT(Near(-300, 110, 300, 190, {255, 235, 4}), 300);
    EXPECT_EQ(Near(-300, -40, 300, 40, {255, 235, 4}), 0);
    EXPECT_GT(Near(-300, -40, 300, 40, {0, 0, 0}), 150);
    EXPECT_GT(Near(-300, -190, 300, -110, {0, 255, 0}), 150);
    EXPECT_EQ(Near(-300, 110, 300, 190, {0, 255, 0}), 0);
}

TEST_F(DrawingTest, ColoursTheFontLacksShowNothingAndImageFilesWin) {
    // A red picture for the yellow 1: the atlas file is drawn, not the stand-in.
    std::vector<uint8_t> red(8 * 12 * 4, 0);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    ASSERT_TRUE(render::SaveRgbaPng(assetDir + "/sprites/" + core::kNumberFont + "/1vang.png", red, 8, 12));
    engine::Node& top = Top("Seat");
    auto& one = LabelAt(top, "one", "", {0, 100}, {300, 80}, 48);
    auto& white = LabelAt(top, "white", "", {0, -100}, {300, 80}, 48);
    core::SetBitmapText(one, "1", kYellow);
    core::SetBitmapText(white, "1,000", {1, 1, 1, 1});
    Step();
    DrawNow();
    EXPECT_EQ(white.Text(), "");
    EXPECT_EQ(InkIn(-150, -140, 150, -60, 10), 0);
    const Rgb centre = At(0, 100);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
}

// Panel A (red, depth 0) under panel B (blue, depth 2); the effects' queue 3100 is panel depth 1's start,
// so the green mesh and the yellow sparks lie over A and under B.
TEST_F(DrawingTest, EffectsDrawBetweenThePanelsTheirQueueFallsBetween) {
    engine::Node& a = Top("A");
    a.AddComponent<ui::Panel>().SetDepth(0);
    SpriteAt(a, "s", "white", {-100, 0}, {400, 300}, {0.8f, 0.1f, 0.1f, 1});
    engine::Node& b = Top("B");
    b.AddComponent<ui::Panel>().SetDepth(2);
    SpriteAt(b, "s", "white", {100, 0}, {400, 300}, {0.1f, 0.2f, 0.8f, 1});

    engine::Node& mesh = a.CreateChild("mesh");
    mesh.size = {300, 200};
    auto& quad = mesh.AddComponent<core::MeshEffect>();
    quad.materials.push_back({"felt", 3000, {0.1f, 0.8f, 0.2f, 1}});
    mesh.AddComponent<core::SetRenderQueue>().renderQueue = 3100;

    engine::Node& sparks = a.CreateChild("sparks");
    sparks.localPosition = {0, -150, 0};
    sparks.size = {500, 120};
    auto& particles = sparks.AddComponent<core::ParticleEffect>();
    particles.sharedMaterial.color = {1, 0.9f, 0.1f, 1};
    particles.count = 60;
    particles.pointSize = 6;
    sparks.AddComponent<core::SetRenderQueue>().renderQueue = 3100;
    Step();
    DrawNow();
    testing_support::ExpectMatchesGolden(pixels, width, height, kGoldenDir + "effect_between_panels.png");

    EXPECT_EQ(particles.DrawnMaterial().renderQueue, 3100);
    const Rgb overA = At(-125, 0), underB = At(0, 0), aOnly = At(-270, 120), bOnly = At(270, 120);
    EXPECT_GT(overA.g, 150) << "the mesh lies over panel A";
    EXPECT_LT(overA.r, 60);
    EXPECT_GT(underB.b, 150) << "panel B covers the mesh";
    EXPECT_GT(aOnly.r, 150);
    EXPECT_GT(bOnly.b, 150);
    // Sparks: yellow over A's lower edge and the empty screen, none through B.
    EXPECT_GT(Near(-300, -210, -100, -90, {255, 230, 25}), 50);
    EXPECT_EQ(Near(-90, -140, 290, -90, {255, 230, 25}), 0);

    // Raised above B's range, the mesh covers B too.
    mesh.GetComponent<core::SetRenderQueue>()->renderQueue = 3300;
    Step();
    DrawNow();
    EXPECT_GT(At(0, 0).g, 150);
}

}  // namespace
