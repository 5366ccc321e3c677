/*
 * Checks how tagged text becomes runs of one colour and strike state, and how escaping turns typed
 * text into something that prints literally. Parsing starts from a base colour, colour tags nest
 * and close back to the outer colour, and anything that is not a known tag stays as text.
 * Stripping yields the same characters without colours or strikes, so it must undo escaping
 * exactly.
 */
#include <gtest/gtest.h>

#include "platform/ui/Markup.h"

namespace {

using engine::Color;
using ui::TextRun;

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
// Built from bytes because 0x80 is 128/255, slightly more than 0.5, and the runs are compared for
// equality.
const Color kHalfGreen = Color::FromBytes(0, 255, 0, 0x80);

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

TEST(Markup, SplitsTextIntoColourRuns) {
    // In these literals two backslashes are one in the markup. An escaped backslash prints once
    // and leaves the tag after it active, while one backslash before a tag makes that tag print.
    // Runs split only where colour or strike changes, so bold and similar tags vanish without a
    // split. Strikes are counted: in "[s]a[s]b[/s]c[/s]d" the depth is still 1 at "c", so "abc" is
    // one struck run.
    const std::vector<MarkupCase> cases = {
        {"plain", "Hello", {{"Hello", kWhite}}},
        {"six digits", "a[FF0000]b[-]c", {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
        {"eight digits carry alpha", "[00FF0080]x", {{"x", kHalfGreen}}},
        {"lower-case hex", "[ff0000]x", {{"x", kRed}}},
        {"nested colours return to the outer one",
         "[FF0000]a[00FF0080]b[-]c[-]d",
         {{"a", kRed}, {"b", kHalfGreen}, {"c", kRed}, {"d", kWhite}}},
        {"close without open is dropped", "[-]a[-]", {{"a", kWhite}}},
        {"unclosed colour runs to the end", "[FF0000]abc", {{"abc", kRed}}},
        {"not hex stays as text", "[GG0000]x", {{"[GG0000]x", kWhite}}},
        {"seven digits stay as text", "[FF00000]x", {{"[FF00000]x", kWhite}}},
        {"bracket without end", "[FF0000", {{"[FF0000", kWhite}}},
        {"words in brackets stay", "[VIP] Bob", {{"[VIP] Bob", kWhite}}},
        {"escaped bracket prints", "\\[FF0000]x", {{"[FF0000]x", kWhite}}},
        {"escaped backslash before a tag", "\\\\[FF0000]x", {{"\\", kWhite}, {"x", kRed}}},
        {"lone backslash stays", "a\\b", {{"a\\b", kWhite}}},
        {"empty", "", {}},
        {"only markup", "[FF0000][-]", {}},
        {"same colours merge", "[FF0000]a[-][FF0000]b", {{"ab", kRed}}},
        {"style tags inside a colour", "[FF0000][b]a[/b][-][i]b[/i]", {{"a", kRed}, {"b", kWhite}}},
        {"every style tag", "[u]a[/u][sub]b[/sub][sup]c[/sup]", {{"abc", kWhite}}},
        {"unknown tag stays", "[x]a[/x]", {{"[x]a[/x]", kWhite}}},
        {"escaped style tag prints", "\\[s]a", {{"[s]a", kWhite}}},
        {"struck price", "[s]60,000[/s] 50,000", {{"60,000", kWhite, true}, {" 50,000", kWhite}}},
        {"strike inside a colour keeps the colour",
         "[FF0000]a[s]b[/s]c[-]",
         {{"a", kRed}, {"b", kRed, true}, {"c", kRed}}},
        {"nested strikes end at the outer close",
         "[s]a[s]b[/s]c[/s]d",
         {{"abc", kWhite, true}, {"d", kWhite}}},
        {"unclosed strike runs to the end", "a[s]bc", {{"a", kWhite}, {"bc", kWhite, true}}},
        {"strike close without open is dropped", "a[/s]b", {{"ab", kWhite}}},
        {"escaped strike prints as text", "\\[s]x\\[/s]", {{"[s]x[/s]", kWhite}}},
        {"escaped backslash before a strike", "\\\\[s]x", {{"\\", kWhite}, {"x", kWhite, true}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::ParseMarkup(c.text, kWhite), c.runs) << c.name;
    }
}

TEST(Markup, MarkupAlphaMultipliesTheBaseAlpha) {
    const auto runs = ui::ParseMarkup("a[FF000080]b", Color{1, 1, 1, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    // The product is about 0.251: the tag's alpha scales the base alpha and does not replace it.
    EXPECT_NEAR(runs[1].color.a, 0.5f * 128 / 255, 1e-6);
}

TEST(Markup, EscapedTextPrintsExactlyAsWrittenAndNeverChangesColour) {
    // The entry ending in a backslash is the subtle one: left unescaped, it would escape the "[-]"
    // added after it, and the green would run on into " joined". The stray closing tags would end
    // the green too early.
    const char* hostile[] = {"[FF0000]Admin", "[-][-][-]", "name[-]",     "\\[00FF00]",     "a\\",
                             "\\\\[-]",       "[[]]",      "x[FFFFFF00]", "Nguyễn [Văn] A", "[s]Admin",
                             "[/s]x"};
    for (const char* text : hostile) {
        const std::string shown = "[00FF00]" + ui::EscapeMarkup(text) + "[-] joined";
        const auto runs = ui::ParseMarkup(shown, kWhite);
        // Two runs mean the text stayed in one piece inside its colour, and the closing tag after
        // it still worked.
        ASSERT_EQ(runs.size(), 2u) << text;
        EXPECT_EQ(runs[0].text, text);
        EXPECT_EQ(runs[0].color, Color::FromBytes(0, 255, 0));
        EXPECT_FALSE(runs[0].struck || runs[1].struck) << text;
        EXPECT_EQ(runs[1].text, " joined") << text;
        EXPECT_EQ(ui::StripMarkup(ui::EscapeMarkup(text)), text);
    }
}

TEST(Markup, AStruckPricePrintsWithoutItsTags) {
    EXPECT_EQ(ui::StripMarkup("[s]60,000[/s]"), "60,000");
    // The strike leaves no trace in plain text, so the old and new prices simply stand side by
    // side.
    EXPECT_EQ(ui::StripMarkup("[FFD700][s]60,000[/s][-] 50,000"), "60,000 50,000");
}

}  // namespace
