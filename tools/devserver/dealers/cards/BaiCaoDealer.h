// The three-card banker game without the side pot (game 24): the house or the first player banks, the
// server stakes the table's bet for everybody else, a player may change his stake, the cards are dealt and
// turned, and each player is settled against the banker by the hand kind.
#pragma once

#include <map>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver::cards {

// The hand kind the client's points label reads: 11 for three court cards, else the points 0-9.
int32_t BaiCaoKind(const std::vector<int32_t>& cards);

class BaiCaoDealer : public CardTable {
  public:
    // Seconds of each phase.
    static constexpr double kCountdown = 3;
    static constexpr int32_t kBetting = 6;
    static constexpr int32_t kTurning = 10;
    static constexpr double kAfterResult = 10;  // the result routine runs 6 s, then shows 5 s more
    // The most a player may stake, in table bets (the client's slider cap).
    static constexpr int64_t kStakeMultiplier = 10;

    using CardTable::CardTable;
    bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) override;

  protected:
    void OnFirstPlayer(double now) override;

  private:
    enum class Phase { Waiting, Betting, Turning, Settled };
    void Countdown(double now);
    void Start(double now);
    void Deal(double now);
    void Turn(int32_t uid);
    void Settle(double now);
    bool KeepPresent(double now);

    Phase phase_ = Phase::Waiting;
    int32_t banker_ = 0;
    std::vector<int32_t> round_;  // the players of the round, the banker first
    std::map<int32_t, int64_t> stakes_;
    std::map<int32_t, std::vector<int32_t>> hands_;
    std::map<int32_t, bool> turned_;
};

}  // namespace devserver::cards
