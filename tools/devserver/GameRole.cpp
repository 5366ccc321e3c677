/*
 * Answers the game requests of connected clients and keeps the state behind them: a session per
 * link, the tables with their seats, reconnect ids, settings and scripted messages waiting for
 * their time. Each request enters through OnRequest, which offers it first to the scenario, then
 * to the panels, and then to the built-in handlers and dealers. Joining runs through SeatAt and
 * every departure through Leave, so seats, watchers, owners and dealers change together there.
 * Tables are referred to by id and looked up again, because a player leaving can erase one.
 * Service has to be called repeatedly: it advances the dealers and panels and sends the scripted
 * messages that have come due.
 */
#include "devserver/GameRole.h"

#include <sodium.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/app/InfoMain.h"
#include "core/records/SharedRecords.h"
#include "core/setup/EnumGameId.h"
#include "core/setup/SpriteNames.h"
#include "devserver/Accounts.h"
#include "devserver/Envelope.h"
#include "devserver/Tokens.h"
#include "devserver/TypedValue.h"
#include "devserver/WebContent.h"
#include "devserver/dealers/Dealers.h"
#include "devserver/dealers/RoundEngine.h"
#include "devserver/dealers/cards/CardDealers.h"
#include "devserver/panels/Panels.h"
#include "devserver/slots/SlotSpins.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using net::HanhDong;

// Results of the game login (key 1).
constexpr int32_t kLoginOk = 0;
// Sent when the user already has a logged-in session; that session is left as it is and the new
// link stays logged out.
constexpr int32_t kLoginOnlineElsewhere = 3;
// Goes with a text under key 30, which is how each refusal made through the notice helper in Login
// explains itself.
constexpr int32_t kLoginNotice = 4;
// Return codes of the reconnect answer: the client treats 0 as "the session is gone".
constexpr int16_t kReconnectFailed = 0;
constexpr int16_t kReconnectOk = 1;
// Return codes of the enter-game and join answers.
constexpr int16_t kEnterOk = 0;
// Also the answer for a game id the lobby does not list, so an unknown game and one under
// maintenance look the same to the client.
constexpr int16_t kEnterMaintenance = 1;
// Tells the client to take the slot entry keys from the answer, where kEnterOk carries just the
// game id.
constexpr int16_t kEnterSlot = 3;
// Covers more than a missing table: a table of another game, a stake the room does not offer, and
// a request with neither table id nor stake end here too.
constexpr int16_t kJoinNoSuchTable = 1;
constexpr int16_t kJoinLocked = 2;
// CreateTable uses this one code for an unknown game and for a stake of zero or less as well as
// for too little gold.
constexpr int16_t kCreateNotEnoughGold = 1;
// The refusal of a request this server has no answer for: a code no answer of the game uses.
constexpr int16_t kUnknownRequest = 99;
// The outcome of a join (key 22 of its answer).
constexpr uint8_t kSeated = 0;
// The join still succeeds with either watching outcome: the player goes into the table's watchers,
// gets the full join answer and holds no seat.
constexpr uint8_t kWatchingNoGold = 1;
constexpr uint8_t kWatchingFull = 2;
// This and the next constant are values of a lobby room's state, not return codes; EnterGame
// translates them into kEnterMaintenance and kEnterSlot.
constexpr uint8_t kGameMaintenance = 1;
constexpr uint8_t kGameSlotEntry = 3;
constexpr uint8_t kStateNgoiCho = static_cast<uint8_t>(core::TrangThaiNguoiChoi::NgoiCho);
// The table state of a join answer: always waiting (1; 0 would be a round in progress, with its cards and
// clock to restore). Scenarios start their rounds; a dealt table's player joins the next one.
constexpr uint8_t kTableWaiting = 1;

// Position k - 1 holds the setting that the client saves under key k. Profile reads the same
// positions, so a change of order here must be made in SaveSettings and Profile too.
constexpr std::array<bool, 8> kDefaultSettings{true, true, true, true, true, false, false, true};

// One lobby banner as the client's banner record reads it.
struct Banner {
    // The field names become the JSON keys through the macro below, so renaming a field changes
    // what the client receives.
    uint8_t GameId = 0;
    std::string Url;
    std::string ImgUrl;
    uint8_t Loai = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Banner, GameId, Url, ImgUrl, Loai)

std::string RandomHex(size_t bytes) {
    // Every byte gives two hex digits, so 16 bytes make 32 characters. sodium_bin2hex also writes
    // a closing zero byte, hence the one extra place in the buffer, which pop_back removes again
    // so that the text compares equal to what a client sends back.
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
    hex.pop_back();
    return hex;
}

}  // namespace

// The panels get no direct way to delay a message; they hand a list to the callback, which puts it
// into the same queue as the scenario's messages. The callback captures this, so the role must
// stay at one address for as long as the panels live.
GameRole::GameRole(linklib::Server& server, Accounts& accounts, OneTimeTokens& tokens, LobbyConfig lobby,
                   const WebContent& web, const engine::TimeSource& time)
    : server_(server),
      accounts_(accounts),
      tokens_(tokens),
      lobby_(std::move(lobby)),
      web_(web),
      time_(time),
      panels_(std::make_unique<Panels>(
          server, accounts, web, [this](linklib::ClientId client, std::vector<ScriptedMessage> messages) {
              Schedule(client, std::move(messages));
          })) {
    panels_->LoadDefaults();
    // Two 32-bit draws fill the low and the high half of the 64-bit seed. Card dealers and panels
    // start from this value unless SetDealerSeed replaces it.
    seed_ = randombytes_random() | (uint64_t{randombytes_random()} << 32);
    panels_->SetSeed(seed_);
    panels_->SetClock([this] { return time_.NowSeconds(); });
    for (const GameRoom& room : lobby_.games) {
        for (const TableDef& def : room.tables) {
            LiveTable t;
            t.def = def;
            // The seat count is limited to 1 to 9 before the seat list is sized from it, so a
            // configured 0 gives one seat and 12 gives nine. Each seat holds a client id, and 0
            // stands for an empty one.
            t.def.seats = std::clamp(def.seats, 1, 9);
            t.game = room.gameId;
            t.seats.assign(static_cast<size_t>(t.def.seats), 0);
            tables_[def.id] = std::move(t);
            // Keeps the next free id above every configured one: with tables 3 and 7 it is at
            // least 8, so a table made later cannot overwrite a lobby table in the map.
            nextTableId_ = std::max(nextTableId_, def.id + 1);
        }
    }
}

GameRole::~GameRole() = default;

bool GameRole::LoadPanels(const std::filesystem::path& folder, std::string& why) {
    return panels_->Load(folder, why);
}

size_t GameRole::LoggedIn() const {
    return static_cast<size_t>(
        std::count_if(sessions_.begin(), sessions_.end(), [](const auto& s) { return s.second.logged; }));
}

// A fresh link starts logged out, and OnRequest then accepts nothing from it but a login or a
// reconnect.
void GameRole::OnClientJoined(linklib::ClientId client) {
    sessions_[client] = Session{};
}

void GameRole::OnClientLeft(linklib::ClientId client) {
    auto it = sessions_.find(client);
    if (it == sessions_.end()) return;
    // Leaving comes before the session is erased, since Leave needs the user id and table in it to
    // free the seat, tell the others and pass on ownership.
    if (it->second.table) Leave(client, it->second);
    if (it->second.logged) panels_->LinkClosed(it->second.uid, client);
    // The reconnect id stays valid: a client that lost its link comes back with it.
    sessions_.erase(it);
}

void GameRole::OnRequest(const linklib::ServerRequest& request) {
    auto sit = sessions_.find(request.client);
    if (sit == sessions_.end()) return;
    Session& s = sit->second;
    const auto code = RequestCode(request);
    const auto& p = request.parameters;
    // Without a code there is nothing to dispatch on or to answer under, so the link gets a Bye
    // instead of a refusal.
    if (!code) {
        engine::log::Warn("devserver game: client {} sent operation {} without a message code; closed",
                          request.client, request.opCode);
        server_.SendBye(request.client, kByeBadRequest);
        return;
    }
    const auto what = static_cast<HanhDong>(*code);
    // Everything below relies on s.uid being a real user. The two exceptions are the requests that
    // set it.
    if (!s.logged && what != HanhDong::DangNhap && what != HanhDong::KetNoiLai) {
        engine::log::Warn("devserver game: client {} asked {} before logging in; closed", request.client,
                          net::HanhDongName(*code));
        server_.SendBye(request.client, kByeBadRequest);
        return;
    }
    engine::log::Debug("devserver game: user {} asks {}", s.uid, net::HanhDongName(*code));
    // The scenario comes first, so one of its rules can replace any built-in answer or panel for a
    // logged-in player. A login or reconnect on a link that is not logged in goes past both and
    // straight to the switch.
    if (s.logged && Scripted(request.client, s, *code, p)) return;
    if (s.logged &&
        panels_->Handle(PanelRequest{request.client, *code, &p, {s.uid, NameOf(s.uid), s.table, s.game}}))
        return;
    switch (what) {
        case HanhDong::DangNhap:
            Login(request.client, s, request);
            break;
        case HanhDong::KetNoiLai:
            Reconnect(request.client, s, p);
            break;
        case HanhDong::DangXuat:
            // Logging out keeps the link open but puts its session back to the state before login.
            // The table is left first, while the user id is still known, and the reconnect id is
            // removed by way of guidOfUser_ before that entry goes, so the old id cannot bring the
            // session back.
            if (s.table) Leave(request.client, s);
            guids_.erase(guidOfUser_[s.uid]);
            guidOfUser_.erase(s.uid);
            s = Session{};
            break;
        case HanhDong::VaoGame:
            EnterGame(request.client, s, p);
            break;
        case HanhDong::LayDSMucCuoc:
            TableList(request.client, s, p);
            break;
        case HanhDong::VaoBan:
            Join(request.client, s, p);
            break;
        case HanhDong::TaoBanChoi:
            CreateTable(request.client, s, p);
            break;
        case HanhDong::ThoatBanChoi:
            // Called even when the player is at no table: Leave then still sends him the notice,
            // with 0 people left, so the client is not kept waiting.
            Leave(request.client, s);
            break;
        case HanhDong::ThoatRoom:
            // Leave tells the table first; the room is then cleared, so later requests that fall
            // back on s.game no longer name the old game.
            if (s.table) Leave(request.client, s);
            s.game = 0;
            Respond(server_, request.client, *code, 0,
                    Params{{2, static_cast<int32_t>(gamesPlayed_[s.uid])}, {3, false}});
            break;
        case HanhDong::ChatRoom:
            Chat(request.client, s, p);
            break;
        case HanhDong::DaVaoBan:  // the arrival has no answer; a dealt card game's rounds start with it
            SitAtDealer(s);
            break;
        case HanhDong::DatCuaXocDia:
            Bet(request.client, s, p);
            break;
        case HanhDong::DangKyLamCai:
        case HanhDong::BanCua:
        case HanhDong::MuaCua:
            Bank(request.client, s, *code, p);
            break;
        case HanhDong::TamDungGame:
            s.paused = true;
            break;
        case HanhDong::QuayLaiGame:
            s.paused = false;
            break;
        case HanhDong::LuuCaiDat:
            SaveSettings(s, p);
            break;
        case HanhDong::DangKyNotify:
            Respond(server_, request.client, *code, 0, {});
            break;
        case HanhDong::XemThongTinNguoiChoiCungBan:
            PlayerInfo(request.client, p);
            break;
        case HanhDong::LayDanhSachMoiChoi:
            InviteList(request.client, s, p);
            break;
        case HanhDong::MoiChoi:
            Invite(s, p);
            break;
        case HanhDong::TuChoiMoiChoi:
            s.refusesInvitations = p.GetBool(1);
            break;
        case HanhDong::XemDanhSachNguoiChoiTrongBan:
            PlayersAtTable(request.client, p);
            break;
        default:
            // Codes the switch does not know go to the slot game the player is in, then to the
            // card dealer at his table. Either one claims a request by returning true, and what
            // neither claims is refused.
            if (s.game && Slots().Deals(s.game) && Slots().OnRequest(s.uid, s.game, *code, p)) break;
            if (cards::CardTable* dealer = DealerOf(s.table);
                dealer && dealer->OnRequest(s.uid, *code, p, time_.NowSeconds()))
                break;
            Refuse(request.client, s, *code);
    }
}

// Gives the client an answer under its own code, so a request without a handler shows up there as
// a failure and here in the log, and the link stays open.
void GameRole::Refuse(linklib::ClientId client, const Session& s, int32_t code) {
    engine::log::Warn("devserver game: user {} asked {} ({}), which this server does not answer; refused",
                      s.uid, net::HanhDongName(code), code);
    Respond(server_, client, code, kUnknownRequest, {});
}

// Checks run from the link to the token to the user. The token is redeemed only after the checks
// for an encrypted link and an existing login have passed, so neither of those refusals uses it
// up. The return code is 0 on every path; the client reads the result from key 1.
void GameRole::Login(linklib::ClientId client, Session& s, const linklib::ServerRequest& request) {
    const int32_t code = Num(HanhDong::DangNhap);
    auto notice = [&](const std::string& text) {
        Respond(server_, client, code, 0, Params{{1, kLoginNotice}, {30, text}}, request.sealed);
    };
    // The token is a credential: one that travelled in clear is refused (and spent by nobody).
    if (!request.sealed) {
        engine::log::Warn("devserver game: client {} sent its login unencrypted; refused", client);
        notice("Log in over an encrypted link.");
        return;
    }
    if (s.logged) {
        notice("This link is logged in already.");
        return;
    }
    const auto grant = tokens_.Redeem(request.parameters.GetString(17));
    const Account* account = grant ? accounts_.Find(grant->userId) : nullptr;
    if (!account) {
        engine::log::Warn("devserver game: client {} brought an unknown, spent or stale login token", client);
        notice("The login has expired; please log in again.");
        return;
    }
    // The current session is not logged in yet, so a match here belongs to another link.
    if (SessionOfUser(account->userId)) {
        Respond(server_, client, code, 0, Params{{1, kLoginOnlineElsewhere}}, true);
        return;
    }
    s.uid = account->userId;
    s.logged = true;
    s.loginKind = grant->loginKind;
    // A user has one valid reconnect id at a time. The id from an earlier login is dropped before
    // the new one is stored, so the two maps stay each other's reverse.
    if (auto old = guidOfUser_.find(s.uid); old != guidOfUser_.end()) guids_.erase(old->second);
    const std::string guid = RandomHex(16);
    guids_[guid] = s.uid;
    guidOfUser_[s.uid] = guid;

    // Starts from the profile keys and adds those that belong to the login alone; key 19 is the
    // reconnect id that Reconnect later expects under key 1.
    Params p = Profile(s);
    p.Set(1, kLoginOk);
    p.Set(19, guid);
    p.Set(22, uint8_t{0});
    p.Set(28, false);
    p.Set(31, false);
    p.Set(36, gamesPlayed_[s.uid]);
    p.Set(37, int32_t{0});
    p.Set(38, false);
    p.Set(39, false);
    p.Set(40, int64_t{0});
    p.Set(45, false);
    const std::vector<Banner> banners{{static_cast<uint8_t>(core::EnumGameId::GPoker), web_.BaseUrl() + "/",
                                       web_.BaseUrl() + "/banners/banner1.png",
                                       static_cast<uint8_t>(core::LoaiBanner::GameBanChoi)}};
    // The banners travel as JSON text inside a single string value, not as nested parameters.
    p.Set(47, nlohmann::json(banners).dump());
    engine::log::Info("devserver game: user {} logged in on client {}", s.uid, client);
    Respond(server_, client, code, 0, p, true);
    // The panels and the game list follow the login answer, so the client knows it is logged in
    // before either reaches it.
    panels_->LoggedIn(
        PanelRequest{client, code, &request.parameters, {s.uid, NameOf(s.uid), s.table, s.game}});
    SendGameList(client);
}

void GameRole::SetPanelOptions(PanelOptions options) {
    panels_->SetOptions(options);
}

void GameRole::SetLevels(LevelTable levels) {
    panels_->SetLevels(std::move(levels));
}

// Restores the user on a new link from the id given at login. The id is not used up and works
// again after the next lost link, but it is refused while the user has a logged-in session. Table
// and game are not restored, because OnClientLeft already gave up the seat.
void GameRole::Reconnect(linklib::ClientId client, Session& s, const linklib::Params& p) {
    const int32_t code = Num(HanhDong::KetNoiLai);
    if (s.logged) {
        Respond(server_, client, code, kReconnectOk, {});
        return;
    }
    const auto it = guids_.find(p.GetString(1));
    if (it == guids_.end() || SessionOfUser(it->second)) {
        Respond(server_, client, code, kReconnectFailed, {});
        return;
    }
    s.uid = it->second;
    s.logged = true;
    engine::log::Info("devserver game: user {} came back on client {}", s.uid, client);
    Respond(server_, client, code, kReconnectOk, {});
}

void GameRole::SendGameList(linklib::ClientId client) {
    // Byte lists travel as byte arrays (bin), as the client reads them.
    linklib::Bytes ids, states, icons;
    // The four lists run in parallel: entry i of each describes the same room, so every room must
    // add exactly one value to each of them.
    std::vector<std::string> urls;
    for (const GameRoom& room : lobby_.games) {
        ids.push_back(room.gameId);
        states.push_back(room.state);
        urls.push_back(room.url);
        icons.push_back(room.icon);
    }
    Respond(server_, client, Num(HanhDong::LayDSGame), 0,
            Params{{1, ids}, {2, states}, {3, urls}, {4, icons}});
}

// Builds the profile keys of the login answer. A user who has saved nothing gets the defaults, and
// one without an account gets the first level, no gold and a made-up name. The settings do not sit
// under consecutive keys: those saved as 1 to 8 come back as 16, 23, 17, 24, 25, 26, 27 and 34.
Params GameRole::Profile(const Session& s) const {
    const auto found = settings_.find(s.uid);
    const auto& set = found == settings_.end() ? kDefaultSettings : found->second;
    const Account* account = accounts_.Find(s.uid);
    const std::string level = std::to_string(account ? account->level : kFirstLevel);
    return Params{
        {2, s.uid},       {3, NameOf(s.uid)}, {4, level},        {5, "Newcomer"},       {6, GoldOf(s.uid)},
        {7, int32_t{0}},  {8, int32_t{0}},    {9, int32_t{100}}, {10, AvatarOf(s.uid)}, {11, ""},
        {12, uint8_t{1}}, {16, set[0]},       {17, set[2]},      {18, int32_t{0}},      {23, set[1]},
        {24, set[3]},     {25, set[4]},       {26, set[5]},      {27, set[6]},          {34, set[7]}};
}

void GameRole::SaveSettings(Session& s, const linklib::Params& p) {
    // The first save starts from the defaults, and a key missing from the request keeps its
    // present value, so a client may send just what changed. The settings are stored by user id
    // and so outlast the session.
    auto& set = settings_.try_emplace(s.uid, kDefaultSettings).first->second;
    for (uint8_t k = 1; k <= 8; ++k) set[k - 1] = p.GetBool(k, set[k - 1]);
}

void GameRole::EnterGame(linklib::ClientId client, Session& s, const linklib::Params& p) {
    const int32_t code = Num(HanhDong::VaoGame);
    const uint8_t game = p.GetByte(1);
    if (game == 0) {  // the lobby: the client only says where it is, and expects no answer
        if (s.table) Leave(client, s);
        s.game = 0;
        return;
    }
    const GameRoom* room = lobby_.Find(game);
    if (!room || room->state == kGameMaintenance) {
        Respond(server_, client, code, kEnterMaintenance, Params{{1, game}});
        return;
    }
    s.game = game;
    if (room->state == kGameSlotEntry) {
        // A slot game that can be dealt here supplies its own entry answer; the others get the
        // game id and the symbol count below.
        if (Slots().Deals(game)) {
            Respond(server_, client, code, kEnterSlot, Slots().Entry(s.uid, game));
            return;
        }
        // A slot game also says how many symbols its reels draw from: the theme's own.
        const auto symbols = static_cast<int32_t>(
            core::SpriteNames::tenSpriteSlot(static_cast<core::EnumGameId>(game)).size());
        Respond(server_, client, code, kEnterSlot, Params{{1, game}, {2, symbols}});
        return;
    }
    Respond(server_, client, code, kEnterOk, Params{{1, game}});
}

// Answers in one of two shapes, chosen by the room's stakeLevels flag: a summary per stake, or a
// line per table. Key 11 differs between them: gold needed per listed stake in the first, gold
// needed per stake open for new tables in the second. An unknown game is answered as an empty
// room.
void GameRole::TableList(linklib::ClientId client, Session& s, const linklib::Params& p) {
    const uint8_t game = p.GetByte(1, s.game);
    const GameRoom* room = lobby_.Find(game);
    const GameRoom none{};
    const GameRoom& r = room ? *room : none;
    const int64_t factor = lobby_.buyInFactor;
    std::vector<int64_t> createStakes = r.stakes;
    std::vector<int64_t> stakes, required, createRequired;
    // A room without a stake list offers the stakes its configured tables use, each once: tables
    // at 100, 500 and 100 give 100 and 500.
    if (createStakes.empty()) {
        for (const TableDef& t : r.tables) {
            if (std::find(createStakes.begin(), createStakes.end(), t.stake) == createStakes.end())
                createStakes.push_back(t.stake);
        }
    }
    for (const int64_t stake : createStakes) createRequired.push_back(stake * factor);
    Params out{{3, r.stakeLevels}, {10, createStakes}, {12, r.playerCounts}};
    if (r.stakeLevels) {
        std::vector<float> ratios;
        std::vector<bool> busy;
        for (const int64_t stake : r.stakes) {
            int seated = 0, capacity = 0;
            // Adds up all tables of this stake. Two tables of four seats with three players seated
            // give 3 / 8 = 0.375 as the ratio, and a stake without tables gives 0 instead of
            // dividing by zero. Watchers do not count as seated.
            for (const auto& [id, t] : tables_) {
                if (t.game != game || t.def.stake != stake) continue;
                capacity += static_cast<int>(t.seats.size());
                seated += static_cast<int>(
                    std::count_if(t.seats.begin(), t.seats.end(), [](auto c) { return c != 0; }));
            }
            stakes.push_back(stake);
            required.push_back(stake * factor);
            ratios.push_back(capacity ? static_cast<float>(seated) / static_cast<float>(capacity) : 0.0f);
            busy.push_back(seated > 0);
        }
        out.Set(1, stakes);
        out.Set(2, ratios);
        out.Set(11, required);
        out.Set(13, busy);
    } else {
        std::vector<int32_t> ids, players, seats;
        std::vector<bool> playing, locked;
        for (const auto& [id, t] : tables_) {
            if (t.game != game) continue;
            ids.push_back(id);
            stakes.push_back(t.def.stake);
            players.push_back(static_cast<int32_t>(
                std::count_if(t.seats.begin(), t.seats.end(), [](auto c) { return c != 0; })));
            seats.push_back(static_cast<int32_t>(t.seats.size()));
            required.push_back(t.def.stake * factor);
            playing.push_back(false);
            locked.push_back(!t.def.password.empty());
        }
        out.Set(1, stakes);
        out.Set(4, ids);
        out.Set(5, players);
        out.Set(6, seats);
        out.Set(7, required);
        out.Set(8, playing);
        out.Set(9, locked);
        out.Set(11, createRequired);
    }
    Respond(server_, client, Num(HanhDong::LayDSMucCuoc), 0, out);
}

// A table id under key 3 takes precedence, and a password is checked only on that path. Otherwise
// the stake under key 2 picks a table, and one is made if none fits.
void GameRole::Join(linklib::ClientId client, Session& s, const linklib::Params& p) {
    const int32_t code = Num(HanhDong::VaoBan);
    const uint8_t game = p.GetByte(1, s.game);
    LiveTable* table = nullptr;
    if (p.Has(3)) {
        // A value under key 3 that cannot be read as an int becomes -1 and is looked up like any
        // other id.
        table = FindTable(p.TryGetInt(3).value_or(-1));
        if (!table || table->game != game) {
            Respond(server_, client, code, kJoinNoSuchTable, {});
            return;
        }
        if (!table->def.password.empty() && p.TryGetString(4).value_or("") != table->def.password) {
            Respond(server_, client, code, kJoinLocked, {});
            return;
        }
    } else if (auto stake = p.TryGetLong(2)) {
        const GameRoom* room = lobby_.Find(game);
        // The stake must be one the room lists, so a client cannot have tables made at stakes of
        // its own choosing this way; CreateTable is the request for that.
        if (!room || std::find(room->stakes.begin(), room->stakes.end(), *stake) == room->stakes.end()) {
            Respond(server_, client, code, kJoinNoSuchTable, {});
            return;
        }
        for (auto& [id, t] : tables_) {
            const bool free = std::find(t.seats.begin(), t.seats.end(), 0) != t.seats.end();
            // Tables with a password are passed over, since this path has no password to check.
            if (t.game == game && t.def.stake == *stake && t.def.password.empty() && free) {
                table = &t;
                break;
            }
        }
        if (!table) table = &MakeTable(game, *stake, room->seats);
    } else {
        Respond(server_, client, code, kJoinNoSuchTable, {});
        return;
    }
    SeatAt(client, s, *table);
}

void GameRole::CreateTable(linklib::ClientId client, Session& s, const linklib::Params& p) {
    const uint8_t game = p.GetByte(1, s.game);
    const int64_t stake = p.GetLong(2);
    // The player must be able to sit at his own table: with a stake of 100 and a factor of 20 he
    // needs 2000 gold, the same threshold SeatAt applies.
    if (!lobby_.Find(game) || stake <= 0 || GoldOf(s.uid) < stake * lobby_.buyInFactor) {
        Respond(server_, client, Num(HanhDong::TaoBanChoi), kCreateNotEnoughGold, {});
        return;
    }
    // Without key 3 the table gets four seats. A request for 1 is raised to 2 and one for 12 is
    // lowered to 9.
    LiveTable& t = MakeTable(game, stake, std::clamp(p.GetInt(3, 4), 2, 9));
    SeatAt(client, s, t);
}

// Shared end of Join and CreateTable. It frees the old place, brings up the dealer, picks a seat
// or makes the player a watcher, sends him the whole table, and then tells the others. Too little
// gold or a full table is not an error here, only a different outcome under key 22.
void GameRole::SeatAt(linklib::ClientId client, Session& s, LiveTable& table) {
    // The id is copied because the Leave below may erase other tables; from there on the table is
    // found again by id.
    const int32_t tableId = table.def.id;
    if (s.table == tableId) {
        // Joining the table one is at again takes a seat afresh, never a second one.
        std::replace(table.seats.begin(), table.seats.end(), client, linklib::ClientId{0});
        std::erase(table.watchers, client);
    } else if (s.table) {
        // Leave also sets s.table to 0, so the old table is fully given up before the new one is
        // entered.
        Leave(client, s);
    }
    LiveTable* t = FindTable(tableId);  // leaving may have dropped tables, never this one: it is not empty
    if (!t) return;
    // A dealt table's house players sit before anyone looks for a free seat.
    const bool dealtHere = MakeDealer(tableId, *t);
    s.game = t->game;
    s.table = tableId;
    Respond(server_, client, Num(HanhDong::ChuyenVaoBan), 0, Params{{1, t->game}, {2, lobby_.quickChat}});

    uint8_t outcome = kSeated;
    int seat = -1;
    if (GoldOf(s.uid) < t->def.stake * lobby_.buyInFactor) {
        outcome = kWatchingNoGold;
    } else {
        // A house player's seat is taken, though no link holds it.
        std::vector<int32_t> houseSeats;
        for (const cards::CardSeat& h : HouseAt(tableId, *t)) houseSeats.push_back(h.serverSeat);
        auto free = t->seats.begin();
        // Skips seats held by a link and seats of house players. With client 5 in seat 0 and a
        // house player in seat 1, the newcomer gets seat 2.
        while (free != t->seats.end() &&
               (*free != 0 || std::count(houseSeats.begin(), houseSeats.end(), free - t->seats.begin())))
            ++free;
        if (free == t->seats.end()) {
            outcome = kWatchingFull;
        } else {
            *free = client;
            seat = static_cast<int>(free - t->seats.begin());
            // The first player to sit down while the table has no owner becomes its owner; a
            // watcher never does.
            if (!t->owner) t->owner = s.uid;
        }
    }
    if (seat < 0) t->watchers.push_back(client);

    std::vector<int32_t> ids, seatNumbers, gifts;
    std::vector<std::string> names, avatars;
    std::vector<int64_t> golds;
    linklib::Bytes states;  // TrangThaiNguoiChoi of each player, a byte array
    // Fills the lists for keys 8 to 14, where position i is the same person in each. Seats without
    // a session, empty ones included, are skipped, so a person's seat has to be read from key 13
    // and not from the position in the list.
    for (size_t i = 0; i < t->seats.size(); ++i) {
        const auto it = sessions_.find(t->seats[i]);
        if (it == sessions_.end()) continue;
        const int32_t uid = it->second.uid;
        ids.push_back(uid);
        names.push_back(NameOf(uid));
        avatars.push_back(AvatarOf(uid));
        golds.push_back(GoldOf(uid));
        states.push_back(kStateNgoiCho);
        seatNumbers.push_back(static_cast<int32_t>(i));
        gifts.push_back(0);
    }
    // House players have no session and would be missing from the loop above; they are added to
    // the same lists in the same order of fields.
    for (const cards::CardSeat& h : HouseAt(tableId, *t)) {
        ids.push_back(h.uid);
        names.push_back(h.name);
        avatars.push_back("1");
        golds.push_back(h.gold);
        states.push_back(kStateNgoiCho);
        seatNumbers.push_back(h.serverSeat);
        gifts.push_back(0);
    }
    Params join{{1, t->round},         {2, false},   {3, tableId},
                {4, kTableWaiting},    {5, t->game}, {6, static_cast<int32_t>(t->seats.size())},
                {7, t->def.stake},     {8, ids},     {9, names},
                {10, avatars},         {11, golds},  {12, states},
                {13, seatNumbers},     {14, gifts},  {15, t->owner},
                {16, lobby_.turnTime}, {22, outcome}};
    // The general keys come first, then those the game adds, then those configured for the room,
    // and last the running round of a dealt table.
    const Params dealt = cards::JoinKeysOf(t->game);
    for (const auto& [key, value] : dealt.Entries()) join.Set(key, value);
    if (const GameRoom* room = lobby_.Find(t->game)) {
        // Checked when the lobby was read; the player's names ($uid...) are the joining player's.
        const PlayerVars vars{s.uid, NameOf(s.uid), tableId, t->game};
        const Params extra = TypedToParams(room->joinKeys, vars, "/games/joinKeys");
        for (const auto& [key, value] : extra.Entries()) join.Set(key, value);
    }
    // A dealt table's round as it stands: its clock, the stakes on its doors and the rounds before.
    if (dealtHere) {
        const linklib::Params round = t->dealer->JoinKeys(s.uid, time_.NowSeconds());
        for (const auto& [key, value] : round.Entries()) join.Set(key, value);
    }
    Respond(server_, client, Num(HanhDong::VaoBan), 0, join);
    // The others are told only of someone who took a seat. A watcher arrives without a notice,
    // though he does receive what is sent to the table.
    if (seat < 0) return;
    const Params arrived{{1, s.uid},         {2, NameOf(s.uid)},   {3, GoldOf(s.uid)}, {4, int32_t{seat}},
                         {5, kStateNgoiCho}, {6, AvatarOf(s.uid)}, {7, int32_t{0}}};
    for (const linklib::ClientId other : AtTable(*t)) {
        if (other != client) Notify(server_, other, Num(HanhDong::VaoBan), arrived);
    }
}

// Takes a player out of his table, whether he asked to, moved to another table, logged out or lost
// his link. The seat is freed before anything is counted or sent, so the head count and the list
// of receivers no longer include him.
void GameRole::Leave(linklib::ClientId client, Session& s) {
    const int32_t code = Num(HanhDong::ThoatBanChoi);
    LiveTable* t = FindTable(s.table);
    s.table = 0;
    if (t) {
        std::replace(t->seats.begin(), t->seats.end(), client, linklib::ClientId{0});
        std::erase(t->watchers, client);
    }
    // Key 2 is how many people stay at the table, its house players with them: the tables' head counts
    // are set from it.
    const auto left =
        static_cast<int32_t>(t ? AtTable(*t).size() + (t->dealer ? t->dealer->HousePlayers().size() : 0) : 0);
    const Params own{{1, s.uid}, {2, left}, {3, gamesPlayed_[s.uid]}};
    Notify(server_, client, code, own);
    if (!t) return;
    const Params gone{{1, s.uid}, {2, left}};
    // A card dealer has its own list of players and must be told separately. It is dropped when it
    // reports itself empty, and SitAtDealer makes a new one for the next player.
    if (cards::CardTable* dealer = DealerOf(t->def.id)) {
        dealer->Leave(s.uid);
        if (dealer->Empty()) dealers_.erase(t->def.id);
    }
    for (const linklib::ClientId other : AtTable(*t)) Notify(server_, other, code, gone);
    // Ownership passes to the first seat whose link has a session. Watchers are not considered, so
    // a table with watchers alone has owner 0 until someone sits down.
    if (t->owner == s.uid) {
        t->owner = 0;
        for (const linklib::ClientId c : t->seats) {
            if (const auto it = sessions_.find(c); c && it != sessions_.end()) {
                t->owner = it->second.uid;
                break;
            }
        }
    }
    // Last step, because t points into the map and is used up to here. Tables of the lobby lack
    // the made flag and stay when empty.
    if (t->made && AtTable(*t).empty()) tables_.erase(t->def.id);
}

void GameRole::Chat(linklib::ClientId client, Session& s, const linklib::Params& p) {
    const auto text = p.TryGetString(3);
    // The limit is on bytes, not letters, so text outside ASCII reaches it with fewer characters.
    if (!text || text->empty() || text->size() > kMaxChatBytes) {
        engine::log::Warn("devserver game: user {} sent a chat line that is missing or too long; dropped",
                          s.uid);
        return;
    }
    const Params line{{1, s.uid}, {2, NameOf(s.uid)}, {3, *text}};
    const LiveTable* t = FindTable(s.table);
    if (!t) {
        Notify(server_, client, Num(HanhDong::ChatRoom), line);
        return;
    }
    // The sender is at the table too and gets his own line back this way; without a table he is
    // the sole receiver.
    for (const linklib::ClientId c : AtTable(*t)) Notify(server_, c, Num(HanhDong::ChatRoom), line);
}

// Returning true means a rule matched and the request is finished, even if all of its messages are
// still waiting for their time.
bool GameRole::Scripted(linklib::ClientId client, const Session& s, int32_t code, const linklib::Params& p) {
    if (!scenario_) return false;
    const PlayerVars vars{s.uid, NameOf(s.uid), s.table, s.game};
    auto messages = scenario_->Match(code, p, vars);
    if (!messages) return false;
    Schedule(client, std::move(*messages));
    return true;
}

void GameRole::Schedule(linklib::ClientId client, std::vector<ScriptedMessage> messages) {
    double due = time_.NowSeconds();
    for (ScriptedMessage& m : messages) {
        // Each delay counts from the message before it, not from the request: delays of 0, 2 and 3
        // at time 100 come due at 100, 102 and 105.
        due += m.after;
        pending_.push_back(Pending{due, client, std::move(m)});
    }
    SendDue();  // what is due at once goes out in this round
}

// The dealer's view of one table: its players by user id, their accounts' gold, and the link.
class GameRole::DealerHost final : public dealers::TableHost {
  public:
    // Holds the table's id and not a pointer, so each call finds the table as it is now, and a
    // table that is gone gives no players and a stake of 0.
    DealerHost(GameRole& role, int32_t table) : role_(role), table_(table) {}

    std::vector<int32_t> Players() const override {
        std::vector<int32_t> ids;
        const LiveTable* t = role_.FindTable(table_);
        if (!t) return ids;
        // Watchers are included, so what the dealer sends to the table reaches them as well.
        for (const linklib::ClientId c : role_.AtTable(*t)) {
            if (const auto it = role_.sessions_.find(c); it != role_.sessions_.end())
                ids.push_back(it->second.uid);
        }
        return ids;
    }
    int64_t Gold(int32_t uid) const override { return role_.GoldOf(uid); }
    bool AddGold(int32_t uid, int64_t delta) override { return role_.accounts_.AddGold(uid, delta); }
    void ToTable(int32_t code, linklib::Params params) override {
        for (const int32_t uid : Players()) Tell(uid, code, params);
    }
    void Answer(int32_t uid, int32_t code, linklib::Params params, int16_t returnCode) override {
        // A player whose link is gone has client 0 and the message is dropped; the dealer does not
        // have to check who is still connected.
        if (const linklib::ClientId c = role_.ClientOfUser(uid))
            Respond(role_.server_, c, code, returnCode, std::move(params));
    }
    void Tell(int32_t uid, int32_t code, linklib::Params params) override {
        if (const linklib::ClientId c = role_.ClientOfUser(uid))
            Notify(role_.server_, c, code, std::move(params));
    }
    int64_t Stake() const override {
        const LiveTable* t = role_.FindTable(table_);
        return t ? t->def.stake : 0;
    }
    Looks LooksOf(int32_t uid) const override { return {role_.NameOf(uid), role_.AvatarOf(uid)}; }

  private:
    GameRole& role_;
    int32_t table_;
};

// With a fixed seed, round engines and card dealers derive theirs from it and the table id, and
// the panels get it as it is. Without one, seed_ keeps its present value and round engines are
// made without a seed. Dealers that already exist keep the seed they were made with, so this
// belongs before the first Service.
void GameRole::SetDealerSeed(std::optional<uint64_t> seed) {
    dealerSeed_ = seed;
    if (seed) seed_ = *seed;
    panels_->SetSeed(seed_);
}

void GameRole::SetScenario(std::optional<Scenario> scenario) {
    scenario_ = std::move(scenario);
    if (scenario_) {
        // A scenario plays the rounds itself, so the round engines are dropped here, and
        // MakeDealer makes no new ones while it is set. After the scenario is removed, the next
        // RunDealers makes them again.
        for (auto& [id, t] : tables_) t.dealer.reset();
    }
}

// Returns whether the table has a round engine, making it on first use; later calls find it there
// and change nothing. False means a scenario is set or the game has no rules for such an engine.
bool GameRole::MakeDealer(int32_t id, LiveTable& t) {
    if (scenario_) return false;
    if (!t.dealer) {
        auto rules = dealers::RulesFor(t.game);
        if (!rules) return false;
        // The table id is added so that tables with the same fixed seed do not play identical
        // rounds: seed 1000 gives table 7 the seed 1007.
        const auto seed =
            dealerSeed_ ? std::optional<uint64_t>(*dealerSeed_ + static_cast<uint64_t>(id)) : std::nullopt;
        // The engine is handed the host object itself, not a share in it, so the table has to keep
        // the host as long as the engine.
        t.dealerHost = std::make_shared<DealerHost>(*this, id);
        t.dealer = std::make_shared<dealers::RoundEngine>(*t.dealerHost, std::move(rules), seed);
        // The house players take the seats nobody holds, the last first.
        std::vector<int32_t> free;
        // Counts down without the index going below zero. In a table of four with seat 0 taken it
        // offers 3, 2, 1, which leaves the low seats for players the longest.
        for (size_t i = t.seats.size(); i-- > 0;)
            if (t.seats[i] == 0) free.push_back(static_cast<int32_t>(i));
        t.dealer->SeatHousePlayers(free);
    }
    return true;
}

void GameRole::RunDealers() {
    if (scenario_) return;
    const double now = time_.NowSeconds();
    std::vector<std::shared_ptr<dealers::RoundEngine>> running;
    // Makes missing engines as it goes, so a dealt table runs its rounds even before anyone joins.
    // The shared pointers in the list keep each engine alive through its tick.
    for (auto& [id, t] : tables_)
        if (MakeDealer(id, t)) running.push_back(t.dealer);
    // A tick only sends; the list is taken first so that no tick runs over the map it could change.
    for (const auto& engine : running) engine->Tick(now);
}

void GameRole::Bet(linklib::ClientId client, const Session& s, const linklib::Params& p) {
    LiveTable* t = FindTable(s.table);
    // A table without a round engine, such as any table while a scenario is set, cannot take a
    // bet; the request is refused instead of being dropped silently.
    if (!t || !t->dealer) {
        Refuse(client, s, Num(HanhDong::DatCuaXocDia));
        return;
    }
    t->dealer->Bet(s.uid, p);
}

void GameRole::Bank(linklib::ClientId client, const Session& s, int32_t code, const linklib::Params& p) {
    LiveTable* t = FindTable(s.table);
    if (!t || !t->dealer) {
        Refuse(client, s, code);
        return;
    }
    switch (static_cast<HanhDong>(code)) {
        case HanhDong::DangKyLamCai:
            t->dealer->AskToBank(s.uid);
            break;
        case HanhDong::BanCua:
            t->dealer->SellDoor(s.uid, p);
            break;
        // OnRequest passes three codes to Bank, so what is left here is MuaCua.
        default:
            t->dealer->BuyDoor(s.uid);
            break;
    }
}

// House players come from one of two places: the card dealer, if one has been made for this table,
// or else the table's round engine. SeatAt uses the result both to keep their seats from being
// given away and to list them.
std::vector<cards::CardSeat> GameRole::HouseAt(int32_t tableId, const LiveTable& t) {
    if (const cards::CardTable* dealer = DealerOf(tableId)) return dealer->HousePlayers();
    std::vector<cards::CardSeat> out;
    if (t.dealer)
        for (const dealers::HousePlayer& h : t.dealer->HousePlayers())
            out.push_back({h.uid, h.name, h.gold, h.seat, true});
    return out;
}

void GameRole::SitAtDealer(const Session& s) {
    LiveTable* t = FindTable(s.table);
    const auto client = ClientOfUser(s.uid);
    // Watchers are turned away here, since the dealer needs a seat number. The same test covers a
    // player without a table, and a scenario that runs the rounds itself.
    if (scenario_ || !t || std::find(t->seats.begin(), t->seats.end(), client) == t->seats.end()) return;
    auto found = dealers_.find(t->def.id);
    if (found == dealers_.end()) {
        const int32_t tableId = t->def.id;
        cards::TableHost host{
            [this, tableId](cards::TableMessage m) {
                // The callbacks outlive this call, so they hold the table id and look the table up
                // each time; messages for a table that is gone are dropped.
                const LiveTable* at = FindTable(tableId);
                if (!at) return;
                std::vector<linklib::ClientId> to = AtTable(*at);
                // A user id in the message narrows it to that one player; 0 means everyone at the
                // table, watchers included.
                if (m.toUid) to = {ClientOfUser(m.toUid)};
                for (const linklib::ClientId c : to) {
                    if (!c) continue;
                    if (m.event)
                        Notify(server_, c, m.code, m.params);
                    else
                        Respond(server_, c, m.code, m.returnCode, m.params);
                }
            },
            [this, tableId](int32_t uid, int64_t delta) {
                if (!accounts_.AddGold(uid, delta)) {
                    engine::log::Warn("devserver game: the gold of user {} could not change by {}", uid,
                                      delta);
                    return;
                }
                // A stake settled or a pot given back after he left: no round message
                // reaches him any more, so he is told his gold.
                const linklib::ClientId c = ClientOfUser(uid);
                const auto it = sessions_.find(c);
                // A player still at this table learns his gold from the round's messages, so the
                // extra answer goes only to one who is connected but has moved on.
                if (c && it != sessions_.end() && it->second.table != tableId)
                    Respond(server_, c, Num(HanhDong::ThayDoiGold), 0, Params{{1, GoldOf(uid)}});
            }};
        auto dealer =
            cards::MakeDealer(t->game, std::move(host), t->def.stake, static_cast<int32_t>(t->seats.size()),
                              seed_ + static_cast<uint64_t>(t->def.id));
        // The game has no card dealer, and the arrival then has no further effect.
        if (!dealer) return;
        found = dealers_.emplace(t->def.id, std::move(dealer)).first;
    }
    // Cannot miss: the check at the top has already found this client in the seats, and nothing
    // since has changed them.
    const auto seat = std::find(t->seats.begin(), t->seats.end(), client) - t->seats.begin();
    found->second->Sit(
        cards::CardSeat{s.uid, NameOf(s.uid), GoldOf(s.uid), static_cast<int32_t>(seat), false},
        time_.NowSeconds());
}

cards::CardTable* GameRole::DealerOf(int32_t table) {
    const auto it = dealers_.find(table);
    return it == dealers_.end() ? nullptr : it->second.get();
}

// Driven from outside at regular times; nothing here advances on its own between calls. The first
// loop runs over dealers_ directly, so a tick must not add or remove a dealer. The callbacks given
// out in SitAtDealer keep to that: they send messages and change gold.
void GameRole::Service() {
    const double now = time_.NowSeconds();
    for (auto& [id, dealer] : dealers_) dealer->Tick(now);
    RunDealers();
    panels_->Tick();
    SendDue();
}

void GameRole::SendDue() {
    if (pending_.empty()) return;
    const double now = time_.NowSeconds();
    std::vector<Pending> due;
    // Kept in the order they were scheduled; a later message of one rule is never due before an earlier.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const Pending& x) { return x.due <= now; });
    due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(split));
    pending_.erase(pending_.begin(), split);
    for (const Pending& x : due) {
        const auto it = sessions_.find(x.client);
        if (it == sessions_.end()) continue;  // the player left before it was due
        std::vector<linklib::ClientId> to{x.client};
        if (x.message.toTable) {
            // The receivers are worked out at sending time: a message for the table goes to
            // wherever the player is sitting by then, and to him alone if he is at no table.
            if (const LiveTable* t = FindTable(it->second.table)) to = AtTable(*t);
        }
        for (const linklib::ClientId c : to) {
            const bool sent =
                x.message.event
                    ? server_.SendEvent(c, net::kGameOperation, x.message.params, x.message.sealed)
                    : server_.SendResponse(c, net::kGameOperation, x.message.returnCode, x.message.params,
                                           x.message.sealed);
            if (!sent) engine::log::Warn("devserver game: a scripted message to client {} was not sent", c);
        }
    }
}

GameRole::LiveTable* GameRole::FindTable(int32_t id) {
    const auto it = tables_.find(id);
    return it == tables_.end() ? nullptr : &it->second;
}

// Gives the table the next unused id and no password, so Join by stake can also send other players
// to it. The made flag is what lets Leave erase it once the last person has gone.
GameRole::LiveTable& GameRole::MakeTable(uint8_t game, int64_t stake, int32_t seats) {
    LiveTable t;
    t.def = TableDef{nextTableId_++, stake, std::clamp(seats, 1, 9), ""};
    t.game = game;
    t.seats.assign(static_cast<size_t>(t.def.seats), 0);
    t.made = true;
    const int32_t id = t.def.id;
    return tables_[id] = std::move(t);
}

// Seated links come first in seat order, then the watchers. House players have no link and are not
// in the list.
std::vector<linklib::ClientId> GameRole::AtTable(const LiveTable& t) const {
    std::vector<linklib::ClientId> out;
    for (const linklib::ClientId c : t.seats) {
        if (c) out.push_back(c);
    }
    out.insert(out.end(), t.watchers.begin(), t.watchers.end());
    return out;
}

std::string GameRole::AvatarOf(int32_t uid) const {
    return AvatarText(accounts_, uid);
}

// A user without an account is shown by his number, so user 42 becomes Player42.
std::string GameRole::NameOf(int32_t uid) const {
    const Account* a = accounts_.Find(uid);
    return a ? a->displayName : "Player" + std::to_string(uid);
}

int64_t GameRole::GoldOf(int32_t uid) const {
    const Account* a = accounts_.Find(uid);
    return a ? a->gold : 0;
}

// At most one session can match, because Login and Reconnect both ask here before they mark a link
// as logged in. The search goes through all sessions, and the pointer is good only until that
// session is erased.
const GameRole::Session* GameRole::SessionOfUser(int32_t uid) const {
    for (const auto& [id, s] : sessions_) {
        if (s.logged && s.uid == uid) return &s;
    }
    return nullptr;
}

}  // namespace devserver
