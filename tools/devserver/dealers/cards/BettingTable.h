// The betting in turns that poker and Lieng share: who is in the hand, what each put in this round and in
// all, the actions a turn allows and what they cost, the turn clock with the house players' thinking
// pause, the pots of the all-ins, the early win of the last one left, and the showdown's pots shared out
// among the best hands. Each game adds its deal, its rounds and the keys of its messages.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver::cards {

// The actions of a betting message (key 1), as the client numbers them.
enum class PokerAction : int32_t { Fold = 0, Check = 1, Call = 2, Raise = 3, AllIn = 4, Deal = 5 };

constexpr int32_t Num(PokerAction a) {
    return static_cast<int32_t>(a);
}

// One pot: its amount and the players who may win it.
struct PokerPot {
    int64_t amount = 0;
    std::vector<int32_t> eligible;
};

// The pots of what each player put in (contributions by uid order of `players`): a pot per all-in level,
// the folded players' chips in the pots they reached but none of them eligible.
std::vector<PokerPot> SplitPots(const std::vector<int32_t>& players, const std::vector<int64_t>& putIn,
                                const std::vector<bool>& folded);

class BettingTable : public CardTable {
  public:
    static constexpr double kCountdown = 3;
    static constexpr int32_t kTurnSeconds = 15;
    // A person's clock gets a second of grace over the one his client shows.
    static constexpr double kGrace = 1;
    static constexpr double kHouseThinks = 1.5;
    // No seat of the hand: no turn, nobody next.
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();

    // Takes the betting message (48) of the player whose turn it is; anything else at the table is not
    // this game's.
    bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) override;

  protected:
    struct InHand {
        int32_t uid = 0;
        std::vector<int32_t> cards;
        int64_t roundBet = 0;
        int64_t putIn = 0;
        bool folded = false;
        bool allIn = false;
        bool acted = false;  // in this betting round
    };
    enum class Phase { Waiting, Betting, Ended };

    // What a winner of the showdown takes: his gold after it, the pots he won and how many shared each.
    struct Won {
        int32_t uid = 0;
        int64_t amount = 0;
        int64_t gold = 0;
        std::vector<int32_t> pots, shares;
    };

    // Where a game's betting messages put a turn and an action.
    struct BetKeys {
        uint8_t next, clock, toCall, allowed;  // the turn: whose, his seconds, his call, what he may do
        uint8_t actor, gold, roundBet;         // who acted, his gold and his bet in this round after it
        uint8_t folder;                        // who folded, in place of the three above
    };

    using CardTable::CardTable;

    virtual const BetKeys& Keys() const = 0;
    // The hand's start once the countdown has run out.
    virtual void Start(double now) = 0;
    // How much a house player likes his cards: 0 nothing, 1 a little, 2 well, 3 or more a strong hand.
    virtual int32_t Liking(const InHand& h) const = 0;
    // An action was taken and its chips moved; the game tells the table and moves the hand on.
    virtual void AfterAction(size_t actor, PokerAction shown, double now) = 0;
    // Seconds from an early win to the next countdown: the client's win display and its table reset.
    virtual double AfterEarlyWin() const = 0;

    void OnFirstPlayer(double now) override { Countdown(now); }
    void OnLeft(int32_t uid, double now) override;

    // The next hand's countdown, when two sit.
    void Countdown(double now);
    // Starts a betting hand of the seats with at least `least` gold, in server seat order, the first of
    // the hand the seat after the last hand's first; the start message (keys 1 and 2: their ids and their
    // gold before the hand), or none, and the table waits, when fewer than two may play.
    std::optional<linklib::Params> BeginHand(int64_t least);
    // Takes a forced bet (a blind or an ante) of up to `amount` into the round.
    void Post(size_t index, int64_t amount);

    // Gives the turn to `index` once `delay` has passed: a house player acts after a pause, a person
    // within his clock.
    void BeginTurn(size_t index, double now, double delay);
    // False, and nothing changes, for an action the player may not take now.
    bool Act(size_t index, PokerAction action, int64_t amount, double now);
    void HouseActs(size_t index, double now);
    void TimeOut(size_t index, double now);
    // Tells the table what `actor` did and gives the turn to `next`.
    void PassTurn(size_t actor, PokerAction shown, size_t next, double now);
    // The keys of `next`'s turn in a betting message.
    linklib::Params TurnKeys(size_t next) const;
    // Sends the showdown's results `delay` after its end, and the next countdown `after` that.
    void SendResults(std::vector<linklib::Params> results, double now, double delay, double after);
    // The last one in the hand takes every chip without a showdown.
    void EarlyWin(int32_t folder, double now);
    // A new betting round: nothing bet in it yet.
    void ClearRound();
    // Shares out the pots among the best hands of those still in (`better`(a, b): a's hand beats b's),
    // the odd chip of a split to the first from the `first` player's left, and pays them; in the order
    // they first won.
    std::vector<Won> PayShowdown(size_t first, const std::function<bool(int32_t, int32_t)>& better);

    int64_t GoldOf(const InHand& h) const;
    int64_t ToCall(const InHand& h) const { return highest_ - h.roundBet; }
    std::vector<int32_t> Allowed(const InHand& h) const;
    // The next player after `index` who still bets (neither folded nor all in); none: npos.
    size_t NextToAct(size_t index) const;
    // The first of the hand who still bets, from the hand's first seat on; none: npos.
    size_t FirstToAct() const { return NextToAct((first_ + hand_.size() - 1) % hand_.size()); }
    size_t Live() const;
    // Players neither folded nor all in.
    size_t Betting() const;
    bool RoundClosed() const;
    std::vector<PokerPot> Pots() const;
    std::vector<int64_t> PotAmounts() const;
    size_t IndexOf(int32_t uid) const;

    Phase phase_ = Phase::Waiting;
    std::vector<InHand> hand_;  // the players of the hand in seat order
    int64_t highest_ = 0;
    int32_t houseRaises_ = 0;  // this betting round's, so that two house players never raise for ever
    size_t turn_ = 0;
    size_t first_ = 0;        // index into hand_ of the hand's first: the poker button, Lieng's first to act
    int32_t firstSeat_ = -1;  // the last hand's first's server seat, to move on from
};

// The tables where everybody antes the table's bet and the hands are compared on their own cards (Lieng,
// Hong Kong poker): the ante as the first round's bet, the betting messages' keys, and the end that shows
// the hands still in with their kinds and pays the pots.
class AnteTable : public BettingTable {
  public:
    static constexpr double kStartToDeal = 0.5;
    static constexpr double kEndToResult = 1.5;
    // The client clears the table 5 s after a result, and 2 s + 5 s after an early win.
    static constexpr double kAfterResult = 6;
    static constexpr double kAfterEarlyWin = 8;

    using BettingTable::BettingTable;

  protected:
    const BetKeys& Keys() const override;
    void Start(double now) override;
    double AfterEarlyWin() const override { return kAfterEarlyWin; }

    // The cards, once the antes are in.
    virtual void Deal(double now) = 0;
    // The kind of a hand as the client names it.
    virtual int32_t KindOf(const InHand& h) const = 0;
    // True when `a`'s cards beat `b`'s.
    virtual bool Beats(const InHand& a, const InHand& b) const = 0;
    // The end after `actor`'s last action, and the results.
    void Showdown(size_t actor, PokerAction shown, double now);
};

}  // namespace devserver::cards
