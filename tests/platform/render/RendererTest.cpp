// What the renderer puts on screen: order, alpha, fills, clipping, image files, text colour and fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "RenderFixture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/Texture.h"

namespace {

using testing_support::Rgb;

class RendererTest : public testing_support::RenderFixture {};

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

TEST_F(RendererTest, HigherPanelDrawsOnTopAndTakesTheClickThere) {
    // The upper panel comes first in the tree: depth, not tree order, decides.
    engine::Node& upper = Top("Upper");
    upper.AddComponent<ui::Panel>().SetDepth(5);
    engine::Node& lower = Top("Lower");
    lower.AddComponent<ui::Panel>().SetDepth(1);
    SpriteAt(upper, "a", "white", {0, 0}, {200, 200}, kRed);
    SpriteAt(lower, "b", "white", {50, 0}, {200, 200}, kGreen);
    // Within one panel, the node's depth beats tree order too.
    engine::Node& same = Top("Same");
    same.AddComponent<ui::Panel>().SetDepth(9);
    auto& first = SpriteAt(same, "first", "white", {400, 0}, {100, 100}, kBlue);
    first.node().depth = 2;
    SpriteAt(same, "second", "white", {420, 0}, {100, 100}, kGreen).node().depth = 1;
    Step();
    DrawNow();

    const Rgb overlap = At(20, 0);
    EXPECT_EQ(overlap.r, 255);
    EXPECT_EQ(overlap.g, 0);
    EXPECT_EQ(At(130, 0).g, 255);  // only the lower one there
    EXPECT_EQ(At(410, 0).b, 255);
    EXPECT_EQ(At(410, 0).g, 0);

    // What is drawn on top is what takes the pointer there.
    engine.Find("Upper/a")->AddComponent<ui::Collider>();
    engine.Find("Lower/b")->AddComponent<ui::Collider>();
    engine.Find("Same/first")->AddComponent<ui::Collider>();
    engine.Find("Same/second")->AddComponent<ui::Collider>();
    auto& input = ui::InputSystem::For(engine);
    EXPECT_EQ(input.HitTest({20, 0}), engine.Find("Upper/a"));
    EXPECT_EQ(input.HitTest({130, 0}), engine.Find("Lower/b"));
    EXPECT_EQ(input.HitTest({410, 0}), engine.Find("Same/first"));

    const auto order = ui::NodesInDrawOrder(engine);
    ASSERT_FALSE(order.empty());
    auto index = [&](const std::string& path) {
        return std::find(order.begin(), order.end(), engine.Find(path)) - order.begin();
    };
    EXPECT_LT(index("Lower/b"), index("Upper/a"));
    EXPECT_LT(index("Same/second"), index("Same/first"));
}

TEST_F(RendererTest, AlphaIsTheProductOfPanelsAndTheWidget) {
    engine::Node& outer = Top("Outer");
    outer.AddComponent<ui::Panel>().SetAlphaValue(0.5f);
    engine::Node& inner = outer.CreateChild("Inner");
    inner.AddComponent<ui::Panel>().SetAlphaValue(0.5f);
    SpriteAt(inner, "s", "white", {0, 0}, {100, 100}, {1, 1, 1, 0.8f});
    SpriteAt(Top("Hidden"), "s", "white", {300, 0}, {100, 100}, {1, 1, 1, 0});
    Step();
    DrawNow();
    EXPECT_NEAR(At(0, 0).r, 255 * 0.5 * 0.5 * 0.8, 2);
    EXPECT_EQ(At(300, 0).r, 0);
}

TEST_F(RendererTest, ATintMultipliesThePictureEveryFrameAndAColourTweenStaysRight) {
    // A picture as large as its widget is copied pixel for pixel, the path a tint used to make slow.
    auto white = std::make_shared<engine::Picture>();
    white->width = white->height = 100;
    white->rgba.assign(100 * 100 * 4, 255);
    auto& sprite = Widget(Top("Tinted"), "t", {0, 0}, {100, 100}).AddComponent<ui::Texture>();
    sprite.SetPicture(white);
    // The same tint twice (the second from the tinted copy), then a run of tints longer than the copies
    // a picture keeps, then the first again; each is the picture times its colour, alpha on top.
    std::vector<engine::Color> tints{{0.5f, 0.25f, 1, 1}, {0.5f, 0.25f, 1, 1}};
    for (int i = 0; i < 20; ++i) tints.push_back({i / 20.0f, 1 - i / 20.0f, 0.5f, 1});
    tints.push_back({0.5f, 0.25f, 1, 0.5f});
    // See-through and opaque in turn, white and tinted: the alpha is the copy's, never left on the picture.
    for (const engine::Color& c : {engine::Color{1, 1, 1, 0.5f}, engine::Color{1, 1, 1, 1},
                                   engine::Color{1, 0.5f, 0.5f, 0.25f}, engine::Color{1, 1, 1, 1}})
        tints.push_back(c);
    for (const auto& tint : tints) {
        SCOPED_TRACE(testing::Message() << tint.r << " " << tint.g << " " << tint.b << " " << tint.a);
        sprite.SetColor(tint);
        Step();
        DrawNow();
        const Rgb pixel = At(20, 0);
        EXPECT_NEAR(pixel.r, 255 * tint.r * tint.a, 2);
        EXPECT_NEAR(pixel.g, 255 * tint.g * tint.a, 2);
        EXPECT_NEAR(pixel.b, 255 * tint.b * tint.a, 2);
    }
}

TEST_F(RendererTest, FillAmountShowsThePartOfTheSpriteItSays) {
    struct Case {
        ui::FillMethod method;
        bool invert;
        engine::Vec2 filled, empty;  // offsets from the sprite's centre (size 200)
    };
    const Case cases[] = {
        {ui::FillMethod::Horizontal, false, {-60, 0}, {60, 0}},
        {ui::FillMethod::Horizontal, true, {60, 0}, {-60, 0}},
        {ui::FillMethod::Vertical, false, {0, -60}, {0, 60}},
        {ui::FillMethod::Vertical, true, {0, 60}, {0, -60}},
        // A quarter from twelve o'clock clockwise is the top-right quarter.
        {ui::FillMethod::Radial360, false, {50, 50}, {-50, -50}},
        {ui::FillMethod::Radial360, true, {-50, 50}, {50, 50}},
    };
    int i = 0;
    for (const auto& c : cases) {
        const float x = -500.0f + static_cast<float>(i++) * 200;
        auto& s = SpriteAt(Top("S" + std::to_string(i)), "s", "white", {x, 0}, {180, 180}, kRed);
        s.SetFillMethod(c.method);
        s.SetInvertFill(c.invert);
        s.SetFillAmount(c.method == ui::FillMethod::Radial360 ? 0.25f : 0.5f);
    }
    Step();
    DrawNow();
    i = 0;
    for (const auto& c : cases) {
        const float x = -500.0f + static_cast<float>(i++) * 200;
        EXPECT_EQ(At(x + c.filled.x * 0.8f, c.filled.y * 0.8f).r, 255) << "case " << i;
        EXPECT_EQ(At(x + c.empty.x * 0.8f, c.empty.y * 0.8f).r, 0) << "case " << i;
    }
}

TEST_F(RendererTest, ClippingPanelHidesWhatLiesOutsideItsRectangle) {
    engine::Node& view = Top("View");
    view.size = {100, 100};
    auto& panel = view.AddComponent<ui::Panel>();
    panel.SetClipping(true);
    SpriteAt(view, "big", "white", {0, 0}, {400, 400}, kRed);
    Step();
    DrawNow();
    EXPECT_EQ(At(0, 0).r, 255);
    EXPECT_EQ(At(45, 45).r, 255);
    EXPECT_EQ(At(80, 0).r, 0);
    EXPECT_EQ(At(0, -150).r, 0);
}

TEST_F(RendererTest, ImageFileWinsOverGeneratedArtAndNamesCannotClimbOut) {
    // A red file two folders above the sprites: "../../red" must not reach it.
    std::vector<uint8_t> red(4 * 4 * 4, 0);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    ASSERT_TRUE(render::SaveRgbaPng(assetDir + "/sprites/cards/1_bich.png", red, 4, 4));
    ASSERT_TRUE(render::SaveRgbaPng(assetDir + "/../red.png", red, 4, 4));
    auto& card = SpriteAt(Top("Card"), "s", "1_bich", {-200, 0}, {100, 140});
    card.SetAtlas("cards");
    SpriteAt(Top("Sneaky"), "s", "../../red", {200, 0}, {100, 140});
    Step();
    DrawNow();
    const Rgb fromFile = At(-200, 0);
    EXPECT_EQ(fromFile.r, 255);
    EXPECT_EQ(fromFile.g, 0);
    const Rgb shape = At(200, 0);
    EXPECT_FALSE(shape.r == 255 && shape.g == 0 && shape.b == 0) << "read a file outside the asset folder";
    EXPECT_GT(shape.r + shape.g + shape.b, 0) << "drawn as a generated shape instead";
}

TEST_F(RendererTest, APictureOfAMountedPackageIsDrawnUntilThePackageGoes) {
    // The package's picture lies only in memory, under the name a file of the asset folder would have.
    std::vector<uint8_t> red(4 * 4 * 4, 0);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    const std::string staged = assetDir + "/staged-red.png";
    ASSERT_TRUE(render::SaveRgbaPng(staged, red, 4, 4));
    std::ifstream in(staged, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path previous = engine::Resources::AssetDir();
    engine::Resources::SetAssetDir(assetDir);
    engine::Resources::Mount("gametest", {{"sprites/packed_red.png", png}});
    SpriteAt(Top("Packed"), "s", "packed_red", {0, 0}, {100, 100});
    Step();
    DrawNow();
    EXPECT_EQ(At(0, 0).r, 255);
    EXPECT_EQ(At(0, 0).g, 0);
    // Unmounted, the name is a generated shape again, not the package's picture kept from before.
    engine::Resources::Unmount("gametest");
    DrawNow();
    const Rgb shape = At(0, 0);
    EXPECT_FALSE(shape.r == 255 && shape.g == 0 && shape.b == 0);
    engine::Resources::SetAssetDir(previous);
}

TEST_F(RendererTest, APixelPerfectSpriteMeasuresTheFileItIsDrawnFrom) {
    std::vector<uint8_t> art(7 * 5 * 4, 255);
    ASSERT_TRUE(render::SaveRgbaPng(assetDir + "/sprites/fruit/cherry.png", art, 7, 5));
    auto& cherry = SpriteAt(Top("Cell"), "s", "cherry", {0, 0}, {100, 100});
    EXPECT_FALSE(cherry.MakePixelPerfect());  // no such file outside the atlas folder
    cherry.SetAtlas("fruit");
    EXPECT_TRUE(cherry.MakePixelPerfect());
    EXPECT_EQ(cherry.node().size, (engine::Vec2{7, 5}));
    auto& sneaky = SpriteAt(Top("Sneaky"), "s", "../sprites/fruit/cherry", {0, 0}, {100, 100});
    EXPECT_FALSE(sneaky.MakePixelPerfect());
    renderer.reset();
    EXPECT_FALSE(cherry.MakePixelPerfect());  // nothing answers once the renderer is gone
}

TEST_F(RendererTest, GeneratedCardsShowRedAndBlackSuits) {
    SpriteAt(Top("Heart"), "s", "10_co", {-200, 0}, {120, 170});
    SpriteAt(Top("Spade"), "s", "1_bich", {200, 0}, {120, 170});
    Step();
    DrawNow();
    auto count = [&](float cx, bool wantRed) {
        int n = 0;
        for (float y = -80; y < 80; ++y) {
            for (float x = cx - 55; x < cx + 55; ++x) {
                const Rgb p = At(x, y);
                const bool red = p.r > 150 && p.g < 80 && p.b < 80;
                const bool black = p.r < 60 && p.g < 60 && p.b < 60;
                if (wantRed ? red : black) ++n;
            }
        }
        return n;
    };
    EXPECT_GT(count(-200, true), 300);
    EXPECT_LT(count(-200, false), 50);
    EXPECT_GT(count(200, false), 300);
    EXPECT_EQ(count(200, true), 0);
    EXPECT_EQ(At(-200 + 50, -70).r, 255);  // the face is white
}

TEST_F(RendererTest, LabelRunsKeepTheirColours) {
    LabelAt(Top("L"), "l", "[ff0000]RRRR[-][00ff00]GGGG[-]", {0, 0}, {600, 60}, 40)
        .SetAlignment(ui::TextAlignment::Center);
    Step();
    DrawNow();
    int red = 0, green = 0;
    for (float y = -30; y < 30; ++y) {
        for (float x = -300; x < 300; ++x) {
            const Rgb p = At(x, y);
            if (p.r > 150 && p.g < 50) {
                ++red;
                EXPECT_LT(x, 5) << "red ink right of the middle";
            }
            if (p.g > 150 && p.r < 50) ++green;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);
}

TEST_F(RendererTest, StruckTextHasALineThroughItsMiddle) {
    // Between the letters only spaces: ink there is the strike's line alone.
    const std::pair<const char*, float> labels[] = {{"A            B", 100}, {"[s]A            B[/s]", -100}};
    for (const auto& [text, y] : labels)
        LabelAt(Top("L"), text, text, {0, y}, {600, 60}, 40).SetAlignment(ui::TextAlignment::Center);
    Step();
    DrawNow();
    EXPECT_EQ(InkIn(-40, 80, 40, 120), 0) << "plain text draws nothing between its letters";
    const int line = InkIn(-40, -120, 40, -80);
    EXPECT_GE(line, 80) << "a line at least a pixel thick across the gap";
    EXPECT_LE(line, 80 * 6) << "a line, not a bar";
}

TEST_F(RendererTest, ATwoColourLabelBlendsFromItsColourAtTheTopToItsLowerColour) {
    // Red ink on top turning blue at the bottom; a label without a lower colour stays in its one colour.
    ui::Label& twoColour = LabelAt(Top("G"), "g", "HHHH", {-200, 0}, {300, 80}, 60);
    twoColour.SetColor({1, 0, 0, 1});
    twoColour.SetGradientBottom({0, 0, 1, 1});
    LabelAt(Top("P"), "p", "HHHH", {200, 0}, {300, 80}, 60).SetColor({1, 0, 0, 1});
    Step();
    DrawNow();
    // Inked pixels of a label's upper and lower thirds: how many lean red, and how many lean blue.
    auto lean = [&](float cx, float fromY, float toY) {
        std::pair<int, int> n{0, 0};
        for (float y = fromY; y < toY; ++y)
            for (float x = cx - 150; x < cx + 150; ++x) {
                const Rgb p = At(x, y);
                if (p.r > 100 && p.r > p.b + 60) ++n.first;
                if (p.b > 100 && p.b > p.r + 60) ++n.second;
            }
        return n;
    };
    // The design's y grows upwards.
    const auto top = lean(-200, 8, 30), bottom = lean(-200, -30, -8);
    EXPECT_GT(top.first, 50);
    EXPECT_EQ(top.second, 0);
    EXPECT_GT(bottom.second, 50);
    EXPECT_EQ(bottom.first, 0);
    const auto plainBottom = lean(200, -30, -8);
    EXPECT_GT(plainBottom.first, 50);
    EXPECT_EQ(plainBottom.second, 0);
}

TEST_F(RendererTest, AlignmentAndShrinkKeepTextInsideItsBox) {
    auto& left = LabelAt(Top("Left"), "l", "Left", {0, 200}, {600, 50});
    left.SetAlignment(ui::TextAlignment::Left);
    auto& right = LabelAt(Top("Right"), "l", "Right", {0, 100}, {600, 50});
    right.SetAlignment(ui::TextAlignment::Right);
    auto& shrunk =
        LabelAt(Top("Shrunk"), "l", "A long sentence that cannot fit a narrow box", {0, -100}, {200, 40}, 40);
    shrunk.SetOverflow(ui::Overflow::ShrinkContent);
    Step();
    DrawNow();
    EXPECT_GT(InkIn(-300, 180, -200, 220), 30);
    EXPECT_EQ(InkIn(100, 180, 300, 220), 0);
    EXPECT_GT(InkIn(200, 80, 300, 120), 30);
    EXPECT_EQ(InkIn(-300, 80, -100, 120), 0);
    EXPECT_LT(shrunk.ContentScale(), 1.0f);
    EXPECT_GT(InkIn(-100, -120, 100, -80), 50);
    EXPECT_EQ(InkIn(-640, -140, -102, -60) + InkIn(102, -140, 640, -60), 0)
        << "shrunk text spilled out of its box";
}

TEST_F(RendererTest, MyanmarIsShapedWithItsOwnFont) {
    const std::string me =
        "\xE1\x80\x99\xE1\x80\x84\xE1\x80\xBA\xE1\x80\xB9\xE1\x80\x82\xE1\x80\x9C\xE1\x80\xAC\xE1\x80\x95\xE1"
        "\x80\xAB";
    const engine::Vec2 size = fonts->Measure(me, 40);
    EXPECT_GT(size.x, 60);
    EXPECT_GT(size.y, 30);
    LabelAt(Top("M"), "l", me, {0, 0}, {600, 80}, 40);
    Step();
    DrawNow();
    EXPECT_GT(InkIn(-300, -40, 300, 40), 200);
    // Latin digits are not in the Myanmar face: mixed text still draws them through the Latin one.
    const engine::Vec2 mixed = fonts->Measure(me + " 123", 40);
    EXPECT_GT(mixed.x, size.x + 30);
}

TEST_F(RendererTest, TexturePictureIsDrawnAndFollowsReplacement) {
    auto picture = std::make_shared<engine::Picture>();
    picture->width = picture->height = 2;
    picture->rgba = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    auto& tex = Widget(Top("T"), "t", {0, 0}, {100, 100}).AddComponent<ui::Texture>();
    tex.SetPicture(picture);
    Step();
    DrawNow();
    EXPECT_EQ(At(0, 0).b, 255);
    auto green = std::make_shared<engine::Picture>(*picture);
    for (size_t i = 0; i < green->rgba.size(); i += 4) green->rgba[i + 1] = 255, green->rgba[i + 2] = 0;
    tex.SetPicture(green);
    picture.reset();
    DrawNow();
    EXPECT_EQ(At(0, 0).g, 255);
    EXPECT_EQ(At(0, 0).b, 0);
}

TEST_F(RendererTest, SameTreeDrawsTheSameBytesEveryTime) {
    SpriteAt(Top("Chip"), "s", "chip_1000", {0, 0}, {90, 90});
    LabelAt(Top("Text"), "l", "Xin chào", {0, 150}, {400, 50});
    Step();
    DrawNow();
    const auto first = pixels;
    DrawNow();
    EXPECT_EQ(first, pixels);
    EXPECT_GT(renderer->LastStats().widgetsDrawn, 1);
}

// A money counter changes every frame: the text it showed before goes when it changes, not when a
// cache of thousands fills, and a text still shown elsewhere stays.
TEST_F(RendererTest, TextsALabelStoppedShowingAreDroppedAtOnce) {
    engine::Node& top = Top("Top");
    auto& counter = LabelAt(top, "counter", "0", {0, 100}, {300, 40});
    LabelAt(top, "fixed", "1000", {0, -100}, {300, 40});
    Step();
    for (int frame = 1; frame <= 50; ++frame) {
        counter.SetText(std::to_string(1000 + frame));
        renderer->Draw();
        EXPECT_EQ(renderer->LastStats().textTextures, 2u) << "frame " << frame;
    }
    // Both now show the same text, in the same colour and size: one picture serves both.
    counter.SetText("1000");
    renderer->Draw();
    EXPECT_EQ(renderer->LastStats().textTextures, 1u);
    DrawNow();
    EXPECT_GT(InkIn(-100, 80, 100, 120), 20);
    EXPECT_GT(InkIn(-100, -120, 100, -80), 20);
}

}  // namespace

// The art of a screen left behind (a full-screen backdrop is 3.6 MB, 7.2 with its tinted copy) goes a
// few seconds after the screen went, also when the screen shown now redraws only a small part of itself
// each time or nothing at all: what is still on screen stays, however much it holds, and small art left
// behind stays for a return.
TEST_F(RendererTest, PicturesOfAScreenLeftBehindGoWhenTheyHoldMuchAndWhatIsShownStays) {
    constexpr size_t kScreen = 1280 * 720 * 4;
    constexpr size_t kChip = 60 * 60 * 4;
    constexpr size_t kSmall = 64 * 64 * 4;
    struct Case {
        const char* what;
        engine::Vec2 leftSize;  // each of the four tinted backdrops of the screen left behind
        int shownBackdrops;     // tinted, on the screen shown, over its chip; three hold more than the limit
        bool still;             // nothing changes on the screen shown, so nothing is drawn
        size_t heldAfter;       // bytes of pictures once the screen shown has stood for 6 seconds
    };
    const Case cases[] = {
        {"full-screen backdrops go", {1280, 720}, 1, false, 2 * kScreen + kChip},
        {"full-screen backdrops go from under a still screen", {1280, 720}, 1, true, 2 * kScreen + kChip},
        {"a screen shown that holds much keeps it", {1280, 720}, 3, false, 3 * 2 * kScreen + kChip},
        {"a still screen shown that holds much keeps it", {1280, 720}, 3, true, 3 * 2 * kScreen + kChip},
        {"small art stays", {64, 64}, 1, false, 2 * kScreen + kChip + 4 * 2 * kSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewRenderer();
        engine::Node& left = Top("Left");
        for (int i = 0; i < 4; ++i)
            SpriteAt(left, "bg" + std::to_string(i), "bg_left_" + std::to_string(i), {0, 0}, c.leftSize,
                     {0.2f, 0.4f, 0.6f, 1});
        Step();
        DrawNow();
        left.SetActive(false);
        engine::Node& shown = Top("Shown");
        for (int i = 0; i < c.shownBackdrops; ++i)
            SpriteAt(shown, "backdrop" + std::to_string(i), "bg_shown_" + std::to_string(i), {0, 0},
                     {1280, 720}, {0.8f, 0.2f, 0.2f + 0.1f * i, 1});
        SpriteAt(shown, "chip", "chip_100", {-500, 250}, {60, 60});
        auto& counter = LabelAt(shown, "counter", "0", {400, -300}, {200, 40});
        Step();
        DrawNow();
        const Rgb backdrop = At(0, 0), chip = At(-500, 250);
        // Only the counter changes: each draw redraws its few tiles, not the backdrops under the rest.
        for (int second = 1; second <= 6; ++second) {
            Step(1.0);
            if (!c.still) counter.SetText(std::to_string(second));
            DrawNow();
        }
        EXPECT_EQ(renderer->LastStats().pictureBytes, c.heldAfter);
        // Drawn again in full, the screen is the same.
        renderer->Invalidate();
        DrawNow();
        EXPECT_EQ(At(0, 0).r, backdrop.r);
        EXPECT_EQ(At(0, 0).b, backdrop.b);
        EXPECT_EQ(At(-500, 250).r, chip.r);
        EXPECT_EQ(At(-500, 250).b, chip.b);
        left.Destroy();
        shown.Destroy();
        Step();
    }
}
