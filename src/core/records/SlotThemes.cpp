// Reading the slot theme table and handing its offsets to the slot store.
#include "core/records/SlotThemes.h"

#include <fstream>
#include <iterator>

#include "core/records/DataJackPotSlot.h"
#include "core/records/JsonRead.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace core {

// Loads the slot theme table from its asset file, keeps it for the life of the program and copies
// each theme's offsets into DataJackPotSlot. Load parses the file through ThemeFile, then
// SlotTheme, then SlotResultStyle, and an error at any depth rejects the whole table. All loads
// the default file on first use, and Find searches through All, so neither needs an earlier Load.
void from_json(const nlohmann::json& j, SlotResultStyle& r) {
    if (!j.is_object()) throw jsonread::ReadError("resultDisplay is not an object");
    // Every member is optional: a theme states only where it differs from the family.
    const auto take = [&j](const char* name, auto& field) {
        // Unlike Field, this matches the key's exact case, and a null throws instead of keeping
        // the default. nlohmann's own exceptions also pass the ReadError handlers, so their log
        // line lacks the path to the theme.
        if (auto it = j.find(name); it != j.end()) it->get_to(field);
    };
    take("piggyMarks", r.piggyMarks);
    take("characterBonus", r.characterBonus);
    take("piggyBarBeforeLines", r.piggyBarBeforeLines);
    take("clearBeforeLines", r.clearBeforeLines);
    take("waitBeforeLines", r.waitBeforeLines);
    take("freeSpinSkipsFirstReel", r.freeSpinSkipsFirstReel);
    take("hideGambleHint", r.hideGambleHint);
    take("waitBeforeWin", r.waitBeforeWin);
    take("lineMarkSeconds", r.lineMarkSeconds);
    take("animateAlways", r.animateAlways);
    take("linesRepeat", r.linesRepeat);
    take("autoSpinDelay", r.autoSpinDelay);
    std::string bonus = "none";
    take("bonus", bonus);
    if (bonus == "boxes")
        r.bonus = SlotResultStyle::Bonus::Boxes;
    else if (bonus == "marks")
        r.bonus = SlotResultStyle::Bonus::Marks;
    else if (bonus == "none")
        r.bonus = SlotResultStyle::Bonus::None;
    else
        throw jsonread::ReadError("resultDisplay.bonus is not none, boxes or marks");
}

void from_json(const nlohmann::json& j, SlotTheme& r) {
    const jsonread::Noted in{j, "SlotTheme"};
    jsonread::Field(in, "id", r.id);
    jsonread::Field(in, "scene", r.scene);
    jsonread::Field(in, "panelChangeScene", r.panelChangeScene);
    std::vector<std::vector<float>> offsets;
    jsonread::Field(in, "GetPositionAni", offsets);
    for (const auto& xyz : offsets) {
        // The position in the list is the symbol's value, so a bad entry cannot be skipped without
        // shifting the rest. [10, 5] becomes (10, 5, 0); a null entry arrives empty and throws.
        if (xyz.size() != 2 && xyz.size() != 3)
            throw jsonread::ReadError("an offset is not (x, y) or (x, y, z)");
        r.GetPositionAni.push_back({xyz[0], xyz[1], xyz.size() == 3 ? xyz[2] : 0.0f});
    }
    // Only some themes colour their tier names: the column is optional.
    if (auto it = j.find("jackpotLabelColors"); it != j.end()) {
        if (!it->is_array()) throw jsonread::ReadError("jackpotLabelColors is not a list");
        for (const auto& rule : *it) {
            JackpotLabelColor c;
            std::string highlighted, normal;
            const jsonread::Noted in{rule, "JackpotLabelColor"};
            jsonread::Field(in, "contains", c.contains);
            jsonread::Field(in, "highlighted", highlighted);
            jsonread::Field(in, "normal", normal);
            if (!engine::Color::FromHex(highlighted.c_str(), c.highlighted) ||
                !engine::Color::FromHex(normal.c_str(), c.normal))
                throw jsonread::ReadError("a jackpot label colour is not RRGGBB or RRGGBBAA");
            // File order is kept because the first matching rule decides the colour.
            r.jackpotLabelColors.push_back(std::move(c));
        }
    }
    // Members the theme does not state keep the defaults of SlotResultStyle, such as 2 for
    // lineMarkSeconds.
    if (auto it = j.find("resultDisplay"); it != j.end()) from_json(*it, r.resultDisplay);
}

namespace {

struct ThemeFile {
    std::vector<SlotTheme> themes;
};

void from_json(const nlohmann::json& j, ThemeFile& r) {
    // Read as a plain object, so a file without "themes" gives an empty table and no log line.
    jsonread::Field(j, "themes", r.themes);
}

std::vector<SlotTheme>& Table() {
    static std::vector<SlotTheme> table;
    return table;
}
// Means that a load was tried, not that it succeeded.
bool loaded = false;

}  // namespace

std::filesystem::path SlotThemes::DefaultFile() {
    return engine::Resources::AssetDir() / "slots" / "SlotThemes.json";
}

void SlotThemes::Load(const std::filesystem::path& file) {
    // Set before reading, so a missing or broken file is not read again at every All().
    loaded = true;
    Table().clear();
    // Cleared together with the table, so a failed load leaves no offsets of earlier themes
    // behind.
    DataJackPotSlot::GetPositionAni.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::Error("slot themes: cannot read {}", file.string());
        return;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto parsed = jsonread::ParseText<ThemeFile>(text, "slot themes " + file.filename().string());
    // ParseText has already logged the reason.
    if (!parsed) return;
    Table() = std::move(parsed->themes);
    // If two themes share an id, the later one's offsets win here, while Find returns the earlier
    // theme.
    for (const auto& theme : Table()) DataJackPotSlot::GetPositionAni[theme.id] = theme.GetPositionAni;
}

const std::vector<SlotTheme>& SlotThemes::All() {
    if (!loaded) Load(DefaultFile());
    return Table();
}

const SlotTheme* SlotThemes::Find(EnumGameId game) {
    for (const auto& theme : All()) {
        // Points into the table, so the next Load invalidates it.
        if (theme.id == game) return &theme;
    }
    return nullptr;
}

}  // namespace core
