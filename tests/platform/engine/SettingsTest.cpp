#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
}  // namespace

class SettingsTest : public testing::Test {
  protected:
    fs::path dir =
        fs::temp_directory_path() / ("hall-settings-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "settings.json";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    void WriteRaw(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
};

TEST_F(SettingsTest, ValuesSurviveARestart) {
    {
        Settings s(file);
        s.SetInt("soundOn", 1);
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

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndTheStartIsWithDefaults) {
    const std::string damaged[] = {
        R"({"soundOn": 1, "gold": 12)",           // cut off mid-write
        std::string("\x00\xff\xfe garbage", 11),  // not text at all
        "",                                       // empty
        "[1, 2, 3]",                              // JSON, but not a table of settings
    };
    for (const std::string& bytes : damaged) {
        WriteRaw(bytes);
        fs::remove(dir / "settings.json.bad");
        {
            Settings s(file);
            EXPECT_EQ(s.GetInt("soundOn", 7), 7);
            EXPECT_FALSE(fs::exists(file));
            EXPECT_EQ(ReadAll(dir / "settings.json.bad"), bytes) << "the damaged bytes are kept for a look";
            s.SetInt("soundOn", 0);
        }
        Settings fresh(file);
        EXPECT_EQ(fresh.GetInt("soundOn", 7), 0) << "the next start reads a sound file";
    }
}

TEST_F(SettingsTest, ValueOfTheWrongTypeReadsAsTheDefault) {
    WriteRaw(R"({"text": "12", "int": 12, "big": 5000000000, "huge": 18446744073709551615,
                 "flag": 1, "real": 1.5, "list": [1], "null": null})");
    Settings s(file);
    EXPECT_EQ(s.GetInt("text", -1), -1);
    EXPECT_EQ(s.GetString("int", "d"), "d");
    EXPECT_EQ(s.GetInt("big", -1), -1) << "too big for 32 bits";
    EXPECT_EQ(s.GetInt64("big", -1), 5'000'000'000);
    EXPECT_EQ(s.GetInt64("huge", -1), -1) << "too big for a signed 64-bit amount";
    EXPECT_EQ(s.GetInt("huge", -1), -1);
    EXPECT_FALSE(s.GetBool("flag", false));
    EXPECT_EQ(s.GetInt("real", -1), -1);
    EXPECT_FLOAT_EQ(s.GetFloat("list", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("null", "d"), "d");
    EXPECT_EQ(s.GetInt("absent", 3), 3);
}
