// The mini games over the lobby (Big/Small 25, mini Bau Cua 40, mini poker 18; key 255 names the game):
// opening, a stake, the history and the ranking, played by the rounds of tools/devserver/minigames on the
// server's clock; and the jackpot winner lists, which are the sample's.
#include <map>
#include <memory>

#include "core/setup/EnumGameId.h"
#include "devserver/Accounts.h"
#include "devserver/minigames/BigSmallRounds.h"
#include "devserver/minigames/MiniBauCuaRounds.h"
#include "devserver/minigames/MiniPokerSpins.h"
#include "devserver/panels/PanelFamilies.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using H = net::HanhDong;
using core::EnumGameId;

constexpr std::string_view kSample = R"json({"rules": [
  {"comment": "The jackpot winners of a game (key 1 the game, 2 times, 3 names, 4 kinds, 5 amounts).",
   "when": {"code": 104}, "send": [{"response": 104, "keys": {
     "1": {"u8": "$game"}, "2": {"str[]": ["30/12 20:11", "29/12 13:02"]}, "3": {"str[]": ["Aung", "Kyaw"]},
     "4": {"str[]": ["Jackpot", "Jackpot"]}, "5": {"i64[]": [15000000, 8200000]}}}]},
  {"when": {"code": 156}, "send": [{"response": 156, "keys": {
    "2": {"str[]": ["30/12 20:11"]}, "3": {"str[]": ["Aung"]}, "5": {"i64[]": [15000000]}}}]}
]}
)json";

constexpr uint8_t kMiniKey = 255;
// The honour of a level reached (key 1 of 205): 0 and 1 are titles the local server never gives.
constexpr uint8_t kHonourOfLevel = 2;
constexpr uint8_t kBigSmall = static_cast<uint8_t>(EnumGameId::GTaiXiuMoi);
constexpr uint8_t kMiniBauCua = static_cast<uint8_t>(EnumGameId::GBauCuaMini);
constexpr uint8_t kMiniPoker = static_cast<uint8_t>(EnumGameId::GMiniPoker);

// The mini games' view of the server: the accounts, and each player's link as his last request came on.
class PanelsHost final : public minigames::MiniGameHost {
  public:
    explicit PanelsHost(Panels& panels) : panels_(panels) {}

    void Seen(const PanelRequest& r) { clients_[r.player.uid] = r.client; }
    // A link that closed hears nothing more. True when it was the player's link to the mini games; a
    // newer link of his that asked already keeps them.
    bool Gone(int32_t uid, linklib::ClientId client) {
        const auto it = clients_.find(uid);
        if (it == clients_.end() || it->second != client) return false;
        clients_.erase(it);
        return true;
    }

    int64_t Gold(int32_t uid) const override { return panels_.GoldOf(uid); }
    bool AddGold(int32_t uid, int64_t delta) override { return panels_.accounts().AddGold(uid, delta); }
    void Played(int32_t uid, int64_t staked) override {
        const auto up = panels_.accounts().AddPlayed(uid, staked, panels_.levels());
        if (!up) return;
        engine::log::Info("devserver minigames: player {} reached level {} ({} gold)", uid, up->level,
                          up->gold);
        Answer(uid, static_cast<int32_t>(H::CapNhatLevelVinhDanh), 0,
               Params{{1, kHonourOfLevel}, {2, up->level}, {3, up->gold}, {4, up->name}});
        // The reward is in the account already: the lobby's gold label hears it with the popup.
        Answer(uid, static_cast<int32_t>(H::ThayDoiGold), 0, Params{{1, Gold(uid)}});
    }
    std::string Name(int32_t uid) const override { return panels_.NameOf(uid); }
    std::string Avatar(int32_t uid) const override { return panels_.AvatarOf(uid); }
    void Answer(int32_t uid, int32_t code, int16_t returnCode, Params params) override {
        if (const auto it = clients_.find(uid); it != clients_.end())
            panels_.Answer(it->second, code, returnCode, std::move(params));
    }
    void Tell(int32_t uid, int32_t code, Params params) override {
        if (const auto it = clients_.find(uid); it != clients_.end())
            panels_.Push(it->second, code, std::move(params));
    }
    double Now() const override { return panels_.Now(); }
    std::string ClockText() const override { return panels_.ClockText(); }

  private:
    Panels& panels_;
    std::map<int32_t, linklib::ClientId> clients_;
};

class MiniGamePanels final : public SampledFamily {
  public:
    explicit MiniGamePanels(Panels& panels) : SampledFamily(panels, "minigames", kSample), host_(panels) {}

    void Register(Panels& panels) override {
        AddFromSample(panels, {H::XemDSTopTrungThuongJackpot});
        panels.Add(static_cast<int32_t>(H::XemDSTrungGiaiJackPot), [this](const PanelRequest& r) {
            PanelRequest asked = r;
            asked.player.game = r.p().GetByte(1);  // the list is of the game asked for
            return panels_.AnswerFromSample(*this, asked);
        });
        On(
            panels, H::MoPanelMiniGame, [](auto& g, int32_t uid, const Params&) { g.Open(uid); },
            [](auto& poker, int32_t uid, const Params&) { poker.Open(uid); });
        On(
            panels, H::DatCuocMiniGame, [](auto& g, int32_t uid, const Params& p) { g.Stake(uid, p); },
            [](auto& poker, int32_t uid, const Params& p) { poker.Spin(uid, p); });
        On(
            panels, H::XemLichSuTaiXiu, [](auto& g, int32_t uid, const Params&) { g.History(uid); },
            [](auto& poker, int32_t uid, const Params&) { poker.History(uid); });
        On(
            panels, H::XemXepHangTaiXiu, [](auto& g, int32_t uid, const Params&) { g.Ranking(uid); },
            [](auto& poker, int32_t uid, const Params&) { poker.Ranking(uid); });
        // Closing a mini game's panel has no answer.
        On(
            panels, H::DongPanelMiniGame, [](auto& g, int32_t uid, const Params&) { g.Close(uid); },
            [](auto&, int32_t, const Params&) {});
        panels.Add(static_cast<int32_t>(H::XemLichSuBauCuaMini), [this](const PanelRequest& r) {
            host_.Seen(r);
            Games().miniBauCua.LastRounds(r.player.uid);
            return true;
        });
        // A dropped link leaves the rounds' watchers at once: a cycle nobody watches rests.
        panels.AddLinkClosed([this](int32_t uid, linklib::ClientId client) {
            if (!host_.Gone(uid, client) || !games_) return;
            games_->bigSmall.Close(uid);
            games_->miniBauCua.Close(uid);
        });
        panels.AddTicker([this] {
            if (!games_) return;  // no round runs before anybody opens a mini game
            games_->bigSmall.Tick();
            games_->miniBauCua.Tick();
        });
    }

  private:
    struct GameSet {
        GameSet(minigames::MiniGameHost& host, uint64_t seed)
            : bigSmall(host, seed + kBigSmall),
              miniBauCua(host, seed + kMiniBauCua),
              miniPoker(host, seed + kMiniPoker) {}
        minigames::BigSmallRounds bigSmall;
        minigames::MiniBauCuaRounds miniBauCua;
        minigames::MiniPokerSpins miniPoker;
    };

    // Made at the first request, once the server's seed is known.
    GameSet& Games() {
        if (!games_) games_ = std::make_unique<GameSet>(host_, panels_.Seed());
        return *games_;
    }

    // A request of the three games, by key 255: `rounds` for the two round games, `poker` for mini poker;
    // any other game is left to the refusal.
    template <class Rounds, class Poker>
    void On(Panels& panels, H code, Rounds rounds, Poker poker) {
        panels.Add(static_cast<int32_t>(code), [this, rounds, poker](const PanelRequest& r) {
            const uint8_t game = r.p().GetByte(kMiniKey);
            host_.Seen(r);
            GameSet& g = Games();
            if (game == kBigSmall)
                rounds(g.bigSmall, r.player.uid, r.p());
            else if (game == kMiniBauCua)
                rounds(g.miniBauCua, r.player.uid, r.p());
            else if (game == kMiniPoker)
                poker(g.miniPoker, r.player.uid, r.p());
            else
                return false;
            return true;
        });
    }

    PanelsHost host_;
    std::unique_ptr<GameSet> games_;
};

}  // namespace

std::unique_ptr<PanelFamily> MakeMiniGamePanels(Panels& panels) {
    return std::make_unique<MiniGamePanels>(panels);
}

}  // namespace devserver
