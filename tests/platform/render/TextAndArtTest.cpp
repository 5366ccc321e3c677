// Script runs, sprite classification and the design canvas mapping: the decisions made before any pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/DesignSpace.h"
#include "platform/render/ScriptRuns.h"
#include "platform/render/SpriteArt.h"

namespace render {
namespace {

struct RunCase {
    const char* name;
    std::string text;
    std::vector<ScriptRun> expected;
};

// Each case gives the input and the exact runs expected, in order. Runs are compared after
// clean-up, so broken bytes show up as replacement characters and a NUL is simply gone. Spaces
// have no script of their own.
TEST(ScriptRuns, SplitsTextWhereTheScriptChanges) {
    const std::string hello =
        "\xE1\x80\x99\xE1\x80\x84\xE1\x80\xBA\xE1\x80\xB9\xE1\x80\x82\xE1\x80\x9C\xE1\x80\xAC\xE1\x80\x95\xE1"
        "\x80\xAB";
    // Trace of the mixed case: "Hi " keeps its trailing space, the space after the Myanmar word
    // stays in the Myanmar run, and "123" opens a new Latin run. Leading spaces have no run before
    // them and so take the script of what follows; with nothing following, the run is Latin. A
    // broken sequence gives one replacement character per bad byte, so E1 80 at the end becomes
    // two.
    const std::vector<RunCase> cases = {
        {"vietnamese stays one latin run", "Xin chào, người chơi", {{"Xin chào, người chơi", Script::Latin}}},
        {"myanmar alone", hello, {{hello, Script::Myanmar}}},
        {"spaces join the run before them",
         "Hi " + hello + " 123",
         {{"Hi ", Script::Latin}, {hello + " ", Script::Myanmar}, {"123", Script::Latin}}},
        {"leading spaces join the first run", "  " + hello, {{"  " + hello, Script::Myanmar}}},
        {"only spaces", "   ", {{"   ", Script::Latin}}},
        {"empty", "", {}},
        {"broken utf-8 becomes a replacement character",
         "a\xFF"
         "b",
         {{"a\xEF\xBF\xBD"
           "b",
           Script::Latin}}},
        {"truncated sequence at the end", "a\xE1\x80", {{"a\xEF\xBF\xBD\xEF\xBF\xBD", Script::Latin}}},
        {"overlong encoding is refused", "\xC0\xAF", {{"\xEF\xBF\xBD\xEF\xBF\xBD", Script::Latin}}},
        {"a NUL never reaches the font library", std::string("a\0b", 3), {{"ab", Script::Latin}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitByScript(c.text), c.expected) << c.name;
    }
}

TEST(ScriptRuns, SplitsLinesOnNewlines) {
    // The carriage return before a newline is dropped with it, and the blank line between two
    // newlines is kept as an empty entry. Empty text still gives one empty line, whereas
    // SplitByScript gives no runs for it.
    EXPECT_EQ(SplitLines("a\nb\r\n\nc"), (std::vector<std::string_view>{"a", "b", "", "c"}));
    EXPECT_EQ(SplitLines(""), (std::vector<std::string_view>{""}));
}

TEST(SpriteArt, ReadsCardsAndChipsFromTheirNames) {
    struct Case {
        const char* name;
        SpriteArt::Kind kind;
        const char* rank;
        bool red;
        const char* label;
    };
    // A card needs both a known rank and a known suit: "11_co" fails on the rank and "1_xyz" on
    // the suit, and both fall to Other with empty fields. Rank 1 reads as A, and "J_CO" shows that
    // case does not matter. Chip labels shorten the number, so 2500000 becomes 2.5M while 50 stays
    // as it is; a chip without a number is still a chip, with an empty label.
    const Case cases[] = {
        {"1_bich", SpriteArt::Kind::CardFace, "A", false, ""},
        {"k_chuon", SpriteArt::Kind::CardFace, "K", false, ""},
        {"10_ro", SpriteArt::Kind::CardFace, "10", true, ""},
        {"q_co", SpriteArt::Kind::CardFace, "Q", true, ""},
        {"J_CO", SpriteArt::Kind::CardFace, "J", true, ""},
        {"11_co", SpriteArt::Kind::Other, "", false, ""},
        {"1_xyz", SpriteArt::Kind::Other, "", false, ""},
        {"card_back", SpriteArt::Kind::CardBack, "", false, ""},
        {"chip_1000", SpriteArt::Kind::Chip, "", false, "1K"},
        {"chip5k", SpriteArt::Kind::Chip, "", false, "5K"},
        {"chip_2500000", SpriteArt::Kind::Chip, "", false, "2.5M"},
        {"chip_50", SpriteArt::Kind::Chip, "", false, "50"},
        {"chip", SpriteArt::Kind::Chip, "", false, ""},
        {"btnOK", SpriteArt::Kind::Button, "", false, ""},
        {"bg_popup", SpriteArt::Kind::Panel, "", false, ""},
        {"avatar_frame", SpriteArt::Kind::Panel, "", false, ""},
        {"coin_3", SpriteArt::Kind::Other, "", false, ""},
    };
    for (const auto& c : cases) {
        const SpriteArt art = ClassifySprite(c.name);
        EXPECT_EQ(art.kind, c.kind) << c.name;
        EXPECT_EQ(art.rank, c.rank) << c.name;
        EXPECT_EQ(art.red, c.red) << c.name;
        EXPECT_EQ(art.label, c.label) << c.name;
    }
    // The suit is a UTF-8 symbol, checked apart from the table: U+2660 for bich and U+2665 for co.
    EXPECT_EQ(ClassifySprite("1_bich").suit, "\xE2\x99\xA0");
    EXPECT_EQ(ClassifySprite("10_co").suit, "\xE2\x99\xA5");
}

TEST(SpriteArt, ColoursAreStableAndTellNamesApart) {
    // The same name must give the same colour on repeated calls, and the two button names here
    // must differ. That does not promise that no two names ever share a colour.
    EXPECT_EQ(ColourFromName("btnOK"), ColourFromName("btnOK"));
    EXPECT_FALSE(ColourFromName("btnOK") == ColourFromName("btnCancel"));
    const engine::Color c = ColourFromName("anything");
    for (float v : {c.r, c.g, c.b}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(SpriteArt, OnlyPlainNamesReachTheFileSystem) {
    // Dots, spaces and hyphens are fine inside a name; a leading dot, either slash, a colon, a
    // newline or an empty name is refused.
    for (const char* ok : {"1_bich", "btn OK", "den-long", "chip.v2"}) EXPECT_TRUE(IsSafeAssetName(ok)) << ok;
    for (const char* bad : {"", "../secret", "a/b", "a\\b", ".hidden", "..", "c:x", "a\nb"}) {
        EXPECT_FALSE(IsSafeAssetName(bad)) << bad;
    }
}

TEST(Viewport, FitsTheDesignCanvasCentredWithOneScale) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    // The scale is the smaller of width / 1280 and height / 720, and the space left over is halved
    // into the offsets. For 1280 x 1280 that is min(1, 1.78) = 1, leaving (1280 - 720) / 2 = 280
    // above and below.
    const Case cases[] = {
        {1280, 720, 1, 0, 0}, {1920, 1080, 1.5f, 0, 0}, {1280, 1280, 1, 0, 280}, {2560, 720, 1, 640, 0}};
    for (const auto& c : cases) {
        const Viewport v = Viewport::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.offsetX, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.offsetY, c.offsetY) << c.w << "x" << c.h;
        // The design canvas's corners land on the letterbox's corners, y turned down.
        const engine::Vec2 topLeft = v.ToPixels({-640, 360});
        EXPECT_FLOAT_EQ(topLeft.x, c.offsetX);
        EXPECT_FLOAT_EQ(topLeft.y, c.offsetY);
        // Converts to pixels and back, which must return the starting point within rounding. At
        // 1920 x 1080 the point goes to ((640 + 123) * 1.5, (360 + 45) * 1.5) = (1144.5, 607.5).
        const engine::Vec2 back = v.ToDesign(v.ToPixels({123, -45}).x, v.ToPixels({123, -45}).y);
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, -45, 1e-3);
    }
    EXPECT_GT(Viewport::Fit(0, 0).scale, 0);  // a minimised window has no size; nothing divides by zero
}

}  // namespace
}  // namespace render
