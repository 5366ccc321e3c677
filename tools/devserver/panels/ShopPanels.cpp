// The shop and the prize exchange: the top-up methods, a card top-up, the store purchase, the exchange's
// lists, an exchange (its price taken from the gold), the history and a transaction's detail.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/panels/PanelFamilies.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using H = net::HanhDong;

// 220: 1 denomination ids, 2 their names, 3 their prices in gold, 4-7 the channels (ids, names, icons,
// whether a phone number is asked). 219 kind 0: key 2 the top-up catalogue (parallel arrays, JSON).
constexpr std::string_view kSample = R"json({"rules": [
  {"when": {"code": 220}, "send": [{"response": 220, "keys": {
    "1": {"str[]": ["the50", "the100", "the500"]},
    "2": {"str[]": ["Card 50K", "Card 100K", "Card 500K"]},
    "3": {"i64[]": [60000, 120000, 600000]},
    "4": {"str[]": ["VCB", "MOMO"]},
    "5": {"str[]": ["Bank V", "Wallet M"]},
    "6": {"str[]": ["", ""]},
    "7": {"bool[]": [true, false]}}}]},
  {"when": {"code": 221}, "send": [{"response": 221, "keys": {
    "1": {"u8": 1}, "2": {"str": "It is paid once approved."}}}]},
  {"when": {"code": 209}, "send": [{"response": 209, "keys": {
    "4": {"str": "[{\"Magiaodich\":9001,\"Tenvatpham\":\"Card 50K\",\"Thoigiandoi\":\"30/12 09:00\",\"Thoigiannhan\":\"30/12 09:05\",\"Giadoithuong\":60000,\"Trangthai\":0},{\"Magiaodich\":9002,\"Tenvatpham\":\"Card 100K\",\"Thoigiandoi\":\"30/12 10:00\",\"Thoigiannhan\":\"\",\"Giadoithuong\":120000,\"Trangthai\":2}]"},
    "6": {"i32": 1}, "7": {"i32": 0}}}]},
  {"when": {"code": 210}, "send": [{"response": 210, "keys": {"1": {"i64": 9001}}}]},
  {"when": {"code": 208}, "send": [{"response": 208, "keys": {}}]},
  {"when": {"code": 207}, "send": [{"response": 207, "keys": {}}]},
  {"when": {"code": 219, "keys": {"1": {"u8": 1}}}, "send": [{"response": 219, "keys": {
    "1": {"u8": 1}, "3": {"str": "https://hall.example/top-up"}}}]},
  {"when": {"code": 219}, "send": [{"response": 219, "keys": {
    "1": {"u8": 0},
    "2": {"str": "{\"Id\":[\"card\",\"bank\"],\"Title\":[\"Phone card\",\"Bank transfer\"],\"Icon\":[\"\",\"\"],\"TenMenhGia\":[[\"10K\",\"50K\",\"100K\"],[\"100K\",\"500K\"]],\"MenhGiaNap\":[[10000,50000,100000],[100000,500000]],\"SoXuNhanThuc\":[[10000,50000,100000],[110000,560000]],\"SoXuNhanFake\":[[0,0,0],[0,0]],\"KieuMenhGia\":[[0,0,0],[0,0]],\"IsLucky\":[[false,false,false],[false,true]],\"PhanTramBonus\":[[0,0,0],[10,12]]}"}}}]},
  {"when": {"code": 203}, "send": [{"response": 203, "keys": {
    "5": {"i32": 1}, "6": {"i64": 0}, "7": {"i32": 0}, "8": {"i32": 0}, "9": {"bool": true}}}]},
  {"when": {"code": 92}, "send": [{"response": 92, "keys": {}}]},
  {"comment": "The store's products (5, key 2) and the gold each buys, under key 1 of the answer (the client reads none of its keys): the client configuration's ListNapIapConfigs in the stand-in store's order.",
   "when": {"code": 5, "keys": {"2": {"str": "local.Consumable1"}}}, "send": [{"response": 5, "keys": {"1": {"i64": 10000}}}]},
  {"when": {"code": 5, "keys": {"2": {"str": "local.Consumable2"}}}, "send": [{"response": 5, "keys": {"1": {"i64": 20000}}}]},
  {"when": {"code": 5, "keys": {"2": {"str": "local.Consumable5"}}}, "send": [{"response": 5, "keys": {"1": {"i64": 50000}}}]},
  {"when": {"code": 5, "keys": {"2": {"str": "local.Consumable10"}}}, "send": [{"response": 5, "keys": {"1": {"i64": 100000}}}]},
  {"when": {"code": 5, "keys": {"2": {"str": "local.Consumable20"}}}, "send": [{"response": 5, "keys": {"1": {"i64": 200000}}}]},
  {"when": {"code": 5, "keys": {"2": {"str": "local.Consumable50"}}}, "send": [{"response": 5, "keys": {"1": {"i64": 500000}}}]},
  {"when": {"code": 5, "keys": {"2": {"str": "local.Consumable100"}}}, "send": [{"response": 5, "keys": {"1": {"i64": 1000000}}}]},
  {"when": {"code": 96}, "send": [{"response": 96, "keys": {}}]}
]}
)json";

// The exchange's refusals: the gold does not cover the price; no such denomination.
constexpr uint8_t kNotEnoughGold = 2;
constexpr uint8_t kNoSuchPrize = 3;
// The exchange names its denomination under key 5 (1 to 4: two free texts, the phone, the account; 6 the
// channel).
constexpr uint8_t kPrizeKey = 5;
// An exchange's state in the history: paid once approved.
constexpr int32_t kWaitingForApproval = 2;

}  // namespace

// Not in the anonymous namespace: the mapping defines both directions, the file uses one, and Clang
// warns of a file-local function left unused.
// A line of the exchange history (209, key 4), as the client's history reads it.
struct ExchangeRecord {
    int64_t Magiaodich = 0;
    std::string Tenvatpham, Thoigiandoi, Thoigiannhan;
    int64_t Giadoithuong = 0;
    int32_t Trangthai = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ExchangeRecord, Magiaodich, Tenvatpham, Thoigiandoi, Thoigiannhan,
                                   Giadoithuong, Trangthai)

namespace {

class ShopPanels final : public SampledFamily {
  public:
    explicit ShopPanels(Panels& panels) : SampledFamily(panels, "shop", kSample) {}

    void Register(Panels& panels) override {
        AddFromSample(
            panels, {H::LayPhuongThucDoiTien, H::XemChiTietLichSu, H::XemDanhSachDoiThuong, H::LayDsDoiTheCao,
                     H::LayPhuongThucNap, H::NapThe, H::XemKhuyenMai, H::XemTBBaoTriThe});
        panels.Add(static_cast<int32_t>(H::XemLichSuDoiThuong), [this](const PanelRequest& r) {
            History(r);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::DoiTien), [this](const PanelRequest& r) {
            Exchange(r);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::ThanhToanIAP), [this](const PanelRequest& r) {
            Purchase(r);
            return true;
        });
    }

  private:
    // A store purchase is credited with the gold the sample gives its product, once per receipt: the client
    // sends a confirmation again at each connection until it is answered, and a receipt sent twice is
    // answered without a second credit. The stand-in store's receipts are taken as they come; a product the
    // sample does not price is answered and credits nothing.
    void Purchase(const PanelRequest& r) {
        const std::string product = r.p().GetString(2);
        const std::string receipt = r.p().GetString(3);
        auto messages = panels_.SampleMessages(*this, r);
        const ScriptedMessage* answer = messages ? AnswerIn(*messages, r.code) : nullptr;
        const int64_t gold = answer ? answer->params.GetLong(1) : 0;
        const bool credited = gold > 0 && !receipt.empty() && credited_.insert(receipt).second;
        if (credited) {
            panels_.accounts().AddGold(r.player.uid, gold);
            engine::log::Info("devserver panels: user {} bought \"{}\" for {} gold", r.player.uid, product,
                              gold);
        } else {
            engine::log::Info("devserver panels: user {} confirmed \"{}\" (receipt \"{}\"); nothing credited",
                              r.player.uid, product, receipt);
        }
        panels_.Answer(r, 0, {}, true);
        panels_.TellGold(r);
        // The client never asks for its VIP standing: the server tells it after a top-up, which is what
        // changes it. The rewards family answers it as if asked.
        if (credited) {
            const Params none;
            PanelRequest vip = r;
            vip.code = static_cast<int32_t>(H::XemThongTinVIP);
            vip.params = &none;
            panels_.Handle(vip);
        }
    }

    // The price of the denomination asked for is the lists' (220); short gold and a denomination the
    // lists do not have are refused.
    void Exchange(const PanelRequest& r) {
        std::optional<int64_t> price;
        std::string name;
        if (const auto lists = SampleAnswerOf(r, static_cast<int32_t>(H::LayPhuongThucDoiTien))) {
            const auto ids = lists->GetArray<std::string>(1);
            const auto names = lists->GetArray<std::string>(2);
            const auto prices = lists->GetArray<int64_t>(3);
            const auto it = std::find(ids.begin(), ids.end(), r.p().GetString(kPrizeKey));
            const auto i = static_cast<size_t>(it - ids.begin());
            if (it != ids.end() && i < prices.size() && prices[i] >= 0) price = prices[i];
            if (i < names.size()) name = names[i];
        }
        if (!price) {
            engine::log::Warn("devserver panels: user {} asked for the unknown prize \"{}\"; refused",
                              r.player.uid, r.p().GetString(kPrizeKey));
            panels_.Answer(r, 0, Params{{1, kNoSuchPrize}}, true);
            return;
        }
        if (!panels_.accounts().AddGold(r.player.uid, -*price)) {
            panels_.Answer(r, 0, Params{{1, kNotEnoughGold}}, true);
            return;
        }
        engine::log::Info("devserver panels: user {} exchanged {} for {} gold", r.player.uid,
                          r.p().GetString(kPrizeKey), *price);
        auto& mine = exchanged_[r.player.uid];
        mine.insert(mine.begin(), ExchangeRecord{++lastExchange_, name, panels_.ClockText(), "", *price,
                                                 kWaitingForApproval});
        if (!panels_.AnswerFromSample(*this, r)) panels_.Answer(r, 0, Params{{1, uint8_t{1}}, {2, ""}}, true);
        panels_.TellGold(r);
    }

    // The history (209, key 4 the records as JSON): the player's own exchanges of this run, latest first,
    // before the sample's.
    void History(const PanelRequest& r) {
        auto messages = panels_.SampleMessages(*this, r);
        if (!messages) messages.emplace();
        Params& p = AnswerOrNew(*messages, r.code).params;
        nlohmann::json records = nlohmann::json::array();
        for (const ExchangeRecord& mine : exchanged_[r.player.uid]) records.push_back(mine);
        const nlohmann::json sample = nlohmann::json::parse(p.GetString(4), nullptr, false);
        if (sample.is_array())
            for (const nlohmann::json& record : sample) records.push_back(record);
        p.Set(4, records.dump());
        panels_.Send(r, std::move(*messages));
    }

    std::set<std::string> credited_;
    std::map<int32_t, std::vector<ExchangeRecord>> exchanged_;
    int64_t lastExchange_ = 9100;
};

}  // namespace

std::unique_ptr<PanelFamily> MakeShopPanels(Panels& panels) {
    return std::make_unique<ShopPanels>(panels);
}

}  // namespace devserver
