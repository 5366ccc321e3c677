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
#include <string>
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
    // A response to the player's request (a negative return code refuses it), and an event to one player.
    virtual void Answer(int32_t uid, int32_t code, linklib::Params params, int16_t returnCode) = 0;
    virtual void Tell(int32_t uid, int32_t code, linklib::Params params) = 0;
    // The table's stake, and how a player looks to the others: what a banker and the house players need.
    virtual int64_t Stake() const { return 0; }
    struct Looks {
        std::string name;
        std::string avatar;
    };
    virtual Looks LooksOf(int32_t /*uid*/) const { return {}; }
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

// Who won what in a round, in the order the players first bet; a player banker and a door's buyer are
// listed with what they won or lost on the doors they banked.
struct Settlement {
    std::vector<int32_t> ids;
    std::vector<int64_t> goldWin;                     // the winnings over the stakes given back
    std::vector<int64_t> goldPlayer;                  // the gold after the payout
    std::map<int32_t, std::vector<int32_t>> winners;  // door -> players paid on it
    std::map<int32_t, std::vector<int32_t>> refunds;  // door -> players given their stake back
    std::map<int32_t, std::vector<int32_t>> payers;   // door -> players who paid over their lost stake
    std::vector<int32_t> lost;                        // every door of the table neither won nor refunded
    std::map<int32_t, int32_t> payer;                 // door -> who banked it: -1 the house
    int32_t banker = -1;                              // the player banker, -1 the house
    int64_t bankerNet = 0;                            // what the banker won (or lost) on his doors
    int32_t buyer = -1;                               // who bought the sold door, -1 nobody
    int32_t soldDoor = 0;                             // the door on sale this round, 0 none
    int64_t buyerNet = 0;      // the buyer's round: his own bets and the door he banked
    int64_t buyerDoorNet = 0;  // what the buyer won (or lost) on the bought door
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
    uint8_t total = 5;     // the door's total
    uint8_t gold = 6;      // the bettor's gold left
    bool byteDoor = true;  // how the house players' bets carry the door
};

// Covering runs between the betting and the draw while a player banks: he sells a door or covers them all.
enum class RoundPhase { Idle, Countdown, Betting, Covering, Closed, Dealt, Result };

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
    int32_t banker = -1;                         // the player banker, -1 the house
    int32_t buyer = -1;                          // who bought this round's sold door, -1 nobody

    // What everyone staked on each of `doors`, in their order.
    std::vector<int64_t> TotalsOn(const std::vector<int32_t>& doors) const;
    // The newcomer's own stakes, door by door in the order of `doors`: the doors he staked on and what.
    struct OwnStakes {
        std::vector<int32_t> doors;
        std::vector<int64_t> stakes;
    };
    OwnStakes OwnOn(const std::vector<int32_t>& doors) const;
};

// How a player banks a table in the house's place, on the games that allow it.
struct BankRules {
    int64_t leastStakes = 100;      // the gold a banker needs, in table stakes
    double coverSeconds = 8;        // the covering phase after the betting
    std::vector<int32_t> sellable;  // the doors a banker may sell
    int32_t coverAll = 0;           // the pseudo door of a sale by which the banker keeps every door
};

// A house player who sits at a betting table and bets on its doors; his gold is the table's own.
struct HousePlayer {
    int32_t uid = 0;
    std::string name;
    int64_t gold = 0;
    int32_t seat = 0;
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
    virtual std::vector<TableMessage> CountdownMessages(const RoundTimes& times, int32_t banker) const;
    virtual std::vector<TableMessage> BettingMessages(const RoundTimes& times,
                                                      const std::vector<int32_t>& ids,
                                                      const std::vector<int64_t>& golds) const;
    virtual int32_t ResultCode() const;
    virtual BetKeys Keys() const { return {}; }
    // The game's own keys of the join answer for the table as it stands; none by default.
    virtual linklib::Params JoinKeys(const TableView& view) const;
    // A game a player may bank: how; none by default (the house banks every round).
    virtual std::optional<BankRules> Bank() const { return std::nullopt; }
    // Every result a round can have, one of each kind: what a banker must be able to cover.
    virtual std::vector<RoundResult> Outcomes() const { return {}; }
    // How many house players sit at the table and bet; the doors they favour come first in Doors().
    virtual int32_t HouseBettors() const { return 0; }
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
constexpr uint8_t kBetBankerShort = 2;  // the banker's gold would not cover the door (over the limit)
constexpr uint8_t kBetByBanker = 4;     // the banker may not bet on the doors
// The player banker's messages.
constexpr int32_t kCodeAskToBank = 56;
constexpr int32_t kCodeSellDoor = 57;
constexpr int32_t kCodeBuyDoor = 58;
constexpr int32_t kCodeBanker = 61;
constexpr int32_t kCodeCovering = 50;
constexpr int16_t kRefused = -1;
// No player: the house banks, nobody bought the door. A house player's id is negative too, but never this.
constexpr int32_t kNobody = -1;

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
    // The player banker's requests: to bank from the next round, to sell a door (key 31) or keep them
    // all while covering, and to buy the door on sale.
    void AskToBank(int32_t uid);
    void SellDoor(int32_t uid, const linklib::Params& request);
    void BuyDoor(int32_t uid);
    int32_t Banker() const { return banker_; }
    // Seats the rules' house players on `seats` (the table's free ones, the last first); none without them.
    void SeatHousePlayers(const std::vector<int32_t>& seats);
    const std::vector<HousePlayer>& HousePlayers() const { return house_; }
    Phase CurrentPhase() const { return phase_; }
    // The rules' join keys for `uid`, who comes in at `now`.
    linklib::Params JoinKeys(int32_t uid, double now) const;
    int64_t Round() const { return round_; }

  private:
    void Enter(Phase phase, double now);
    Settlement Settle(const RoundResult& result);
    // Everyone who takes part in a round: the people at the table, then the house players.
    std::vector<int32_t> Everyone() const;
    int64_t GoldOf(int32_t uid) const;
    bool IsHousePlayer(int32_t uid) const;
    bool MoveGold(int32_t uid, int64_t delta);
    // The bank's turns: the banker named at a round's countdown, the house players' bets planned at its
    // betting and placed on their clock, the covering's close with the unsold door handed back.
    void NameBanker();
    void PlanHouseBets(double now);
    void PlaceHouseBets(double upTo);
    void CloseCovering();
    void OfferToHouse(double now);
    // Who banks `door` this round: the buyer of a sold door, the banker, or -1 the house.
    int32_t PayerOf(int32_t door) const;
    // The most `payer` could lose on his doors over every outcome, with `extra` staked on `door` too.
    int64_t WorstLoss(int32_t payer, int32_t door, int64_t extra) const;
    int64_t LeastBankGold() const;
    bool CoversSoldDoor(int32_t candidate);
    void Refuse(int32_t uid, int32_t code);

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
    std::optional<BankRules> bank_;
    int32_t banker_ = kNobody;
    int32_t nextBanker_ = kNobody;  // accepted, banks from the next round
    bool bankerTold_ = true;        // the table knows who banks (event 61 sent for banker_)
    int32_t soldDoor_ = 0;
    int32_t buyer_ = kNobody;
    bool coverChosen_ = false;
    bool coverEnds_ = false;     // the covering has nothing left to wait for
    bool houseOffered_ = false;  // the house players were offered the door on sale
    std::vector<HousePlayer> house_;
    DealerRandom houseRandom_;  // the house players' own, so that their bets leave the draws alone
    struct PlannedBet {
        double at = 0;
        int32_t uid = 0;
        int32_t door = 0;
        int64_t stake = 0;
    };
    std::vector<PlannedBet> planned_;
};

}  // namespace devserver::dealers
