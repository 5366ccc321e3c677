/*
 * Runs the settings store against real files in a temporary folder: values go in, the object is
 * destroyed, and a second object on the same path shows what survived. Construction reads the file
 * and destruction writes what changed, so inner braces in the tests mark where one run of the
 * program ends. Damaged or unreadable files are put in place before construction, and the outcome
 * is judged by the getters, by what is left in the folder and by the error lines a log sink
 * collects.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A table of settings whose "deep" value puts `levels` arrays and objects inside each other, the table
// itself counted.
std::string Nested(int levels) {
    // Nested(3) gives {"soundOn": 3, "deep": [{"k": 0}]}: odd steps open an array, even steps an
    // object, and the table is the third level.
    std::string text = R"({"soundOn": 3, "deep": )";
    for (int i = 1; i < levels; ++i) text += i % 2 ? "[" : "{\"k\": ";
    text += "0";
    // Counts back down, so the innermost bracket is closed first and the text stays valid JSON.
    for (int i = levels - 1; i >= 1; --i) text += i % 2 ? "]" : "}";
    return text + "}";
}

// Collects error lines for as long as it lives. The sink holds this object's address, so the
// object must stay where it was built.
struct ErrorLines {
    std::vector<std::string> lines;
    int id = engine::log::AddSink([this](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) lines.emplace_back(text);
    });
    ~ErrorLines() { engine::log::RemoveSink(id); }
};
}  // namespace

class SettingsTest : public testing::Test {
  protected:
    // Process id and test name make the folder unique, so test processes running side by side do
    // not share files.
    fs::path dir =
        fs::temp_directory_path() / ("hall-settings-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "settings.json";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    void WriteRaw(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    // What was kept aside, by contents.
    std::multiset<std::string> AsideContents() const {
        // Compares contents, not names, and as a multiset counts equal contents separately. The
        // folder must exist, or the iterator throws.
        std::multiset<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().starts_with("settings.json.bad."))
                found.insert(ReadAll(entry.path()));
        }
        return found;
    }
};

TEST_F(SettingsTest, ValuesSurviveARestart) {
    {
        Settings s(file);
        s.SetInt("soundOn", 1);
        // 2^53 + 1: a trip through a double would bring it back as ...992.
        s.SetInt64("gold", 9'007'199'254'740'993);  // beyond a double's exact range
        s.SetFloat("volume", 0.25f);
        s.SetString("userName", "Nguyễn Văn \"A\"");
        s.SetBool("vibrate", true);
        s.SetString("gone", "x");
        s.Delete("gone");
    }  // destroyed: what changed is written
    Settings again(file);
    EXPECT_EQ(again.GetInt("soundOn"), 1);
    EXPECT_EQ(again.GetInt64("gold"), 9'007'199'254'740'993);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
    EXPECT_EQ(again.GetString("userName"), "Nguyễn Văn \"A\"");
    EXPECT_TRUE(again.GetBool("vibrate"));
    EXPECT_FALSE(again.Has("gone"));
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp")) << "no temporary file is left behind";
}

TEST_F(SettingsTest, EveryDamagedGenerationIsKeptAsideAndTheStartIsWithDefaults) {
    const std::string damaged[] = {
        R"({"soundOn": 1, "gold": 12)",           // cut off mid-write
        std::string("\x00\xff\xfe garbage", 11),  // not text at all
        "",                                       // empty
        "[1, 2, 3]",                              // JSON, but not a table of settings
        Nested(65),                               // deeper than anything stored needs
        Nested(200'000),                          // deep enough to overflow the stack of a recursive save
    };
    // All of them in the same second or two: no generation may replace an earlier one.
    std::multiset<std::string> expected;
    // The rounds share one folder, so the expected set grows: after the third round three files
    // must lie aside.
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.substr(0, 40));
        WriteRaw(bytes);
        {
            Settings s(file);
            EXPECT_EQ(s.GetInt("soundOn", 7), 7);
            // Checked before anything is saved: loading itself has already moved the damaged file
            // away.
            EXPECT_FALSE(fs::exists(file));
            expected.insert(bytes);
            EXPECT_EQ(AsideContents(), expected) << "the damaged bytes are kept for a look, every one";
            // Stores 0, which differs from the default 7, so the reopened object shows that it
            // read the file written at the closing brace.
            s.SetInt("soundOn", 0);
        }
        Settings fresh(file);
        EXPECT_EQ(fresh.GetInt("soundOn", 7), 0) << "the next start reads a sound file";
    }
}

TEST_F(SettingsTest, NestingUpToTheLimitLoads) {
    // The deepest nesting accepted; one level more, 65, counts as damaged in the test above.
    WriteRaw(Nested(64));
    Settings s(file);
    EXPECT_EQ(s.GetInt("soundOn", 7), 3);
    EXPECT_TRUE(s.Has("deep"));
    EXPECT_TRUE(AsideContents().empty());
    EXPECT_TRUE(s.Save());
}

// Tests run as root, who reads a file of mode 0000, so the unreadable files here are made otherwise: a
// folder in the file's place (reading fails with EISDIR) and a link to /proc/self/mem, whose first page is
// never mapped (reading fails with EIO).
TEST_F(SettingsTest, UnreadableFileIsLeftAsItIsAndNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> intact;
    };
    const Case cases[] = {
        {"folder in its place", [](const fs::path& f) { fs::create_directories(f / "inside"); },
         [](const fs::path& f) { return fs::is_directory(f / "inside"); }},
        {"read error", [](const fs::path& f) { fs::create_symlink("/proc/self/mem", f); },
         [](const fs::path& f) { return fs::is_symlink(f) && fs::read_symlink(f) == "/proc/self/mem"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous round left. For a link this removes the link, not its target.
        fs::remove_all(file);
        c.make(file);
        // Must exist before the Settings object, because the error line is logged during
        // construction.
        ErrorLines log;
        {
            Settings s(file);
            EXPECT_EQ(s.GetInt("soundOn", 7), 7) << "the run goes on without what the file holds";
            // An ASSERT, since the next line indexes the first entry.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos) << log.lines[0];
            s.SetInt("soundOn", 0);
            EXPECT_FALSE(s.Save());
            // Changes a value after the refused save, so the destructor has something to write and
            // its refusal is tested as well.
            s.SetInt("soundOn", 1);
        }  // the closing save too
        EXPECT_TRUE(c.intact(file)) << "left where it is, not replaced";
        EXPECT_TRUE(AsideContents().empty()) << "not damaged: nothing is kept aside";
        EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
        EXPECT_EQ(log.lines.size(), 1u) << "the refused saves add nothing to the one line";
    }
}

TEST_F(SettingsTest, FailingSaveIsLoggedOnceUntilASaveSucceeds) {
    Settings s(file);
    ErrorLines log;
    fs::remove_all(dir);
    // A plain file at the folder's path makes saving fail even for root, whom permissions would
    // not stop.
    std::ofstream(dir) << "a file where the data folder was";
    for (int frame = 0; frame < 5; ++frame) {
        s.SetInt("frame", frame);
        EXPECT_FALSE(s.Save());
        s.SaveIfDirty();
    }
    EXPECT_EQ(log.lines.size(), 1u);
    fs::remove(dir);
    // The folder is gone at this point, so the save has to create it again as well as write the
    // file.
    EXPECT_TRUE(s.Save());
    // 4 is the last frame's value: changes made while saving failed were kept in memory.
    EXPECT_EQ(Settings(file).GetInt("frame", -1), 4);
    fs::remove_all(dir);
    std::ofstream(dir) << "broken again";
    s.SetInt("frame", 9);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(log.lines.size(), 2u) << "a new failure after a success is reported again";
    // Frame 9 is still unsaved; with the path free again, the destructor's save can succeed, and
    // TearDown removes the result.
    fs::remove(dir);
}

TEST_F(SettingsTest, ValueOfTheWrongTypeReadsAsTheDefault) {
    // A getter returns the default unless the stored value has its type and fits its range: "12"
    // is not parsed, and 1.5 is not cut to 1.
    WriteRaw(R"({"text": "12", "int": 12, "big": 5000000000, "huge": 18446744073709551615,
                 "flag": 1, "real": 1.5, "list": [1], "null": null,
                 "farOut": 1e300, "farDown": -1e39, "edge": 3.0e38})");
    Settings s(file);
    EXPECT_EQ(s.GetInt("text", -1), -1);
    EXPECT_EQ(s.GetString("int", "d"), "d");
    // The 32-bit limit is 2147483647, so 5000000000 is refused here, not truncated, while the
    // 64-bit getter returns it.
    EXPECT_EQ(s.GetInt("big", -1), -1) << "too big for 32 bits";
    EXPECT_EQ(s.GetInt64("big", -1), 5'000'000'000);
    EXPECT_EQ(s.GetInt64("huge", -1), -1) << "too big for a signed 64-bit amount";
    EXPECT_EQ(s.GetInt("huge", -1), -1);
    // The stored 1 would be true if numbers were converted to bool.
    EXPECT_FALSE(s.GetBool("flag", false));
    EXPECT_EQ(s.GetInt("real", -1), -1);
    EXPECT_FLOAT_EQ(s.GetFloat("list", 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(s.GetFloat("farOut", 2.5f), 2.5f) << "beyond a float's range";
    EXPECT_FLOAT_EQ(s.GetFloat("farDown", 2.5f), 2.5f);
    // Just inside a float's limit of about 3.4e38, so the range check must not refuse it.
    EXPECT_FLOAT_EQ(s.GetFloat("edge", 2.5f), 3.0e38f);
    EXPECT_EQ(s.GetString("null", "d"), "d");
    EXPECT_EQ(s.GetInt("absent", 3), 3);
}
