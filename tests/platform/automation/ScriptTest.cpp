// Parsing automation scripts: what each line means, and every bad line reported with its number.
#include <gtest/gtest.h>

#include "platform/automation/Script.h"

namespace automation {
namespace {

// Each row is parsed as a script of its own and compared with every field of Case, so the empty
// strings and zeros are expectations too: "key back" must leave the path empty and put "back" in
// text, and "wait 0.5" must leave both empty. A drag's offset has no column here and is checked in
// the next test.
TEST(Script, ReadsEveryCommand) {
    struct Case {
        const char* line;
        Command::Kind kind;
        const char* path;
        const char* text;
        double seconds;
    };
    // Unquoted text loses its outer spaces, so "  an account name " becomes "an account name",
    // while quotes keep them, as in "  spaced  ". Quotes also let a path hold a space, and a
    // backslash lets quoted text hold a quote. Missing text is accepted for expect-text and
    // pick-image and reads as empty.
    const Case cases[] = {
        {"click Global/PanelPopup/btnOK", Command::Kind::Click, "Global/PanelPopup/btnOK", "", 0},
        {"type Login/txtUser  an account name ", Command::Kind::Type, "Login/txtUser", "an account name", 0},
        {"type Login/txtUser \"  spaced  \"", Command::Kind::Type, "Login/txtUser", "  spaced  ", 0},
        {"type \"Top/with space\" x", Command::Kind::Type, "Top/with space", "x", 0},
        {"expect-text A/lbl Xin chào, người chơi", Command::Kind::ExpectText, "A/lbl", "Xin chào, người chơi",
         0},
        {"expect-text A/lbl \"say \\\"hi\\\"\"", Command::Kind::ExpectText, "A/lbl", "say \"hi\"", 0},
        {"expect-text A/lbl", Command::Kind::ExpectText, "A/lbl", "", 0},
        {"key back", Command::Kind::Key, "", "back", 0},
        {"wait 0.5", Command::Kind::Wait, "", "", 0.5},
        {"wait-for A/b", Command::Kind::WaitFor, "A/b", "", kDefaultWaitForSeconds},
        {"wait-for A/b 3", Command::Kind::WaitFor, "A/b", "", 3},
        {"expect-visible A", Command::Kind::ExpectVisible, "A", "", 0},
        {"expect-hidden A", Command::Kind::ExpectHidden, "A", "", 0},
        {"expect-uncovered A/btn", Command::Kind::ExpectUncovered, "A/btn", "", 0},
        {"pause 600", Command::Kind::Pause, "", "", 600},
        {"sleep 501", Command::Kind::Sleep, "", "", 501},
        {"shot login", Command::Kind::Shot, "", "login", 0},
        {"\tdump   ", Command::Kind::Dump, "", "", 0},
        {"where \"UI Root/btn\"", Command::Kind::Where, "UI Root/btn", "", 0},
        {"quit", Command::Kind::Quit, "", "", 0},
        {"pick-image shots/me.png", Command::Kind::PickImage, "", "shots/me.png", 0},
        {"pick-image \"my photo.png\"", Command::Kind::PickImage, "", "my photo.png", 0},
        {"pick-image", Command::Kind::PickImage, "", "", 0},
        {"drag A/swipe 120 -4.5", Command::Kind::Drag, "A/swipe", "", 0},
    };
    for (const auto& c : cases) {
        const Script s = ParseScript(c.line);
        // The assertions stop the test before commands[0] is read from an empty list. The message
        // checks errors for emptiness first, because a script that is not Ok might still hold no
        // error to print.
        ASSERT_TRUE(s.Ok()) << c.line << ": " << (s.errors.empty() ? "" : s.errors[0].message);
        ASSERT_EQ(s.commands.size(), 1u) << c.line;
        const Command& cmd = s.commands[0];
        EXPECT_EQ(cmd.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.path, c.path) << c.line;
        EXPECT_EQ(cmd.text, c.text) << c.line;
        EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds) << c.line;
        EXPECT_EQ(cmd.line, 1);
    }
}

TEST(Script, ADragKeepsItsOffset) {
    // Both numbers belong to one command, dx first and dy second. The second one shows that a
    // negative fraction is kept as it stands.
    const Script s = ParseScript("drag A/swipe 120 -4.5");
    ASSERT_TRUE(s.Ok());
    EXPECT_DOUBLE_EQ(s.commands[0].dx, 120);
    EXPECT_DOUBLE_EQ(s.commands[0].dy, -4.5);
}

TEST(Script, SkipsCommentsAndBlankLinesButCountsThem) {
    const Script s = ParseScript("# a comment\n\n   # indented comment\r\nclick A\r\n\nquit");
    ASSERT_TRUE(s.Ok());
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 4);
    EXPECT_EQ(s.commands[0].path, "A");
    EXPECT_EQ(s.commands[1].line, 6);
}

TEST(Script, ReportsEveryBadLineWithItsNumber) {
    const Script s = ParseScript(
        "click A\n"
        "clik A\n"                 // 2: unknown command
        "click\n"                  // 3: no path
        "wait soon\n"              // 4: not a number
        "wait -1\n"                // 5: negative
        "wait 1e9\n"               // 6: beyond the bound
        "wait-for A nope\n"        // 7: bad time-out
        "key home\n"               // 8: unknown key
        "type \"A x\n"             // 9: unterminated quote
        "shot ../../etc/passwd\n"  // 10: a shot name is a plain file name
        "quit now\n"               // 11: extra words
        "wait nan\n"               // 12
        "drag A 10\n"              // 13: one number of two
        "drag A 1e9 0\n"           // 14: beyond the bound
        "drag A x y\n");           // 15: not numbers
    EXPECT_FALSE(s.Ok());
    std::vector<int> lines;
    for (const auto& e : s.errors) lines.push_back(e.line);
    // Comparing whole lists checks three things at once: parsing goes on after a bad line, the
    // errors come in line order, and each bad line yields exactly one.
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_NE(s.errors[0].message.find("clik"), std::string::npos);
}

TEST(Script, UnreadableFileIsAnError) {
    const Script s = LoadScript("/nonexistent/script.txt");
    ASSERT_EQ(s.errors.size(), 1u);
    // Script lines count from 1, so 0 marks an error that belongs to the file as a whole.
    EXPECT_EQ(s.errors[0].line, 0);
}

}  // namespace
}  // namespace automation

namespace automation {
namespace {

TEST(Script, NumbersAreKeptUnderANameAndExpectedAsSums) {
    const Script ok = ParseScript("keep-number A/lbl gold_0\nexpect-number A/lbl gold_0 + win - 100\n");
    ASSERT_TRUE(ok.Ok());
    EXPECT_EQ(ok.commands[0].kind, Command::Kind::KeepNumber);
    EXPECT_EQ(ok.commands[0].text, "gold_0");
    // The parser leaves the sum as text in the command, and ParseSum splits it: "gold_0 + win -
    // 100" gives the terms gold_0, win and 100. The minus is a flag beside the literal, which
    // therefore stays 100 and not -100.
    const auto sum = ParseSum(ok.commands[1].text);
    ASSERT_TRUE(sum);
    ASSERT_EQ(sum->size(), 3u);
    EXPECT_EQ((*sum)[1].name, "win");
    EXPECT_TRUE((*sum)[2].minus);
    EXPECT_EQ((*sum)[2].literal, 100);

    // In order: no name, a name of two words, a plus with nothing after it, two names with no sign
    // between them, and no sum at all.
    const Script bad = ParseScript(
        "keep-number A/lbl\nkeep-number A/lbl two words\nexpect-number A/lbl a +\n"
        "expect-number A/lbl a b\nexpect-number A/lbl\n");
    ASSERT_EQ(bad.errors.size(), 5u);
    for (size_t i = 0; i < bad.errors.size(); ++i) EXPECT_EQ(bad.errors[i].line, static_cast<int>(i) + 1);
}

// Outer spaces are ignored, inner ones refuse the text. With commas, the first group has at most
// three digits and each later one exactly three, so "1,00" and "1000,000" are refused. An
// upper-case unit multiplies: "1,000K" is 1000 times 1000, or 1000000. "3B" is 3000000000, more
// than 32 signed bits hold, hence int64_t.
TEST(Script, AShownNumberIsSignedDigitsInGroupsOfThreeWithAUnit) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    } cases[] = {{"999,900", 999900},        {"-100", -100},
                 {"+2,000", 2000},           {" +2,000 ", 2000},
                 {"- 100", std::nullopt},    {"1 000", std::nullopt},
                 {"1,000,000", 1000000},     {"7", 7},
                 {"1,00", std::nullopt},     {",100", std::nullopt},
                 {"1000,000", std::nullopt}, {"", std::nullopt},
                 {"1,000K", 1000000},        {"-2M", -2000000},
                 {"3B", 3000000000},         {"K", std::nullopt},
                 {"1k", std::nullopt},       {"Stake: 100", std::nullopt}};
    // Comparing the optionals themselves keeps a refused text apart from a zero: nullopt equals
    // only nullopt.
    for (const Case& c : cases) EXPECT_EQ(ParseShownNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace automation
