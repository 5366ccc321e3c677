/*
 * Plays a Baccarat round from the draw to the messages clients get. Draw hands the cards to
 * BaccaratRound, which applies the third-card rules and records the cards in fixed places with the
 * doors won; the deal and result messages are built from that record. A player who joins midway is
 * told the round from the table's view, whose deals are read by the keys the deal messages use.
 * The points functions also serve the ABCD dealer.
 */
#include "devserver/dealers/BaccaratDealer.h"

#include <algorithm>

#include "core/format/Saturating.h"
#include "core/setup/MessageEnums.h"
#include "devserver/dealers/CardDealers.h"
#include "devserver/dealers/ResultLists.h"

namespace devserver::dealers {

namespace {

using C = core::CuaBaccarat;

constexpr int32_t kNoCard = -1;
constexpr int32_t kNatural = 8;
// The table's state and the round's step as a join tells them: an open table's step decides the betting.
constexpr uint8_t kJoinTableOpen = 0;
constexpr uint8_t kJoinTableShut = 1;
constexpr uint8_t kJoinNoRound = 0;
constexpr uint8_t kJoinBetting = 1;
constexpr uint8_t kJoinCards = 2;

// Cards are numbered four to a rank: 8 and 11 match, 11 and 12 do not.
bool SameRank(int32_t a, int32_t b) {
    return a / 4 == b / 4;
}

class Baccarat final : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override { return Range(5); }
    int64_t Odds(int32_t door) const override {
        if (door == Of(C::Tie)) return 8;
        if (door == Of(C::BankerPair) || door == Of(C::PlayerPair)) return 11;
        return 1;
    }
    // The house keeps 5% of what the Banker door wins.
    int64_t Winnings(int32_t door, int64_t stake) const override {
        // Whole hundreds and the rest are worked out apart, so that a large stake is not
        // multiplied by 95 in full. Fractions are dropped: a stake of 250 gives 2 * 95 + 50 * 95 /
        // 100 = 190 + 47 = 237.
        if (door == Of(C::Banker)) return core::SaturatingMul(stake / 100, 95) + stake % 100 * 95 / 100;
        return DealerRules::Winnings(door, stake);
    }
    RoundResult Draw(DealerRandom& random) override {
        const std::vector<int32_t> shoe = DrawDistinct(random, 6);
        // Player, Banker, Player, Banker, then the third cards.
        return BaccaratRound({shoe[0], shoe[2]}, {shoe[1], shoe[3]}, {shoe[4], shoe[5]});
    }
    std::vector<linklib::Params> DealMessages(const RoundResult& r) const override {
        const std::vector<int32_t> player{r.cards[0], r.cards[1]}, banker{r.cards[3], r.cards[4]};
        std::vector<linklib::Params> deals{linklib::Params{
            {1, banker}, {2, player}, {5, BaccaratPoints(banker)}, {6, BaccaratPoints(player)}}};
        const int32_t p3 = r.cards[2], b3 = r.cards[5];
        // One message is enough when both sides stand. Otherwise a second one carries just the
        // third cards, with an empty list for a side that stood, while its points count the whole
        // hand.
        if (p3 == kNoCard && b3 == kNoCard) return deals;
        std::vector<int32_t> p = player, b = banker, p3s, b3s;
        if (p3 != kNoCard) p.push_back(p3), p3s.push_back(p3);
        if (b3 != kNoCard) b.push_back(b3), b3s.push_back(b3);
        deals.push_back(linklib::Params{{1, b3s}, {2, p3s}, {5, BaccaratPoints(b)}, {6, BaccaratPoints(p)}});
        return deals;
    }
    linklib::Params ResultMessage(const RoundResult& r, const Settlement& paid) override {
        return linklib::Params{{3, AsBytes(r.won)},         {4, paid.ids},
                               {5, paid.goldWin},           {6, paid.goldPlayer},
                               {7, PaidList(paid.winners)}, {8, PaidList(paid.refunds)},
                               {9, AsBytes(paid.lost)}};
    }
    RoundTimes Times() const override {
        // The first deal's four cards take the client 2 s; its result routine 4 s.
        return {.countdown = 3, .betting = 10, .deal = 1.5, .reveal = 2, .dealGap = 3, .afterResult = 6};
    }
    linklib::Params JoinKeys(const TableView& view) const override {
        std::vector<int32_t> road;
        // The first door won is the main result, Banker, Player or Tie; the pair doors come after
        // it and stay off the road.
        for (const std::vector<int32_t>& won : view.history)
            if (!won.empty()) road.push_back(won.front());
        const TableView::OwnStakes own = view.OwnOn(Doors());
        const bool betting = view.phase == RoundPhase::Betting;
        const bool cards = !view.deals.empty();
        linklib::Params p{{4, betting || cards ? kJoinTableOpen : kJoinTableShut},
                          {23, AsBytes(road)},
                          {24, AsBytes(Doors())},
                          {25, PayoutRatios(*this)},  // the Banker door's less the house's share
                          {27, view.TotalsOn(Doors())},
                          {28, own.stakes},
                          {29, AsBytes(own.doors)},
                          {30, view.people},
                          {31, view.secondsLeft},
                          {33, betting ? kJoinBetting
                               : cards ? kJoinCards
                                       : kJoinNoRound}};
        if (!cards) return p;
        // The cards dealt so far, the thirds after the first two; the points are the latest deal's.
        std::vector<int32_t> banker, player;
        for (const linklib::Params& deal : view.deals) {
            for (const int32_t c : deal.TryGet<std::vector<int32_t>>(1).value_or(std::vector<int32_t>{}))
                banker.push_back(c);
            for (const int32_t c : deal.TryGet<std::vector<int32_t>>(2).value_or(std::vector<int32_t>{}))
                player.push_back(c);
        }
        const linklib::Params& last = view.deals.back();
        p.Set(34, banker);
        p.Set(35, player);
        p.Set(36, last.TryGet<int32_t>(5).value_or(0));
        p.Set(37, last.TryGet<int32_t>(6).value_or(0));
        return p;
    }
};

}  // namespace

int32_t BaccaratCardPoints(int32_t card) {
    const int32_t face = FaceValue(card);
    return face >= 10 ? 0 : face;
}

// Only the last digit counts: 7 and 8 make 15, so 5 points. No cards give 0.
int32_t BaccaratPoints(const std::vector<int32_t>& cards) {
    int32_t sum = 0;
    for (const int32_t c : cards) sum += BaccaratCardPoints(c);
    return sum % 10;
}

bool PlayerDraws(int32_t playerPoints, int32_t bankerPoints) {
    if (playerPoints >= kNatural || bankerPoints >= kNatural) return false;
    return playerPoints <= 5;
}

// playerThird is the points of the Player's third card, not its card number, and is empty when the
// Player stood. Both totals are those of the first two cards.
bool BankerDraws(int32_t bankerPoints, int32_t playerPoints, std::optional<int32_t> playerThird) {
    if (playerPoints >= kNatural || bankerPoints >= kNatural) return false;
    if (!playerThird) return bankerPoints <= 5;
    const int32_t t = *playerThird;
    // A total of 7 reaches the default and stands; 8 and 9 have already returned. With 4 points
    // the Banker draws against a third card worth 5 but stands against one worth 0.
    switch (bankerPoints) {
        case 0:
        case 1:
        case 2:
            return true;
        case 3:
            return t != 8;
        case 4:
            return t >= 2 && t <= 7;
        case 5:
            return t >= 4 && t <= 7;
        case 6:
            return t == 6 || t == 7;
        default:
            return false;
    }
}

// player and banker need two cards each, since both are read by index. next may run short: a side
// that would draw then stands.
RoundResult BaccaratRound(const std::vector<int32_t>& player, const std::vector<int32_t>& banker,
                          const std::vector<int32_t>& next) {
    std::vector<int32_t> p = player, b = banker;
    size_t taken = 0;
    const int32_t p2 = BaccaratPoints(p), b2 = BaccaratPoints(b);
    std::optional<int32_t> playerThird;
    int32_t p3 = kNoCard, b3 = kNoCard;
    if (PlayerDraws(p2, b2) && taken < next.size()) {
        p3 = next[taken++];
        p.push_back(p3);
        playerThird = BaccaratCardPoints(p3);
    }
    // Uses the two-card totals: a Player who draws a 3 to 5 points has 8, which would otherwise
    // pass for a natural. taken moves only when a card is used, so the Banker gets next[0] if the
    // Player stood.
    if (BankerDraws(b2, p2, playerThird) && taken < next.size()) {
        b3 = next[taken++];
        b.push_back(b3);
    }
    RoundResult r;
    // Three places a side, with -1 for a third card not drawn; DealMessages reads the cards by
    // these positions.
    r.cards = {player[0], player[1], p3, banker[0], banker[1], b3};
    const int32_t pp = BaccaratPoints(p), bp = BaccaratPoints(b);
    // The main result comes first: the client's road reads it there.
    if (pp == bp) {
        r.won.push_back(Of(C::Tie));
        r.refunded = {Of(C::Banker), Of(C::Player)};
    } else {
        r.won.push_back(Of(bp > pp ? C::Banker : C::Player));
    }
    // Pairs look at the first two cards only and are won beside the main result, so one round can
    // have three winning doors.
    if (SameRank(banker[0], banker[1])) r.won.push_back(Of(C::BankerPair));
    if (SameRank(player[0], player[1])) r.won.push_back(Of(C::PlayerPair));
    return r;
}

std::unique_ptr<DealerRules> MakeBaccarat() {
    return std::make_unique<Baccarat>();
}

}  // namespace devserver::dealers
