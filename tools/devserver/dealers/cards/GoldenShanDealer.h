// The golden two-card table (game 47): every player stakes against the house dealer, who has no seat and
// no pot; the server places a table bet for each at the start, a player may add to it up to a top
// multiple, and the dealer pays or takes each hand by the points and multipliers.
#pragma once

#include "devserver/dealers/cards/ShanKoeMeeDealer.h"

namespace devserver::cards {

class GoldenShanDealer : public ShanTable {
  public:
    // The dealer's id in the messages: no seat holds it.
    static constexpr int32_t kDealer = -1;
    // A round's stake may grow to this many table bets; the join answer tells the client.
    static constexpr int32_t kTopMultiplier = 20;

    GoldenShanDealer(TableHost host, int64_t stake, int32_t seats, uint64_t seed);

  protected:
    // The dealer plays anybody who sits.
    bool EnoughToPlay() const override { return !Empty(); }
    void Start(double now) override;
    void Stake(int32_t uid, const linklib::Params& p) override;
    bool KeepPresent(double now) override;
    void Settle(double now) override;
};

}  // namespace devserver::cards
