// Lieng (game 7) dealt by the local server: an ante from everybody, three cards each, one betting round
// in turns from the seat after the last hand's first (fold, check, call, raise, all in), and the showdown
// by the Lieng order: three of a kind, then a run, then three court cards, then the points.
#pragma once

#include <array>
#include <compare>
#include <vector>

#include "devserver/dealers/cards/BettingTable.h"

namespace devserver::cards {

// A Lieng hand: its kind as the client's label reads it (0-9 the points, 10 three court cards, 11 a run,
// 12 three of a kind) and the ranks, two low and ace high, that break a tie between hands of one kind.
struct LiengHand {
    static constexpr int32_t kCourts = 10, kRun = 11, kTriple = 12;
    int32_t kind = 0;
    std::array<int32_t, 3> ranks{};  // most telling first

    auto operator<=>(const LiengHand&) const = default;
};

// The hand of three card codes (code / 4 the rank, two to ace; code % 4 the suit).
LiengHand RankLieng(const std::vector<int32_t>& cards);

class LiengDealer : public AnteTable {
  public:
    // The client deals three cards each, 0.2 s a card, before the first turn is shown.
    static constexpr double kDealCardSeconds = 0.2;

    using AnteTable::AnteTable;

  protected:
    int32_t Liking(const InHand& h) const override;
    void AfterAction(size_t actor, PokerAction shown, double now) override;
    void Deal(double now) override;
    int32_t KindOf(const InHand& h) const override { return RankLieng(h.cards).kind; }
    bool Beats(const InHand& a, const InHand& b) const override {
        return RankLieng(a.cards) > RankLieng(b.cards);
    }
};

}  // namespace devserver::cards
