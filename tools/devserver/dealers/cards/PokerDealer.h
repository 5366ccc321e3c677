// Texas hold'em (game 2) dealt by the local server: the button moves round the table, the blinds are
// posted, two cards each, four betting rounds with the board, the showdown by the best five cards, the
// pots paid (side pots for the all-in), and the next hand. House players act within the turn clock; a
// person who lets his clock run out checks when he can and folds when he cannot.
#pragma once

#include <array>
#include <vector>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver::cards {

// The actions of a betting message (key 1), as the client numbers them.
enum class PokerAction : int32_t { Fold = 0, Check = 1, Call = 2, Raise = 3, AllIn = 4, Deal = 5 };

// One pot: its amount and the players who may win it.
struct PokerPot {
    int64_t amount = 0;
    std::vector<int32_t> eligible;
};

// The pots of what each player put in (contributions by uid order of `players`): a pot per all-in level,
// the folded players' chips in the pots they reached but none of them eligible.
std::vector<PokerPot> SplitPots(const std::vector<int32_t>& players, const std::vector<int64_t>& putIn,
                                const std::vector<bool>& folded);

class PokerDealer : public CardTable {
  public:
    static constexpr double kCountdown = 3;
    static constexpr double kStartToDeal = 0.5;
    static constexpr int32_t kTurnSeconds = 15;
    // The client deals two cards each (0.2 s a card) and turns each new board card in 0.6 s before the
    // turn is shown; the server's clock starts after that, and gives a person a second of grace.
    static constexpr double kDealCardSeconds = 0.2;
    static constexpr double kBoardCardSeconds = 0.6;
    static constexpr double kGrace = 1;
    static constexpr double kHouseThinks = 1.5;
    static constexpr double kEndToResult = 1;
    // The client clears the table 5 s after a result, and 3 s + 5 s after an early win.
    static constexpr double kAfterResult = 7;
    static constexpr double kAfterEarlyWin = 9;

    using CardTable::CardTable;
    bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) override;

  protected:
    void OnFirstPlayer(double now) override;
    void OnLeft(int32_t uid, double now) override;

  private:
    struct InHand {
        int32_t uid = 0;
        std::array<int32_t, 2> cards{};
        int64_t roundBet = 0;
        int64_t putIn = 0;
        bool folded = false;
        bool allIn = false;
        bool acted = false;  // in this betting round
    };
    enum class Phase { Waiting, Betting, Ended };

    void Countdown(double now);
    void Start(double now);
    void Deal(double now);
    // Gives the turn to `index` once `delay` has passed: a house player acts after a pause, a person
    // within his clock.
    void BeginTurn(size_t index, double now, double delay);
    // False, and nothing changes, for an action the player may not take now.
    bool Act(size_t index, PokerAction action, int64_t amount, double now);
    void HouseActs(size_t index, double now);
    void TimeOut(size_t index, double now);
    void AfterAction(size_t actor, PokerAction shown, double now);
    void NextStreet(size_t actor, PokerAction shown, double now);
    void Showdown(size_t actor, PokerAction shown, double now);
    void EarlyWin(int32_t folder, double now);

    int64_t BigBlind() const { return stake_ * 2; }
    int64_t GoldOf(const InHand& h) const;
    int64_t ToCall(const InHand& h) const { return highest_ - h.roundBet; }
    std::vector<int32_t> Allowed(const InHand& h) const;
    // The next player after `index` who still bets (neither folded nor all in); none: npos.
    size_t NextToAct(size_t index) const;
    size_t Live() const;
    bool RoundClosed() const;
    std::vector<int32_t> Board() const;  // five cards, -1 for those not shown yet
    std::vector<int64_t> PotAmounts() const;
    linklib::Params TurnKeys(size_t next) const;
    size_t IndexOf(int32_t uid) const;

    Phase phase_ = Phase::Waiting;
    std::vector<InHand> hand_;  // the players of the hand in seat order
    size_t button_ = 0;         // index into hand_
    int32_t buttonSeat_ = -1;   // the last hand's dealer's server seat, to move the button on from
    size_t bigBlind_ = 0, smallBlind_ = 0;
    std::vector<int32_t> deck_;
    size_t shown_ = 0;  // board cards shown
    int64_t highest_ = 0;
    int32_t houseRaises_ = 0;  // this betting round's, so that two house players never raise for ever
    size_t turn_ = 0;
};

}  // namespace devserver::cards
