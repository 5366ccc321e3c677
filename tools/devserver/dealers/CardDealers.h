// The dealers of the one-deck card tables: High/Low and Red/Black (one card a round) and Dragon Tiger
// (a card each to the dragon and the tiger). Card ids are the client's: rank id / 4 (twos first, aces
// last), suit id % 4 (spade, club, diamond, heart).
#pragma once

#include <memory>

#include "devserver/dealers/RoundEngine.h"

namespace devserver::dealers {

// A card's face value with the ace low: 1 for an ace, 2-13 for the two to the king.
int32_t FaceValue(int32_t card);
bool IsRed(int32_t card);

std::unique_ptr<DealerRules> MakeHighLow();
std::unique_ptr<DealerRules> MakeRedBlack();
std::unique_ptr<DealerRules> MakeDragonTiger();

// The doors won by one card at each table (the rules as data, for the dealers and their tests).
std::vector<int32_t> HighLowDoors(int32_t card);
std::vector<int32_t> RedBlackDoors(int32_t card);
RoundResult DragonTigerResult(int32_t dragon, int32_t tiger);

}  // namespace devserver::dealers
