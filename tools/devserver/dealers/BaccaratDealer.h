// The Baccarat dealer (game 39): the house banks; two cards each to the Player and the Banker, a third
// by the drawing rule, and the doors Banker, Player, Tie and the two pairs. Card ids are the client's
// (rank id / 4, twos first and aces last; suit id % 4).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "devserver/dealers/RoundEngine.h"

namespace devserver::dealers {

// A card's points: the ace 1, two to nine their face, tens and court cards 0.
int32_t BaccaratCardPoints(int32_t card);
// A hand's points: the sum of its cards' modulo 10.
int32_t BaccaratPoints(const std::vector<int32_t>& cards);

// Whether the Player draws a third card on his first two, and whether the Banker does, given the
// Player's third card (none when the Player stood). Neither draws on a natural 8 or 9 of either side.
bool PlayerDraws(int32_t playerPoints, int32_t bankerPoints);
bool BankerDraws(int32_t bankerPoints, int32_t playerPoints, std::optional<int32_t> playerThird);

// A round from its first four cards and the two that may follow (the next in the shoe): which side
// draws takes them in order, the Player first. `cards` holds the Player's hand, then the Banker's, -1
// for a third card not drawn: {p1, p2, p3, b1, b2, b3}.
RoundResult BaccaratRound(const std::vector<int32_t>& player, const std::vector<int32_t>& banker,
                          const std::vector<int32_t>& next);

std::unique_ptr<DealerRules> MakeBaccarat();

}  // namespace devserver::dealers
