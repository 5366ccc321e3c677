// The table of the two three-card banker games, with the side pot (game 23) and without (game 24): one
// controller asks its GameId wherever the two differ.
//
// The frame (ThreeCardController.cpp): what it does when made, shown, hidden and each frame, the position
// tables by table size, the join answer that rebuilds a round in play, players joining, standing up and
// leaving, the banker's seat (always client seat 4 unless the banker is the player), the countdown to a
// round and the reset between rounds. Betting and the side pot (ThreeCardBetting.cpp): the start of a
// round, the bet area's three states (closed with the change-bet button, open with the slider, hidden for
// the banker and watchers), the slider and the quick stakes, the bet request and the server's answers, the
// stake chips and the side pot with its automatic contribution.
//
// Parts are found by name under the table (any may be missing): "goDatCuoc" (its Button opens the
// slider), "btnOkCuoc", "btnAllIn", "btnCuoc1Phan5" to "btnCuoc4Phan5", "btnGopGa", "goLatBai",
// "btnHuyCuoc", "btnCuocLai", "btnNanBai", "btnLatBai", "sprBaiNan", "nanbaidrag" (a ThreeCardDragDrop),
// "lblBetValue", "lblTienGa", "lblDiemNCChinh", "BetSlider", "aniGopGa" (a SkeletonAnimation),
// "togTuGopGa", "ListChipCuoc", "lblThongBao", "dongHoDemNguoc" (a ClockController), "goTongKet" with
// "lbltienTK0".."3" and "lblTD0".."3", and the inactive templates "ChipTemplate" and "BaiNhoTemplate".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/threecard/ThreeCardPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "table/BaseTable.h"
#include "table/effects/ChipStack.h"

namespace core {
class ClockController;
class SkeletonAnimation;
}  // namespace core
namespace ui {
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace ui

namespace threecard {

class ThreeCardDragDrop;

// The actions of the three-card games, key 1 of the bet request.
enum class LoaiHanhDongBaCay : uint8_t { PhatBai = 0, DatCuoc = 1, GopGa = 2, LatBai = 3, TinhKQ = 4 };

class ThreeCardController : public table::BaseTable {
  public:
    static constexpr size_t kAnchors = 10;
    static constexpr size_t kBankerSeat = 4;
    static constexpr int kSliderSteps = 50;
    static constexpr double kResultSeconds = 5;
    static constexpr double kAutoGopGaSeconds = 3;
    static constexpr double kMessageSeconds = 1;
    static constexpr float kMinSlider = 0.05f;
    static constexpr float kOpenSlider = 0.01f;
    static constexpr engine::Vec3 kTogglePlace{-780, 50, 0};
    static constexpr engine::Vec3 kSidePot{0, 180, 0};
    static constexpr const char* kAutoGopGa = "ClickGopGa";

    ThreeCardController();

    // ---- parts
    engine::Node* goDatCuoc = nullptr;
    engine::Node* btnOkCuoc = nullptr;
    engine::Node* btnGopGa = nullptr;
    engine::Node* goLatBai = nullptr;
    engine::Node* btnHuyCuoc = nullptr;
    engine::Node* btnCuocLai = nullptr;
    engine::Node* btnNanBai = nullptr;
    engine::Node* btnLatBai = nullptr;
    ui::Sprite* sprBaiNan = nullptr;
    ThreeCardDragDrop* nanbaidrag = nullptr;
    ui::Label* lblBetValue = nullptr;
    ui::Label* lblTienGa = nullptr;
    ui::Label* lblDiemNCChinh = nullptr;
    ui::Slider* BetSlider = nullptr;
    core::SkeletonAnimation* aniGopGa = nullptr;
    ui::Toggle* togTuGopGa = nullptr;
    engine::Node* ListChipCuoc = nullptr;
    engine::Node* chipTemplate = nullptr;
    engine::Node* bainhogo = nullptr;
    ui::Label* lblThongBao = nullptr;
    core::ClockController* dongHoDemNguoc = nullptr;
    engine::Node* goTongKet = nullptr;
    std::array<ui::Label*, 4> lbltienTK{};
    std::array<ui::Label*, 4> lblTD{};

    // ---- state
    bool clicked = false;
    bool showwin = false;
    double startTime = 0;
    int64_t updateValue = 0;
    int32_t IDChuong = -1;
    int32_t HeSoTangCuoc = 0;
    int32_t demmobai = 0;
    int32_t kieubaincchinh = -1;
    engine::RoutineHandle hieuungchiabai, hieuungtinhkq, hieuunghienbangtongket;

    // ---- position tables by client seat
    std::array<engine::Vec3, kAnchors> localPos{};
    std::vector<engine::Vec3> vitrivatpham, betPanelPos, chipPos, cardpos, vitrilabaidau;
    std::vector<int> indexpanelchat;
    std::vector<bool> canlebet;
    std::vector<table::ChipStack> listChipsNC;

    bool SidePot() const { return GameId == core::EnumGameId::GBaCay; }
    ThreeCardPlayer* Seat(size_t client) const;
    ThreeCardPlayer* SeatOf(int32_t uid) const;
    ThreeCardPlayer* MySeat() const { return SeatOf(core::InfoMain::Uid); }
    ThreeCardPlayer* FindPlayerByViTriClient(int client) const;
    int64_t GetBet() const { return Bet; }

    // ---- the frame
    void ResetGame();
    void InitPositions();
    void SetBankerSeat(int32_t bankerId);
    void ShowCountdown(int32_t seconds);
    void ShowCountdownText(int32_t seconds, const std::string& text);
    void ShowWin(bool flag);
    void HideTongKet();
    // One row of the summary board: its title by the amount's sign and the amount in colour.
    void FillTongKetRow(size_t row, int64_t amount);
    void Rung(int32_t uid);
    // The players' cards face up with their results (the side-pot game).
    void ShowPlayersCards(const std::vector<int32_t>& ids, const std::vector<std::vector<int32_t>>& cards,
                          const std::vector<int32_t>& points, const std::vector<int32_t>& kinds,
                          const std::vector<int32_t>& multipliers);
    // The squeezed card's cover was dragged off card `index`.
    virtual void SetNanBai(int index);

    // ---- betting and the side pot
    void clickBtnCuoc();
    void ClickCuocLai();
    void ClickHuyCuoc();
    void clickAcceptSlider();
    void ClickAllIn();
    // Quick stake k (1 to 4): k fifths of the slider's cap as a multiple of the bet, at least the bet.
    void ClickCuocPhan5(int k);
    void ClickGopGa();
    void ClickTogAutoGopGa();
    void DungGa() {}
    void GaVoCanh() {}
    void SendBetToServer();
    void CloseBetPanel();
    void ActiveGoDatCuoc(bool on);
    void HideActionButtons();
    void SetSeatChips(size_t client, int64_t amount);
    // The most the player may stake now: the bet times HeSoTangCuoc, or less when the gold and the round's
    // bet come to less; 0 when there is no usable bet.
    int64_t SliderCap() const;
    // A bet and a multiplier above 0: only then does the table offer a slider.
    bool SliderUsable() const { return Bet > 0 && HeSoTangCuoc > 0; }
    // One pass of the live slider: steps, the amount and the lowest resting place.
    void UpdateSlider();
    // The stake offered by quick-stake button k (1 to 4).
    int64_t QuickStake(int k) const;

    // ---- the table events
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventJoinTable(const linklib::EventData& event) override;
    void EventStandUp(const linklib::EventData& event) override;
    void EventExitTable(const linklib::EventData& event) override;
    void ChangeOwnerEvent(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void EventStartGame(const linklib::EventData& event) override;
    void EventStartBet(const linklib::EventData& event) override;
    void ResponseBetting(const linklib::OperationResponse& response) override;
    void EventChicken(const linklib::EventData& event) override;
    void ResponseChicken(const linklib::OperationResponse& response) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void FindThreeCardParts();
    void BindButtons();
    void RebuildRound(const linklib::Params& p);
    void RestoreResults(const linklib::Params& p);
    void FreeSeat(ThreeCardPlayer& seat, bool fold);
    // The seat's stake of the round: its round bet, its bet panel shown and its chips.
    void StakeSeat(ThreeCardPlayer& seat, int64_t stake);
    void ClearSeatChips(size_t client);
    void PlaceToggle();
    void ShowSlider(bool shown);
    // The lowest place a live slider may rest at.
    float SliderFloor() const;
    void FlyChickenChips(const engine::Vec3& from, bool own, int64_t total);
    double Now() const;

    bool partsFound_ = false;
    bool destroying_ = false;
    bool contributed_ = false;  // the own player has put into this round's side pot
    bool noSliderLogged_ = false;
};

}  // namespace threecard
