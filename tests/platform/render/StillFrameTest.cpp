// A frame that would draw what the target already holds is skipped, a change draws again only the tiles it
// touches, and the frame after it is the one a draw in full makes.
//
// The tests mark the target with a stripe the tree never draws: a skipped frame leaves the stripe, a frame
// drawn in full paints over it, and one drawn where something changed leaves it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Tween.h"
#include "platform/render/Screen.h"
#include "platform/ui/Texture.h"

namespace {

using testing_support::Rgb;

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

class StillFrameTest : public testing_support::RenderFixture {
  public:
    engine::Node* chip = nullptr;
    ui::Sprite* chipSprite = nullptr;
    ui::Label* title = nullptr;
    ui::Panel* panel = nullptr;
    engine::Node* badge = nullptr;

    void SetUp() override {
        // A sprite white on its left half and clear on its right, to tell it from "white".
        std::vector<uint8_t> half(8 * 8 * 4, 0);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 4; ++x) std::fill_n(&half[(y * 8 + x) * 4], 4, uint8_t{255});
        }
        render::SaveRgbaPng(assetDir + "/sprites/half.png", half, 8, 8);
        // Drawn at its own size, so blitted straight and cut at the regions' edges.
        render::SaveRgbaPng(assetDir + "/sprites/band.png", std::vector<uint8_t>(1200 * 120 * 4, 255), 1200,
                            120);
        RenderFixture::SetUp();
        engine::Node& lobby = Top("Lobby");
        panel = &lobby.AddComponent<ui::Panel>();
        chipSprite = &SpriteAt(lobby, "chip", "white", {-300, 0}, {80, 80}, kRed);
        chip = &chipSprite->node();
        title = &LabelAt(lobby, "title", "Sảnh", {200, 200}, {400, 60}, 40);
        // Turned and scaled, so drawn through the renderer, half over the chip.
        badge = &SpriteAt(lobby, "badge", "white", {-250, 10}, {40, 40}, kBlue).node();
        badge->localRotation = 30;
        badge->localScale = {1.5f, 1.5f, 1};
        Step();
    }

    // A bright blue stripe across the bottom of the target, where nothing of the tree is.
    void Mark() {
        SDL_Rect stripe{0, 700, 1280, 10};
        SDL_Surface* surface = screen->Surface();
        SDL_FillRect(surface, &stripe, SDL_MapRGB(surface->format, 0, 0, 255));
    }
    bool Marked() const {
        const Rgb p = At(0, -345);
        return p.b == 255 && p.r == 0 && p.g == 0;
    }
    // Pixels of the frame on the target that a draw in full of the same tree makes otherwise.
    int DifferencesFromAFullDraw() {
        const std::vector<uint8_t> drawn = pixels;
        renderer->Invalidate();
        DrawNow();
        int differences = 0;
        for (size_t i = 0; i < drawn.size() && i < pixels.size(); ++i) differences += drawn[i] != pixels[i];
        return differences;
    }
    using RenderFixture::At;
    using RenderFixture::InkIn;
    using RenderFixture::SpriteAt;
    using RenderFixture::Top;
    using RenderFixture::Widget;
};

TEST_F(StillFrameTest, AStillScreenIsNotDrawnAgain) {
    DrawNow();
    Mark();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        DrawNow();
        EXPECT_TRUE(Marked()) << "frame " << frame << " was drawn though nothing changed";
    }
    // What the target holds is still the frame.
    EXPECT_EQ(At(-300, 0).r, 255);
    EXPECT_GT(InkIn(100, 180, 300, 220), 20);
}

struct Change {
    const char* name;
    void (*apply)(StillFrameTest&);
    bool (*seen)(const StillFrameTest&);  // on the frame drawn after the change
};

const Change kChanges[] = {
    {"LabelText", [](StillFrameTest& t) { t.title->SetText("Bàn chơi mới rất dài"); },
     [](const StillFrameTest& t) { return t.InkIn(0, 180, 100, 220) > 20; }},
    {"LabelColour", [](StillFrameTest& t) { t.title->SetColor(kGreen); },
     [](const StillFrameTest& t) { return t.InkIn(100, 180, 300, 220) > 20; }},
    {"NodeMove",
     [](StillFrameTest& t) {
         t.chip->localPosition = {300, 0, 0};
     },
     [](const StillFrameTest& t) { return t.At(300, 0).r == 255 && t.At(-300, 0).r == 0; }},
    {"NodeSize",
     [](StillFrameTest& t) {
         t.chip->size = {200, 200};
     },
     [](const StillFrameTest& t) { return t.At(-300, 90).r == 255; }},
    {"NodeHidden", [](StillFrameTest& t) { t.chip->SetActive(false); },
     [](const StillFrameTest& t) { return t.At(-300, 0).r == 0; }},
    {"SpriteTint", [](StillFrameTest& t) { t.chipSprite->SetColor(kGreen); },
     [](const StillFrameTest& t) { return t.At(-300, 0).g == 255 && t.At(-300, 0).r == 0; }},
    {"SpriteRenamed", [](StillFrameTest& t) { t.chipSprite->SetSpriteName("half"); },
     [](const StillFrameTest& t) { return t.At(-320, 0).r == 255 && t.At(-280, 0).r == 0; }},
    {"SpriteFill",
     [](StillFrameTest& t) {
         t.chipSprite->SetFillMethod(ui::FillMethod::Horizontal);
         t.chipSprite->SetFillAmount(0.5f);
     },
     [](const StillFrameTest& t) { return t.At(-320, 0).r == 255 && t.At(-280, 0).r == 0; }},
    {"PanelAlpha", [](StillFrameTest& t) { t.panel->SetAlphaValue(0); },
     [](const StillFrameTest& t) { return t.At(-300, 0).r == 0; }},
    {"PopupOpening",
     [](StillFrameTest& t) {
         t.SpriteAt(t.Top("Popup"), "bg", "white", {0, -100}, {200, 100}, kGreen);
     },
     [](const StillFrameTest& t) { return t.At(0, -100).g == 255; }},
    {"ComponentSwitchedOff", [](StillFrameTest& t) { t.chipSprite->SetEnabled(false); },
     [](const StillFrameTest& t) { return t.At(-300, 0).r == 0; }},
    {"TurnedNeighbourTurns", [](StillFrameTest& t) { t.badge->localRotation = 75; },
     [](const StillFrameTest& t) { return t.At(-250, 10).b == 255; }},
    {"LabelShadowTextChanges",
     [](StillFrameTest& t) {
         t.title->SetEffect(ui::TextEffect::Shadow);
         t.title->SetText("Sảnh 2");
     },
     [](const StillFrameTest& t) { return t.InkIn(100, 180, 300, 220) > 20; }},
    {"ChipRunsDown",
     [](StillFrameTest& t) {
         t.chipSprite->SetFillMethod(ui::FillMethod::Radial360);
         t.chipSprite->SetFillAmount(0.3f);
     },
     [](const StillFrameTest& t) { return t.At(-290, 35).r == 255 && t.At(-320, 20).r == 0; }},
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class StillFrameChangeTest : public StillFrameTest, public ::testing::WithParamInterface<Change> {};

// Each change of what is seen shows on the next frame, which is the frame a draw in full makes.
TEST_P(StillFrameChangeTest, DrawsTheNextFrame) {
    DrawNow();
    GetParam().apply(*this);
    Step();
    DrawNow();
    EXPECT_TRUE(GetParam().seen(*this)) << "the frame after the change does not show it";
    EXPECT_EQ(DifferencesFromAFullDraw(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, StillFrameChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving the chip draws again where it was and where it is, and leaves the stripe far from both.
TEST_F(StillFrameTest, AChangeDrawsAgainOnlyTheTilesItTouches) {
    DrawNow();
    Mark();
    chip->localPosition = {300, 0, 0};
    Step();
    DrawNow();
    EXPECT_TRUE(Marked()) << "the stripe far from the chip was drawn over";
    EXPECT_EQ(At(300, 0).r, 255);
    EXPECT_EQ(At(-300, 0).r, 0);
    EXPECT_GT(InkIn(100, 180, 300, 220), 20) << "the title beside the change is gone";
}

// A text one label stops printing stays made while another label far away, not drawn again, still prints
// it: a reel's cells trade the same few words all the time.
TEST_F(StillFrameTest, ATextAnotherLabelStillShowsIsKept) {
    engine::Node& lobby = Top("Lobby");
    ui::Label& left = LabelAt(lobby, "left", "wild", {-500, -250}, {200, 40}, 24);
    LabelAt(lobby, "right", "wild", {500, 250}, {200, 40}, 24);
    title->SetText("");
    Step();
    DrawNow();
    const size_t made = renderer->LastStats().textTextures;
    for (const char* word : {"K", "wild", "Q", "wild"}) {
        left.SetText(word);
        Step();
        DrawNow();
        const size_t expected = std::string(word) == "wild" ? made : made + 1;
        EXPECT_EQ(renderer->LastStats().textTextures, expected) << "after '" << word << "'";
    }
    EXPECT_GT(InkIn(420, 240, 580, 260), 10);
}

// A tween's step moves the node a little every frame: each of those frames is drawn, the one after the
// end is not.
TEST_F(StillFrameTest, EveryStepOfAnActionIsDrawnAndTheEndStaysStill) {
    engine::Tween::MoveLocal(*chip, {300, 0, 0}, 0.5);
    DrawNow();
    for (int frame = 0; frame < 20; ++frame) {
        if (frame >= 10) Mark();
        Step(0.05);
        DrawNow();
        if (frame < 10) {
            EXPECT_EQ(At(chip->localPosition.x, 0).r, 255) << "step " << frame << " was not drawn";
            EXPECT_EQ(DifferencesFromAFullDraw(), 0) << "step " << frame;
        }
    }
    EXPECT_TRUE(Marked()) << "the still end was drawn again";
    EXPECT_EQ(At(300, 0).r, 255);
}

// A widget that reaches several of the regions drawn again is drawn in each of them and nowhere else: a
// background under two chips far apart, and a clamped, shadowed label across both.
TEST_F(StillFrameTest, AWidgetUnderSeveralChangesIsDrawnInEachRegion) {
    engine::Node& lobby = Top("Lobby");
    ui::Sprite& band = SpriteAt(lobby, "band", "band", {0, -200}, {1200, 120}, {0.2f, 0.2f, 0.6f, 1});
    band.node().depth = -1;
    ui::Sprite& left = SpriteAt(lobby, "left", "half", {-500, -200}, {60, 60}, kGreen);
    ui::Sprite& right = SpriteAt(lobby, "right", "white", {500, -200}, {60, 60}, kRed);
    ui::Label& across =
        LabelAt(lobby, "across", "Chẵn 1.000.000 — Lẻ 2.000.000 — Tài Xỉu", {0, -200}, {1100, 40}, 30);
    across.SetOverflow(ui::Overflow::ClampContent);
    across.SetEffect(ui::TextEffect::Shadow);
    Step();
    DrawNow();
    Mark();
    left.node().localPosition = {-460, -190, 0};
    right.SetSpriteName("half");
    Step();
    DrawNow();
    EXPECT_GE(renderer->LastStats().regions, 2);
    EXPECT_TRUE(Marked()) << "a region reached past the changes";
    SDL_Rect stripe{0, 700, 1280, 10};
    SDL_FillRect(screen->Surface(), &stripe, SDL_MapRGB(screen->Surface()->format, 0, 0, 0));
    ASSERT_TRUE(screen->ReadPixels(pixels, width, height));
    EXPECT_EQ(At(-470, -190).g, 255);
    EXPECT_EQ(At(490, -200).r, 255);
    EXPECT_EQ(At(510, -200).r, 51) << "the band under the clear half of the renamed chip";
    EXPECT_EQ(DifferencesFromAFullDraw(), 0);
}

// A picture handed to a texture in place of another shows on the next frame.
TEST_F(StillFrameTest, APictureSwappedOnATextureShowsTheNewOne) {
    auto picture = [](uint8_t r, uint8_t g) {
        auto p = std::make_shared<engine::Picture>();
        p->width = p->height = 4;
        for (int i = 0; i < 16; ++i) p->rgba.insert(p->rgba.end(), {r, g, 0, 255});
        return p;
    };
    auto& avatar = Widget(Top("Lobby"), "avatar", {0, -100}, {64, 64}).AddComponent<ui::Texture>();
    avatar.SetPicture(picture(255, 0));
    Step();
    DrawNow();
    EXPECT_EQ(At(0, -100).r, 255);
    avatar.SetPicture(picture(0, 255));
    Step();
    DrawNow();
    EXPECT_EQ(At(0, -100).g, 255);
    EXPECT_EQ(At(0, -100).r, 0);
    EXPECT_EQ(DifferencesFromAFullDraw(), 0);
}

// A picture taken right after skipped frames is the current frame, even when something else wrote on the
// target in between.
TEST_F(StillFrameTest, AScreenshotAfterSkippedFramesShowsTheCurrentFrame) {
    DrawNow();
    Step();
    DrawNow();
    Mark();
    const std::string file = ::testing::TempDir() + "still-frame-shot.png";
    ASSERT_TRUE(renderer->Screenshot(file));
    std::vector<uint8_t> shot;
    int w = 0, h = 0;
    ASSERT_TRUE(render::LoadRgbaPng(file, shot, w, h));
    std::filesystem::remove(file);
    ASSERT_EQ(w, 1280);
    const size_t stripe = (705u * 1280u) * 4;
    EXPECT_EQ(shot[stripe + 2], 0) << "the screenshot kept a mark the tree never draws";
    const size_t chipAt = (360u * 1280u + 340u) * 4;
    EXPECT_EQ(shot[chipAt], 255);
}

// A change wholly under an opaque widget drawn after it shows nowhere, so nothing is drawn for it (a
// jackpot counter rolling under an open window); where the widget over it lets anything through, or the
// change reaches past it, it is drawn. Once the cover goes, the frame is the one a full draw makes.
struct Cover {
    const char* name;
    const char* sprite;    // the window's picture, drawn at its own size
    engine::Color colour;  // its tint and alpha
    float fromX, toX;  // where the counter stands before and after the change (the window spans -150 to 150)
    bool drawn;        // whether the change is drawn
};

const Cover kCovers[] = {
    {"Opaque", "window", {1, 1, 1, 1}, 0, 0, false},
    {"OpaqueAndTinted", "window", {0.2f, 0.6f, 0.2f, 1}, 0, 0, false},
    {"SeeThrough", "window", {1, 1, 1, 0.5f}, 0, 0, true},
    {"WithAHoleInTheMiddle", "frame", {1, 1, 1, 1}, 0, 0, true},
    {"ReachingPastIt", "window", {1, 1, 1, 1}, 120, 120, true},
    {"MovingUnderIt", "window", {1, 1, 1, 1}, 260, 0, true},
};

void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.name;
}

class StillFrameCoverTest : public StillFrameTest, public ::testing::WithParamInterface<Cover> {
  public:
    void SetUp() override {
        render::SaveRgbaPng(assetDir + "/sprites/window.png", std::vector<uint8_t>(300 * 200 * 4, 255), 300,
                            200);
        std::vector<uint8_t> frame(300 * 200 * 4, 255);
        for (int y = 80; y < 120; ++y) {
            for (int x = 130; x < 170; ++x) frame[(y * 300 + x) * 4 + 3] = 0;
        }
        render::SaveRgbaPng(assetDir + "/sprites/frame.png", frame, 300, 200);
        StillFrameTest::SetUp();
    }
};

TEST_P(StillFrameCoverTest, AChangeUnderAnOpaqueWidgetIsDrawnOnlyWhereItShows) {
    const Cover& c = GetParam();
    ui::Label& counter = LabelAt(Top("Lobby"), "counter", "1.234.567", {c.fromX, -150}, {160, 40}, 24);
    counter.SetColor(kRed);
    ui::Sprite& cover = SpriteAt(Top("Window"), "window", c.sprite, {0, -150}, {300, 200}, c.colour);
    Step();
    DrawNow();
    counter.SetText("7.654.321");
    counter.node().localPosition.x = c.toX;
    Step();
    DrawNow();
    EXPECT_EQ(renderer->LastStats().widgetsDrawn > 0, c.drawn) << renderer->LastStats().widgetsDrawn;
    EXPECT_EQ(DifferencesFromAFullDraw(), 0);
    // The window goes: the counter shows what it holds now.
    cover.node().SetActive(false);
    Step();
    DrawNow();
    EXPECT_GT(InkIn(c.toX - 80, -170, c.toX + 80, -130), 20);
    EXPECT_EQ(DifferencesFromAFullDraw(), 0);
}

INSTANTIATE_TEST_SUITE_P(Covers, StillFrameCoverTest, ::testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

// After Invalidate the next frame is drawn in full, as a window that was covered needs.
TEST_F(StillFrameTest, AnInvalidatedTargetIsDrawnAgain) {
    DrawNow();
    Mark();
    renderer->Invalidate();
    DrawNow();
    EXPECT_FALSE(Marked());
    EXPECT_EQ(At(-300, 0).r, 255);
}

}  // namespace
