// The frame of both Shan Koe Mee tables (the plain one with a seated banker, and the golden one played
// against the house): the nine seats placed from a table's own layout rows, the table's life (made,
// shown, hidden), players joining, leaving and standing up, the empty seats' invitation, the name line,
// the countdown clock, the phases' turn clocks and the own actions offered. What differs between the
// tables (the layout rows, the banker, the pot, the join answer's keys) is theirs: data they hand in or
// handlers they override.
//
// Parts, found by name under the table (each may be missing): "goDatCuoc", "MucCuocGame", "BetSlider",
// "btnCuocLai", "btnHuyCuoc", "btnOkCuoc", "BtnThemLaBai", "BtnDungRutBai", "BtnXet", "btnLatBai",
// "ToggleRut", "ToggleDung", "ToggleXet" (Toggles), "dongHoDemNguoc" (a ClockController), "lblThongBao",
// "ListChipCuoc", "ListChipCuocBanker", "ListChipPhinh", "LabelTienTraBanker". Templates: "Chip_prefab"
// and "Cardnho_prefab".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/shankoemee/ShanKoeMeeChips.h"
#include "games/shankoemee/ShanKoeMeeEnums.h"
#include "games/shankoemee/ShanKoeMeeLayout.h"
#include "games/shankoemee/ShanKoeMeeStakeMath.h"
#include "platform/engine/Routine.h"
#include "table/BaseTable.h"

namespace core {
class ClockController;
}
namespace linklib {
class Params;
}
namespace ui {
class Label;
class Slider;
class Toggle;
}  // namespace ui

namespace shankoemee {

class ShanKoeMee_Player;

class ShanKoeMeeFrame : public table::BaseTable {
  public:
    static constexpr double kBankerMoveSeconds = 0.7;
    static constexpr double kPointDelaySeconds = 0.8;
    static constexpr double kDealStepSeconds = 0.1;  // a small card's flight, and each wait of the deal
    static constexpr double kDealEndSeconds = 0.01;
    static constexpr float kOwnCardOpenSeconds = 0.035f;
    static constexpr double kDrawSeconds = 0.3;      // a drawn card's flight
    static constexpr double kResultHoldSeconds = 5;  // a bank's end stays on show this long
    inline static const engine::Vec3 kDealFrom{0, 235, 0};
    inline static const engine::Color kWhite{1, 1, 1, 1};

    ShanKoeMeeFrame();
    ~ShanKoeMeeFrame() override;

    // ---- parts
    engine::Node* goDatCuoc = nullptr;
    engine::Node* MucCuocGame = nullptr;
    engine::Node* BetSlider = nullptr;
    engine::Node* btnCuocLai = nullptr;
    engine::Node* btnHuyCuoc = nullptr;
    engine::Node* btnOkCuoc = nullptr;
    engine::Node* BtnThemLaBai = nullptr;
    engine::Node* BtnDungRutBai = nullptr;
    engine::Node* BtnXet = nullptr;
    engine::Node* btnLatBai = nullptr;
    ui::Toggle* ToggleRut = nullptr;
    ui::Toggle* ToggleDung = nullptr;
    ui::Toggle* ToggleXet = nullptr;
    core::ClockController* dongHoDemNguoc = nullptr;
    ui::Label* lblThongBao = nullptr;
    engine::Node* ListChipCuoc = nullptr;
    engine::Node* ListChipCuocBanker = nullptr;
    engine::Node* ListChipPhinh = nullptr;
    engine::Node* LabelTienTraBanker = nullptr;
    ui::Slider* Slider = nullptr;  // on BetSlider
    ui::Label* lblBetValue = nullptr;
    std::unique_ptr<engine::Node> chipTemplate;  // "Chip_prefab"
    std::unique_ptr<engine::Node> bainhogo;      // "Cardnho_prefab"

    // ---- state
    int32_t IDChuong = -1;    // the banker; -1 none
    bool clicked = false;     // the stake slider is open
    int64_t updateValue = 0;  // the slider's stake
    bool showwin = false;
    double startTime = 0;
    std::vector<int32_t> cardsMainPlayer;
    int32_t _diemncc = 0;
    int32_t _hesonhan = 0;
    KieuShanKoeMee kieubaincchinh = KieuShanKoeMee::None;
    std::vector<int32_t> DSDaXet;
    engine::RoutineHandle hieuungtinhkq{};
    engine::RoutineHandle hieuungchiabai{};
    engine::RoutineHandle _hieuungearlywin{};

    // The pot digits and the chips; a table without its own does nothing there.
    ShanKoeMeeChips& Chips() { return *chips_; }
    void SetChips(std::unique_ptr<ShanKoeMeeChips> chips);

    // ---- seats
    ShanKoeMee_Player* SeatOf(int32_t uid) const;
    ShanKoeMee_Player* MySeat() const;
    // The row of a client seat, or null (logged) for a seat outside the nine.
    const ShanKoeMeeSeatLayout* LayoutOf(int clientSeat) const;
    // Whether `clientSeat` is a chip slot of this table (0 to MaxPlayer - 1); logged when not.
    bool ChipSlot(int clientSeat) const;

    // ---- operations of the frame
    void SetPosAllPlayer();
    void AnNutDatCuoc();
    void ActiveToggleTuDong(bool show);
    void ResetAllPlayer();
    // The table cleared for the next game once a result has been on show: no chip, no hand, no control.
    void ResetBanChoi();
    void HienTenNguoiChoi();
    TrangThaiNguoiChoi TrangThaiGheTrong() const;
    // The notice of the betting time, under the clock.
    static constexpr const char* kStakeNotice = "moidatcuoc";
    void SetDongHo(int32_t seconds, const std::string& noticeKey);
    void HienNutHanhDong(int32_t flags);
    // The betting panel shown or hidden; hiding also hides the slider.
    virtual void ActiveDatCuoc(bool show);
    void SetShowWin(bool on);
    // Every hand at once, with its point after kPointDelaySeconds and the mark of each non-banker; with
    // `atOnce` the point comes with the cards and the marks make no sound.
    void HienThiKetQua(std::span<const int32_t> ids, const std::vector<std::vector<int32_t>>& cards,
                       const std::vector<int32_t>* points, std::span<const int32_t> results,
                       std::span<const int32_t> multipliers, std::span<const int32_t> kinds,
                       bool atOnce = false);
    // The hands of a game joined while the third cards are out: two backs for a hand of two, the cards
    // and point of a hand of three.
    void HienThiBaiVaoBan(std::span<const int32_t> ids, const std::vector<std::vector<int32_t>>& cards,
                          const std::vector<int32_t>* points, std::span<const int32_t> results,
                          std::span<const int32_t> multipliers, std::span<const int32_t> kinds);
    void HieuUngHienDiem(ShanKoeMee_Player& seat, double delay, int32_t point, KieuShanKoeMee kind,
                         int32_t multiplier, bool sound, int32_t soundUid);

    // ---- the deal, the reveals and the draws
    // The deal of two cards to `receivers`, 0.2 s a card each; a receiver without a seat costs 0.1 s a
    // card. The own seat's clock (`seconds`) and swipe area come at the end.
    engine::Routine HieuUngChiaBai(bool effect, std::vector<int32_t> receivers, int32_t seconds);
    // Another player's third card lands face down.
    engine::Routine HieuUngRutBaiNguoiKhac(int32_t uid);
    // The own third card lands; face up it shows the point, face down the swipe area comes back.
    engine::Routine HieuUngRutBaiMinh(bool faceUp, int32_t card);
    // A small back flies from the dealer to the seat's cards and goes.
    void FlySmallCard(ShanKoeMee_Player& seat, double seconds);
    void ActiveDealerDealAni(bool dealing, bool loop);
    // Callbacks of a card loaded face down; the swipe turns the cards, so they do nothing.
    void KhiMoLaBai(int32_t /*uid*/, int /*index*/) {}
    void KhiHienLaBaiMinh() {}

    // ---- the stake controls both tables share
    static constexpr int kSliderStepsAtStart = 50;
    static constexpr float kSliderValueAtStart = 0.05f;
    static constexpr float kSliderValueOpened = 0.01f;
    static constexpr float kMessageSeconds = 1;
    virtual void SendBetToServer(int64_t amount);
    void clickBtnCuoc();
    void clickAcceptSlider();
    void ClickCuocLai();
    void ClickHuyCuoc();
    void ResponseBetting(const linklib::OperationResponse& response) override;

    // ---- the own requests and the pre-registered actions
    void ClickLatBai() { GuiLatBai(); }
    void GuiLatBai();
    void ClickThemLaBai() {}
    void ClickRut();
    void ClickDung();
    void ClickXet();
    void ClickDangKyRut();
    void ClickDangKyDang();
    void ClickDangKyXet();
    // Every toggle off; a toggle that was on withdraws its registration on the way.
    void ResetAuto();
    // The seat shows the gold a message gave it; the own seat's is the own gold as well.
    void ShowServerGold(ShanKoeMee_Player& seat, int64_t gold);

    // ---- the steps of a join answer that every Shan Koe Mee table takes
    // The clock, the notices and the controls hidden, the dealer at rest, the chip layers shown.
    void PrepareForJoin();
    // While the own player sits, the first empty seat invites and the others do not; a watcher is told.
    void SeatEmptyAndOwnOnJoin();
    // The stakes of a game in progress: stakes[i] is the stake of the player staked[i].
    void RestoreStakes(std::span<const int32_t> staked, std::span<const int64_t> stakes);
    // The own cards of a game in progress (cardsMainPlayer), face up, with the actions offered.
    void RestoreOwnCards(std::span<const int32_t> ids, int32_t actions);

    // ---- handlers of the frame
    void EventJoinTable(const linklib::EventData& event) override;
    void EventExitTable(const linklib::EventData& event) override;
    void EventStandUp(const linklib::EventData& event) override;
    void EventStartNewRound(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void ResponseStartNewRound(const linklib::OperationResponse& response) override;
    void ResponseDoDealCards(const linklib::OperationResponse& response) override;
    void LatBaiResponse(const linklib::OperationResponse& response) override;
    void EventLatBai(const linklib::EventData& event) override;
    void EventDrawCard(const linklib::EventData& event) override;
    void ResponseDrawCard(const linklib::OperationResponse& response) override;
    void ResponseStopBlackJack(const linklib::OperationResponse& response) override;
    void EventCheckActionInTable(const linklib::EventData& event) override;

  protected:
    // The table's nine layout rows.
    virtual const ShanKoeMeeLayout& Layout() const = 0;
    // Where a seat's stake chips land.
    virtual engine::Vec3 ChipPlace(int clientSeat) const;
    // Where the dealt and drawn small cards leave from, under ListCardChia.
    virtual engine::Vec3 DealFrom() const { return kDealFrom; }
    // The own turn of plain actions: the first offered action whose toggle is on is sent, then every
    // toggle goes off.
    virtual void ApplyRegisteredAction(int32_t flags);
    // Every frame: the hold after a bank's end clears the table once it has been on show.
    void Update() override;
    // A table with a dealer deals it card `card` (0 or 1) after the players and says so; the wait after it
    // is the deal's.
    virtual bool DealDealerCard(int /*card*/) { return false; }
    // The dealer (id -1 of a draw event) draws its third card; a table without one has nothing to draw.
    virtual void DealerDraws() {}
    // Whether the own third card is laid before its flight (else on landing).
    virtual bool DrawnCardLandsFirst() const { return true; }
    // Whether the check and the banker's draw run the turn clock of the seat named by the phase.
    virtual bool TimesTheBankersTurns() const { return true; }
    // A player who left or stood up: his chips, cards, clock and look, and his seat emptied.
    void EmptySeat(ShanKoeMee_Player& seat, bool foldCards);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // A stake refused or not covered: the controls go and only the way back to them stays.
    void RefuseStake(const char* key);
    // The slider shows the stake its value gives, and stands at least on its floor.
    void ShowSliderStake(const SliderStake& stake);
    void StopRoutineIfRunning(engine::RoutineHandle& routine);
    // A click on the button of `node` runs `action`; a missing node or one without a button is skipped.
    static void BindClick(engine::Node* node, std::function<void()> action);
    static void Dropped(std::string_view handler, std::string_view why);

  private:
    void FindFrameParts();
    void BindPlayControls();
    void BindStakeControls();
    void ForgetPlayer(int32_t uid);
    // Every seat without stake, cards, point or marks.
    void ResetSeats();
    template <class Fn>
    void ForEachKnownHand(std::span<const int32_t> ids, const std::vector<std::vector<int32_t>>& cards,
                          Fn&& fn);

    std::unique_ptr<ShanKoeMeeChips> chips_;
    bool framePartsFound_ = false;
};

// An array of small integers as the server sends it: a byte string or an integer array; nullopt when
// the key is missing or holds something else.
std::optional<std::vector<int32_t>> SmallInts(const linklib::Params& p, uint8_t key);
// The cards of each player from a MauBinhHandData text; empty (logged) when the text is unreadable.
std::vector<std::vector<int32_t>> HandsOf(const std::string& json);
// The hands under `key`, empty when the key is missing (logged when it holds something else).
std::vector<std::vector<int32_t>> HandsAt(const linklib::Params& p, uint8_t key);
// A companion array of a parallel list: empty (logged) when the key holds something else.
std::vector<int64_t> LongCompanion(const linklib::Params& p, uint8_t key);
std::vector<int32_t> IntCompanion(const linklib::Params& p, uint8_t key);
// An array of small integers (bytes or integers) as a companion.
std::vector<int32_t> SmallCompanion(const linklib::Params& p, uint8_t key);
bool Listed(std::span<const int32_t> ids, int32_t uid);

}  // namespace shankoemee
