// The ABCD dealer (game 41): five hands, the doors A to D and the banker, of two cards each and a third
// for a hand under five. A door that beats the banker's hand wins its multiplier; one that does not
// loses its stake and, when the banker's hand carries a multiplier, pays the house the rest of it.
#pragma once

#include <memory>
#include <vector>

#include "devserver/dealers/RoundEngine.h"

namespace devserver::dealers {

// How a hand ranks (AbcdHandKind): three court cards, a two-card 9 or 8, or just its points.
enum class AbcdKind : uint8_t { None = 0, BaLa = 1, Auto8 = 2, Auto9 = 3 };

struct AbcdHand {
    std::vector<int32_t> cards;
    int32_t points = 0;  // the cards' points (as in Baccarat) modulo 10
    AbcdKind kind = AbcdKind::None;
    int32_t multiplier = 1;
    // Above every points: BaLa, then Auto9, then Auto8.
    int32_t Rank() const;
};

constexpr int kAbcdHands = 5;
constexpr int kAbcdBanker = 4;

// A hand from its two cards and the next card of the shoe, which it takes when it draws.
AbcdHand AbcdHandOf(int32_t first, int32_t second, int32_t next);
// The round from the five hands in the order A, B, C, D, banker: the doors won (with their multiplier
// as this round's odds) and lost (owing the banker's multiplier less the stake); `cards` holds the five
// hands three cards apiece, -1 where a hand has no third card.
RoundResult AbcdRound(const std::vector<AbcdHand>& hands);

std::unique_ptr<DealerRules> MakeAbcd();

}  // namespace devserver::dealers
