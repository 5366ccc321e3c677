// The round engine the betting tables' dealers share: a table's rounds on a clock (the countdown, the
// betting with its clock, the deal, the result and its payout, the next countdown), the bets taken or
// refused with the answers the client reads, and the gold moved on the accounts. What a game adds is its
// rules (DealerRules): its doors, how a round's result is drawn and what its deal and result messages say.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "devserver/dealers/DealerRandom.h"
#include "platform/link/Params.h"

namespace devserver::dealers {

// The table as the engine sees it: who is there, their gold, and the way to reach them.
class TableHost {
  public:
    virtual ~TableHost() = default;
    virtual std::vector<int32_t> Players() const = 0;  // everyone at the table, seated or watching
    virtual int64_t Gold(int32_t uid) const = 0;
    // False when the account is unknown or the gold would go below zero; nothing moves then.
    virtual bool AddGold(int32_t uid, int64_t delta) = 0;
    virtual void ToTable(int32_t code, linklib::Params params) = 0;
    // A response to the player's request, and an event to one player.
    virtual void Answer(int32_t uid, int32_t code, linklib::Params params) = 0;
    virtual void Tell(int32_t uid, int32_t code, linklib::Params params) = 0;
};

// One round's drawn result: the cards (or dice), the doors that won and the doors whose stakes go back.
// A game whose hands carry multipliers fills `odds` (what a winning door pays this round, in place of
// the rules' own) and `extra` (how many units over the stake a losing door's bettors pay the house).
struct RoundResult {
    std::vector<int32_t> cards;
    std::vector<int32_t> won;
    std::vector<int32_t> refunded;
    std::map<int32_t, int64_t> odds;
    std::map<int32_t, int64_t> extra;
};

// Who won what in a round, in the order the players first bet.
struct Settlement {
    std::vector<int32_t> ids;
    std::vector<int64_t> goldWin;                     // the winnings over the stakes given back
    std::vector<int64_t> goldPlayer;                  // the gold after the payout
    std::map<int32_t, std::vector<int32_t>> winners;  // door -> players paid on it
    std::map<int32_t, std::vector<int32_t>> refunds;  // door -> players given their stake back
    std::map<int32_t, std::vector<int32_t>> payers;   // door -> players who paid over their lost stake
    std::vector<int32_t> lost;                        // every door of the table neither won nor refunded
};

struct RoundTimes {
    double countdown = 3;  // the countdown event's seconds, then the round starts
    double betting = 10;
    double deal = 1.5;  // from the close of the betting to the deal; the result follows after `reveal`
    double reveal = 2;
    double dealGap = 3;      // between a game's deal messages when it has more than one (the third cards)
    double afterResult = 9;  // the client's result routine, then the next countdown
};

// One message to the table.
struct TableMessage {
    int32_t code = 0;
    linklib::Params params;
};

// The keys of a bet request, of its answer and of the event the others get.
struct BetKeys {
    uint8_t door = 1;
    uint8_t stake = 2;  // the stake of a request or an event, the own stake on the door in the answer
    uint8_t result = 3;
    uint8_t bettor = 4;
    uint8_t total = 5;  // the door's total
    uint8_t gold = 6;   // the bettor's gold left
};

enum class RoundPhase { Idle, Countdown, Betting, Closed, Dealt, Result };

// The table as a player who comes in finds it: what his join says beside the seats, so that he sees the
// round that runs (its clock, the stakes on the doors) and the rounds before it.
struct TableView {
    RoundPhase phase = RoundPhase::Idle;
    int32_t secondsLeft = 0;                     // of the countdown or the betting; 0 in the other phases
    int32_t people = 0;                          // everyone at the table, the newcomer with them
    std::map<int32_t, int64_t> totals;           // door -> what everyone staked on it this round
    std::map<int32_t, int64_t> own;              // door -> the newcomer's own stakes (one who came back)
    std::deque<std::vector<int32_t>> history;    // each earlier round's won doors, oldest first
    std::deque<std::vector<int32_t>> pastCards;  // each earlier round's cards (or dice), oldest first
    std::vector<linklib::Params> deals;          // this round's deal events gone out, while its cards lie
    std::optional<RoundResult> dealt;            // the round's drawn result once the players saw its cards

    // What everyone staked on each of `doors`, in their order.
    std::vector<int64_t> TotalsOn(const std::vector<int32_t>& doors) const;
    // The newcomer's own stakes, door by door in the order of `doors`: the doors he staked on and what.
    struct OwnStakes {
        std::vector<int32_t> doors;
        std::vector<int64_t> stakes;
    };
    OwnStakes OwnOn(const std::vector<int32_t>& doors) const;
};

class DealerRules {
  public:
    virtual ~DealerRules() = default;
    virtual std::vector<int32_t> Doors() const = 0;
    // Units paid per unit staked on a winning door.
    virtual int64_t Odds(int32_t door) const = 0;
    // What a stake on a winning door wins over the stake itself; a game with fractional odds says so here.
    virtual int64_t Winnings(int32_t door, int64_t stake) const;
    virtual RoundResult Draw(DealerRandom& random) = 0;
    // The deal events' keys in the order they go out, `dealGap` apart; none for a game that shows its
    // result at once.
    virtual std::vector<linklib::Params> DealMessages(const RoundResult& result) const = 0;
    virtual linklib::Params ResultMessage(const RoundResult& result, const Settlement& paid) = 0;
    virtual RoundTimes Times() const { return {}; }
    // What opens a round and what opens its betting; the betting tables' own by default (the countdown
    // 49, then the start 18 with the ids, the betting seconds and the gold at the table).
    virtual std::vector<TableMessage> CountdownMessages(const RoundTimes& times) const;
    virtual std::vector<TableMessage> BettingMessages(const RoundTimes& times,
                                                      const std::vector<int32_t>& ids,
                                                      const std::vector<int64_t>& golds) const;
    virtual int32_t ResultCode() const;
    virtual BetKeys Keys() const { return {}; }
    // The game's own keys of the join answer for the table as it stands; none by default.
    virtual linklib::Params JoinKeys(const TableView& view) const;
};

// What a unit staked on each of the rules' doors wins over itself: the odds a join lists.
std::vector<float> PayoutRatios(const DealerRules& rules);

// Message codes of the rounds.
constexpr int32_t kCodeStart = 18;
constexpr int32_t kCodeDeal = 26;
constexpr int32_t kCodeResult = 29;
constexpr int32_t kCodeCountdown = 49;
constexpr int32_t kCodeBet = 59;
// Result codes of a bet answer (key 3): the ones the quick tables name.
constexpr uint8_t kBetTaken = 0;
constexpr uint8_t kBetShortGold = 1;
constexpr uint8_t kBetNoSuchDoor = 2;
constexpr uint8_t kBetClosed = 3;

class RoundEngine {
  public:
    using Phase = RoundPhase;
    // The rounds a newcomer's join recalls.
    static constexpr size_t kHistoryRounds = 30;

    RoundEngine(TableHost& host, std::unique_ptr<DealerRules> rules, std::optional<uint64_t> seed);
    ~RoundEngine();

    // Runs what is due at `now`: a table nobody is at rests, and starts a countdown when somebody comes.
    void Tick(double now);
    // A bet request (59: the door and the stake under the rules' keys) from a player at the table.
    void Bet(int32_t uid, const linklib::Params& request);
    Phase CurrentPhase() const { return phase_; }
    // The rules' join keys for `uid`, who comes in at `now`.
    linklib::Params JoinKeys(int32_t uid, double now) const;
    int64_t Round() const { return round_; }

  private:
    void Enter(Phase phase, double now);
    Settlement Settle(const RoundResult& result);

    struct StakeOn {
        int32_t uid = 0;
        int32_t door = 0;
        int64_t stake = 0;
    };

    TableHost& host_;
    std::unique_ptr<DealerRules> rules_;
    DealerRandom random_;
    RoundTimes times_;
    Phase phase_ = Phase::Idle;
    double due_ = 0;
    int64_t round_ = 0;
    std::vector<StakeOn> bets_;
    RoundResult result_;
    std::vector<linklib::Params> deals_;
    size_t dealsSent_ = 0;
    std::deque<std::vector<int32_t>> history_;
    std::deque<std::vector<int32_t>> pastCards_;
};

}  // namespace devserver::dealers
