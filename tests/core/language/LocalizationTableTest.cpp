// The built-in localization table: a row, with English and Myanmar texts, for every key the client asks
// for, and the sealed copy the build makes of it is what the client reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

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

// The string literal at `at`, after spaces; nothing when there is none.
std::optional<std::string> LiteralAt(const std::string& line, size_t at) {
    while (at < line.size() && line[at] == ' ') ++at;
    if (at >= line.size() || line[at] != '"') return std::nullopt;
    const size_t end = line.find('"', at + 1);
    if (end == std::string::npos) return std::nullopt;
    return line.substr(at + 1, end - at - 1);
}

// The keys named on one line of code: the literal argument of the table's lookup, of a label bound to a
// key, of a form check's refusal and of a key marked as one (Key, MessageKey, BannerKey), the key of a check
// rule row ({Pattern(), "KEY"}), the dispatch's short forms Toast("KEY") and L("KEY"), and the last argument
// of CardLength(...). (Hand-made rather than std::regex, which the sanitizer build warns about.)
std::vector<std::string> KeysInCode(const std::string& line) {
    std::vector<std::string> keys;
    for (const std::string marker :
         {"Localization::Get(", "SetKey(", "Refuse(", "Key(", "Toast(", " L(", "(L("}) {
        for (size_t at = line.find(marker); at != std::string::npos; at = line.find(marker, at + 1)) {
            if (auto key = LiteralAt(line, at + marker.size())) keys.push_back(*key);
        }
    }
    for (size_t at = line.find("(),"); at != std::string::npos; at = line.find("(),", at + 1)) {
        size_t begin = at;
        while (begin > 0 &&
               (std::isalnum(static_cast<unsigned char>(line[begin - 1])) || line[begin - 1] == '_'))
            --begin;
        while (begin > 0 && line[begin - 1] == ' ') --begin;
        if (begin == 0 || line[begin - 1] != '{' || begin == at) continue;
        if (auto key = LiteralAt(line, at + 3)) keys.push_back(*key);
    }
    if (const size_t at = line.find("CardLength("); at != std::string::npos) {
        const size_t close = line.rfind(')');
        const size_t quote = close == std::string::npos ? std::string::npos : line.rfind(", \"", close);
        if (quote != std::string::npos && quote > at) {
            if (auto key = LiteralAt(line, quote + 1)) keys.push_back(*key);
        }
    }
    return keys;
}

// "key": "..." in a scene or template file.
std::vector<std::string> KeysInJson(const std::string& line) {
    std::vector<std::string> keys;
    for (size_t at = line.find("\"key\""); at != std::string::npos; at = line.find("\"key\"", at + 1)) {
        size_t colon = at + 5;
        while (colon < line.size() && line[colon] == ' ') ++colon;
        if (colon >= line.size() || line[colon] != ':') continue;
        if (auto key = LiteralAt(line, colon + 1)) keys.push_back(*key);
    }
    return keys;
}

void CollectFrom(const fs::path& file, Uses& uses) {
    const bool json = file.extension() == ".json";
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        for (const std::string& key : json ? KeysInJson(line) : KeysInCode(line))
            uses.try_emplace(key, fs::relative(file, kSource).string() + ":" + std::to_string(number));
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
    void TearDown() override { ui::Localization::SetLanguage("English"); }
};

TEST_F(LocalizationTableTest, EveryKeyTheClientUsesHasARow) {
    const Uses uses = KeysTheClientUses();
    // Each way of naming a key is seen, so that a pattern that stopped matching cannot pass silently.
    for (const char* sample : {"hoithoatgame", "guest", "USERNAME_DO_DAI", "passquade", "dodaimavtsai",
                               "DANGNHAP", "GPoker", "Doiavathanhcong", "otpkhongdung"})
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
    std::set<std::string> keys;
    while (std::getline(rows, row)) {
        if (row.empty()) continue;
        const std::string key = row.substr(0, row.find(','));
        // A second row of a key silently overrides the first: texts written for one screen change another.
        EXPECT_TRUE(keys.insert(key).second) << "the key \"" << key << "\" has two rows";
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

// What a text must keep in every language: "{0}" placeholders, "%s" ones, colour markup and line breaks.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char* close = c == '{' ? "}" : c == '[' ? "]" : nullptr;
        if (close) {
            const size_t end = text.find(close, i);
            if (end != std::string::npos) {
                found.insert(text.substr(i, end - i + 1));
                i = end;
            }
        } else if (c == '%' && i + 1 < text.size()) {
            found.insert(text.substr(i, 2));
        } else if (c == '\n') {
            found.insert("line break");
        }
    }
    return found;
}

bool HasMyanmarLetters(const std::string& text) {
    // U+1000..U+109F is E1 80 80 .. E1 82 9F in UTF-8.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead == 0xE1 && next >= 0x80 && next <= 0x82) return true;
    }
    return false;
}

TEST_F(LocalizationTableTest, EveryKeyTheClientUsesIsWrittenInMyanmar) {
    // Keys whose Myanmar text is rightly the English one.
    const std::map<std::string, std::string> same = {
        {"AppID", "an identifier, never shown"},
        {"PackageName", "an identifier, never shown"},
        {"DONGY", "\"OK\" is what Myanmar players' apps write"},
        {"layuid", "the player id is written \"ID\" in Myanmar apps"},
        {"ttcn_id", "the player id is written \"ID\" in Myanmar apps"},
        {"banbe_uid", "the player id is written \"ID\" in Myanmar apps"},
        {"loaivip", "\"VIP\" is kept in Latin letters"},
        {"slchicong", "a signed number only"},
        {"slchitru", "a number only"},
        {"KQChiAm", "a number only"},
        {"KQChiDuong", "a signed number only"},
        {"ngonngu_english", "a language's own name, in its own script"},
        {"ngonngu_unicode", "a language's own name, in its own script"},
        {"ngonngu_zawgyi", "a language's own name, in its own script"},
    };
    const Uses uses = KeysTheClientUses();
    for (const auto& [key, where] : uses) {
        ui::Localization::SetLanguage("English");
        const std::string english = ui::Localization::Get(key);
        ui::Localization::SetLanguage("Myanmar");
        const std::string myanmar = ui::Localization::Get(key);
        EXPECT_FALSE(english.empty() || !ui::Localization::Exists(key))
            << where << ": \"" << key << "\" has no English text";
        EXPECT_EQ(Placeholders(myanmar), Placeholders(english))
            << where << ": \"" << key << "\" keeps other placeholders in Myanmar: " << myanmar;
        if (same.count(key)) continue;
        EXPECT_NE(myanmar, english) << where << ": \"" << key << "\" shows English to Myanmar players";
        EXPECT_TRUE(HasMyanmarLetters(myanmar)) << where << ": \"" << key << "\" has no Myanmar letters";
    }
}

TEST_F(LocalizationTableTest, EveryEnglishTextIsWrittenInEnglishLetters) {
    // The languages' own names are the one place another script belongs in the English column.
    const std::set<std::string> ownNames = {"ngonngu_unicode", "ngonngu_zawgyi"};
    std::istringstream rows(csv);
    std::string row;
    std::getline(rows, row);
    ui::Localization::SetLanguage("English");
    while (std::getline(rows, row)) {
        const std::string key = row.substr(0, row.find(','));
        if (key.empty() || ownNames.count(key)) continue;
        const std::string text = ui::Localization::Get(key);
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
        EXPECT_TRUE(plain) << "\"" << key << "\" is not written in English: " << text;
    }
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

// The lobby's mini-game ring names each game in words, not by its member name run together.
TEST_F(LocalizationTableTest, TheMiniGameRingNamesItsGamesInWords) {
    const auto scene = nlohmann::json::parse(ReadAll(kSource / "assets/ui/scenes/Scene_MainGame.json"));
    // The ring: the node that holds the mini Bau Cua button.
    const nlohmann::json* ring = nullptr;
    std::function<void(const nlohmann::json&)> look = [&](const nlohmann::json& node) {
        if (!node.contains("children")) return;
        for (const auto& child : node["children"]) {
            if (child.value("name", "") == "btnBauCuaMini") ring = &node;
            look(child);
        }
    };
    for (const auto& root : scene.at("nodes")) look(root);
    ASSERT_NE(ring, nullptr);
    std::map<std::string, std::string> shown;
    for (const auto& button : ring->at("children"))
        for (const auto& part : button.value("children", nlohmann::json::array()))
            for (const auto& component : part.value("components", nlohmann::json::array()))
                if (component.value("type", "") == "Label" && component.contains("key"))
                    shown[button["name"]] = ui::Localization::Get(component["key"]);
    const std::map<std::string, std::string> expected = {
        {"btnBauCuaMini", "Mini Bau Cua"}, {"btnTaiXiu", "Big/Small"}, {"btnMiniPoker", "Mini Poker"}};
    for (const auto& [button, text] : expected) EXPECT_EQ(shown[button], text) << button;
    ui::Localization::SetLanguage("Myanmar");
    EXPECT_EQ(ui::Localization::Get("GBauCuaMini"), "မီနီ ဘောင်ကွာ");
}

}  // namespace
