// Gold amounts and names as every label shows them, and the refusals of the account and profile forms.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/format/Utf16.h"
#include "platform/engine/Log.h"

namespace core {
namespace {

struct MoneyCase {
    int64_t amount;
    const char* text;
};

// Groups of three digits are separated by commas up to the largest 64-bit amount. Negative amounts
// show as 0, without a minus sign.
TEST(ToolFormatMoney, FullAmountIsGroupedByThousands) {
    const MoneyCase cases[] = {{7, "7"},
                               {12, "12"},
                               {999, "999"},
                               {1000, "1,000"},
                               {1234567, "1,234,567"},
                               {100000, "100,000"},
                               {0, "0"},
                               {-1, "0"},
                               {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
                               {std::numeric_limits<int64_t>::min(), "0"}};
    for (const auto& c : cases) EXPECT_EQ(ToolFormat::Format_Money(c.amount), c.text) << c.amount;
}

// The band is chosen from the exact amount, and only then is the number divided and rounded. From
// a million it is counted in thousands (K), from a thousand million in millions (M), from a
// million million in thousand millions (B). 1234567 / 1000 is 1234.567, shown as 1,235K.
TEST(ToolFormatMoney, KmbShowsFullBelowAMillionThenThousandsMillionsAndThousandMillions) {
    const MoneyCase cases[] = {
        {1, "1"},
        {999999, "999,999"},
        {1000000, "1,000K"},
        {1234567, "1,235K"},
        {12345678, "12,346K"},
        {1234499, "1,234K"},
        {1234500, "1,235K"},        // a half goes away from zero
        {999999999, "1,000,000K"},  // rounding never moves an amount into the next band
        {1000000000, "1,000M"},
        {1234567890, "1,235M"},
        {999999999999, "1,000,000M"},
        {1000000000000, "1,000B"},
        {1234567890123, "1,235B"},
        {2000000000000, "2,000B"},
        {0, "0"},
        {-1, "0"},
        {-5000000, "0"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,037B"},
        {std::numeric_limits<int64_t>::min(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolFormat::Format_MoneyKMB(c.amount), c.text) << c.amount;
}

// Here the sign is dropped before formatting, where Format_MoneyKMB shows 0 for a negative amount:
// -1500000 becomes 1,500K. A caller that needs the sign has to add it itself.
TEST(ToolFormatMoney, TheSizeOfEveryAmountHasAKmbFormTheSmallestIncluded) {
    struct Case {
        int64_t amount;
        uint64_t magnitude;
        const char* text;
    };
    // The magnitude of the lowest amount is 9223372036854775808, one more than int64_t can hold.
    // That is why the size is unsigned and why negating the amount directly would overflow.
    const Case cases[] = {
        {0, 0, "0"},
        {-1, 1, "1"},
        {-1'500'000, 1'500'000, "1,500K"},
        {std::numeric_limits<int64_t>::max(), 9'223'372'036'854'775'807u, "9,223,372,037B"},
        {std::numeric_limits<int64_t>::min() + 1, 9'223'372'036'854'775'807u, "9,223,372,037B"},
        {std::numeric_limits<int64_t>::min(), 9'223'372'036'854'775'808u, "9,223,372,037B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolFormat::Magnitude(c.amount), c.magnitude) << c.amount;
        EXPECT_EQ(ToolFormat::Format_MagnitudeKMB(ToolFormat::Magnitude(c.amount)), c.text) << c.amount;
    }
    // The formatter takes the full unsigned range, beyond what Magnitude can return.
    EXPECT_EQ(ToolFormat::Format_MagnitudeKMB(std::numeric_limits<uint64_t>::max()), "18,446,744,074B");
}

// From 1000 to 999999 the amount keeps up to three decimals, with trailing zeros dropped: 1010
// gives 1.01K and 1500 gives 1.5K. From a million on, the results have no decimals and are rounded
// as in the KMB form, so 1234567 gives 1,235K.
TEST(ToolFormatMoney, BmkShortensFromAThousandWithUpToThreeDecimals) {
    const MoneyCase cases[] = {
        {1, "1"},
        {999, "999"},
        {1000, "1K"},
        {1001, "1.001K"},
        {1500, "1.5K"},
        {1010, "1.01K"},
        {12345, "12.345K"},
        {100000, "100K"},
        {999999, "999.999K"},
        {1000000, "1,000K"},
        {1234567, "1,235K"},
        {1234567890, "1,235M"},
        {98765432109, "98,765M"},
        {2000000000000, "2,000B"},
        {0, "0"},
        {-1, "0"},
        {-1500, "0"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,037B"},
        {std::numeric_limits<int64_t>::min(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolFormat::Format_MoneyBMK(c.amount), c.text) << c.amount;
}

// The length is the limit handed to the function, not the length of the expected text, which can
// be longer once the dots are added.
struct NameCase {
    const char* name;
    int length;
    const char* text;
};

// The colour chooses a word that is put after every character, separators included: 1,2K in yellow
// has four characters and so carries vang four times. A colour without a word gives an empty text,
// not the plain amount.
TEST(ToolFormatBitmapText, EachCharacterTakesTheColoursWordAndOtherColoursGiveNothing) {
    const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    const engine::Color black{0, 0, 0, 1};
    const engine::Color green{0, 1, 0, 1};
    const engine::Color white{1, 1, 1, 1};
    // This differs from black by 0.001 in red, a squared distance of 1e-6, which is ten thousand
    // times the tolerance.
    const engine::Color nearlyBlack{0.001f, 0, 0, 1};
    EXPECT_EQ(ToolFormat::SetTextFontBitmap("1,2K", yellow), "1vang,vang2vangKvang");
    EXPECT_EQ(ToolFormat::SetTextFontBitmap("+5", black), "+den5den");
    EXPECT_EQ(ToolFormat::SetTextFontBitmap("x3", green), "xxanh3xanh");
    EXPECT_EQ(ToolFormat::SetTextFontBitmap("1,2K", white), "");
    EXPECT_EQ(ToolFormat::SetTextFontBitmap("1", nearlyBlack), "")
        << "equal only within a squared distance of 1e-10";
    EXPECT_EQ(ToolFormat::SetTextFontBitmap("", yellow), "");
    // A character of several bytes stays whole before its word.
    EXPECT_EQ(ToolFormat::SetTextFontBitmap("\xc3\xa9", black),
              "\xc3\xa9"
              "den");
}

// A name longer than the limit keeps one unit fewer than the limit: with 6, five letters stay and
// two dots follow. Limits of 1 and below keep nothing but the dots, yet the single letter stays
// whole at limit 0.
TEST(ToolFormatNames, ShowUserNameCutsWithTwoDots) {
    const NameCase cases[] = {
        {"abcdefghij", 6, "abcde.."}, {"abcdef", 6, "abcdef"}, {"abc", 6, "abc"},        {"", 6, ""},
        {"abcdefghij", 1, ".."},      {"abcdefghij", 0, ".."}, {"abcdefghij", -3, ".."}, {"a", 0, "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolFormat::ShowUserName(c.name, c.length), c.text) << c.name << " " << c.length;
}

// The cut is the same as for ShowUserName, limit minus one, but with three dots. An empty name
// stays empty even at limit 0.
TEST(ToolFormatNames, FormatNameInTableCutsWithThreeDots) {
    const NameCase cases[] = {
        {"abcdefghij", 6, "abcde..."}, {"abcdef", 6, "abcdef"}, {"", 6, ""}, {"", 0, ""},
        {"abcdefghij", 0, "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolFormat::FormatNameInTable(c.name, c.length), c.text) << c.name << " " << c.length;
}

// This one keeps the full limit before the dots, six letters for 6, and pads shorter names with
// blanks on the left up to the limit. Limits below 1 act as 1: at 0 one letter stays, and an empty
// name at -2 gives one blank.
TEST(ToolFormatNames, NameWinJackpotCutsOrPadsOnTheLeft) {
    const NameCase cases[] = {
        {"abcdefghij", 6, "abcdef..."}, {"abcdef", 6, "abcdef"}, {"abc", 6, "   abc"}, {"", 3, "   "},
        {"abcdefghij", 0, "a..."},      {"", -2, " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolFormat::NameWinJackpot(c.name, c.length), c.text) << c.name << " " << c.length;
}

TEST(ToolFormatNames, LengthsCountUtf16UnitsAndNeverSplitACharacter) {
    // "Nguyễn" is 6 units (7 bytes); each emoji is a surrogate pair, 2 units.
    EXPECT_EQ(ToolFormat::ShowUserName("Nguyễn", 6), "Nguyễn");
    // The name has ten units and the limit is 6, so five stay. Counting bytes would cut earlier,
    // as ễ takes several bytes but one unit.
    EXPECT_EQ(ToolFormat::ShowUserName("Nguyễn Văn", 6), "Nguyễ..");
    // Four units need two blanks to reach 6. Padding by byte count would leave the column too
    // narrow.
    EXPECT_EQ(ToolFormat::NameWinJackpot("Trần", 6), "  Trần");
    EXPECT_EQ(utf16::Length("😀😀"), 4u);
    // Four units kept, of which the second emoji would need units 4 and 5: it is left out whole.
    EXPECT_EQ(ToolFormat::FormatNameInTable("ab😀😀cd", 5), "ab😀...");
    // Broken UTF-8 counts a unit per stray byte and is passed through, not read past.
    EXPECT_EQ(utf16::Length("a\xE1\x80"), 3u);
    // The two stray bytes count as two units, which is over the limit of 1, so no unit is kept and
    // only the dots remain.
    EXPECT_EQ(ToolFormat::ShowUserName("\xF0\x9F", 1), "..");
}

// One input and the message key its refusal must carry. The key also encodes the verdict, because
// an empty one means that the text passes.
struct CheckCase {
    const char* text;
    const char* key;  // empty: accepted
};

// Runs one check over its table. The check is passed as a plain function pointer with a single
// text argument, so ValidateName, which also takes the stored name, has a loop of its own further
// down.
void ExpectChecks(CheckResult (*check)(std::string_view), std::initializer_list<CheckCase> cases,
                  float seconds) {
    for (const auto& c : cases) {
        const CheckResult result = check(c.text);
        EXPECT_EQ(result.key, c.key) << '"' << c.text << '"';
        EXPECT_EQ(result.ok, std::string(c.key).empty()) << '"' << c.text << '"';
        // The display time is compared only for refusals. It is one value per table, since all
        // refusals of a check share it.
        if (!result.ok) {
            EXPECT_FLOAT_EQ(result.seconds, seconds) << c.text;
        }
    }
}

// The first rule broken decides the key. An empty name and one with a blank or line break report
// the blank rule, and a blank is not reported as a special character. Then come the characters,
// the length of 5 to 20 and the opening letters.
TEST(ToolFormatChecks, UsernameRulesInOrder) {
    ExpectChecks(
        ToolFormat::ValidateUsername,
        {
            {"abcde", ""},
            {"player_01", ""},
            {"abcdefghijklmnopqrst", ""},  // 20
            {"_abcde", ""},                // [A-z] holds the underscore
            {"", "USERNAME_KHOANG_TRANG"},
            {"abc de", "USERNAME_KHOANG_TRANG"},
            {"abcde\n", "USERNAME_KHOANG_TRANG"},
            {"abc-de", "USERNAME_KY_TU_DAC_BIET"},
            {"trần12", "USERNAME_KY_TU_DAC_BIET"},
            {"abcd", "USERNAME_DO_DAI"},
            {"abcdefghijklmnopqrstu", "USERNAME_DO_DAI"},  // 21
            {"1abcde", "USERNAME_BAT_DAU_CHU_SO"},
            {"abc12345678901234567", "USERNAME_BAT_DAU_CHU_SO"},  // 20 units: first 6 must be letters
            {"abcdef12345678901234", ""},
        },
        2.0f);
}

// The weak list comes before the length rule: 1234 and qwert are also too short, but report
// passquade. Unlike for user names, a blank inside the text breaks the character rule, so
// PASSWORD_KHOANG_TRANG is seen here for the empty text.
TEST(ToolFormatChecks, PasswordRulesInOrderWithTheWeakList) {
    ExpectChecks(
        ToolFormat::ValidatePassword,
        {
            {"secret_1", ""},
            {"a b cdef", "mkkhongchuakytudacbiet"},  // the character rule comes before the blank rule
            {"mật khẩu", "mkkhongchuakytudacbiet"},
            {"", "PASSWORD_KHOANG_TRANG"},
            {"1234", "passquade"},
            {"12345", "passquade"},
            {"123456", "passquade"},
            {"1234567", "passquade"},
            {"12345678", "passquade"},
            {"123456789", "passquade"},
            {"111111", "passquade"},
            {"123123", "passquade"},
            {"iloveyou", "passquade"},
            {"qwert", "passquade"},
            {"ILOVEYOU", ""},  // the list is compared exactly
            {"1234567890", ""},
            {"abcde", "PASSWORD_DO_DAI"},
            {"abcdefghijklmnopqrstu", "PASSWORD_DO_DAI"},
            {"abcdefghijklmnopqrst", ""},
        },
        2.0f);
}

// An empty number has its own key, apart from a badly formed one. Blanks, dots, dashes and slashes
// may separate digits, and a bracketed group is accepted in front but not after the digits, as
// 12345(67) shows.
TEST(ToolFormatChecks, PhoneNumber) {
    ExpectChecks(ToolFormat::ValidatePhoneNumber,
                 {
                     {"", "banchuanhapsdt"},
                     {"0912345678", ""},
                     {"+95 9 123 456", ""},
                     {"(84)912-345.678", ""},
                     {"+(959)123/456", ""},
                     {"09a123", "SDT_KY_TU_DAC_BIET"},
                     {"12345(67)", "SDT_KY_TU_DAC_BIET"},
                     {"++", "SDT_KY_TU_DAC_BIET"},
                 },
                 2.0f);
}

// The domain may be a dotted name or a numeric address. A missing dot, a last label of seven
// letters, a blank and a trailing line break are each refused. The texts written as byte escapes
// show where letters outside ASCII count and where they do not.
TEST(ToolFormatChecks, Email) {
    ExpectChecks(ToolFormat::IsEmail,
                 {
                     {"", "EMAIL_Trong"},
                     {"player@example.com", ""},
                     {"first.last@mail.example.org", ""},
                     {"a@example.com", ""},
                     {"ab@192.168.1.20", ""},
                     {"user_1-x@sub-domain.co", ""},
                     {"no-at-sign.com", "EMAIL_khonghople"},
                     {"player@example", "EMAIL_khonghople"},
                     {"player@example.toolong", "EMAIL_khonghople"},
                     {"play er@example.com", "EMAIL_khonghople"},
                     {"player@example.com\n", "EMAIL_khonghople"},
                     // \w is Unicode-aware; the single-letter name and the last label are ASCII only.
                     {"\xC3\xA9\xC3\xA9@example.com", ""},
                     {"\xC3\xA9@example.com", "EMAIL_khonghople"},
                     {"ab@ex\xC3\xA4mple.com", ""},
                     {"ab@example.c\xC3\xB6m", "EMAIL_khonghople"},
                     {"\xD9\xA3\xD9\xA3@example.com", ""},  // Arabic-Indic digits
                     // ICU's engine refuses these with the published pattern, though it describes them.
                     {"168.a.a@aaaaa.aaaaaaaaa.aaaa", ""},
                     {"168.a.a@mail1.mail19com.info", ""},
                 },
                 1.0f);
}

// Repeats a whole piece, which the std::string fill constructor cannot do for a character of
// several bytes.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The limit is 254 units. The domain takes 12, so a local part of 242 just fits and one of 243
// does not.
TEST(ToolFormatChecks, EmailLongerThanAnyAddressIsRefusedAndCountsUtf16Units) {
    const std::string domain = "@example.com";  // 12 units
    struct Case {
        std::string text;
        bool ok;
    };
    // The rows separate three ways of counting. The two-byte letters give 496 bytes and still
    // pass, so bytes are not counted. The 121 letters of the fifth row take two units each,
    // reaching 254 with the domain.
    const Case cases[] = {
        {std::string(242, 'a') + domain, true},            // 254 units
        {std::string(243, 'a') + domain, false},           // 255 units
        {Repeat("\xC3\xA9", 242) + domain, true},          // 254 units in 496 bytes
        {Repeat("\xC3\xA9", 243) + domain, false},         // 255 units
        {Repeat("\xF0\x9D\x90\x80", 121) + domain, true},  // a pair each: 254 units
        {std::string(10'000, 'a') + domain, false},
    };
    for (const Case& c : cases) {
        const CheckResult result = ToolFormat::IsEmail(c.text);
        // The unit count is printed instead of the address, which can be thousands of characters
        // long.
        EXPECT_EQ(result.ok, c.ok) << utf16::Length(c.text) << " units";
        if (!c.ok) {
            EXPECT_EQ(result.key, "EMAIL_khonghople");
        }
    }
}

// Inputs on which the published pattern backtracks for seconds; each check must still be quick.
TEST(ToolFormatChecks, EmailCheckTimeDoesNotExplodeWithinTheLengthCap) {
    // Each round adds five characters while the total stays within 240, so this ends as 48 labels
    // of four letters and a dot.
    std::string labels;
    while (labels.size() + 5 <= 240) labels += "aaaa.";
    // Each text looks like an address for most of its length and fails near the end, which is
    // where a backtracking matcher starts trying the many ways to split what it has already read.
    // The longest has 252 units.
    const std::string slow[] = {
        "a@" + std::string(250, 'a'),
        "a@" + labels + "!",
        labels + std::string(10, 'a') + "@",
        "a@" + labels + "a1",
    };
    for (const std::string& text : slow) {
        // The texts must stay within the length limit. A longer one would be refused by its length
        // alone, and the time measured would say nothing about the pattern.
        ASSERT_LE(utf16::Length(text), ToolFormat::kMaxEmailLength);
        // The steady clock is not moved by changes to the system time, so the difference is a real
        // duration.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ToolFormat::IsEmail(text)) << text;
        const auto took = std::chrono::steady_clock::now() - start;
        // Generous for a loaded sanitizer run; the published pattern takes far longer on each of these.
        EXPECT_LT(took, std::chrono::milliseconds(50)) << text;
    }
}

// The quick pattern must accept exactly the addresses the published one describes. On ASCII, where \w is
// [A-Za-z0-9_] in every dialect, the reference is the published pattern run by std::regex (ICU's own
// engine is not a reference: it refuses some of them, see the table above). Random texts over every
// character class the patterns tell apart, shaped like addresses half of the time.
TEST(ToolFormatChecks, EmailAcceptsExactlyWhatThePublishedPatternDescribes) {
    // The expression is built once, ahead of the loop, because compiling it for each of the 40000
    // texts would be slow.
    const std::regex published(std::string(ToolFormat::MatchEmailPattern), std::regex::ECMAScript);
    // Single characters for the shapeless half. The blank and the exclamation mark are included so
    // that texts with forbidden characters turn up as well.
    const std::vector<std::string> alphabet = {"a", "Z", "q", "0", "1", "2", "5", "9",
                                               "_", "-", ".", "@", " ", "!", "A"};
    // Numbers such as 249, 255, 256 and 01 let the domain come out as a numeric address near the
    // limit of 255. The long runs of letters and -a try label length and a leading dash.
    const std::vector<std::string> parts = {"ab",  "a",    "1",     "x-y", "a.b",   "k_9",       "192",
                                            "168", "255",  "256",   "249", "25",    "01",        "com",
                                            "co",  "info", "mail1", "-a",  "aaaaa", "aaaaaaaaa", "Q"};
    // The endings differ in length from one letter to six. c0m mixes in a digit, and 20 can finish
    // a numeric address.
    const std::vector<std::string> endings = {"com", "co", "info", "a", "museum", "c0m", "20"};
    // The fixed seed makes a run repeat the same texts, so a failing address comes back on the
    // next run.
    std::mt19937 random(20240601);
    // The remainder is taken by the list's size, so the list must not be empty.
    auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    int accepted = 0;
    for (int i = 0; i < 40'000; ++i) {
        std::string text;
        // Even rounds string together 1 to 12 single characters. Odd rounds build something shaped
        // like an address, without which very few texts would be accepted.
        if (i % 2 == 0) {
            const int n = 1 + static_cast<int>(random() % 12);
            for (int k = 0; k < n; ++k) text += pick(alphabet);
        } else {
            const int local = 1 + static_cast<int>(random() % 3);
            // One to three parts joined by dots, with no dot before the first, for example ab.x-y.
            for (int k = 0; k < local; ++k) text += (k ? "." : "") + pick(parts);
            // Seven times in eight the separator is the at sign. Otherwise a random character
            // takes its place, giving near misses that differ from an address in one spot.
            text += random() % 8 ? "@" : pick(alphabet);
            // One to four domain parts follow. Between them a dot is used five times in six, and a
            // random character otherwise.
            const int domain = 1 + static_cast<int>(random() % 4);
            for (int k = 0; k < domain; ++k)
                text += (k ? (random() % 6 ? "." : pick(alphabet)) : "") + pick(parts);
            // Half of the texts get an explicit last label. The others end in whatever part came
            // last, which may or may not serve as one.
            if (random() % 2) text += "." + pick(endings);
        }
        // regex_match requires the whole text to fit, so an address inside a longer text does not
        // count as accepted.
        const bool expected = std::regex_match(text, published);
        // The assertion ends the test at the first disagreement and prints that text, instead of
        // reporting thousands of similar ones.
        ASSERT_EQ(ToolFormat::IsEmail(text).ok, expected) << '"' << text << '"';
        accepted += expected;
    }
    // Two matchers that refused everything would agree on all the texts. This lower bound makes
    // sure that acceptance is compared too.
    EXPECT_GT(accepted, 800) << "the sample must hold enough good addresses to mean something";
}

// The five checks differ in their length range and message key, so one table drives them all. Both
// ends of a range are allowed.
TEST(ToolFormatChecks, ScratchCardLengths) {
    const struct {
        CheckResult (*check)(std::string_view);
        int min, max;
        const char* key;
    } cards[] = {
        {ToolFormat::KiemTraMaNapMB, 12, 14, "dodaimamobisai"},
        {ToolFormat::KiemTraSerriVt, 11, 15, "dodaiserivtsai"},
        {ToolFormat::KiemTraMaNapVt, 13, 15, "dodaimavtsai"},
        {ToolFormat::KiemTraSerriVN, 8, 15, "dodaiserivinasai"},
        {ToolFormat::KiemTraMaNapVN, 12, 14, "dodaimavinasai"},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.key);
        const std::string shortest(static_cast<size_t>(card.min), '7');
        const std::string longest(static_cast<size_t>(card.max), '7');
        EXPECT_TRUE(card.check(shortest));
        EXPECT_TRUE(card.check(longest));
        // One digit below the shortest length must already fail. With a minimum of 12, eleven
        // digits are refused.
        const CheckResult tooShort = card.check(std::string(static_cast<size_t>(card.min - 1), '7'));
        EXPECT_FALSE(tooShort);
        EXPECT_EQ(tooShort.key, card.key);
        EXPECT_FLOAT_EQ(tooShort.seconds, 1.0f);
        // One digit above the longest length fails with the same key, so the message does not tell
        // too short from too long.
        EXPECT_EQ(card.check(longest + "7").key, card.key);
        // Dropping one digit and adding a dash keeps the length at the minimum, so the refusal can
        // come only from the character.
        EXPECT_EQ(card.check(shortest.substr(1) + "-").key, card.key);  // a non-word character
        EXPECT_EQ(card.check("").key, card.key);
    }
}

// The order is characters, length, underscores only, then equality with the stored name. Six
// underscores pass the first two rules and fail the third. The last comparison is case-sensitive,
// so Player1 is accepted beside player1.
TEST(ToolFormatChecks, DisplayNameRulesInOrder) {
    const struct {
        const char* text;
        const char* stored;
        const char* key;
    } cases[] = {
        {"player1", "", ""},
        {"abcdefghijklmnopqrst", "", ""},  // twenty units pass the length rule
        {"abc de1", "", "dattenkytudacbiet"},
        {"tên_đẹp1", "", "dattenkytudacbiet"},
        {"abcde", "", "dattendodai"},
        {"abcdefghijklmnopqrstu", "", "dattendodai"},
        {"______", "", "dattenchuaquanhieukitudacbiet"},
        {"player1", "player1", "dattenkhongtrungtentk"},
        {"Player1", "player1", ""},
    };
    for (const auto& c : cases) {
        // The second argument is the name already stored. An empty one cannot equal a name that
        // has passed the length rule, so those rows test the earlier rules alone.
        const CheckResult result = ToolFormat::ValidateName(c.text, c.stored);
        EXPECT_EQ(result.key, c.key) << c.text;
        EXPECT_EQ(result.ok, std::string(c.key).empty()) << c.text;
        if (!result.ok) {
            EXPECT_FLOAT_EQ(result.seconds, 1.0f);
        }
    }
}

}  // namespace
}  // namespace core

// The tools' shared log carries the developer's trace ("response HanhDong: DangNhap", member names of the
// code): below what a player's console prints.
TEST(ToolShowLogTest, WritesAtDebugLevel) {
    std::vector<std::pair<engine::log::Level, std::string>> lines;
    // The log level is shared by the whole process, so the old one is kept and put back below.
    // Otherwise later tests would run at Trace.
    const engine::log::Level before = engine::log::GetLevel();
    // The threshold is lowered to Trace so that the line reaches the sink whatever level was set
    // before.
    engine::log::SetLevel(engine::log::Level::Trace);
    const int sink = engine::log::AddSink([&](engine::log::Level level, std::string_view line) {
        lines.emplace_back(level, std::string(line));
    });
    core::Tool::ShowLog("response HanhDong: DangNhap");
    engine::log::RemoveSink(sink);
    engine::log::SetLevel(before);
    // Comparing the whole list checks the level, the exact text and that one call writes a single
    // line.
    const std::vector<std::pair<engine::log::Level, std::string>> expected = {
        {engine::log::Level::Debug, "response HanhDong: DangNhap"}};
    EXPECT_EQ(lines, expected);
}
