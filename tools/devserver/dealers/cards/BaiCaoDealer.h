// The three-card banker game without the side pot (game 24): the house or the first player banks, the
// server stakes the table's bet for everybody else, a player may change his stake, the cards are dealt and
// turned, and each player is settled against the banker by the hand kind.
#pragma once

#include <map>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver::cards {

// The points of three cards: ace to nine count their pips, ten and the courts nothing, modulo 10.
int32_t ThreeCardPoints(const std::vector<int32_t>& cards);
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
    enum class Phase { Waiting, Betting, Turning, Settled };
    void OnFirstPlayer(double now) override;

    // What a hand is worth at this table: the value the deal and the result show and the settling compares.
    virtual int32_t HandValue(const std::vector<int32_t>& cards) const { return BaiCaoKind(cards); }
    // Above 0 the player beats the banker, below 0 he loses, 0 gets his stake back.
    virtual int32_t Compare(int32_t player, int32_t banker) const {
        return (player > banker) - (player < banker);
    }
    // A request besides the bet and the turn; false when the table does not take it.
    virtual bool OnOtherRequest(int32_t /*uid*/, int32_t /*code*/, const linklib::Params& /*p*/) {
        return false;
    }
    // Gold of the player's the round holds besides his stake, settled at the result with it.
    virtual int64_t Held(int32_t /*uid*/) const { return 0; }
    // The start has been told to the table.
    virtual void OnStarted() {}
    // Keys a turned hand's event carries besides the player and his cards.
    virtual void AddTurnKeys(int32_t /*uid*/, linklib::Params& /*p*/) const {}
    // The stakes are settled; gold the table moves besides them is moved here, before the result's gold.
    virtual void OnStakesSettled() {}
    // Keys the result carries besides the stakes' settlement.
    virtual void AddResultKeys(linklib::Params& /*result*/) const {}
    // The result has been told to the table.
    virtual void OnResultSent() {}

    Phase phase_ = Phase::Waiting;
    int32_t banker_ = 0;
    std::vector<int32_t> round_;  // the players of the round, the banker first
    std::map<int32_t, int64_t> stakes_;
    std::map<int32_t, std::vector<int32_t>> hands_;
    std::map<int32_t, bool> turned_;
    std::map<int32_t, int64_t> stakeNets_;  // what each player of the round won (lost below 0) on his stake

  private:
    void Countdown(double now);
    void Start(double now);
    void Deal(double now);
    void Turn(int32_t uid);
    void Settle(double now);
    bool KeepPresent(double now);
};

}  // namespace devserver::cards
