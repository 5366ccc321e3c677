// The lucky wheel: its opening (the entry into game 10), the spin and bought turns. The prizes are the
// client configuration's (VqmmConfig), so that what the wheel shows is what the spin pays.
#include <map>
#include <nlohmann/json.hpp>

#include "core/setup/EnumGameId.h"
#include "devserver/Accounts.h"
#include "devserver/panels/PanelFamilies.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using H = net::HanhDong;

// The opening (65): key 4 the turns a player starts the run with. The spins stop on the cells of key 2 of
// the spin's rule in turn.
constexpr std::string_view kSample = R"json({"rules": [
  {"when": {"code": 65}, "send": [{"response": 65, "keys": {"1": {"u8": 10}, "4": {"i32": 3}}}]},
  {"when": {"code": 70}, "send": [{"response": 70, "keys": {"2": {"i32[]": [3, 8, 0, 5, 11, 1, 7]}}}]}
]}
)json";

constexpr uint8_t kWheel = static_cast<uint8_t>(core::EnumGameId::GVQMM);
constexpr uint8_t kSpun = 0;
constexpr uint8_t kNoTurns = 1;
constexpr int kCells = 12;

}  // namespace

// Not in the anonymous namespace: the mapping defines both directions, the file uses one, and Clang
// warns of a file-local function left unused.
struct WheelConfig {
    int64_t GiaMuaLuot = 0;
    std::vector<int64_t> DsGiaiThuong;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WheelConfig, GiaMuaLuot, DsGiaiThuong)

namespace {

class WheelPanels final : public SampledFamily {
  public:
    explicit WheelPanels(Panels& panels) : SampledFamily(panels, "wheel", kSample) {}

    void Register(Panels& panels) override {
        // The wheel is entered as game 10; the other games' entries are the lobby's.
        panels.Add(static_cast<int32_t>(H::VaoGame), [this](const PanelRequest& r) {
            if (r.p().GetByte(1) != kWheel) return false;
            Open(r);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::QuayVQMM), [this](const PanelRequest& r) {
            Spin(r);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::MuaLuotChoiVQMM), [this](const PanelRequest& r) {
            Buy(r);
            return true;
        });
        // Leaving a mini game has no answer.
        panels.Add(static_cast<int32_t>(H::ThoatMiniGame), [](const PanelRequest&) { return true; });
    }

  private:
    int32_t& TurnsOf(const PanelRequest& r) {
        auto it = turns_.find(r.player.uid);
        if (it == turns_.end()) {
            const auto open = SampleAnswerOf(r, static_cast<int32_t>(H::VaoMiniGame));
            it = turns_.emplace(r.player.uid, open ? open->GetInt(4) : 0).first;
        }
        it->second += panels_.TakeWheelTurnsGiven(r.player.uid);
        return it->second;
    }

    void Open(const PanelRequest& r) {
        const int32_t turns = TurnsOf(r);
        panels_.Answer(r.client, static_cast<int32_t>(H::VaoMiniGame), 0, Params{{1, kWheel}, {4, turns}});
    }

    WheelConfig Config() const {
        const auto j = nlohmann::json::parse(panels_.ClientConfigText(), nullptr, false);
        if (j.is_discarded() || !j.contains("VqmmConfig") || !j["VqmmConfig"].is_object()) return {};
        try {
            return j["VqmmConfig"].get<WheelConfig>();
        } catch (const nlohmann::json::exception& e) {
            engine::log::Warn("devserver panels: the client configuration's VqmmConfig is unusable: {}",
                              e.what());
            return {};
        }
    }

    void Spin(const PanelRequest& r) {
        int32_t& turns = TurnsOf(r);
        if (turns < 1) {
            panels_.Answer(r, 0, Params{{1, kNoTurns}});
            return;
        }
        auto messages = panels_.SampleMessages(*this, r);
        const ScriptedMessage* rule = messages ? AnswerIn(*messages, r.code) : nullptr;
        std::vector<int32_t> cells = rule ? rule->params.GetArray<int32_t>(2) : std::vector<int32_t>{};
        if (cells.empty()) cells = {0};
        const int32_t cell = cells[spins_ % cells.size()];
        --turns;
        ++spins_;
        const WheelConfig config = Config();
        const int64_t prize =
            cell >= 0 && cell < kCells && static_cast<size_t>(cell) < config.DsGiaiThuong.size()
                ? config.DsGiaiThuong[static_cast<size_t>(cell)]
                : 0;
        if (prize > 0) panels_.accounts().AddGold(r.player.uid, prize);
        engine::log::Info("devserver panels: user {} spun the wheel: cell {}, {} gold", r.player.uid, cell,
                          prize);
        panels_.Answer(r, 0, Params{{1, kSpun}, {2, cell}, {3, int64_t{9000} + spins_}});
    }

    void Buy(const PanelRequest& r) {
        const int32_t count = r.p().GetInt(1);
        const int64_t price = Config().GiaMuaLuot * count;
        int32_t& turns = TurnsOf(r);
        if (count < 1 || price < 0 || !panels_.accounts().AddGold(r.player.uid, -price)) {
            panels_.Answer(r, 0, Params{{1, kNoTurns}});
            return;
        }
        turns += count;
        panels_.Answer(r, 0, Params{{1, kSpun}, {2, turns}, {3, panels_.GoldOf(r.player.uid)}});
    }

    std::map<int32_t, int32_t> turns_;
    int64_t spins_ = 0;
};

}  // namespace

std::unique_ptr<PanelFamily> MakeWheelPanels(Panels& panels) {
    return std::make_unique<WheelPanels>(panels);
}

}  // namespace devserver
