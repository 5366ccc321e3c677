// Hong Kong poker (game 11) dealt by the local server: an ante from everybody, two cards each, of which
// each player keeps one face down, then four betting rounds, each after the first opened by one more card
// face up, to five; the showdown by the best poker hand of the five.
#pragma once

#include <vector>

#include "devserver/dealers/cards/BettingTable.h"

namespace devserver::cards {

class XiToDealer : public AnteTable {
  public:
    // The client deals two cards each, 0.2 s a card, then shows the choice of the face-down card.
    static constexpr double kDealCardSeconds = 0.2;
    static constexpr int32_t kChooseSeconds = 10;
    // Once every person has chosen, the face-up cards are shown after a pause.
    static constexpr double kAfterChoice = 1;
    // Each further card flies to its seat in 0.24 s before the turn is shown.
    static constexpr double kExtraCardSeconds = 0.24;
    static constexpr size_t kCards = 5;

    using AnteTable::AnteTable;
    // Takes the choice of the face-down card (71) besides the bets.
    bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) override;

  protected:
    int32_t Liking(const InHand& h) const override;
    void AfterAction(size_t actor, PokerAction shown, double now) override;
    void Deal(double now) override;
    int32_t KindOf(const InHand& h) const override;
    bool Beats(const InHand& a, const InHand& b) const override;

  private:
    // Keeps `card` of the player's first two face down; false when it is not one of them.
    bool Hide(size_t index, int32_t card);
    void EndChoice(double now);
    void NextStreet(size_t actor, PokerAction shown, double now);
    // Deals the cards still to come when nobody is left to bet against, and ends the hand.
    void RunOut(size_t actor, PokerAction shown, double now);

    std::vector<int32_t> deck_;
    size_t dealt_ = 0;  // cards taken from the deck
    bool choosing_ = false;
    std::vector<bool> chosen_;  // by index into hand_: the person has chosen his face-down card
};

}  // namespace devserver::cards
