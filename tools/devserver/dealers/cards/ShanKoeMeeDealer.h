// The two-card banker games: the plain table (game 45), where a banker holds a pot the others stake
// against, and the golden table, played against the house dealer. Two cards are dealt, each player may
// reveal and draw a third, the banker draws under four, checks everybody and the round is settled.
#pragma once

#include <map>

#include "devserver/dealers/cards/CardNumbers.h"
#include "devserver/dealers/cards/CardTable.h"

namespace devserver::cards {

// How a hand reads: its points (0-9), the kind the client's seat shows and the multiplier of its stake.
struct ShanHand {
    int32_t points = 0;
    uint8_t kind = 0;  // 0 none, 1 three of a kind, 2 a two-card eight, 3 a two-card nine
    int32_t multiplier = 1;
};
ShanHand ReadShanHand(const std::vector<int32_t>& cards);
// Above zero when hand `a` beats hand `b`, below when it loses, zero for a draw.
int32_t CompareShan(const std::vector<int32_t>& a, const std::vector<int32_t>& b);

// What both tables play alike, from the deal to the banker's check; each table has its own banker, stakes
// and settlement.
class ShanTable : public CardTable {
  public:
    // Seconds of each phase.
    static constexpr double kCountdown = 3;
    static constexpr int32_t kBetting = 8;
    static constexpr int32_t kPlaying = 15;
    static constexpr int32_t kBankerTurn = 2;
    static constexpr double kCheckPerPlayer = 2;
    static constexpr double kAfterResult = 12;  // the payout routine runs about 8 s, then stays a while
    // A house player who is not the banker draws under this.
    static constexpr int32_t kHouseDrawsUnder = 5;

    using CardTable::CardTable;
    bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) override;

  protected:
    enum class Phase { Waiting, Betting, Playing, Banker, Settled };
    // The refusals of the stake answer.
    static constexpr int16_t kStakeWrongAmount = 1;
    static constexpr int16_t kStakeTooLate = 2;
    // What a seat shows of a settled hand.
    static constexpr int32_t kWon = 1, kLost = -1, kEven = 0;
    // The players' per-hand lists of a check or a result, in the order of the ids given.
    struct HandLists {
        std::vector<int32_t> points, kinds, multipliers, marks;
        HandRecord record;
    };

    // The round counts down when enough sit; the start is each table's.
    void OnFirstPlayer(double now) override { Countdown(now); }
    void Countdown(double now);
    virtual bool EnoughToPlay() const = 0;
    virtual void Start(double now) = 0;
    // A stake request (48) in this table's rules.
    virtual void Stake(int32_t uid, const linklib::Params& p) = 0;
    // Drops who left the round; false (and the round called off) when it cannot go on.
    virtual bool KeepPresent(double now) = 0;
    // A player who leaves once the cards are out loses his stake, as if his hand had lost at one times:
    // leaving must not take a bad hand out of the round for free. Before the deal nothing was taken from
    // him, so his stake simply stays his.
    void OnLeaving(const CardSeat& seat, bool lastPerson) override;
    // Where a forfeited stake goes: the house dealer's by default.
    virtual void Forfeited(int64_t /*stake*/) {}
    virtual void Settle(double now) = 0;

    // Deals two cards to the round's players and the banker and starts the players' clock.
    void DealTwo(double now);
    bool InRound(int32_t uid) const;
    // The round's players besides the banker.
    std::vector<int32_t> Players() const;
    HandLists ListsOf(const std::vector<int32_t>& ids) const;
    // 1 a win against the banker, -1 a loss, 0 even.
    int32_t Mark(int32_t uid) const;

    Phase phase_ = Phase::Waiting;
    int32_t banker_ = 0;
    std::vector<int32_t> round_;  // the players of the round
    std::map<int32_t, int64_t> stakes_;
    std::map<int32_t, std::vector<int32_t>> hands_;

  private:
    void MaybeAllDone(double now);
    void BankerTurn(double now);
    void Check(double now);
    void Reveal(int32_t uid);
    void DrawThird(int32_t uid);

    std::map<int32_t, bool> done_;
    std::vector<int32_t> deck_;
    size_t nextCard_ = 0;
};

class ShanKoeMeeDealer : public ShanTable {
  public:
    // A bank's pot, in table bets; a pot grown to kBankEndsAt times that goes back to its banker.
    static constexpr int64_t kPotBets = 10;
    static constexpr int64_t kBankEndsAt = 3;

    using ShanTable::ShanTable;
    int64_t Pot() const { return pot_; }

  protected:
    void OnLeft(int32_t uid, double now) override;
    // A round needs a banker and a player.
    bool EnoughToPlay() const override { return seats_.size() >= 2; }
    void Start(double now) override;
    void Stake(int32_t uid, const linklib::Params& p) override;
    bool KeepPresent(double now) override;
    void Settle(double now) override;
    // A forfeited stake is paid into the bank's pot, as a lost hand's is.
    void Forfeited(int64_t stake) override { pot_ += stake; }

  private:
    void Deal(double now);

    int64_t pot_ = 0;  // the bank's pot; 0 when no bank is open
    int32_t bankRounds_ = 0;
};

}  // namespace devserver::cards
