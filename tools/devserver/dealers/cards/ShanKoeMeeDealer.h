// The two-card banker game of the plain table (game 45): a banker holds a pot the others stake against,
// two cards are dealt, each player may reveal and draw a third, the banker draws under four, checks
// everybody and the pot pays the winners in turn until it is spent.
#pragma once

#include <map>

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

class ShanKoeMeeDealer : public CardTable {
  public:
    // Seconds of each phase.
    static constexpr double kCountdown = 3;
    static constexpr int32_t kBetting = 8;
    static constexpr int32_t kPlaying = 15;
    static constexpr int32_t kBankerTurn = 2;
    static constexpr double kCheckPerPlayer = 2;
    static constexpr double kAfterResult = 12;  // the payout routine runs about 8 s, then stays a while
    // A bank's pot, in table bets; a pot grown to kBankEndsAt times that goes back to its banker.
    static constexpr int64_t kPotBets = 10;
    static constexpr int64_t kBankEndsAt = 3;

    using CardTable::CardTable;
    bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) override;
    int64_t Pot() const { return pot_; }

  protected:
    void OnFirstPlayer(double now) override;
    void OnLeft(int32_t uid, double now) override;

  private:
    enum class Phase { Waiting, Betting, Playing, Banker, Settled };
    void Countdown(double now);
    void Start(double now);
    void Deal(double now);
    void Stand(int32_t uid);
    void MaybeAllDone(double now);
    void BankerTurn(double now);
    void Check(double now);
    void Settle(double now);
    bool KeepPresent(double now);
    void Reveal(int32_t uid);

    Phase phase_ = Phase::Waiting;
    int32_t banker_ = 0;
    int64_t pot_ = 0;  // the bank's pot; 0 when no bank is open
    int32_t bankRounds_ = 0;
    std::vector<int32_t> round_;  // the players of the round, the banker first
    std::map<int32_t, int64_t> stakes_;
    std::map<int32_t, std::vector<int32_t>> hands_;
    std::map<int32_t, bool> done_;
    std::vector<int32_t> deck_;
    size_t nextCard_ = 0;
};

}  // namespace devserver::cards
