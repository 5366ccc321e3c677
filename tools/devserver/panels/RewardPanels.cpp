// Gift codes, the events and notices, VIP and rebates, and the reward boxes.
#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "devserver/Accounts.h"

#include "devserver/panels/PanelFamilies.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using H = net::HanhDong;

// A gift code is a rule on its text (82, key 1); the last rule refuses any other. A code's prize kinds
// (key 1): 1 gold, 2 wheel turns. A reward box's (197, key 3): 0 gold, 1 wheel turns, 2 free slot spins,
// 3 lottery tickets. The events' answer (10): key 1 one byte per event,
// key 5 the notices as JSON, key 6 the tab, key 7 the gifts, key 8 the personal notices.
constexpr std::string_view kSample = R"json({"rules": [
  {"comment": "What the lobby hears each time the player arrives in it (14 with game 0): the gift-code badge (the mail badge is the mailbox's own count). A login reward (7, key 1 the gold) or a level-up (205: 1 kind, 2 level, 3 gold, 4 name) may go here too.",
   "when": {"code": 14, "keys": {"1": {"u8": 0}}},
   "send": [{"response": 113, "keys": {"1": {"i32": 1}}}]},
  {"when": {"code": 83}, "send": [{"response": 83, "keys": {
    "1": {"str[]": ["50,000 gold for new players", "3 lucky wheel turns"]},
    "2": {"str[]": ["WELCOME", "LUCKY3"]},
    "3": {"str[]": ["31/01/2027", "15/01/2027"]}}}]},
  {"when": {"code": 82, "keys": {"1": {"str": "WELCOME"}}}, "send": [{"response": 82, "keys": {
    "1": {"i32[]": [1]}, "2": {"i64[]": [50000]}}}]},
  {"when": {"code": 82, "keys": {"1": {"str": "LUCKY3"}}}, "send": [{"response": 82, "keys": {
    "1": {"i32[]": [2]}, "2": {"i64[]": [3]}}}]},
  {"when": {"code": 82}, "send": [{"response": 82, "returnCode": 1, "keys": {}}]},
  {"comment": "The events' gifts tab (key 2 = 2): each gift's button uses it, a gift code (kind 7, its code in Data) or the wheel (kind 6).",
   "when": {"code": 10, "keys": {"2": {"u8": 2}}}, "send": [{"response": 10, "keys": {
    "1": {"bin": "BwY="},
    "5": {"str": "[{\"LoaiThongBao\":7,\"TieuDe\":\"Welcome gift\",\"NoiDung\":\"50,000 gold for new players.\",\"LinkTai\":\"\",\"Data\":\"WELCOME\"},{\"LoaiThongBao\":6,\"TieuDe\":\"Lucky wheel\",\"NoiDung\":\"Your free turns are waiting.\",\"LinkTai\":\"\",\"Data\":\"\"}]"},
    "6": {"u8": 2}, "7": {"i32": 0}, "8": {"i32": 0}}}]},
  {"when": {"code": 10, "keys": {"2": {"u8": 1}}}, "send": [{"response": 10, "keys": {
    "1": {"bin": "AQ=="},
    "5": {"str": "[{\"LoaiThongBao\":1,\"TieuDe\":\"Your first week\",\"NoiDung\":\"Log in seven days in a row for a bigger login reward.\",\"LinkTai\":\"\",\"Data\":\"\"}]"},
    "6": {"u8": 1}, "7": {"i32": 0}, "8": {"i32": 0}}}]},
  {"when": {"code": 10}, "send": [{"response": 10, "keys": {
    "1": {"bin": "AAEC"},
    "5": {"str": "[{\"LoaiThongBao\":0,\"TieuDe\":\"New year tournament\",\"NoiDung\":\"Win 10 tables before 5 January and share a 50,000,000 gold prize.\",\"LinkTai\":\"\",\"Data\":\"\"},{\"LoaiThongBao\":0,\"TieuDe\":\"Maintenance\",\"NoiDung\":\"The hall closes for one hour on 3 January at 02:00.\",\"LinkTai\":\"\",\"Data\":\"\"},{\"LoaiThongBao\":0,\"TieuDe\":\"Gift code\",\"NoiDung\":\"Type WELCOME in the gift code panel.\",\"LinkTai\":\"\",\"Data\":\"WELCOME\"}]"},
    "6": {"u8": 0}, "7": {"i32": 0}, "8": {"i32": 0}}}]},
  {"when": {"code": 109}, "send": [{"response": 109, "keys": {
    "1": {"str": "Silver"}, "2": {"i32": 1}, "3": {"i64": 0}, "4": {"i64": 200000}, "5": {"i64": 0},
    "6": {"i32": 5}, "7": {"str": "0.5"}}}]},
  {"when": {"code": 175}, "send": [{"response": 175, "keys": {
    "1": {"str[]": ["Poker", "Shan Koe Mee", "Baccarat"]},
    "2": {"i64[]": [1200, 450, 0]}}}]},
  {"comment": "Box 0, the daily reward's nine cards: the picked card's prize (3, 4) and the other eight's (5, 6).",
   "when": {"code": 197, "keys": {"1": {"i32": 0}}}, "send": [{"response": 197, "keys": {
    "1": {"i32": 0}, "2": {"bool": true}, "3": {"bin": "AA=="}, "4": {"i64[]": [20000]},
    "5": {"bin": "AQACAAMAAQA="}, "6": {"i64[]": [2, 5000, 3, 10000, 1, 50000, 5, 2000]}}}]},
  {"comment": "Any other box, the chest: three prizes.",
   "when": {"code": 197}, "send": [{"response": 197, "keys": {
    "1": {"i32": 2}, "2": {"bool": true}, "3": {"bin": "AAEA"}, "4": {"i64[]": [30000, 2, 5000]}}}]},
  {"when": {"code": 182}, "send": [{"response": 182, "keys": {}}]},
  {"comment": "The login reward, pushed at the first login of each day (UTC) and paid then: key 1 the gold.",
   "when": {"code": 7}, "send": [{"response": 7, "keys": {"1": {"i64": 10000}}}]}
]}
)json";

constexpr int16_t kCodeRefused = 1;
// The gold among the prize kinds: the gift codes and the reward boxes number them apart.
constexpr int32_t kCodeGold = 1;
constexpr int32_t kCodeWheelTurns = 2;
constexpr int32_t kBoxGold = 0;
constexpr int32_t kBoxWheelTurns = 1;

class RewardPanels final : public SampledFamily {
  public:
    explicit RewardPanels(Panels& panels) : SampledFamily(panels, "rewards", kSample) {}

    void Register(Panels& panels) override {
        AddFromSample(
            panels, {H::XemGiftCode, H::SuKienGame, H::XemThongTinVIP, H::XemHoanPhe, H::XemMaThuongTheCao});
        panels.Add(static_cast<int32_t>(H::NhapGiftCode), [this](const PanelRequest& r) {
            Redeem(r);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::MoHomQua), [this](const PanelRequest& r) {
            OpenBox(r);
            return true;
        });
        // The arrival in the lobby brings the sample's notices; the entry itself stays the lobby's.
        panels.Add(static_cast<int32_t>(H::VaoGame), [this](const PanelRequest& r) {
            if (r.p().GetByte(1, 0xff) != 0) return false;
            if (auto messages = panels_.SampleMessages(*this, r)) panels_.Send(r, std::move(*messages));
            return false;
        });
        panels.AddLoginPush([this](const PanelRequest& login) {
            LoginReward(login);
            return true;
        });
        // Switching the event notices off or on has no answer.
        panels.Add(static_cast<int32_t>(H::TatBatThongBao), [](const PanelRequest&) { return true; });
    }

  private:
    // A code pays its gold once per player; the same code again is refused.
    void Redeem(const PanelRequest& r) {
        const std::string code = r.p().GetString(1);
        auto messages = panels_.SampleMessages(*this, r);
        ScriptedMessage* answer = messages ? AnswerIn(*messages, r.code) : nullptr;
        auto& used = redeemed_[r.player.uid];
        if (!answer || answer->returnCode != 0 || used.count(code)) {
            panels_.Answer(r, kCodeRefused, {});
            return;
        }
        used.insert(code);
        Credit(r.player.uid, answer->params.GetArray<int32_t>(1), answer->params.GetArray<int64_t>(2),
               kCodeGold, kCodeWheelTurns);
        engine::log::Info("devserver panels: user {} redeemed the gift code {}", r.player.uid, code);
        panels_.Send(r, std::move(*messages));
        // The prize panel only shows the gold: the lobby's label hears it from here.
        panels_.TellGold(r);
    }

    void OpenBox(const PanelRequest& r) {
        auto messages = panels_.SampleMessages(*this, r);
        if (!messages) {
            panels_.Answer(r, 0, Params{{1, r.p().GetInt(1)}, {2, false}});
            return;
        }
        if (ScriptedMessage* answer = AnswerIn(*messages, r.code); answer && answer->params.GetBool(2)) {
            const linklib::Bytes kinds = answer->params.GetBytes(3);
            Credit(r.player.uid, std::vector<int32_t>(kinds.begin(), kinds.end()),
                   answer->params.GetArray<int64_t>(4), kBoxGold, kBoxWheelTurns);
        }
        panels_.Send(r, std::move(*messages));
    }

    // The reward is paid as it is pushed: the client adds the same gold to what the login told it when the
    // player takes it from the popup.
    void LoginReward(const PanelRequest& login) {
        PanelRequest asked = login;
        asked.code = static_cast<int32_t>(H::ThuongDangNhap);
        const linklib::Params none;
        asked.params = &none;
        auto messages = panels_.SampleMessages(*this, asked);
        const ScriptedMessage* reward = messages ? AnswerIn(*messages, asked.code) : nullptr;
        const int64_t gold = reward ? reward->params.GetLong(1) : 0;
        if (!panels_.options().loginReward || gold <= 0 ||
            !panels_.accounts().TakeLoginReward(login.player.uid, Today()))
            return;
        panels_.accounts().AddGold(login.player.uid, gold);
        engine::log::Info("devserver panels: user {} gets the login reward of {} gold", login.player.uid,
                          gold);
        panels_.Send(asked, std::move(*messages));
    }

    static std::string Today() {
        const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        const std::chrono::year_month_day date{days};
        return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                           static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    }

    // The prizes the server keeps: the gold on the account, the wheel turns for the wheel.
    void Credit(int32_t uid, const std::vector<int32_t>& kinds, const std::vector<int64_t>& amounts,
                int32_t gold, int32_t wheelTurns) {
        for (size_t i = 0; i < kinds.size() && i < amounts.size(); ++i) {
            if (amounts[i] <= 0) continue;
            if (kinds[i] == gold) panels_.accounts().AddGold(uid, amounts[i]);
            if (kinds[i] == wheelTurns)
                panels_.GiveWheelTurns(uid, static_cast<int32_t>(std::min<int64_t>(amounts[i], 1000)));
        }
    }

    std::map<int32_t, std::set<std::string>> redeemed_;
};

}  // namespace

std::unique_ptr<PanelFamily> MakeRewardPanels(Panels& panels) {
    return std::make_unique<RewardPanels>(panels);
}

}  // namespace devserver
