// The lobby's panels as the local server answers them: the profile, friends, rankings, mail, gift codes,
// events, VIP, the rewards, the lucky wheel, the mini games, the jackpot lists, the exchange and the shop.
//
// A table of handlers by message code. Each panel family is a file of its own (ProfilePanels.cpp, ...):
// its handlers and its sample answers. The samples live in the data folder as editable files
// (panels/<family>.json, in the scenario format of docs/devserver.md: a rule per request, matched on its
// code and keys), written from the family's defaults at the first start. A handler answers from its sample,
// or computes what depends on the player (gold, turns, a mail sent) and may take its data from the sample.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/Levels.h"
#include "devserver/Scenario.h"
#include "devserver/TypedValue.h"
#include "platform/link/Params.h"
#include "platform/link/Server.h"

namespace devserver {

class Accounts;
class WebContent;

struct PanelRequest {
    linklib::ClientId client = 0;
    int32_t code = 0;
    const linklib::Params* params = nullptr;
    PlayerVars player;

    const linklib::Params& p() const { return *params; }
};

class Panels;

// What the server's start options change in the panels.
struct PanelOptions {
    bool loginReward = true;  // the day's login reward is pushed at the first login of a day
};

// False: the request is not this handler's (another handler of the code, or the built-in answer, takes it).
using PanelHandler = std::function<bool(const PanelRequest&)>;

class PanelFamily {
  public:
    virtual ~PanelFamily() = default;
    // The sample file's name in the data folder's "panels" folder, without ".json".
    virtual const char* Name() const = 0;
    // What the sample file holds at the first start.
    virtual std::string_view DefaultSample() const = 0;
    virtual void Register(Panels& panels) = 0;
};

// A player's avatar as the client is sent it: a built-in number (the client draws its own picture of it) or
// a picture address, as the account holds it; "1" for an id without an account.
std::string AvatarText(const Accounts& accounts, int32_t uid);

// The families, in the order their handlers are tried for a code.
std::vector<std::unique_ptr<PanelFamily>> MakePanelFamilies(Panels& panels);

class Panels {
  public:
    // Hands scheduled messages (answers and pushes, with their delays) to the game role's queue.
    using Schedule = std::function<void(linklib::ClientId, std::vector<ScriptedMessage>)>;

    Panels(linklib::Server& server, Accounts& accounts, const WebContent& web, Schedule schedule);
    ~Panels();

    // Reads each family's sample from `folder`, writing the default first where it is missing. False, with
    // the file and the JSON path of the fault in `why`, when a sample does not parse.
    bool Load(const std::filesystem::path& folder, std::string& why);
    // The families' defaults alone, for a server without a data folder (tests).
    void LoadDefaults();
    void SetOptions(PanelOptions options) { options_ = options; }
    const PanelOptions& options() const { return options_; }

    void Add(int32_t code, PanelHandler handler);
    // What a family sends a player as he logs in to the game role (after the login's answer); the request
    // is the login's.
    void AddLoginPush(PanelHandler handler);
    void LoggedIn(const PanelRequest& login);
    // What a family lets go of when a player's link closes (the mini games' watchers).
    void AddLinkClosed(std::function<void(int32_t uid, linklib::ClientId client)> closed);
    void LinkClosed(int32_t uid, linklib::ClientId client);
    // What runs on the server's clock (the mini games' rounds), called from the game role's service.
    void AddTicker(std::function<void()> tick);
    void Tick();
    // The server's time source, in seconds (0 until the game role gives it).
    void SetClock(std::function<double()> now) { now_ = std::move(now); }
    double Now() const { return now_ ? now_() : 0; }
    // The players' levels (the data folder's levels.json).
    void SetLevels(LevelTable levels) { levels_ = std::move(levels); }
    const LevelTable& levels() const { return levels_; }
    // The dealers' seed; the mini games seed their random sources from it and their game id.
    void SetSeed(uint64_t seed) { seed_ = seed; }
    uint64_t Seed() const { return seed_; }
    // True when a handler took the request.
    bool Handle(const PanelRequest& request);
    bool Handles(int32_t code) const { return handlers_.count(code) != 0; }

    // ---- for the handlers

    // The family sample's answer to the request (with its delays); false, logged, when no rule matches.
    bool AnswerFromSample(const PanelFamily& family, const PanelRequest& request);
    // The sample's messages without sending them, for a handler that changes them first.
    std::optional<std::vector<ScriptedMessage>> SampleMessages(const PanelFamily& family,
                                                               const PanelRequest& request);
    void Send(const PanelRequest& request, std::vector<ScriptedMessage> messages);
    // An answer to the request's own code.
    void Answer(const PanelRequest& request, int16_t returnCode, linklib::Params params, bool sealed = false);
    void Answer(linklib::ClientId client, int32_t code, int16_t returnCode, linklib::Params params,
                bool sealed = false);
    void Push(linklib::ClientId client, int32_t code, linklib::Params params, double after = 0);
    // The player's gold as the account has it (72): the lobby's label shows what the server tells it.
    void TellGold(const PanelRequest& request);

    Accounts& accounts() { return accounts_; }
    // Lucky wheel turns a prize gave (a gift code, a reward box), which the wheel adds to the player's own.
    void GiveWheelTurns(int32_t uid, int32_t turns) { wheelTurnsGiven_[uid] += turns; }
    int32_t TakeWheelTurnsGiven(int32_t uid) { return std::exchange(wheelTurnsGiven_[uid], 0); }
    int64_t GoldOf(int32_t uid) const;
    std::string NameOf(int32_t uid) const;
    std::string AvatarOf(int32_t uid) const;
    // The wall-clock time a history line shows ("31/12 09:58", UTC).
    std::string ClockText() const;
    // The web root of the HTTP port ("http://127.0.0.1:PORT").
    std::string BaseUrl() const;
    // The client configuration the device report answers with (the wheel's prizes are in it).
    std::string ClientConfigText() const;

  private:
    linklib::Server& server_;
    Accounts& accounts_;
    const WebContent& web_;
    Schedule schedule_;
    PanelOptions options_;
    std::vector<std::unique_ptr<PanelFamily>> families_;
    std::map<const PanelFamily*, Scenario> samples_;
    std::map<int32_t, std::vector<PanelHandler>> handlers_;
    std::vector<PanelHandler> loginPushes_;
    std::vector<std::function<void()>> tickers_;
    std::vector<std::function<void(int32_t, linklib::ClientId)>> linkClosed_;
    LevelTable levels_ = DefaultLevels();
    std::map<int32_t, int32_t> wheelTurnsGiven_;
    std::function<double()> now_;
    uint64_t seed_ = 0;
};

}  // namespace devserver
