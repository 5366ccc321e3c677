// The table of the two three-card banker games, with the side pot (game 23) and without (game 24): one
// controller asks its GameId wherever the two differ.
//
// The frame (ThreeCardController.cpp): what it does when made, shown, hidden and each frame, the position
// tables by table size, the join answer that rebuilds a round in play, players joining, standing up and
// leaving, the banker's seat (always client seat 4 unless the banker is the player), the countdown to a
// round and the reset between rounds. Betting and the side pot (ThreeCardBetting.cpp): the start of a
// round, the bet area's three states (closed with the change-bet button, open with the slider, hidden for
// the banker and watchers), the slider and the quick stakes, the bet request and the server's answers, the
// stake chips and the side pot with its automatic contribution. The deal, the squeeze and the turn
// (ThreeCardDeal.cpp): the deal and its dealing routine, the squeezed card, the touches on the own cards,
// the turn request (sent once a round, whichever way comes first) and the turned cards of every player.
// The results (ThreeCardResult.cpp): the result event of both games with their result routines, and the
// player's own summary board.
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

// What the result event of a round carries, as the result routines read it: every array parallel to its
// id array (a short one leaves the ids past its end without their entry).
struct KetQuaVanBaCay {
    std::vector<int32_t> ids;          // key 14: every player of the round
    int32_t banker = -1;               // key 11
    int64_t bankerPays = 0;            // key 25
    int64_t bankerWins = 0;            // key 26
    std::vector<int32_t> losers;       // key 12
    std::vector<int32_t> winners;      // key 13
    std::vector<int64_t> won;          // key 23, by winner
    std::vector<int64_t> gold;         // key 21, by id: the gold after the round
    std::vector<int64_t> winnersGold;  // key 22, by winner
    bool pays = false;                 // key 33: the banker pays the winners
    // the side-pot game
    int32_t potWinner = -1;       // key 16, -1 for none
    int64_t potWon = 0;           // key 17
    std::vector<int64_t> rebets;  // key 31, by id: the growth of a stake by de (negative)
    // the game without the side pot
    std::vector<int32_t> draws;        // key 27
    std::vector<int64_t> drawReturns;  // key 28, by draw
};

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
    static constexpr const char* kGuiLatBai = "GuiLatBai";
    static constexpr engine::Vec3 kDealFrom{0, 200, 0};
    static constexpr double kDealFlight = 0.07, kDealWait = 0.07;
    static constexpr double kTouchTurnDelay = 0.3;
    static constexpr double kOpenMyCardsDelay = 1;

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

    // ---- the deal, the squeeze and the turn
    engine::Routine DealCards(bool effect, std::vector<int32_t> ids, int32_t seconds);
    void ClickNanBai();
    // A touch on own card view `card` (1 to 3): counted; the third touch turns the cards 0.3 s later.
    void ClickMoCard(int card);
    void ClickMoCard1() { ClickMoCard(1); }
    void ClickMoCard2() { ClickMoCard(2); }
    void ClickMoCard3() { ClickMoCard(3); }
    void ClickLatBai();
    // The turn request: sent once a round, whatever asks for it first; the repeats are dropped.
    void GuiLatBai();
    bool LatBaiSent() const { return latBaiSent_; }
    void OnOwnCardSet(int32_t /*uid*/, int /*index*/) {}
    void KhiMoLaBai(int32_t /*uid*/, int /*index*/) {}
    engine::Routine OpenMyCardsLater();

    // ---- the results and the summary
    void ShowPlayersCardsBaiCao(const std::vector<int32_t>& ids,
                                const std::vector<std::vector<int32_t>>& cards,
                                const std::vector<int32_t>& kinds);
    // The chips fly to `target` one after another and go there.
    void ChipTweenToOwner(table::ChipStack& chips, engine::Vec3 target);
    void PlayAnGa();
    engine::Routine ShowResultBaCay(KetQuaVanBaCay result);
    engine::Routine ShowResultBaiCao(KetQuaVanBaCay result);
    engine::Routine ShowTongKet(int64_t ga, int64_t cuoc, int64_t de, int64_t tong);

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
    void ResponseDoDealCards(const linklib::OperationResponse& response) override;
    void EventLatBai(const linklib::EventData& event) override;
    void LatBaiResponse(const linklib::OperationResponse& /*response*/) override {}
    void EventShowResult(const linklib::EventData& event) override;
    void EventEnd(const linklib::EventData& /*event*/) override {}
    void ResponseEnd(const linklib::OperationResponse& response) override;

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
    // `count` chips with random faces from `from` to `to` (minus a fresh random offset each when
    // `scatter`), the i-th (from 1) in i x `step` s after i x 0.05 s, each gone on arrival.
    void FlyRandomChips(engine::Vec3 from, engine::Vec3 to, int count, float step, bool scatter);
    // The own squeeze goes to the first closed card; with all three open it ends and turns the cards.
    void SqueezeNextCard(ThreeCardPlayer& mine);
    // A seat's stake chips fly to `target` less a random offset, with the sound of it.
    void ChipsToward(const ThreeCardPlayer& seat, engine::Vec3 target);
    void HideBetPanels(ThreeCardPlayer& seat);
    void EndResult(const KetQuaVanBaCay& result);
    // The end of both result routines: the banker pays the winners or takes his win, then everybody's gold.
    engine::Routine SettleWithBanker(const KetQuaVanBaCay& result, engine::Ref<ThreeCardPlayer> banker);
    // The seat of a playing `uid` turns `cards` face up, its small backs gone; null when it does not play
    // or the cards are not dealt.
    ThreeCardPlayer* TurnUpHand(int32_t uid, const std::vector<int32_t>& cards);
    // A chip with `face` on the chip layer at `at`, shown.
    engine::Node* CloneChip(engine::Vec3 at, const std::string& face);
    double Now() const;

    bool partsFound_ = false;
    bool destroying_ = false;
    bool contributed_ = false;  // the own player has put into this round's side pot
    bool noSliderLogged_ = false;
    bool latBaiSent_ = false;  // the turn request of this round went out
};

}  // namespace threecard
