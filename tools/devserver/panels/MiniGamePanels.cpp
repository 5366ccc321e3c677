// The mini games over the lobby (Big/Small 25, mini Bau Cua 40, mini poker 18; key 255 names the game):
// opening, a stake, the history and the ranking; and the jackpot winner lists. A round is the sample's:
// a stake is taken (and its gold with it), then the sample's dice and result follow after their delays.
#include "core/setup/EnumGameId.h"
#include "devserver/Accounts.h"
#include "devserver/panels/PanelFamilies.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using H = net::HanhDong;
using core::EnumGameId;

constexpr std::string_view kSample = R"json({"rules": [
  {"comment": "Big/Small opens in the betting phase of round 702, 20 s on the clock, a smallest stake of 1,000.",
   "when": {"code": 143, "keys": {"255": {"u8": 25}}},
   "send": [{"response": 143, "keys": {
     "1": {"i64": 702}, "2": {"i64": 40000}, "3": {"i64": 25000}, "4": {"i64": 0}, "5": {"i64": 0},
     "6": {"i32": 20}, "7": {"i32[]": []}, "8": {"i32": 0}, "9": {"i32": 4}, "10": {"i32": 3},
     "11": {"i32[]": [1, 2, 2, 1, 1]}, "12": {"i64": 1000}, "13": {"bool": false}, "14": {"i32": 2},
     "15": {"i32": 0}, "255": {"u8": 25}}}]},
  {"comment": "A Big/Small stake is taken (its side and amount are the request's); the dice 6 5 4 make Tai and Tai wins 5,000.",
   "when": {"code": 144, "keys": {"255": {"u8": 25}}},
   "send": [
     {"response": 144, "keys": {"1": {"u8": 0}, "2": {"i32": 1}, "3": {"i64": 1000}, "255": {"u8": 25}}},
     {"after": 3.0, "event": 149, "keys": {"1": {"i32[]": [6, 5, 4]}, "2": {"i32": 1}, "3": {"i32": 20},
                                           "255": {"u8": 25}}},
     {"after": 0.5, "response": 161, "keys": {"1": {"i32": 2}, "2": {"i64": 5000}, "255": {"u8": 25}}}]},
  {"when": {"code": 146, "keys": {"255": {"u8": 25}}}, "send": [{"response": 146, "keys": {
    "1": {"i64[]": [701, 700]}, "2": {"i32[]": [1, 2]}, "3": {"i64[]": [5000, 2000]}, "4": {"i32[]": [1, 1]},
    "5": {"i64[]": [4900, -2000]}, "6": {"i64[]": [0, 0]}, "7": {"str[]": ["31/12 09:58", "31/12 09:57"]},
    "255": {"u8": 25}}}]},
  {"when": {"code": 147, "keys": {"255": {"u8": 25}}}, "send": [{"response": 147, "keys": {
    "1": {"str[]": ["2", "3", "4"]}, "2": {"str[]": ["Aung", "Thida", "Kyaw"]},
    "3": {"i64[]": [12500000, 8000000, 990000]}, "255": {"u8": 25}}}]},

  {"comment": "The mini Bau Cua opens in the betting phase of round 501, 20 s on the clock.",
   "when": {"code": 143, "keys": {"255": {"u8": 40}}},
   "send": [{"response": 143, "keys": {
     "1": {"i64": 501}, "2": {"bin": "AAECAwQF"}, "3": {"i32[]": [4, 2, 3, 5, 1, 3]},
     "4": {"i64[]": [12000, 0, 3000, 0, 500, 0]}, "5": {"i64[]": [0, 0, 0, 0, 0, 0]}, "6": {"i32": 20},
     "7": {"u8": 0}, "9": {"bin": ""}, "255": {"u8": 40}}}]},
  {"comment": "A mini Bau Cua stake is taken (door and amount the request's); two Tom dice and a win of 6,000.",
   "when": {"code": 144, "keys": {"255": {"u8": 40}}},
   "send": [
     {"response": 144, "keys": {"1": {"u8": 0}, "2": {"i64": 1000}, "255": {"u8": 40}}},
     {"after": 1.5, "event": 149, "keys": {"1": {"bin": "AAAD"}, "2": {"i32": 15}, "3": {"i32[]": [6, 6, 6]},
                                           "255": {"u8": 40}}},
     {"after": 6.0, "response": 161, "keys": {"1": {"i32": 2}, "2": {"i64": 6000}, "255": {"u8": 40}}}]},
  {"when": {"code": 146, "keys": {"255": {"u8": 40}}}, "send": [{"response": 146, "keys": {
    "1": {"i64[]": [500]}, "2": {"str[]": ["31/12 09:55"]}, "3": {"array": [{"bin": "AAM="}]},
    "4": {"array": [{"i64[]": [2000, 1000]}]}, "5": {"array": [{"i64[]": [4000, -1000]}]},
    "6": {"array": [{"bin": "AAAF"}]}, "255": {"u8": 40}}}]},
  {"when": {"code": 147, "keys": {"255": {"u8": 40}}}, "send": [{"response": 147, "keys": {
    "1": {"str[]": ["3", "2"]}, "2": {"str[]": ["Thida", "Aung"]}, "3": {"i64[]": [3200000, 1500000]},
    "255": {"u8": 40}}}]},
  {"when": {"code": 216}, "send": [{"response": 216, "keys": {
    "3": {"str": "[{\"Listketqua\":[0,0,3]},{\"Listketqua\":[1,2,5]},{\"Listketqua\":[4,4,2]}]"}}}]},

  {"comment": "Mini poker: three stakes and the pay table's multipliers (row k reads multiplier k + 1).",
   "when": {"code": 143, "keys": {"255": {"u8": 18}}},
   "send": [{"response": 143, "keys": {
     "2": {"i64[]": [100, 1000, 10000]},
     "3": {"f32[]": [0, 1000, 100, 50, 20, 10, 5, 3, 2, 1.5, 1, 0.5]}, "255": {"u8": 18}}}]},
  {"comment": "A mini poker spin: a pair of kings pays 2,000 (key 4), hand kind 8 (key 5), spin id key 6.",
   "when": {"code": 144, "keys": {"255": {"u8": 18}}},
   "send": [{"response": 144, "keys": {
     "3": {"i32[]": [11, 24, 2, 31, 45]}, "4": {"i64": 2000}, "5": {"i32": 8}, "6": {"i64": 88001},
     "255": {"u8": 18}}}]},
  {"when": {"code": 146, "keys": {"255": {"u8": 18}}}, "send": [{"response": 146, "keys": {
    "1": {"i64[]": [88000]}, "2": {"str[]": ["31/12 09:50"]}, "3": {"i64[]": [1000]}, "4": {"i64[]": [0]},
    "5": {"str": "{\"Mang\":[[3,17,30,40,51]]}"}, "255": {"u8": 18}}}]},
  {"when": {"code": 147, "keys": {"255": {"u8": 18}}}, "send": [{"response": 147, "keys": {
    "1": {"str[]": ["4"]}, "2": {"str[]": ["Kyaw"]}, "3": {"i64[]": [25000000]}, "255": {"u8": 18}}}]},

  {"comment": "The jackpot winners of a game (key 1 the game, 2 times, 3 names, 4 kinds, 5 amounts).",
   "when": {"code": 104}, "send": [{"response": 104, "keys": {
     "1": {"u8": "$game"}, "2": {"str[]": ["30/12 20:11", "29/12 13:02"]}, "3": {"str[]": ["Aung", "Kyaw"]},
     "4": {"str[]": ["Jackpot", "Jackpot"]}, "5": {"i64[]": [15000000, 8200000]}}}]},
  {"when": {"code": 156}, "send": [{"response": 156, "keys": {
    "2": {"str[]": ["30/12 20:11"]}, "3": {"str[]": ["Aung"]}, "5": {"i64[]": [15000000]}}}]}
]}
)json";

constexpr uint8_t kMiniKey = 255;
constexpr uint8_t kBigSmall = static_cast<uint8_t>(EnumGameId::GTaiXiuMoi);
constexpr uint8_t kMiniBauCua = static_cast<uint8_t>(EnumGameId::GBauCuaMini);
constexpr uint8_t kMiniPoker = static_cast<uint8_t>(EnumGameId::GMiniPoker);
// Refusals of a stake: the gold does not cover it.
constexpr uint8_t kStakeRefused = 1;

class MiniGamePanels final : public SampledFamily {
  public:
    explicit MiniGamePanels(Panels& panels) : SampledFamily(panels, "minigames", kSample) {}

    void Register(Panels& panels) override {
        AddFromSample(panels, {H::MoPanelMiniGame, H::XemLichSuTaiXiu, H::XemXepHangTaiXiu,
                               H::XemLichSuBauCuaMini, H::XemDSTopTrungThuongJackpot});
        panels.Add(static_cast<int32_t>(H::XemDSTrungGiaiJackPot), [this](const PanelRequest& r) {
            PanelRequest asked = r;
            asked.player.game = r.p().GetByte(1);  // the list is of the game asked for
            return panels_.AnswerFromSample(*this, asked);
        });
        panels.Add(static_cast<int32_t>(H::DatCuocMiniGame), [this](const PanelRequest& r) {
            Stake(r);
            return true;
        });
        // Closing a mini game's panel has no answer.
        panels.Add(static_cast<int32_t>(H::DongPanelMiniGame), [](const PanelRequest&) { return true; });
    }

  private:
    void Stake(const PanelRequest& r) {
        const uint8_t game = r.p().GetByte(kMiniKey);
        const int64_t stake = r.p().GetLong(game == kMiniPoker ? 1 : 2);
        auto messages = panels_.SampleMessages(*this, r);
        ScriptedMessage* answer = messages ? AnswerIn(*messages, r.code) : nullptr;
        if (!answer) {
            engine::log::Warn("devserver panels: no stake answer for mini game {}; refused", game);
            panels_.Answer(r, kStakeRefused, Params{{1, kStakeRefused}, {kMiniKey, game}});
            return;
        }
        if (stake <= 0 || !panels_.accounts().AddGold(r.player.uid, -stake)) {
            Params refusal{{kMiniKey, game}};
            if (game == kBigSmall) refusal.Set(1, kStakeRefused);
            panels_.Answer(r, game == kBigSmall ? 0 : kStakeRefused, refusal);
            return;
        }
        Params& p = answer->params;
        if (game == kBigSmall) {
            p.Set(2, r.p().GetInt(1));
            p.Set(3, stake);
        } else if (game == kMiniBauCua) {
            p.Set(1, r.p().GetByte(1));
            p.Set(2, stake);
        } else if (game == kMiniPoker) {
            panels_.accounts().AddGold(r.player.uid, std::max<int64_t>(p.GetLong(4), 0));
        }
        // What the round pays later (answer 161, state 2) is the player's when it is sent.
        for (const ScriptedMessage& m : *messages) {
            if (!m.event && m.code == static_cast<int32_t>(H::ThayDoiTienTaiXiu) && m.params.GetInt(1) == 2)
                panels_.accounts().AddGold(r.player.uid, std::max<int64_t>(m.params.GetLong(2), 0));
        }
        panels_.Send(r, std::move(*messages));
    }
};

}  // namespace

std::unique_ptr<PanelFamily> MakeMiniGamePanels(Panels& panels) {
    return std::make_unique<MiniGamePanels>(panels);
}

}  // namespace devserver
