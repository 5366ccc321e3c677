// The poker table's frame: its parts and position tables, what it does when made, shown (ready for the
// table's events), hidden (it destroys itself, with every chip, pot plate and card view it made) and each
// frame (the reset 5 s after a result), the join answer that rebuilds a hand in play, players joining,
// leaving and standing up, the dealer figure, the chips of seats and pots, the board cards, and the reset
// between hands.
//
// Hong Kong poker and Lieng run on this frame: they derive from it and hand it their game, position
// tables, join-answer keys, labels and chip delays as a PokerFrame, overriding only what differs.
//
//   class HongKongPokerController : public GamePokerController {
//     public:
//       HongKongPokerController() : GamePokerController(kHongKongFrame) {}
//   };
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/Class_LaBai.h"
#include "games/poker/PokerFrame.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "table/BaseTable.h"
#include "table/effects/ChipStack.h"

namespace ui {
class Label;
class Slider;
class Toggle;
}  // namespace ui

namespace table {
class CardScript;
}

namespace poker {

class PokerPlayer;

class GamePokerController : public table::BaseTable {
  public:
    static constexpr size_t kAnchors = 10;
    static constexpr size_t kBoardCards = 5;
    static constexpr double kResultSeconds = 5;
    static constexpr double kDealerSeconds = 0.7;
    static constexpr int kSliderSteps = 50;
    static constexpr engine::Vec3 kDealerRest{-32, 168, 0};

    GamePokerController() : GamePokerController(PokerFrameData()) {}
    explicit GamePokerController(const PokerFrame& frame);

    // ---- parts (found by name under the table; any may be missing)
    engine::Node *btnCall = nullptr, *btnFold = nullptr, *btnCheck = nullptr, *btnRaise = nullptr,
                 *btnAllIn = nullptr, *btnOkCuoc = nullptr, *btnShowBai = nullptr;
    ui::Toggle *togAutoXem = nullptr, *togAutoTheo = nullptr, *togAutoBo = nullptr;
    ui::Label* lblBetValue = nullptr;
    ui::Slider* BetSlider = nullptr;
    bool clicked = false;
    engine::Node* sptDealer = nullptr;
    ui::Label* lblMoneyTheoCuoc = nullptr;
    engine::Node* nenWin = nullptr;
    ui::Label* thongbaowin = nullptr;
    engine::Node* sptKQ = nullptr;
    ui::Label* lblKQ = nullptr;
    int64_t tientheocuoc = 0;
    engine::Vec3 vecposDealer = kDealerRest;
    bool showwin = false;
    double startTime = 0;
    engine::Node* ListChipCuoc = nullptr;
    engine::Node* goAuto = nullptr;
    int64_t updateValue = 0;
    int32_t mDealerId = -1, mBigBlind = -1, mSmallBlind = -1, nextId = -1;

    // ---- position tables by client seat
    std::array<engine::Vec3, kAnchors> localPos{};
    std::vector<engine::Vec3> vitrivatpham;
    std::vector<bool> canlebet;
    std::vector<int> indexpanelchat;
    std::vector<engine::Vec3> betPanelPos, chipPos, potPos, dearlerpos, cardpos, card_fold_pos, vtshowbai,
        vitribaidautien;

    // ---- the hand
    int64_t PokerBoardBet = 0;
    std::vector<table::ChipStack> listChipsNC;   // each client seat's bet chips
    std::vector<table::ChipStack> listChipsPot;  // each pot's chips
    std::vector<engine::Ref<engine::Node>> listpot;
    std::vector<int32_t> card1, card2;
    std::vector<int64_t> ListPotLuu;
    std::array<int32_t, kBoardCards> cardbancu{-1, -1, -1, -1, -1};
    std::vector<core::Class_LaBai> boardCards;
    std::vector<table::CardScript*> BoardCardItems;
    // Templates: a pot plate (with a Label and a Sprite), a chip (with a Sprite), a small face-down card.
    engine::Node *pot = nullptr, *chipTemplate = nullptr, *bainhogo = nullptr;
    engine::Node* dongHoDemNguoc = nullptr;
    engine::RoutineHandle hieuungchiabai, hieuungchuyenturn, hieuungearlywin;
    float timedelayhiennut = 0;

    const PokerFrame& Frame() const { return frame_; }
    PokerPlayer* Seat(size_t client) const;
    PokerPlayer* PokerSeatOf(int32_t uid) const;

    // ---- the frame's operations
    void ResetGame();
    void ClearTable();
    void HideBoardCards();
    void InitPositions();
    void CreateBoardCardItems();
    void MoveSprD(engine::Vec3 from, engine::Vec3 to);
    void ActiveSprD(bool on);
    engine::Vec3 GetDealerPos() const { return vecposDealer; }
    void DealerNgoiIm();
    void ShowWin(bool flag);
    int64_t GetBet() const { return Bet; }
    static void DestroyChip(engine::Node& chip);

    // ---- turns, chips, pots and cards
    void StartTurn(int32_t uid, const std::vector<int32_t>& allowed);
    virtual void ShowMyActions(const std::vector<int32_t>& allowed);
    void HideActionButtons();
    void ActiveAutoToggles(bool on);
    void SetTienTheoCuoc(const std::string& text, int64_t amount);
    void ShowBoardCards(const std::vector<int32_t>& cards);
    void SetSeatChips(size_t seat, int64_t amount);
    // Every chip of `list` flies to the main pot, the i-th (from 1) in i x `step` s, and is destroyed
    // there; the list is emptied at once.
    void CollectSeatChips(table::ChipStack& list, double step);
    void SetPotChips(size_t pot, int64_t amount, engine::Vec3 from, engine::Vec3 to);
    void UpdatePots(const std::vector<int64_t>& pots);
    static bool PotsDiffer(const std::vector<int64_t>& a, const std::vector<int64_t>& b);
    // The pairs of `cards` (two per id) face up on the playing seats; the own seat takes none.
    void ShowPlayersCards(const std::vector<int32_t>& ids, const std::vector<int32_t>& cards);
    void ShowKQ(const std::string& handName);

    // ---- the table events of the frame
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventJoinTable(const linklib::EventData& event) override;
    void EventExitTable(const linklib::EventData& event) override;
    void EventStandUp(const linklib::EventData& event) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void FindPokerParts();
    // What a leaving or standing player's seat gives back: its chips to the main pot, its cards, timer and
    // look; the seat is then free.
    void FreeSeat(PokerPlayer& seat, double chipStep, bool fold);
    void HideNewHandLabelWhenAlone();
    double Now() const;
    void DestroyOwnObjects();

    PokerFrame frame_;
    bool partsFound_ = false;
    bool destroying_ = false;
};

}  // namespace poker
