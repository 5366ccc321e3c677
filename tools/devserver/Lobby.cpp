/*
 * Builds the lobby that the game role offers, from built-in defaults or from a JSON file. The
 * three macros tie the structs to JSON by member name, and both directions use them: DefaultLobby
 * is dumped to the file when there is none, and later starts parse that file back into the same
 * structs. LoadOrWriteLobby hands back a usable lobby or nothing, and it does not overwrite a file
 * it found but could not accept.
 */
#include "devserver/Lobby.h"

#include <nlohmann/json.hpp>

#include "core/setup/EnumGameId.h"
#include "devserver/DataFolder.h"
#include "devserver/TypedValue.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace devserver {

// A member absent from the JSON takes the value of a default-constructed struct, not that of
// DefaultLobby: without "turnTime" it is 20, but without "games" the list is empty. TableDef comes
// first because the conversions of GameRoom use its own.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TableDef, id, stake, seats, password)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameRoom, gameId, state, icon, url, stakeLevels, stakes,
                                                tables, playerCounts, seats, joinKeys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LobbyConfig, games, quickChat, turnTime, buyInFactor)

const GameRoom* LobbyConfig::Find(uint8_t gameId) const {
    // The first entry wins if a gameId is listed twice. The pointer leads into `games`, so it is
    // good only while that vector is neither changed nor destroyed.
    for (const GameRoom& g : games) {
        if (g.gameId == gameId) return &g;
    }
    return nullptr;
}

LobbyConfig DefaultLobby() {
    using core::EnumGameId;
    auto id = [](EnumGameId g) { return static_cast<uint8_t>(g); };
    LobbyConfig lobby;
    const std::vector<int64_t> stakes{1000, 5000, 10000, 50000};
    // Poker lists its tables; the other games list stake levels.
    GameRoom poker;
    poker.gameId = id(EnumGameId::GPoker);
    poker.icon = 2;  // hot
    poker.stakeLevels = false;
    // The values follow the member order of TableDef: id, stake, seats, password.
    poker.tables = {{101, 1000, 5, ""}, {102, 5000, 9, ""}, {103, 10000, 5, "abc"}};
    poker.playerCounts = {5, 9};
    poker.seats = 9;
    lobby.games.push_back(poker);
    // The games the client draws an icon for; the others (Mau Binh, Bai Cao, the Xoc Dia variant, ...) open
    // from a lobby file of their own or a game link (docs/devserver.md).
    for (const EnumGameId game :
         {EnumGameId::GLieng, EnumGameId::GShanKoeMee, EnumGameId::GBoogyi, EnumGameId::GXocDia,
          EnumGameId::GBauCua, EnumGameId::GBaccarat, EnumGameId::GXiTo, EnumGameId::GBaCay,
          EnumGameId::GMauBinhChiAt, EnumGameId::GABCD, EnumGameId::GCaoThap, EnumGameId::GLongHo,
          EnumGameId::GDoDen, EnumGameId::GShanKoeMeeGolden}) {
        GameRoom room;
        room.gameId = id(game);
        room.stakes = stakes;
        room.icon = game == EnumGameId::GShanKoeMee ? 1 : 0;  // new
        lobby.games.push_back(room);
    }
    // The slot themes enter as slot games; their packages are the build's (scripts/devserver-demo.sh).
    for (const EnumGameId game : {EnumGameId::GSlotThanTai, EnumGameId::GSlotHoaQua, EnumGameId::GSlotTamQuoc,
                                  EnumGameId::GSlotTayDuKy}) {
        // Stakes and tables stay empty for a slot game.
        GameRoom room;
        room.gameId = id(game);
        room.state = 3;  // slot entry
        lobby.games.push_back(room);
    }
    lobby.quickChat = {"Hello!", "Good luck!", "Well played", "Hurry up!"};
    return lobby;
}

std::optional<LobbyConfig> LoadOrWriteLobby(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        LobbyConfig lobby = DefaultLobby();
        // A failed write is only logged, so a read-only folder still gets a working lobby.
        if (!engine::WriteFileAtomically(file, nlohmann::json(lobby).dump(1) + "\n"))
            engine::log::Warn("devserver: cannot write {}; the defaults serve", file.string());
        return lobby;
    }
    const auto text = ReadWholeFile(file);
    try {
        // Thrown inside the try so that an unreadable file ends in the same log line and empty
        // result as a malformed one.
        if (!text) throw std::runtime_error("cannot read it");
        LobbyConfig lobby = nlohmann::json::parse(*text).get<LobbyConfig>();
        // The converted keys are dropped; the call is there for the exception a bad value raises.
        for (const GameRoom& room : lobby.games) TypedToParams(room.joinKeys, {}, "/games/joinKeys");
        return lobby;
    } catch (const std::exception& e) {
        engine::log::Error("devserver: {} is not a lobby: {}", file.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace devserver
