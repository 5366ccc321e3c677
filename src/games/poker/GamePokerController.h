// The poker table: the frame in this file's .cpp, the player's buttons and slider in PokerButtons.cpp, the
// betting messages in PokerBetting.cpp, chips and board cards in PokerChips.cpp, the end of a hand in
// PokerShowdown.cpp.
//
// The frame: its parts and position tables, what it does when made, shown (ready for the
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
#include <optional>
#include <string>
#include <vector>

#include "core/records/Class_LaBai.h"
#include "games/poker/PokerFrame.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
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
    static constexpr float kBoardCardY = 40, kBoardCardStep = 80, kFirstBoardCardX = -160;
    // The board cards stand at three quarters of a card, so that five fit their 80 apart and the result
    // banner and the win label above the own seat stay clear of them.
    static constexpr float kBoardCardScale = 0.75f;
    // The own hand's name lies on the foot of the own cards, drawn over them.
    static constexpr int kHandNameDepth = 20;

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
    std::vector<table::ChipStack> listChipsNC;       // each client seat's bet chips
    std::vector<table::ChipStack> listChipsPot;      // each pot's chips
    std::vector<engine::Ref<engine::Node>> listpot;  // by pot index; null for a pot without a plate
    std::vector<int32_t> potPaid;                    // winners paid from each pot in this result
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
    virtual void ResetGame();
    void ClearTable();
    void HideBoardCards();
    virtual void InitPositions();
    void CreateBoardCardItems();
    void MoveSprD(engine::Vec3 from, engine::Vec3 to);
    void ActiveSprD(bool on);
    engine::Vec3 GetDealerPos() const { return vecposDealer; }
    void DealerNgoiIm();
    void ShowWin(bool flag);
    int64_t GetBet() const { return Bet; }
    static void DestroyChip(engine::Node& chip);
    static void DestroyChips(table::ChipStack& chips);

    // ---- turns and the player's actions (PokerButtons.cpp)
    void StartTurn(int32_t uid, const std::vector<int32_t>& allowed);
    // At most one automatic action per turn: fold when its toggle is on, else check when allowed and on,
    // else call when allowed and on.
    virtual void ShowMyActions(const std::vector<int32_t>& allowed);
    void VibrateIfMine(int32_t uid);
    void HideActionButtons();
    void ActiveActionButtons(bool on);
    void ActiveBtnFold(bool on);
    void ActiveBtnCall(bool on);
    void ActiveBtnCheck(bool on);
    void ActiveBtnRaise(bool on);
    void ActiveBtnShowBai(bool on);
    void ActiveAutoToggles(bool on);
    void ResetAuto();
    void SetTienTheoCuoc(const std::string& text, int64_t amount);
    void ShowCountdown(int32_t seconds);
    // The slider's amount, label, buttons and floor from the own seat's gold; no seat or no slider to
    // offer closes it.
    void UpdateSlider();

    // ---- click handlers
    void Fold();
    void Check();
    void Call();
    void clickBtnCuoc();
    void clickCancelSlider();
    void clickAcceptSlider();
    void clickAllIn();
    void activeBtnAllIn(bool /*on*/) {}
    void SendBetToServer();
    void ClickShowBai();

    // ---- chips, pots and cards (PokerChips.cpp)
    void ShowBoardCards(const std::vector<int32_t>& cards);
    void SetSeatChips(size_t seat, int64_t amount);
    // Every chip of `list` flies to the main pot, the i-th (from 1) in i x `step` s, and is destroyed
    // there; the list is emptied at once.
    void CollectSeatChips(table::ChipStack& list, double step);
    // The same, to any point.
    void FlyChips(table::ChipStack& list, engine::Vec3 to, double step);
    void SetPotChips(size_t pot, int64_t amount, engine::Vec3 from, engine::Vec3 to);
    // Pot plates are kept at their pot's index (a null entry for an empty pot).
    void UpdatePots(const std::vector<int64_t>& pots);
    void DestroyPotPlate(size_t pot);
    static bool PotsDiffer(const std::vector<int64_t>& a, const std::vector<int64_t>& b);

    // ---- the end of a hand (PokerShowdown.cpp)
    // The pairs of `cards` (two per id) face up on the playing seats; the own seat takes none and shows
    // its hand name from `types` when they are given.
    void ShowPlayersCards(const std::vector<int32_t>& ids, const std::vector<int32_t>& cards,
                          const std::vector<int32_t>* types = nullptr);
    static std::string GetHandName(int32_t type);
    void ShowKQ(const std::string& handName);
    void ActiveKQ(bool on);
    void ActiveWin(bool show, int big, const std::string& text);
    // The winner lit, every other seat dark; `best` the winning cards where the table lights them.
    virtual void ShowWinnerHand(int32_t winner, int32_t type, const std::vector<int32_t>& best);
    void PayPotToWinner(int32_t winner, int32_t pot, int32_t share);
    void MoveChipsToWinner(int32_t winner, int32_t pot, int32_t seat);
    // The end of the betting: every playing seat's chips go to the pots and every seated player waits;
    // `showState` false changes the state without redrawing the seat.
    void GatherBetsAtEnd(bool showState = true);
    // The end's last action (keys 6 to 9): a fold, or the action's label, chips and the actor's gold.
    void ShowEndAction(const linklib::Params& p);
    // The end's first steps: the players' ids of key 1 (none drops the message), the betting closed.
    std::optional<std::vector<int32_t>> CloseBetting(const linklib::Params& p);
    // The end's last steps: the bets gathered, the pots of key 10, the player waiting or watching.
    void SettleEnd(const linklib::Params& p, bool showState = true);
    engine::Routine EarlyWinEffect(int32_t winner, int64_t won, int64_t balance);

    // ---- the hand's messages (PokerBetting.cpp, the end in PokerShowdown.cpp)
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void EventStartGame(const linklib::EventData& event) override;
    void ResponseBetting(const linklib::OperationResponse& response) override;
    void EventStartNewRound(const linklib::EventData& event) override;
    void EventEnd(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& event) override;
    void EventEarlyWin(const linklib::EventData& event) override;
    void ShowCardsEarlyWin(const linklib::EventData& event) override;
    void ResponseHandRank(const linklib::OperationResponse& response) override;
    engine::Routine DealCards(int effect, std::vector<int32_t> ids, std::vector<int32_t> allowed,
                              int32_t turnTime);
    // A small face-down card from `from` to the seat's small cards, destroyed on arrival.
    void FlyDealtCard(PokerPlayer& seat, float scale, engine::Vec3 from);
    engine::Routine NextTurnAfter(double delay, int32_t uid, std::vector<int32_t> allowed, int32_t turnTime);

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

    // ---- shared with the tables derived from the frame
    void FindPokerParts();
    // A seat's action as its name in yellow with the action's label and sound; `checkSound` names the
    // check's sound. `answer`: the betting answer, whose bets show the round's bet and its chips; else
    // the last action of a street, where a call or all in adds `roundBet` in chips.
    void ShowSeatAction(PokerPlayer& seat, int32_t action, int64_t roundBet, const char* checkSound,
                        bool answer);
    // A fold told by the server: the fold mark, the chips to the pot, the cards greyed or cleared.
    void FoldSeat(PokerPlayer& seat, double chipStep);
    void BeginTurnOf(int32_t uid, const std::vector<int32_t>& allowed, int32_t turnTime);
    // The betting answer's next turn: its allowed actions and time, the next player and the amount to call.
    struct BetTurn {
        std::vector<int32_t> allowed;
        int32_t turnTime = 0;
    };
    BetTurn ReadBetTurn(const linklib::Params& p);
    // A fold (the seat folded, then the next turn) or an action 1 to 4 (the next turn, then the actor).
    void ShowBetAction(const linklib::Params& p, int32_t action, const BetTurn& turn);
    // The win sound for the own win, else a loss sound for a seated player and a win sound for a
    // watcher.
    void PlayResultSound(bool mine);
    bool MyIdPlays() const;
    // What a leaving or standing player's seat gives back: its chips to the main pot, its cards, timer and
    // look; the seat is then free.
    void FreeSeat(PokerPlayer& seat, double chipStep, bool fold);
    void HideNewHandLabelWhenAlone();
    double Now() const;
    void DestroyOwnObjects();

  private:
    void BindPokerButtons();

    PokerFrame frame_;
    bool partsFound_ = false;
    bool destroying_ = false;
};

}  // namespace poker
