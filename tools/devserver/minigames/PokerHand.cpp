/*
 * Classifies five cards by counting how many fall on each rank, then tests the hands from
 * strongest to weakest, so the first match is the answer.
 */
#include "devserver/minigames/PokerHand.h"

#include <algorithm>

namespace devserver::minigames {

HandTypes HandOf(const std::array<int32_t, 5>& cards) {
    std::array<int, 13> perRank{};
    // Card ids must lie in 0-51, as c / 4 indexes the 13 ranks directly.
    for (const int32_t c : cards) ++perRank[static_cast<size_t>(c / 4)];
    const bool flush =
        std::all_of(cards.begin(), cards.end(), [&](int32_t c) { return c % 4 == cards[0] % 4; });
    int pairs = 0, trips = 0, quads = 0, low = 13, high = -1;
    for (int r = 0; r < 13; ++r) {
        const int n = perRank[static_cast<size_t>(r)];
        pairs += n == 2;
        trips += n == 3;
        quads += n == 4;
        if (n) low = std::min(low, r), high = std::max(high, r);
    }
    const bool distinct = pairs + trips + quads == 0;
    // The ace plays low in A-2-3-4-5 (ranks 12, 0, 1, 2, 3).
    const bool wheel = distinct && perRank[12] && perRank[0] && perRank[1] && perRank[2] && perRank[3];
    // Five different ranks with a spread of 4 must be consecutive, as in 3 to 7. The wheel's
    // spread is 12 - 0, hence its own test.
    const bool straight = distinct && (high - low == 4 || wheel);
    // A straight's low is 8 only for ten to ace (8 to 12).
    if (straight && flush) return low == 8 ? HandTypes::RoyalFlush : HandTypes::StraightFlush;
    if (quads) return HandTypes::FourOfAKind;
    if (trips && pairs) return HandTypes::FullHouse;
    if (flush) return HandTypes::Flush;
    if (straight) return HandTypes::Straight;
    if (trips) return HandTypes::Trips;
    if (pairs == 2) return HandTypes::TwoPair;
    if (pairs == 1) return HandTypes::Pair;
    return HandTypes::HighCard;
}

}  // namespace devserver::minigames
