#include "devserver/dealers/AbcdDealer.h"

#include <algorithm>
#include <array>

#include "core/setup/MessageEnums.h"
#include "devserver/dealers/BaccaratDealer.h"
#include "devserver/dealers/ResultLists.h"

namespace devserver::dealers {

namespace {

constexpr int32_t kNoCard = -1;
constexpr int32_t kDrawBelow = 5;
constexpr size_t kCardsPerHand = 3;
constexpr size_t kHistoryKept = 20;
constexpr uint8_t kHistoryWon = 0, kHistoryLost = 1;
// The round's phase as a join tells it; any other value shows the hands face up.
constexpr uint8_t kJoinNoRound = 0;
constexpr uint8_t kJoinBetting = 1;
constexpr uint8_t kJoinDealt = 2;

bool IsCourt(int32_t card) {
    return card / 4 >= 9 && card / 4 <= 11;  // the jack, queen and king
}

std::vector<int32_t> HandCards(const RoundResult& r, int hand) {
    std::vector<int32_t> cards;
    for (size_t i = 0; i < kCardsPerHand; ++i) {
        const int32_t c = r.cards[static_cast<size_t>(hand) * kCardsPerHand + i];
        if (c != kNoCard) cards.push_back(c);
    }
    return cards;
}

// The hands of a round again from its cards, as the messages tell them.
std::vector<AbcdHand> HandsOf(const RoundResult& r) {
    std::vector<AbcdHand> hands;
    for (int h = 0; h < kAbcdHands; ++h) {
        const std::vector<int32_t> cards = HandCards(r, h);
        hands.push_back(AbcdHandOf(cards[0], cards[1], cards.size() > 2 ? cards[2] : kNoCard));
    }
    return hands;
}

class Abcd final : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override { return Range(kAbcdBanker); }
    int64_t Odds(int32_t) const override { return 1; }
    RoundResult Draw(DealerRandom& random) override {
        const std::vector<int32_t> shoe = DrawDistinct(random, kAbcdHands * kCardsPerHand);
        std::vector<AbcdHand> hands;
        // Two cards to each hand round the table, then the third cards in the same order.
        for (size_t h = 0; h < kAbcdHands; ++h)
            hands.push_back(AbcdHandOf(shoe[h], shoe[kAbcdHands + h], shoe[2 * kAbcdHands + h]));
        return AbcdRound(hands);
    }
    std::vector<linklib::Params> DealMessages(const RoundResult& r) const override {
        // A hand that draws shows its third card; one that stands turns its two.
        std::vector<std::vector<int32_t>> shown;
        for (const AbcdHand& hand : HandsOf(r))
            shown.push_back(hand.cards.size() > 2 ? std::vector<int32_t>{hand.cards[2]} : hand.cards);
        linklib::Params deal = HandKeys(r);
        deal.Set(2, shown);
        return {deal};
    }
    linklib::Params ResultMessage(const RoundResult& r, const Settlement& paid) override {
        std::vector<int32_t> lost;
        for (int32_t door = 0; door < kAbcdBanker; ++door) {
            history_[static_cast<size_t>(door)].push_back(Has(r.won, door) ? kHistoryWon : kHistoryLost);
            auto& h = history_[static_cast<size_t>(door)];
            if (h.size() > kHistoryKept) h.erase(h.begin());
            if (!Has(r.won, door)) lost.push_back(door);
        }
        std::vector<std::vector<int32_t>> all;
        for (const AbcdHand& hand : HandsOf(r)) all.push_back(hand.cards);
        linklib::Params result = HandKeys(r);
        result.Set(2, std::vector<linklib::Bytes>(history_.begin(), history_.end()));
        result.Set(3, all);
        result.Set(7, paid.ids);
        result.Set(8, paid.goldWin);
        result.Set(9, paid.goldPlayer);
        result.Set(10, AsBytes(r.won));
        result.Set(11, AsBytes(lost));
        result.Set(12, PaidList(paid.winners));
        result.Set(13, PaidList(paid.payers));
        return result;
    }
    RoundTimes Times() const override {
        // The client turns the hands one by one for 3 s after the deal, and its result routine runs
        // 9 s (the gold at 5.5 s, 7 s when some paid extra).
        return {.countdown = 3, .betting = 10, .deal = 1.5, .reveal = 4, .dealGap = 0, .afterResult = 10};
    }

    linklib::Params JoinKeys(const TableView& view) const override {
        // Each door's won or lost rounds as the result's lists keep them, the latest rounds only.
        std::vector<linklib::Bytes> road(static_cast<size_t>(kAbcdBanker));
        const size_t skip = view.history.size() > kHistoryKept ? view.history.size() - kHistoryKept : 0;
        for (size_t i = skip; i < view.history.size(); ++i)
            for (int32_t door = 0; door < kAbcdBanker; ++door)
                road[static_cast<size_t>(door)].push_back(Has(view.history[i], door) ? kHistoryWon
                                                                                     : kHistoryLost);
        // The own stakes stand one a door, by door.
        std::vector<int64_t> own;
        for (const int32_t door : Doors()) {
            const auto stake = view.own.find(door);
            own.push_back(stake == view.own.end() ? 0 : stake->second);
        }
        const bool dealt = view.dealt.has_value();
        linklib::Params p{{4, uint8_t{0}},
                          {23, road},
                          {26, view.TotalsOn(Doors())},
                          {27, own},
                          {29, view.people},
                          {30, view.secondsLeft},
                          {32, view.phase == RoundPhase::Betting ? kJoinBetting
                               : dealt                           ? kJoinDealt
                                                                 : kJoinNoRound}};
        if (!dealt) return p;
        // The hands face up, all their cards, as the result will show them.
        std::vector<std::vector<int32_t>> cards;
        for (const AbcdHand& hand : HandsOf(*view.dealt)) cards.push_back(hand.cards);
        linklib::Params hands = HandKeys(*view.dealt);
        p.Set(24, *hands.TryGet<linklib::Bytes>(1));
        p.Set(20, cards);
        p.Set(33, *hands.TryGet<std::vector<int32_t>>(4));
        p.Set(34, *hands.TryGet<linklib::Bytes>(5));
        p.Set(35, *hands.TryGet<std::vector<int32_t>>(6));
        return p;
    }

  private:
    // The keys the deal and the result share: the hands (1), points (4), kinds (5) and multipliers (6).
    static linklib::Params HandKeys(const RoundResult& r) {
        linklib::Bytes order;
        std::vector<int32_t> points, multipliers;
        linklib::Bytes kinds;
        int h = 0;
        for (const AbcdHand& hand : HandsOf(r)) {
            order.push_back(static_cast<uint8_t>(h++));
            points.push_back(hand.points);
            kinds.push_back(static_cast<uint8_t>(hand.kind));
            multipliers.push_back(hand.multiplier);
        }
        return linklib::Params{{1, order}, {4, points}, {5, kinds}, {6, multipliers}};
    }

    std::array<linklib::Bytes, kAbcdHands> history_{};
};

}  // namespace

int32_t AbcdHand::Rank() const {
    switch (kind) {
        case AbcdKind::BaLa:
            return 12;
        case AbcdKind::Auto9:
            return 11;
        case AbcdKind::Auto8:
            return 10;
        case AbcdKind::None:
            break;
    }
    return points;
}

AbcdHand AbcdHandOf(int32_t first, int32_t second, int32_t next) {
    AbcdHand hand;
    hand.cards = {first, second};
    const int32_t two = BaccaratPoints(hand.cards);
    if (two == 9 || two == 8) {
        hand.kind = two == 9 ? AbcdKind::Auto9 : AbcdKind::Auto8;
        hand.points = two;
        hand.multiplier = 2;
        return hand;
    }
    if (two < kDrawBelow && next != kNoCard) hand.cards.push_back(next);
    hand.points = BaccaratPoints(hand.cards);
    if (hand.cards.size() == 3 && std::all_of(hand.cards.begin(), hand.cards.end(), IsCourt)) {
        hand.kind = AbcdKind::BaLa;
        hand.multiplier = 3;
    }
    return hand;
}

RoundResult AbcdRound(const std::vector<AbcdHand>& hands) {
    RoundResult r;
    for (const AbcdHand& hand : hands)
        for (size_t i = 0; i < kCardsPerHand; ++i)
            r.cards.push_back(i < hand.cards.size() ? hand.cards[i] : kNoCard);
    const AbcdHand& banker = hands[kAbcdBanker];
    // The banker keeps the ties.
    for (int32_t door = 0; door < kAbcdBanker; ++door) {
        const AbcdHand& hand = hands[static_cast<size_t>(door)];
        if (hand.Rank() > banker.Rank()) {
            r.won.push_back(door);
            r.odds[door] = hand.multiplier;
        } else if (banker.multiplier > 1) {
            r.extra[door] = banker.multiplier - 1;
        }
    }
    return r;
}

std::unique_ptr<DealerRules> MakeAbcd() {
    return std::make_unique<Abcd>();
}

}  // namespace devserver::dealers
