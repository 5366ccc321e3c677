// The Big/Small dice window over the lobby: the server runs one round for everybody (betting, the banker
// covering the bets, the three dice under the bowl); the window shows both sides' totals and players, the
// player's own stake, the dice and the winning side, and moves the chips between the sides and the banker.
// It lives as long as the game screen, is only shown and hidden, and its events keep it current.
//
//   launcher -> 143 {255:25} -> OpenBigSmallResponse (the window shown)
//   side, levels, x2, clear -> ClickXacNhan -> 144 {1:side, 2:stake, 255:25} -> BetBigSmallResponse
//   event 148 (new round) / 159 state 1 (SetTimeCaiCanCua) / 144 (a bet) / 149 (the dice, ResultRoutine)
//   hidden -> 145 {255:25}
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
#include "table/betting/DoorChips.h"
#include "table/betting/MiniStake.h"

namespace ui {
class ClipPlayer;
class RecyclingList;
class Label;
class ScrollView;
class Sprite;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}

namespace quick {

class BigSmallController : public engine::Component,
                           public core::BigSmallResponsesPort,
                           public table::BigSmallControllerPort {
  public:
    using CuaTaiXiu = core::CuaTaiXiu;
    static constexpr int kFirstChipDepth = 7;
    static constexpr int kStripLength = 23;
    static constexpr float kStripStep = 25;
    static constexpr engine::Vec3 kOwnChipOrigin{0, -230, 0};
    static constexpr engine::Vec3 kBanker{0, 205, 0};
    static constexpr engine::Vec3 kStakeOnTai{-213, 150, 0};
    static constexpr engine::Vec3 kStakeOnXiu{262, 150, 0};
    static constexpr float kChipSeconds = 0.5f;
    static constexpr float kRefundFloatSeconds = 3;
    static constexpr float kResultFloatDelay = 7;
    static constexpr float kStreakDelay = 5;
    // The result routine's waits, step by step.
    static constexpr std::array<float, 5> kResultWaits{2.5f, 2.5f, 1.5f, 2, 3};
    // The ranking's rows stand this far apart, the first at the top of gridLSTop.
    static constexpr float kRankStep = 70;
    static constexpr float kHistoryTop = 130, kHistoryStep = 70;
    static constexpr engine::Vec3 kHistoryListAt{0, -15, 0};

    // The layout's objects.
    ui::Label *lblGoldNCDatTai = nullptr, *lblGoldNCDatXiu = nullptr;
    ui::Label *lblSoNgDatTai = nullptr, *lblSoNgDatXiu = nullptr;
    ui::Label* lblTongDiemKQ = nullptr;
    ui::Label *lblSoTienDatTai = nullptr, *lblSoTienDatXiu = nullptr;
    ui::Label* lblTongTienDat = nullptr;
    ui::Label* lblIDVan = nullptr;
    ui::Label* lblThongbao = nullptr;
    ui::Label* lblGoldThayDoi = nullptr;
    engine::Node* goListChipCuoc = nullptr;
    engine::Node* gridLSTop = nullptr;
    std::array<ui::Sprite*, 3> xx{};
    engine::Node* gridLichSu = nullptr;
    engine::Node* listbtnDatCuoc = nullptr;
    engine::Node *Main = nullptr, *PanelXepHang = nullptr, *PanelLichSu = nullptr, *PanelTroGiup = nullptr;
    engine::Node* listLichSu = nullptr;
    engine::Node *sangcuaTai = nullptr, *sangcuaXiu = nullptr;
    engine::Node* muitenxacnhan = nullptr;
    engine::Node *vienChonCuaTai = nullptr, *vienChonCuaXiu = nullptr;
    std::array<ui::Label*, table::betting::kStakeLevels> dslblTienCuoc{};
    ui::ClipPlayer* XocDia = nullptr;
    engine::Node* PopupToast = nullptr;
    ui::Label* lblContent = nullptr;
    ui::Label* lblDemNguocTime = nullptr;
    core::SkeletonAnimation* dealerShakeAnimation = nullptr;
    engine::Node* stripItemTemplate = nullptr;
    engine::Node* chipTemplate = nullptr;
    core::SkeletonAnimation *VongXoayCham = nullptr, *VongXoayTrung = nullptr;
    ui::Label *LblDayThang = nullptr, *LblDayThua = nullptr;
    core::SkeletonAnimation *finalCountdownAnimation = nullptr, *moneyFlyAnimation = nullptr;
    // The ranking and history panels: the ranking's scroll view (its content is gridLSTop), the history's
    // (its content is listLichSu), and the notes of an empty list.
    ui::ScrollView *listXepHang = nullptr, *scrollLichSu = nullptr;
    engine::Node *lblkcoxephang = nullptr, *lblkcolichsu = nullptr;

    // The state.
    int SoChipMax = 50;
    table::betting::DoorChips chipsTai{SoChipMax, kFirstChipDepth}, chipsXiu{SoChipMax, kFirstChipDepth};
    CuaTaiXiu cuadadat = CuaTaiXiu::None;
    int64_t Sogolddattoithieu = 0;
    bool _chophepdat = false;
    float time = kResultFloatDelay;
    int64_t _tweenMoneyTai = 0, _tweenMoneyXiu = 0;
    int64_t sogoldtongdattai = 0, sogoldtongdatxiu = 0;
    int64_t sotienncchinhdadat = 0;
    engine::RoutineHandle tbnhanh, _hieuungtien;
    CuaTaiXiu CuaVe = CuaTaiXiu::None;
    float timeDH = 0;
    bool demdongho = false;
    int64_t sotiencuoc = 0;
    std::array<int64_t, table::betting::kStakeLevels> dsmuccuoc = table::betting::kDefaultStakeLevels;
    CuaTaiXiu cuachon = CuaTaiXiu::None;

    static void Register();

    // The server's answers and events.
    void OpenBigSmallResponse(const core::Response& response) override;
    void BetBigSmallResponse(const core::Response& response) override;
    void RankBigSmallResponse(const core::Response& response) override;
    void HistoryBigSmallResponse(const core::Response& response) override;
    void UpdateDayThangThuaResponse(const core::Response& response) override;
    void ChangeGoldBigSmall(core::TrangThaiTaiXiu state, int64_t amount) override;
    void BetBigSmallEvent(const linklib::EventData& event) override;
    void DemNguocDatCuocTaiXiuEvent(const linklib::EventData& event) override;
    void EndBetBigSmallEvent(const linklib::EventData& event) override;
    void SetTimeCaiCanCua(int32_t seconds) override;

    // The controls.
    void ClickMucCuoc(size_t level);
    void Clickx2();
    void ClickXoa();
    void ClickDatTai();
    void ClickDatXiu();
    void ClickXacNhan();
    void ClickTroGiup();
    void ClickBackMain();
    void ClickXepHang();
    void ClickLichSu();
    void Close();
    void ConfirmStakeAndClose();
    void DiscardStakeAndClose();

    void SetMessageBigSmall(const std::string& text, float seconds);
    void ActiveHighLight();
    void NhaCaiBayVeCua(CuaTaiXiu side);
    int SoLuotCuocTheoCua(CuaTaiXiu side) const;
    int GetChipDaDat(CuaTaiXiu side) const;
    bool StoreSideTotal(CuaTaiXiu side, int64_t total);
    void FlyChipToSide(CuaTaiXiu side, engine::Vec3 from, float seconds);
    // The other side's pool, grown to as many chips as the side's own; null for None.
    std::vector<engine::Node*>* EnsureDoorChipCount(CuaTaiXiu side);
    void BuildHistoryStrip(const std::vector<int32_t>& sides);
    void AppendHistoryResult(CuaTaiXiu side);
    void StartCountdown(int32_t seconds);
    void ResetRoundView();
    void ClearChips();
    static engine::Vec3 PlayersChipOrigin(CuaTaiXiu side);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void FindParts();
    void BindControls();
    void ShowViewOnly(engine::Node* view);
    void Hide();
    void ShowPendingStake();
    void ShowStatusText(const std::string& text);
    void ShowCountdownView();
    void ShowDice(const std::vector<int32_t>& dice);
    void RevealBowl();
    void FloatGoldChangeLabel();
    void PlayMoneyFlyEffect();
    void StopFinalCountdown();
    void ClearPendingStake();
    table::betting::DoorChips* Pool(CuaTaiXiu side);
    const table::betting::DoorChips* Pool(CuaTaiXiu side) const;
    engine::Node* MakeChip();
    engine::Node* AddStripItem(CuaTaiXiu side);
    bool ActiveAndEnabled() const;
    ui::RecyclingList* RankingList();
    engine::Routine ResultRoutine(CuaTaiXiu winner);
    engine::Routine StreakRoutine(int32_t wins, int32_t losses);

    // The ranking shown: only the rows its view holds are made, filled from these as it scrolls.
    struct RankEntry {
        std::string avatar;
        std::string name;
        int64_t gold = 0;
    };
    std::vector<RankEntry> ranking_;
};

}  // namespace quick
