#include "devserver/Levels.h"

#include <nlohmann/json.hpp>

#include "core/format/Saturating.h"
#include "devserver/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredFile.h"

namespace devserver {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Level, level, staked, gold, name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelTable, comment, levels)

LevelTable DefaultLevels() {
    return LevelTable{
        "Experience is the gold staked in the rounds of Big/Small and mini Bau Cua; a level is reached at "
        "its "
        "'staked' total and pays its 'gold' once. 'name' is the vehicle of the level-up popup.",
        {{2, 20'000, 5'000, "Bicycle"},
         {3, 100'000, 20'000, "Motorbike"},
         {4, 500'000, 50'000, "Car"},
         {5, 2'000'000, 100'000, "Yacht"},
         {6, 10'000'000, 500'000, "Jet"}}};
}

std::optional<LevelTable> CheckedLevels(LevelTable table, std::string& why) {
    int32_t level = kFirstLevel;
    int64_t staked = 0;
    for (size_t i = 0; i < table.levels.size(); ++i) {
        const Level& l = table.levels[i];
        const std::string at = "/levels/" + std::to_string(i);
        if (l.level <= level) {
            why = at + "/level: " + std::to_string(l.level) + " is not above " + std::to_string(level);
            return std::nullopt;
        }
        if (l.staked <= staked) {
            why = at + "/staked: " + std::to_string(l.staked) + " is not above " + std::to_string(staked);
            return std::nullopt;
        }
        if (l.gold < 0) {
            why = at + "/gold: a reward below 0";
            return std::nullopt;
        }
        level = l.level;
        staked = l.staked;
    }
    return table;
}

std::optional<LevelTable> LoadOrWriteLevels(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        LevelTable table = DefaultLevels();
        if (!engine::WriteFileAtomically(file, nlohmann::json(table).dump(1) + "\n"))
            engine::log::Warn("devserver: cannot write {}; the default levels serve", file.string());
        return table;
    }
    std::string why;
    try {
        const auto text = ReadWholeFile(file);
        if (!text) throw std::runtime_error("cannot read it");
        if (auto table = CheckedLevels(nlohmann::json::parse(*text).get<LevelTable>(), why)) return table;
    } catch (const std::exception& e) {
        why = e.what();
    }
    engine::log::Error("devserver: {} is not a level table: {}", file.string(), why);
    return std::nullopt;
}

std::optional<LevelUp> Crossed(const LevelTable& table, int32_t from, int64_t staked) {
    std::optional<LevelUp> up;
    for (const Level& l : table.levels) {
        if (l.level <= from) continue;
        if (l.staked > staked) break;
        const int64_t gold = up ? core::SaturatingAdd(up->gold, l.gold) : l.gold;
        up = LevelUp{l.level, gold, l.name};
    }
    return up;
}

}  // namespace devserver
