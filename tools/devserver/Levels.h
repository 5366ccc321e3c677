// The players' levels on the local server: experience is the gold a player has put at stake in the rounds
// of Big/Small and mini Bau Cua (what the banker hands back does not count), and each level is a
// threshold of it with a gold reward and the name of the vehicle its picture shows. The table is the data
// folder's levels.json, written from DefaultLevels() at the first start.
//
//   const LevelTable table = DefaultLevels();
//   if (auto up = Crossed(table, account.level, account.staked)) ...;  // push 205, pay up->gold
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct Level {
    int32_t level = 0;
    int64_t staked = 0;  // the experience that reaches it
    int64_t gold = 0;    // paid once, when it is reached
    std::string name;
};

struct LevelTable {
    std::string comment;
    std::vector<Level> levels;  // by level and by threshold, both rising
};

// What a player reached: the highest level crossed, and the rewards of every level crossed on the way.
struct LevelUp {
    int32_t level = 0;
    int64_t gold = 0;
    std::string name;
};

// Every player starts at this level, with no experience.
inline constexpr int32_t kFirstLevel = 1;

LevelTable DefaultLevels();
// Empty, with the fault in `why`, when the levels do not rise, a reward is negative or a level is not
// above the first.
std::optional<LevelTable> CheckedLevels(LevelTable table, std::string& why);
// The file's table, or the defaults written to it when it is missing; empty (logged) when it does not
// parse or does not check.
std::optional<LevelTable> LoadOrWriteLevels(const std::filesystem::path& file);

// The level `staked` reaches above `from`; nothing when it reaches no level above it.
std::optional<LevelUp> Crossed(const LevelTable& table, int32_t from, int64_t staked);

}  // namespace devserver
