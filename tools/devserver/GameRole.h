// The game role: the game login (with a one-time token from the master role), the profile, the game list,
// entering a game, stake levels and tables, joining, moving into and leaving a table, chat, logout,
// reconnect, pause and resume, settings; and the scenario rules, which answer before the built-in answers.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Lobby.h"
#include "devserver/Scenario.h"
#include "devserver/minigames/MiniGameHost.h"
#include "devserver/panels/Panels.h"
#include "platform/link/Server.h"

namespace engine {
class TimeSource;
}

namespace devserver {

namespace cards {
class CardTable;
struct CardSeat;
}  // namespace cards
namespace dealers {
class RoundEngine;
class TableHost;
}  // namespace dealers
namespace slots {
class SlotSpins;
}

class Accounts;
class OneTimeTokens;
class Panels;
class WebContent;

class GameRole : public linklib::ServerApplication {
  public:
    static constexpr const char* kAppName = "Tarn";
    static constexpr size_t kMaxChatBytes = 512;

    GameRole(linklib::Server& server, Accounts& accounts, OneTimeTokens& tokens, LobbyConfig lobby,
             const WebContent& web, const engine::TimeSource& time);
    ~GameRole() override;

    // The panels' sample answers from `folder` (written there from the defaults where missing).
    bool LoadPanels(const std::filesystem::path& folder, std::string& why);

    // A table of a scenario run is the scenario's: no dealer plays at it.
    void SetScenario(std::optional<Scenario> scenario);
    void SetPanelOptions(PanelOptions options);
    void SetLevels(LevelTable levels);
    // The dealers' random source: each table's is seeded from this and its id; unset, drawn at start.
    void SetDealerSeed(std::optional<uint64_t> seed);

    void OnClientJoined(linklib::ClientId client) override;
    void OnRequest(const linklib::ServerRequest& request) override;
    void OnClientLeft(linklib::ClientId client) override;
    // Sends the scripted messages that are due.
    void Service();

    size_t LoggedIn() const;

  private:
    struct Session {
        int32_t uid = 0;
        bool logged = false;
        uint8_t loginKind = 0;
        uint8_t game = 0;
        int32_t table = 0;  // 0: at no table
        bool paused = false;
        bool refusesInvitations = false;
    };
    struct LiveTable {
        TableDef def;
        uint8_t game = 0;
        std::vector<linklib::ClientId> seats;  // 0: an empty seat
        std::vector<linklib::ClientId> watchers;
        int32_t owner = 0;
        int64_t round = 0;
        bool made = false;  // made for a stake level or by a player: dropped once empty
        // The table's rounds, at a game dealt here; the dealer goes before the host it talks through.
        std::shared_ptr<dealers::TableHost> dealerHost;
        std::shared_ptr<dealers::RoundEngine> dealer;
    };
    class DealerHost;
    class SlotHost;
    struct Pending {
        double due = 0;
        linklib::ClientId client = 0;
        ScriptedMessage message;
    };

    void Login(linklib::ClientId client, Session& s, const linklib::ServerRequest& request);
    void Reconnect(linklib::ClientId client, Session& s, const linklib::Params& p);
    void SendGameList(linklib::ClientId client);
    linklib::Params Profile(const Session& s) const;
    void EnterGame(linklib::ClientId client, Session& s, const linklib::Params& p);
    void TableList(linklib::ClientId client, Session& s, const linklib::Params& p);
    void Join(linklib::ClientId client, Session& s, const linklib::Params& p);
    void CreateTable(linklib::ClientId client, Session& s, const linklib::Params& p);
    void SeatAt(linklib::ClientId client, Session& s, LiveTable& table);
    void Leave(linklib::ClientId client, Session& s);
    void Chat(linklib::ClientId client, Session& s, const linklib::Params& p);
    // The table's popups: a player's card, the invite list, the invitation, the players of a table.
    void PlayerInfo(linklib::ClientId client, const linklib::Params& p);
    void InviteList(linklib::ClientId client, const Session& s, const linklib::Params& p);
    void Invite(const Session& s, const linklib::Params& p);
    void PlayersAtTable(linklib::ClientId client, const linklib::Params& p);
    bool Scripted(linklib::ClientId client, const Session& s, int32_t code, const linklib::Params& p);
    void Schedule(linklib::ClientId client, std::vector<ScriptedMessage> messages);
    // A request nobody here answers: logged, and refused where the envelope has a return code.
    void Refuse(linklib::ClientId client, const Session& s, int32_t code);
    void SaveSettings(Session& s, const linklib::Params& p);
    // The player is at his table: a game this server deals starts (or carries on) its rounds there.
    void SitAtDealer(const Session& s);
    cards::CardTable* DealerOf(int32_t table);
    // The house players who sit at a table: a card dealer's or a betting dealer's.
    std::vector<cards::CardSeat> HouseAt(int32_t tableId, const LiveTable& t);
    void SendDue();
    // The round engine of a dealt table, made on first need; false where the game has none (or a scenario
    // plays).
    bool MakeDealer(int32_t id, LiveTable& t);
    // Starts the dealers of the tables that have none yet and runs what is due at each.
    void RunDealers();
    void Bet(linklib::ClientId client, const Session& s, const linklib::Params& p);
    // The player banker's requests (to bank, to sell a door, to buy it) at a dealt betting table.
    void Bank(linklib::ClientId client, const Session& s, int32_t code, const linklib::Params& p);
    // The slot themes' spins, made at first use once the seed is known.
    slots::SlotSpins& Slots();

    LiveTable* FindTable(int32_t id);
    LiveTable& MakeTable(uint8_t game, int64_t stake, int32_t seats);
    std::vector<linklib::ClientId> AtTable(const LiveTable& t) const;
    std::string AvatarOf(int32_t uid) const;
    std::string NameOf(int32_t uid) const;
    int64_t GoldOf(int32_t uid) const;
    const Session* SessionOfUser(int32_t uid) const;
    // The link of a logged-in user, or 0.
    linklib::ClientId ClientOfUser(int32_t uid) const;

    linklib::Server& server_;
    Accounts& accounts_;
    OneTimeTokens& tokens_;
    LobbyConfig lobby_;
    const WebContent& web_;
    const engine::TimeSource& time_;
    std::optional<Scenario> scenario_;
    std::unique_ptr<Panels> panels_;
    std::map<linklib::ClientId, Session> sessions_;
    std::map<std::string, int32_t> guids_;  // reconnect ids, to the user they were given
    std::map<int32_t, std::string> guidOfUser_;
    std::map<int32_t, std::array<bool, 8>> settings_;  // as the settings request orders them
    std::map<int32_t, int64_t> gamesPlayed_;
    std::map<int32_t, LiveTable> tables_;
    int32_t nextTableId_ = 1000;
    std::vector<Pending> pending_;
    std::map<int32_t, std::unique_ptr<cards::CardTable>> dealers_;  // by table id
    uint64_t seed_ = 0;  // drawn at construction unless SetDealerSeed gives one
    std::optional<uint64_t> dealerSeed_;
    std::unique_ptr<minigames::MiniGameHost> slotHost_;
    std::unique_ptr<slots::SlotSpins> slots_;
};

}  // namespace devserver
