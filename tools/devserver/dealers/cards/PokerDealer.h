// Texas hold'em (game 2) dealt by the local server: the button moves round the table, the blinds are
// posted, two cards each, four betting rounds with the board, the showdown by the best five cards, the
// pots paid (side pots for the all-in), and the next hand. House players act within the turn clock; a
// person who lets his clock run out checks when he can and folds when he cannot.
#pragma once

#include <vector>

#include "devserver/dealers/cards/BettingTable.h"

namespace devserver::cards {

class PokerDealer : public BettingTable {
  public:
    static constexpr double kStartToDeal = 0.5;
    // The client deals two cards each (0.2 s a card) and turns each new board card in 0.6 s before the
    // turn is shown; the server's clock starts after that.
    static constexpr double kDealCardSeconds = 0.2;
    static constexpr double kBoardCardSeconds = 0.6;
    static constexpr double kEndToResult = 1;
    // The client clears the table 5 s after a result, and 3 s + 5 s after an early win.
    static constexpr double kAfterResult = 7;
    static constexpr double kAfterEarlyWin = 9;

    using BettingTable::BettingTable;

  protected:
    const BetKeys& Keys() const override;
    void Start(double now) override;
    int32_t Liking(const InHand& h) const override;
    void AfterAction(size_t actor, PokerAction shown, double now) override;
    double AfterEarlyWin() const override { return kAfterEarlyWin; }

  private:
    void Deal(double now);
    void NextStreet(size_t actor, PokerAction shown, double now);
    void Showdown(size_t actor, PokerAction shown, double now);

    int64_t BigBlind() const { return stake_ * 2; }
    std::vector<int32_t> Board() const;  // five cards, -1 for those not shown yet

    size_t bigBlind_ = 0, smallBlind_ = 0;
    std::vector<int32_t> deck_;
    size_t shown_ = 0;  // board cards shown
};

}  // namespace devserver::cards
