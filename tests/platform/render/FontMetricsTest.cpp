// Labels measured through the real fonts.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace {

class FontMetricsTest : public testing_support::RenderFixture {};

TEST_F(FontMetricsTest, MeasuresLinesAndGrowsWithSize) {
    const ui::TextMetrics& m = ui::GetTextMetrics();
    const engine::Vec2 one = m.Measure("Xin chào", "DejaVuSans", 20);
    const engine::Vec2 big = m.Measure("Xin chào", "DejaVuSans", 40);
    const engine::Vec2 two = m.Measure("Xin chào\nXin", "DejaVuSans", 20);
    EXPECT_GT(one.x, 40);
    EXPECT_NEAR(big.x, one.x * 2, one.x * 0.15);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, one.y * 2);
    EXPECT_EQ(m.Measure("", "DejaVuSans", 20).x, 0);
    // Narrow letters measure narrower than wide ones, which the estimate cannot tell.
    EXPECT_LT(m.Measure("iiii", "", 20).x, m.Measure("WWWW", "", 20).x);
}

TEST_F(FontMetricsTest, LabelWrapsAtTheWidthTheFontsGive) {
    auto& label = LabelAt(Top("L"), "l", "one two three four five six", {0, 0}, {150, 200}, 24);
    label.SetOverflow(ui::Overflow::ClampContent);
    EXPECT_GT(label.PrintedLines().size(), 1u);
    for (const auto& line : label.PrintedLines()) EXPECT_LE(fonts->MeasureLine(line, 24).x, 150) << line;
}

TEST_F(FontMetricsTest, MyanmarIsShapedAsMyanmar) {
    // Shaped, the kinzi stacks above the next consonant and the word is narrower than the same
    // glyphs laid side by side, which is what a face left to guess its script gives.
    const char* hello =
        "\xE1\x80\x99\xE1\x80\x84\xE1\x80\xBA\xE1\x80\xB9\xE1\x80\x82\xE1\x80\x9C\xE1\x80\xAC\xE1\x80\x95\xE1"
        "\x80\xAB";
    TTF_Font* unscripted = TTF_OpenFont(render::FontFiles{}.myanmar.c_str(), 40);
    ASSERT_NE(unscripted, nullptr);
    int guessed = 0;
    TTF_SizeUTF8(unscripted, hello, &guessed, nullptr);
    TTF_CloseFont(unscripted);
    const float shaped = fonts->MeasureLine(hello, 40).x;
    EXPECT_GT(shaped, 40);
    EXPECT_LT(shaped, static_cast<float>(guessed) - 10) << "Myanmar laid out without its script";
}

TEST(FontSet, MissingFontFileLeavesTextUndrawnWithoutCrashing) {
    render::FontSet fonts({"/nonexistent/latin.ttf", "/nonexistent/myanmar.ttf"});
    EXPECT_EQ(fonts.Face(render::Script::Latin, 20), nullptr);
    EXPECT_EQ(fonts.Measure("abc", 20).x, 0);
    EXPECT_EQ(fonts.RenderRun({"abc", render::Script::Latin}, 20), nullptr);
}

// The pixels of a run, row by row without the padding.
std::vector<uint8_t> Pixels(SDL_Surface* s) {
    std::vector<uint8_t> out;
    if (!s) return out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        out.insert(out.end(), row, row + static_cast<ptrdiff_t>(s->w) * s->format->BytesPerPixel);
    }
    SDL_FreeSurface(s);
    return out;
}

// A size asked for again after others draws, measures and spaces lines as it did the first time, in both
// scripts: one face serves every size.
TEST(FontSet, ASizeAskedAgainAfterOthersIsTheSameAsAtFirst) {
    const render::ScriptRun latin{"Xin chào 1,250K", render::Script::Latin};
    const render::ScriptRun myanmar{"\xE1\x80\x99\xE1\x80\x84\xE1\x80\xBA\xE1\x80\xB9\xE1\x80\x82",
                                    render::Script::Myanmar};
    render::FontSet fresh;
    const auto latinAt20 = Pixels(fresh.RenderRun(latin, 20));
    const auto myanmarAt20 = Pixels(fresh.RenderRun(myanmar, 20));
    const engine::Vec2 measured = fresh.MeasureLine("Xin chào", 20);
    const int line = fresh.LineHeight(20);
    ASSERT_FALSE(latinAt20.empty());

    render::FontSet shared;
    for (int size : {36, 20, 14, 48}) {
        Pixels(shared.RenderRun(latin, size));
        Pixels(shared.RenderRun(myanmar, size));
        shared.MeasureLine("Xin chào " + std::to_string(size), size);
    }
    EXPECT_EQ(shared.LineHeight(20), line);
    EXPECT_EQ(shared.MeasureLine("Xin chào", 20).x, measured.x);
    EXPECT_EQ(Pixels(shared.RenderRun(latin, 20)), latinAt20);
    EXPECT_EQ(Pixels(shared.RenderRun(myanmar, 20)), myanmarAt20);
    EXPECT_LT(shared.LineHeight(14), shared.LineHeight(48));
}

}  // namespace
