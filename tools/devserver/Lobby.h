// What the game role offers: the games of the lobby, their stake levels or tables, the quick-chat lines.
// Kept in lobby.json of the data folder (written with these defaults at the first start).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct TableDef {
    int32_t id = 0;
    int64_t stake = 0;
    int32_t seats = 4;
    std::string password;  // empty: open to all
};

struct GameRoom {
    uint8_t gameId = 0;       // EnumGameId
    uint8_t state = 0;        // TrangThaiGame: 0 open, 1 maintenance, 2 first entry, 3 slot entry
    uint8_t icon = 0;         // IconGame: 0 none, 1 new, 2 hot
    std::string url;          // the icon's link
    bool stakeLevels = true;  // the table list's form: stake levels, or a list of tables
    std::vector<int64_t> stakes;
    std::vector<TableDef> tables;
    std::vector<int32_t> playerCounts{2, 4};  // what the table creation popup offers
    int32_t seats = 4;                        // of a table made for a stake level
    // Keys the join answer of this game's tables carries besides the common ones, as typed values
    // ({"36": {"i32": 20}}); read when the lobby is loaded, so a bad one is refused there.
    nlohmann::json joinKeys = nlohmann::json::object();
};

struct LobbyConfig {
    std::vector<GameRoom> games;
    std::vector<std::string> quickChat;
    int32_t turnTime = 20;
    // Gold needed to sit at a table, as a multiple of its stake.
    int32_t buyInFactor = 10;

    const GameRoom* Find(uint8_t gameId) const;
};

LobbyConfig DefaultLobby();
// Reads the file, or writes the defaults there when it does not exist. Empty (with a log line naming the
// problem) when it exists but is not a lobby.
std::optional<LobbyConfig> LoadOrWriteLobby(const std::filesystem::path& file);

}  // namespace devserver
