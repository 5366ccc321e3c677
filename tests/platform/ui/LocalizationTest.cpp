/*
 * Covers the path of a text from a CSV table to a label: parsing, lookup by key and language,
 * placeholder formatting, and the re-texting of labels when the language or table changes.
 * Localization is static state holding a main table, a fallback table and the chosen language, so
 * the fixture loads a known table before each test and clears it afterwards. Lookups go from the
 * chosen language to the first column and end at the key itself. Labels are checked right after a
 * switch, or once they are shown again if they were hidden.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "support/EngineFixture.h"

namespace {

using ui::Localization;

// One row for each parsing rule: a comma, a doubled quote and a real line break inside quotes,
// empty fields, and a backslash followed by n that must turn into a line break. Because of the
// quoted line break, rows cannot be found by simply cutting at newlines.
const char* kTable =
    "KEY,English,Myanmar,Vietnamese\n"
    "nhacnho,Notice,သတိပေးချက်,Nhắc nhở\n"
    "\"quoted\",\"Hello, world\",\"He said \"\"hi\"\"\",\"hai\ndong\"\n"
    "onlyenglish,Only English,,\n"
    "escaped,first\\nsecond,,\n";

class LocalizationTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Localization::LoadCsv(kTable));
        // Tests switch languages freely, so each one starts from a language set explicitly.
        Localization::SetLanguage("English");
    }
    void TearDown() override {
        // The engine side is torn down first, while the table is still loaded.
        EngineFixture::TearDown();
        Localization::Clear();
    }
};

TEST_F(LocalizationTest, ReadsQuotedFieldsAndLanguages) {
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Myanmar", "Vietnamese"}));
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    } cases[] = {
        {"English", "nhacnho", "Notice"},
        {"Myanmar", "nhacnho", "သတိပေးချက်"},
        {"Vietnamese", "nhacnho", "Nhắc nhở"},
        {"English", "quoted", "Hello, world"},
        {"Myanmar", "quoted", "He said \"hi\""},
        {"Vietnamese", "quoted", "hai\ndong"},
        {"Vietnamese", "onlyenglish", "Only English"},  // an empty text falls back to the first language
        {"English", "escaped", "first\nsecond"},
        {"Klingon", "nhacnho", "Notice"},  // an unknown language reads the first one
    };
    for (const auto& c : cases) {
        // A name with no column is accepted and kept as the current language; only the lookups use
        // the first column. That is why Language() still says "Klingon" after the loop.
        Localization::SetLanguage(c.language);
        EXPECT_EQ(Localization::Get(c.key), c.text) << c.language << " " << c.key;
    }
    EXPECT_EQ(Localization::Language(), "Klingon");
}

TEST_F(LocalizationTest, ReadsWindowsLineEndsAndAByteOrderMark) {
    // Were the byte order mark kept, the first header cell would not equal KEY and the load would
    // be refused. CR LF ends a row outside quotes but stays part of the text inside them.
    ASSERT_TRUE(Localization::LoadCsv("\xEF\xBB\xBFKEY,English\r\na,A\r\n\"b\",\"B\r\nB\"\r\n"));
    EXPECT_EQ(Localization::Get("a"), "A");
    EXPECT_EQ(Localization::Get("b"), "B\r\nB");
}

TEST_F(LocalizationTest, ALoadReplacesTheTableAndABrokenOneKeepsIt) {
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nnew,New\n"));
    EXPECT_TRUE(Localization::Exists("new"));
    EXPECT_FALSE(Localization::Exists("nhacnho"));  // replaced, not merged

    // Three ways to fail: a quote that never closes, a header that does not begin with KEY, and no
    // content. Each returns false, and "new" must still be readable afterwards.
    EXPECT_FALSE(Localization::LoadCsv("KEY,English\nbroken,\"no end\n"));
    EXPECT_FALSE(Localization::LoadCsv("English,Myanmar\nx,y\n"));
    EXPECT_FALSE(Localization::LoadCsv(""));
    EXPECT_EQ(Localization::Get("new"), "New");
}

// A downloaded table over the built-in one: its texts win key by key, and what it lacks comes from the
// built-in text of the chosen language, never from English or the bare key.
TEST_F(LocalizationTest, ATableLackingAKeyOrATextFallsBackToTheBuiltInTextOfTheLanguage) {
    ASSERT_TRUE(Localization::LoadFallbackCsv(kTable));
    ASSERT_TRUE(
        Localization::LoadCsv("KEY,English,Myanmar\n"
                              "nhacnho,Reminder,သတိ\n"
                              "quoted,Hi,\n"
                              "downloadedonly,Only here,ဒီမှာသာ\n"));
    // The order of lookup matters for "quoted": the main table has an English "Hi", yet the
    // fallback's Myanmar text comes first. English is reached only when neither table has a
    // Myanmar text, as with "escaped".
    Localization::SetLanguage("Myanmar");
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"nhacnho", "သတိ"},             // the downloaded text wins
        {"quoted", "He said \"hi\""},  // its empty Myanmar text: the built-in Myanmar one
        {"escaped", "first\nsecond"},  // a key it lacks, with no Myanmar text in either: English
        {"downloadedonly", "ဒီမှာသာ"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::Get(c.key), c.text) << c.key;
    EXPECT_TRUE(Localization::Exists("escaped"));
    EXPECT_EQ(Localization::Get("nosuchkey"), "nosuchkey");

    // Loading a main table leaves the fallback in place. "nhacnho" is now missing from the main
    // table, so the built-in text shows instead of the replaced table's shorter one.
    ASSERT_TRUE(Localization::LoadCsv("KEY,English,Myanmar\nother,Other,အခြား\n"));
    EXPECT_EQ(Localization::Get("nhacnho"), "သတိပေးချက်");
    EXPECT_FALSE(Localization::LoadFallbackCsv("English\nbroken"));
    EXPECT_EQ(Localization::Get("nhacnho"), "သတိပေးချက်") << "a broken fallback keeps the old one";
}

TEST_F(LocalizationTest, HoldsTextFindsPartsOfTheTextsOfBothTables) {
    ASSERT_TRUE(Localization::LoadFallbackCsv("KEY,English,Myanmar\nb,Built in,ပြီးပါပြီ\n"));
    EXPECT_TRUE(Localization::HoldsText("သတိပေး"));
    EXPECT_TRUE(Localization::HoldsText("ပြီးပါပြီ"));
    EXPECT_TRUE(Localization::HoldsText("Hello"));
    // The sample is the end of a main table text followed by the start of a fallback text. It
    // would match only if the texts were searched as one joined string.
    EXPECT_FALSE(Localization::HoldsText("ချက်ပြီး")) << "texts are not run together";
    // An empty string is part of any text, so this answer needs its own rule.
    EXPECT_FALSE(Localization::HoldsText(""));
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nx,X\n"));
    EXPECT_FALSE(Localization::HoldsText("သတိပေး")) << "a new table is searched, not the old one";
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndIsLoggedOnce) {
    int warnings = 0;
    // The sink counts only warnings that name this key, so other log lines do not disturb the
    // result. It holds a reference to the local counter and must be removed before the test
    // returns.
    const int sink = engine::log::AddSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warn && line.find("nosuchkey") != std::string_view::npos) ++warnings;
    });
    EXPECT_EQ(Localization::Get("nosuchkey"), "nosuchkey");
    EXPECT_EQ(Localization::Get("nosuchkey"), "nosuchkey");
    engine::log::RemoveSink(sink);
    // Another test of this fixture asks for the same key, so the record of reported keys must not
    // survive the clearing and loading between tests.
    EXPECT_EQ(warnings, 1);
}

TEST_F(LocalizationTest, ChangingTheLanguageReTextsBoundLabelsOnly) {
    auto& bound = Top("bound").AddComponent<ui::Label>();
    bound.SetKey("nhacnho");
    auto& hidden = Top("hidden").AddComponent<ui::Label>();
    hidden.SetKey("nhacnho");
    auto& free = Top("free").AddComponent<ui::Label>();
    free.SetText("typed by code");
    auto& rebound = Top("rebound").AddComponent<ui::Label>();
    rebound.SetKey("nhacnho");
    // Setting text by hand after a key drops the binding, so the switch below must not bring the
    // key's text back.
    rebound.SetText("code took over");
    hidden.node().SetActive(false);
    Step();

    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(bound.Text(), "Nhắc nhở");
    EXPECT_EQ(free.Text(), "typed by code");
    EXPECT_EQ(rebound.Text(), "code took over");
    // Activation alone must refresh the text: no engine step runs before the check.
    hidden.node().SetActive(true);  // a label hidden during the change catches up when shown
    EXPECT_EQ(hidden.Text(), "Nhắc nhở");

    // The chosen language stays Vietnamese across the load, and the label changes during the call
    // itself.
    ASSERT_TRUE(Localization::LoadCsv("KEY,Vietnamese\nnhacnho,Chú ý\n"));  // a new table re-texts too
    EXPECT_EQ(bound.Text(), "Chú ý");
}

// Most labels are set by code from key texts, names and money; a switch must reach them without each screen
// setting them again, and must leave what is not the table's alone.
class RetranslateTest : public LocalizationTest {
  protected:
    // Replaces the parent's setup, so its table is not loaded here; the parent's teardown still
    // clears this one. The patterns put their words and arguments in a different order in each
    // language, so swapping words in place would give wrong results.
    void SetUp() override {
        ASSERT_TRUE(
            Localization::LoadCsv("KEY,English,Myanmar\n"
                                  "gold,Gold,ရွှေ\n"
                                  "bet,Bet,လောင်း\n"
                                  "betgold,Bet {0} gold,ရွှေ {0} လောင်း\n"
                                  "rules,Rules of {0},{0} စည်းမျဉ်း\n"
                                  "poker,Poker,ပိုကာ\n"
                                  "won,{0} won {1},{0} {1} နိုင်သည်\n"));
        Localization::SetLanguage("English");
    }
    ui::Label& Shown(const char* name, const std::string& text) {
        auto& label = Top(name).AddComponent<ui::Label>();
        label.SetText(text);
        return label;
    }
};

TEST_F(RetranslateTest, ALabelSetFromFormattedKeyTextsShowsTheNewLanguageAfterASwitch) {
    // The label receives only a finished string such as "Bet 1,250,000 gold". It must be
    // recognised as the "betgold" pattern: translating "Bet" alone would leave that word in front,
    // while the Myanmar pattern puts it last.
    const std::string money = "1,250,000";
    struct Case {
        std::string english;
        std::string myanmar;
    } cases[] = {
        {Localization::Format(Localization::Get("betgold"), money), "ရွှေ 1,250,000 လောင်း"},
        // a key text as an argument is translated too; the name and the money are not
        {Localization::Format(Localization::Get("rules"), Localization::Get("poker")), "ပိုကာ စည်းမျဉ်း"},
        {Localization::Format(Localization::Get("won"), "Goldie", money), "Goldie 1,250,000 နိုင်သည်"},
        // put together by hand around key texts, with markup
        {Localization::Get("gold") + ": +" + money, "ရွှေ: +" + money},
        {"[FFFF00]" + Localization::Get("bet") + "[-] " + money + " " + Localization::Get("gold"),
         "[FFFF00]လောင်း[-] " + money + " ရွှေ"},
        // a table word inside a longer word is a name, not the word
        {"Goldfinger Betty", "Goldfinger Betty"},
        {"12", "12"},
    };
    std::vector<ui::Label*> labels;
    // The English strings were built above while English was current, so the labels hold finished
    // text before the switch.
    for (const auto& c : cases) labels.push_back(&Shown(c.english.c_str(), c.english));
    auto& hidden = Shown("hidden", Localization::Format(Localization::Get("betgold"), "5"));
    hidden.node().SetActive(false);
    Step();

    Localization::SetLanguage("Myanmar");
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(labels[i]->Text(), cases[i].myanmar) << i;
    hidden.node().SetActive(true);
    EXPECT_EQ(hidden.Text(), "ရွှေ 5 လောင်း") << "a label hidden during the switch catches up when shown";

    // Going back must restore each string exactly, including names, money and markup, so a switch
    // may lose nothing.
    Localization::SetLanguage("English");
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(labels[i]->Text(), cases[i].english) << i;
    EXPECT_EQ(hidden.Text(), "Bet 5 gold");
}

TEST_F(RetranslateTest, ATemplatesTextIsReadAsTheFirstLanguage) {
    // The language is switched before the template is read, so "Poker" arrives while another
    // language is current. It must still be taken as first-language text and shown translated
    // after the step.
    Localization::SetLanguage("Myanmar");
    auto& label = Top("caption").AddComponent<ui::Label>();
    label.ReadProperties(nlohmann::json{{"type", "Label"}, {"text", "Poker"}});
    Step();
    EXPECT_EQ(label.Text(), "ပိုကာ");
    Localization::SetLanguage("English");
    EXPECT_EQ(label.Text(), "Poker");
}

TEST_F(LocalizationTest, TheLanguageSetInOneRunIsTheFirstOfTheNext) {
    const auto file = std::filesystem::path(::testing::TempDir()) / "localization-language.json";
    // A file left by an earlier run would supply a stored language.
    std::filesystem::remove(file);
    {
        // Localization is never handed this object, yet Save must write the language chosen while
        // it exists. The inner blocks end its life before the next simulated run begins.
        engine::Settings settings(file);
        Localization::SetLanguage("Myanmar");
        ASSERT_TRUE(settings.Save());
    }
    // Drops what is held in memory, so the Myanmar expected below can come only from the file. It
    // is not the first column and would not be picked by default.
    Localization::Forget();
    {
        engine::Settings settings(file);
        ASSERT_TRUE(Localization::LoadCsv(kTable));
        EXPECT_EQ(Localization::Language(), "Myanmar");
        EXPECT_EQ(Localization::Get("nhacnho"), "သတိပေးချက်");
    }
    Localization::Forget();
    {
        // A stored language the new table lacks gives way to its first language.
        engine::Settings settings(file);
        ASSERT_TRUE(Localization::LoadCsv("KEY,English\nnhacnho,Notice\n"));
        EXPECT_EQ(Localization::Language(), "English");
    }
    Localization::Forget();
    ASSERT_TRUE(Localization::LoadCsv(kTable));  // no stored settings at all: the first language
    EXPECT_EQ(Localization::Language(), "English");
    std::filesystem::remove(file);
}

TEST_F(LocalizationTest, ABoundLabelKeepsItsSceneTextUntilATableIsLoaded) {
    // Undoes the fixture's load, so the label meets its key with no table present.
    Localization::Clear();
    auto& label = Top("title").AddComponent<ui::Label>();
    label.ReadProperties(nlohmann::json{{"type", "Label"}, {"text", "Notice"}, {"key", "nhacnho"}});
    Step();
    EXPECT_EQ(label.Text(), "Notice");
    // The key was remembered although it could not be looked up, and the load applies it without
    // another step. "Reminder" differs from the scene text, which makes the change visible.
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nnhacnho,Reminder\n"));
    EXPECT_EQ(label.Text(), "Reminder");
}

TEST(LocalizationFormat, ReplacesPlaceholdersLiterallyAndLeavesHostileOnesAlone) {
    // A placeholder is exactly a brace pair around the index of a given argument. With two
    // arguments {2} stays as typed, and so do signs, format suffixes and a number too large for 64
    // bits. Doubled braces are no escape: in "{{0}}" the inner {0} becomes Bob and the outer
    // braces remain.
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"{0} won {1}", "Bob won 1,000"},
        {"{1} {0} {1}", "1,000 Bob 1,000"},
        {"no placeholders", "no placeholders"},
        {"{", "{"},
        {"}", "}"},
        {"{0", "{0"},
        {"{}", "{}"},
        {"{99}", "{99}"},
        {"{2}", "{2}"},
        {"{-1}", "{-1}"},
        {"{x}", "{x}"},
        {"{0:N0}", "{0:N0}"},
        {"{99999999999999999999}", "{99999999999999999999}"},
        {"{{0}}", "{Bob}"},
        {"{0}{", "Bob{"},
        {"%s %n {0}", "%s %n Bob"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Localization::Format(c.pattern, "Bob", "1,000"), c.expected) << c.pattern;
    }
    // An argument is never scanned again for placeholders.
    EXPECT_EQ(Localization::Format("{0} {1}", "{1}", "x"), "{1} x");
    // Integers are accepted beside strings and print as plain digits with their sign, without
    // grouping.
    EXPECT_EQ(Localization::Format("{0} has {1} gold", std::string("Ann"), int64_t{-5}), "Ann has -5 gold");
    EXPECT_EQ(Localization::Format("{0}"), "{0}");
}

}  // namespace
