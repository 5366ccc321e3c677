// The built-in localization table: a row, with English and Myanmar texts, for every key the client asks
// for, and the sealed copy the build makes of it is what the client reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/identity/AesTool.h"
#include "core/setup/EnumGameId.h"
#include "core/widgets/ToolReplaceFont.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Localization.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(HALL_SOURCE_DIR);

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where each key was seen first, as "file:line".
using Uses = std::map<std::string, std::string>;

// The ways code names a localization key as a literal: the table's lookup, a label bound to a key, the
// refusals of the form checks (their rule rows and their helpers), and "key" in scene and template files.
void CollectFrom(const fs::path& file, Uses& uses) {
    static const std::regex code(
        R"re((?:Localization::Get|SetKey|Refuse)\(\s*"([^"]+)"|\{\s*\w+\(\)\s*,\s*"([^"]+)"\s*\}|CardLength\([^;]*,\s*"([^"]+)"\s*\))re");
    static const std::regex scene(R"re("key"\s*:\s*"([^"]+)")re");
    const bool json = file.extension() == ".json";
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::regex& pattern = json ? scene : code;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), pattern); it != std::sregex_iterator();
             ++it) {
            for (size_t group = 1; group < it->size(); ++group) {
                if ((*it)[group].matched)
                    uses.try_emplace((*it)[group].str(),
                                     fs::relative(file, kSource).string() + ":" + std::to_string(number));
            }
        }
    }
}

Uses KeysTheClientUses() {
    Uses uses;
    for (const char* folder : {"src", "app", "assets/ui"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const auto& path = entry.path();
            if (!entry.is_regular_file()) continue;
            // The toolkit knows no keys of its own; its comments show made-up ones.
            if (path.generic_string().find("/src/platform/") != std::string::npos) continue;
            const auto ext = path.extension();
            if (ext == ".cpp" || ext == ".h" || ext == ".json") CollectFrom(path, uses);
        }
    }
    // Game names are looked up by the enumeration's member names.
    for (int id = 0; id < core::kEnumGameIdCount; ++id) {
        const auto name = core::EnumGameIdName(static_cast<core::EnumGameId>(id));
        if (!name.empty()) uses.try_emplace(std::string(name), "EnumGameIdName");
    }
    return uses;
}

class LocalizationTableTest : public ::testing::Test {
  protected:
    std::string csv = ReadAll(kSource / "assets/lang/LocalizationAsset.csv");
    void SetUp() override { ASSERT_TRUE(ui::Localization::LoadCsv(csv)); }
};

TEST_F(LocalizationTableTest, EveryKeyTheClientUsesHasARow) {
    const Uses uses = KeysTheClientUses();
    // Each way of naming a key is seen, so that a pattern that stopped matching cannot pass silently.
    for (const char* sample :
         {"hoithoatgame", "guest", "USERNAME_DO_DAI", "passquade", "dodaimavtsai", "DANGNHAP", "GPoker"})
        EXPECT_TRUE(uses.count(sample)) << "the scan no longer finds \"" << sample << "\"";
    for (const auto& [key, where] : uses)
        EXPECT_TRUE(ui::Localization::Exists(key))
            << where << " uses the key \"" << key << "\", which the table lacks";
}

TEST_F(LocalizationTableTest, EveryRowHasItsEnglishAndMyanmarTexts) {
    EXPECT_EQ(ui::Localization::Languages(), (std::vector<std::string>{"English", "Myanmar"}));
    std::istringstream rows(csv);
    std::string row;
    std::getline(rows, row);
    int checked = 0;
    while (std::getline(rows, row)) {
        if (row.empty()) continue;
        const std::string key = row.substr(0, row.find(','));
        for (const char* language : {"English", "Myanmar"}) {
            ui::Localization::SetLanguage(language);
            const std::string text = ui::Localization::Get(key);
            EXPECT_TRUE(ui::Localization::Exists(key)) << key;
            EXPECT_FALSE(text.empty()) << key << " has no " << language << " text";
        }
        ++checked;
    }
    EXPECT_GT(checked, 80);
}

TEST_F(LocalizationTableTest, TheBuildSealsTheTableTheClientReads) {
    const fs::path built = core::ToolReplaceFont::BuildsTableFile();
    ASSERT_TRUE(fs::exists(built)) << built << " (the build's localization_asset step)";
    const std::string sealed = ReadAll(built);
    EXPECT_EQ(sealed.find("hoithoatgame"), std::string::npos) << "sealed, not plain";
    const auto plain = core::AesTool::Decrypt(sealed);
    ASSERT_TRUE(plain.ok()) << plain.error;
    EXPECT_EQ(core::AesTool::StripTrailingZeros(plain.bytes), csv) << "the sealed copy is out of date";

    ui::Localization::Clear();
    ASSERT_TRUE(core::ToolReplaceFont::ReplaceFontLocalization());
    EXPECT_EQ(ui::Localization::Get("hoithoatgame"), "Do you want to quit the game?");
}

}  // namespace
