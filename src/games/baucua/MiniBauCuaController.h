// The mini Bau Cua panel over the lobby: the server runs one endless cycle of rounds (betting, the bowl
// shaken and lifted, the three dice, the wait); the panel shows the phases it announces, every player's
// totals per door, the player's own stakes, the dice, the winning doors and the gold change. It lives as
// long as the lobby screen, is only shown and hidden, and its events keep it current while hidden.
//
//   lobby button -> 143 {255:40} -> OpenMiniBauCua (the panel shown)
//   door, levels, x2, clear -> ClickXacNhan -> 144 {1:door, 2:stake, 255:40} -> BetMiniBauCuaResponse
//   event 148 (new round) / 144 (a bet) / 149 (the dice, ResultRoutine)
//   hidden -> 145 {255:40}
//   ranking 147 / own history 146 {255:40}, past rounds 216 -> the three lists (MiniBauCuaLists.cpp)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/GameScreenPort.h"
#include "table/betting/MiniStake.h"

namespace engine {
class Node;
}
namespace ui {
class ClipPlayer;
class Label;
class ScrollView;
class Sprite;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}

namespace baucua {

class MiniBauCuaController : public engine::Component,
                             public core::MiniBauCuaResponsesPort,
                             public table::MiniBauCuaControllerPort {
  public:
    static constexpr int kDoors = 6;
    using Labels = std::array<ui::Label*, kDoors>;
    using Nodes = std::array<engine::Node*, kDoors>;
    // Where the pending-stake label goes on each door, in door order.
    static constexpr std::array<engine::Vec3, kDoors> kStakePoint{
        engine::Vec3{-88, 215, 0}, {75, 215, 0}, {230, 215, 0}, {-88, 15, 0}, {75, 15, 0}, {232, 15, 0}};
    static constexpr float kShakeSeconds = 2.5f;
    static constexpr float kOpenSeconds = 2.5f;
    static constexpr float kResultSeconds = 5;
    static constexpr float kGoldChangeDelay = 7;
    // The lists are laid out again this long after they are filled.
    static constexpr float kRelayoutSeconds = 0.02f;
    // Each earlier past round stands this much lower; the newest one's backgrounds take this tint.
    static constexpr float kPastRoundStep = 80;
    static constexpr engine::Color kNewestRoundColor{0.047f, 0.9098f, 0.984f, 1};
    static constexpr engine::Vec3 kHistoryItemAt{0, 130, 0};

    // The layout's objects.
    Labels LblTongGold{};
    ui::Label* LblTongTienDat = nullptr;
    ui::Label* LblIdVan = nullptr;
    ui::Label* LblThongbao = nullptr;
    ui::Label* LblGoldThayDoi = nullptr;
    Labels LblSoTienDat{};
    Labels Lblls1{}, Lblls2{};
    engine::Node* GridTop = nullptr;
    engine::Node* TableLichSu = nullptr;
    std::array<ui::Sprite*, 3> Xx{};
    std::array<ui::Sprite*, 3> SpriteLichsu{};
    engine::Node* ListBtnDatCuoc = nullptr;
    engine::Node* Main = nullptr;
    engine::Node* PanelXepHang = nullptr;
    engine::Node* PanelLichSu = nullptr;
    engine::Node* PanelTroGiup = nullptr;
    Nodes Sang{}, NhapNhay{};
    engine::Node* MuiTenXacNhan = nullptr;
    std::array<ui::Label*, table::betting::kStakeLevels> DsLblTienCuoc{};
    engine::Node* PopupToast = nullptr;
    ui::Label* LblContent = nullptr;
    ui::Label* LblDemNguoc = nullptr;
    core::SkeletonAnimation* VongXoayCham = nullptr;
    core::SkeletonAnimation* VongXoayTrung = nullptr;
    core::SkeletonAnimation* BatXoc = nullptr;
    ui::ClipPlayer* XocDia = nullptr;
    engine::Node* ListLichSuKq = nullptr;
    engine::Node* DanhSachLichSu = nullptr;
    core::SkeletonAnimation* DemNguocCuoi = nullptr;
    core::SkeletonAnimation* TienBay = nullptr;
    engine::Node* BatUp = nullptr;
    ui::ScrollView* ListXepHang = nullptr;
    engine::Node* BtnLichSu = nullptr;
    ui::Label* LblKcoXepHang = nullptr;
    ui::Label* LblKcoLichSu = nullptr;

    // The state.
    int64_t _sotiencuoc = 0;
    std::array<int64_t, table::betting::kStakeLevels> _dsmuccuoc = table::betting::kDefaultStakeLevels;
    bool _chophepdat = false;
    std::array<int64_t, kDoors> _tweenMoney{};
    core::CuaBauCuaMini _cuachon = core::CuaBauCuaMini::Tom;
    engine::RoutineHandle _tbnhanh, _hieuungtien;
    float _timeDh = 0;
    bool _demdongho = false;
    float _time = kGoldChangeDelay;

    static void Register();
    // The dice and door-icon sprites of a door; empty above 5.
    static std::string GetDiceSpriteName(uint8_t door);
    static std::string GetDoorIconName(uint8_t door);

    // The server's answers and events.
    bool Shown() const override;
    void OpenMiniBauCua(const core::Response& response) override;
    void BetMiniBauCuaResponse(const core::Response& response) override;
    void ChangeGold(core::TrangThaiTaiXiu state, int64_t amount) override;
    void EventBetMiniBauCua(const linklib::EventData& event) override;
    void EventTimeDownBetBauCuaMini(const linklib::EventData& event) override;
    void EventEndBetMiniBauCua(const linklib::EventData& event) override;
    void RankMiniBauCua(const core::Response& response) override;
    void HistoryMiniBauCua(const core::Response& response) override;
    void XemLichSuBauCuaMiniResponse(const core::Response& response) override;

    // The controls.
    void ClickMucCuoc(size_t level);
    void Clickx2();
    void ClickXoa();
    void ClickDat(core::CuaBauCuaMini door);
    void ClickXacNhan();
    void ClickTroGiup();
    void ClickBackMain();
    void Close();
    void ConfirmBetAndClose();
    void CancelBetAndClose();
    void ClickXepHang();
    void ClickLichSu();
    void ClickXemListLichSu();
    void ClickTatListLichSu();

    // The panel's toast for `seconds`; a running one is replaced.
    void SetMessageMiniBauCua(const std::string& text, float seconds);
    void ShowNotice(const std::string& text);
    void StartCountdown(int32_t seconds);
    void ResetRound();
    void UpdateStakeLabel();
    void SetLichSu(const std::vector<uint8_t>& doors, const std::vector<int32_t>& counts,
                   const std::vector<uint8_t>& dice);
    void EndCountdownAnimation();
    void FloatGoldChange();
    void PlayWinEffect();
    void HideGoldChange();
    void ResetGrid();
    void RepositionHistoryTable();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void FindParts();
    void BindControls();
    void ShowViewOnly(engine::Node* view);
    void ShowDice(const std::vector<uint8_t>& dice);
    void LightDoors(const std::vector<uint8_t>& dice);
    void HideLights();
    void PlayDish(const char* clip);
    void HideLastSeconds();
    void TweenDoorTotal(int64_t to, int64_t from, ui::Label* label);
    void Refuse(int16_t returnCode);
    bool ActiveAndEnabled() const;
    engine::Routine ResultRoutine(std::vector<uint8_t> dice, std::vector<int32_t> counts, int32_t seconds);
};

}  // namespace baucua
