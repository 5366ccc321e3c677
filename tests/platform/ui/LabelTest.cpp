/*
 * Pins down how text is measured, fitted to a box and split up for drawing. Most tests put a label
 * on an engine node, choose an overflow mode, set text and font, then read back the printed lines,
 * runs, font size and node size. The expected numbers follow one estimate: a character or glyph is
 * 0.55 of the font size wide, and a line is one font size high. Bitmap fonts and the display
 * filter are shared state outside the label, so the tests that install them also remove them.
 */
#include <gtest/gtest.h>

#include "platform/ui/BitmapFont.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

// Width comes from the longest line and height from the line count: "ab" over "abcd" at size 10 is
// 4 x 5.5 = 22 wide and 2 x 10 = 20 high. Empty text counts as no line, so its height is 0.
TEST(TextMetrics, EstimateCountsCodePointsAndLines) {
    const ui::EstimatedTextMetrics m;
    struct Case {
        const char* text;
        int size;
        float width, height;
    } cases[] = {
        {"Hello", 20, 55, 20},      {"Xin chào", 20, 88, 20},  // 'à' is two bytes, one character
        {"မင်္ဂလာပါ", 10, 49.5f, 10},                            // nine code points
        {"ab\nabcd", 10, 22, 20},   {"", 20, 0, 0},
    };
    for (const auto& c : cases) {
        const engine::Vec2 s = m.Measure(c.text, "DejaVuSans", c.size);
        EXPECT_FLOAT_EQ(s.x, c.width) << c.text;
        EXPECT_FLOAT_EQ(s.y, c.height) << c.text;
    }
}

class LabelTest : public EngineFixture {
  protected:
    // The node has its size before the label exists, and the mode is set before any text, so the
    // first text is already laid out under the mode being tested.
    ui::Label& MakeLabel(engine::Vec2 size, ui::Overflow overflow) {
        engine::Node& n = Top("label");
        n.size = size;
        auto& label = n.AddComponent<ui::Label>();
        label.SetOverflow(overflow);
        return label;
    }
};

TEST_F(LabelTest, ResizeFreelyTakesThePrintedSizeOfThePlainText) {
    auto& label = MakeLabel({10, 10}, ui::Overflow::ResizeFreely);
    label.SetText("[FF0000]Hello[-]\nab");
    // Five characters at 11 px and two lines of 20 px, so the default font size is 20. With its
    // tags counted, the first line would be 16 characters, or 176 px.
    EXPECT_FLOAT_EQ(label.node().size.x, 55);
    EXPECT_FLOAT_EQ(label.node().size.y, 40);
    EXPECT_EQ(label.PlainText(), "Hello\nab");
}

TEST_F(LabelTest, ResizeHeightWrapsWordsAtTheWidth) {
    auto& label = MakeLabel({60, 0}, ui::Overflow::ResizeHeight);
    label.SetFontSize(10);  // 5.5 px a character: 10 characters a line
    label.SetText("one two three four");
    // "one two three" would need 13 x 5.5 = 71.5 px, so the line breaks after "two"; "three four"
    // takes 55 px and fits in 60.
    EXPECT_EQ(label.PrintedLines(), (std::vector<std::string>{"one two", "three four"}));
    EXPECT_FLOAT_EQ(label.node().size.y, 20);
    EXPECT_FLOAT_EQ(label.node().size.x, 60);
}

TEST_F(LabelTest, ShrinkContentPrintsSmallerUntilTheTextFits) {
    auto& label = MakeLabel({110, 20}, ui::Overflow::ShrinkContent);
    label.SetText("0123456789");  // 110 x 20 at size 20: fits exactly
    EXPECT_EQ(label.PrintedFontSize(), 20);
    label.SetText("01234567890123456789");  // 220 px wide at 20: size 10 fits on one line
    // Size 11 fails both ways: one line is 20 x 6.05 = 121 px wide, and two lines are 22 px high
    // in a box of 20.
    EXPECT_EQ(label.PrintedFontSize(), 10);
    EXPECT_FLOAT_EQ(label.ContentScale(), 0.5f);
}

TEST_F(LabelTest, ShrinkContentMeasuresABitmapFontsGlyphsNotTheirSymbolNames) {
    ui::BitmapFonts::Register("amounts", {{"+y", "plus", "+", {1, 1, 0, 1}},
                                          {"1y", "one", "1", {1, 1, 0, 1}},
                                          {"0y", "zero", "0", {1, 1, 0, 1}},
                                          {",y", "comma", ",", {1, 1, 0, 1}}});
    auto& label = MakeLabel({140, 28}, ui::Overflow::ShrinkContent);
    label.SetFontSize(22);
    label.SetBitmapFont("amounts");
    // "+1,000,000": ten glyphs, 121 px wide at size 22, fit the box as they are.
    label.SetText("+y1y,y0y0y0y,y0y0y0y");
    // Measured as typed, the 20 characters would be 242 px wide in a box of 140 and the size would
    // drop.
    EXPECT_EQ(label.PrintedFontSize(), 22);
    // Words in the text font still shrink.
    label.SetBitmapFont("");
    label.SetText("a long sentence of words");
    // One line of 24 characters at size 22 needs about 290 px, and two lines need 44 px of height
    // where the box has 28.
    EXPECT_LT(label.PrintedFontSize(), 22);
    // The registry outlives the label and the fixture, so a font left here would still be found by
    // later tests.
    ui::BitmapFonts::Clear();
}

TEST_F(LabelTest, LabelWithoutMarkupSupportShowsBracketsAsTyped) {
    auto& label = MakeLabel({100, 20}, ui::Overflow::ClampContent);
    label.SetSupportMarkup(false);
    label.SetColor({0, 0, 1, 1});
    label.SetText("[FF0000]x");
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs()[0].text, "[FF0000]x");
    EXPECT_EQ(label.Runs()[0].color, (engine::Color{0, 0, 1, 1}));
}

// The display filter changes what is measured and drawn, run by run and per font, never the label's own text.
TEST_F(LabelTest, TheDisplayFilterShapesWhatIsShownNotTheText) {
    // Being static, it can be read by both lambdas without a capture and stays alive as long as
    // they are installed.
    static int mode = 1;  // the filter's state: 0 leaves every text alone
    // The initialiser above runs once per process, so a repeated run needs the value set again.
    mode = 1;
    // The first function returns the text to show, or nullopt to leave it alone. The second
    // returns a version number, and a changed number tells the label that its earlier result is
    // stale.
    ui::SetDisplayTextFilter(
        [](std::string_view text, const std::string& font) -> std::optional<std::string> {
            if (font != "Legacy" || mode == 0) return std::nullopt;
            std::string shown(text);
            for (char& c : shown) c = c == 'a' ? 'b' : c;
            return shown + "!";
        },
        [] { return static_cast<int64_t>(mode); });
    auto& label = MakeLabel({10, 10}, ui::Overflow::ResizeFreely);
    label.SetText("aa[FF0000]a[-]");
    EXPECT_EQ(label.Runs().front().text, "aa") << "other fonts show the text as it is";
    EXPECT_EQ(label.PrintedLines(), (std::vector<std::string>{"aaa"}));
    label.SetFontName("Legacy");
    const auto runs = label.Runs();
    ASSERT_EQ(runs.size(), 2u);
    // The added "!" shows where the filter was called: once for "aa" and once for "a". One call on
    // the joined text would give "bbb!".
    EXPECT_EQ(runs[0].text, "bb!");
    EXPECT_EQ(runs[1].text, "b!");
    EXPECT_EQ(label.PrintedLines(), (std::vector<std::string>{"bb!b!"})) << "a new font is a new shown text";
    EXPECT_FLOAT_EQ(label.node().size.x, 55) << "measured as shown: five characters";
    EXPECT_EQ(label.Text(), "aa[FF0000]a[-]");
    EXPECT_EQ(label.PlainText(), "aaa");
    mode = 0;
    EXPECT_EQ(label.PrintedLines(), (std::vector<std::string>{"aaa"})) << "the filter's version changed";
    // Turning the filter's effect back on first means the plain "aaa" below can only come from its
    // removal.
    mode = 1;
    ui::SetDisplayTextFilter({});
    EXPECT_EQ(label.PrintedLines(), (std::vector<std::string>{"aaa"})) << "no filter any more";
}

// A bitmap font's text is cut into its symbols, longest first; what has no symbol is not drawn.
TEST(BitmapFont, TextSplitsIntoTheLongestSymbolsAndReadsAsTheirGlyphs) {
    // The longest symbol is registered last and the shortest in the middle, so taking the first
    // match in this order would cut "1ab" as "1a".
    const std::vector<ui::BitmapSymbol> font = {{"1a", "one-a", "1", {1, 1, 0, 1}},
                                                {"1", "one", "I", {1, 1, 1, 1}},
                                                {"1ab", "one-ab", "!", {0, 1, 0, 1}}};
    ui::BitmapFonts::Register("test", font);
    const auto* registered = ui::BitmapFonts::Find("test");
    ASSERT_NE(registered, nullptr);
    struct Case {
        const char* text;
        std::vector<std::string> sprites;
        const char* shown;
    };
    // "1a1ab1" is cut into "1a", "1ab" and "1". In the second case 'é' stands between '1' and 'a',
    // so they do not join into "1a"; its literal is split because 'a' is a hex digit and would be
    // read into the escape before it.
    const Case cases[] = {{"1a1ab1", {"one-a", "one-ab", "one"}, "1!I"},
                          {"z1\xC3\xA9"
                           "a",
                           {"one"},
                           "I"},  // 'z', 'é' and 'a' start no symbol
                          {"", {}, ""}};
    for (const auto& c : cases) {
        std::vector<std::string> sprites;
        for (const auto* symbol : ui::SplitSymbols(*registered, c.text))
            sprites.push_back(symbol->spriteName);
        EXPECT_EQ(sprites, c.sprites) << c.text;
        EXPECT_EQ(ui::ShownText(*registered, c.text), c.shown) << c.text;
    }
    EXPECT_EQ(ui::BitmapFonts::Find("other"), nullptr);
    EXPECT_EQ(ui::BitmapFonts::Find(""), nullptr);
    ui::BitmapFonts::Clear();
}

}  // namespace
