/*
 * Ranks three-card hands and drives a Lieng round from the deal to its last action. Deal hands out
 * the cards, then opens the betting or, when the antes leave no betting to do, waits out the deal
 * animation and goes to the showdown. AfterAction chooses after an action between an early win,
 * the showdown and the next turn. RankLieng is the one measure behind the deal message, Liking and
 * the comparison of hands.
 */
#include "devserver/dealers/cards/LiengDealer.h"

#include <algorithm>
#include <functional>
#include <map>

#include "devserver/dealers/cards/BaiCaoDealer.h"
#include "devserver/dealers/cards/CardNumbers.h"
#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

constexpr int32_t kAce = 12, kThree = 1, kJack = 9;

}  // namespace

LiengHand RankLieng(const std::vector<int32_t>& cards) {
    LiengHand hand;
    if (cards.size() != 3) return hand;
    for (size_t i = 0; i < 3; ++i) hand.ranks[i] = cards[i] / 4;
    std::sort(hand.ranks.begin(), hand.ranks.end(), std::greater<>());
    const auto& r = hand.ranks;
    if (r[0] == r[2]) {
        hand.kind = LiengHand::kTriple;
    } else if (r[0] == r[1] + 1 && r[1] == r[2] + 1) {
        hand.kind = LiengHand::kRun;
    } else if (r[0] == kAce && r[1] == kThree && r[2] == kThree - 1) {
        // Ace, two, three: the lowest run, its ace counting one.
        hand.kind = LiengHand::kRun;
        // Ranks 12, 1, 0 become 1, 0, -1, so this run loses to two, three, four (2, 1, 0).
        hand.ranks = {kThree, kThree - 1, -1};
    } else if (r[2] >= kJack && r[0] < kAce) {
        // Jack, queen, king was already taken as a run, so a hand here repeats a rank, such as 11,
        // 11, 9.
        hand.kind = LiengHand::kCourts;
    } else {
        hand.kind = ThreeCardPoints(cards);
    }
    return hand;
}

int32_t LiengDealer::Liking(const InHand& h) const {
    const int32_t kind = RankLieng(h.cards).kind;
    // Kinds 10, 11 and 12 give 3, 4 and 5.
    return kind >= LiengHand::kCourts ? kind - 7 : kind >= 8 ? 2 : kind >= 5 ? 1 : 0;
}

void LiengDealer::Deal(double now) {
    const std::vector<int32_t> deck = random_.ShuffledDeck();
    const size_t n = hand_.size();
    std::vector<int32_t> order;
    size_t card = 0;
    for (size_t round = 0; round < 3; ++round) {
        for (size_t k = 0; k < n; ++k) {
            InHand& h = hand_[(first_ + k) % n];
            h.cards.push_back(deck[card++]);
            if (round == 0) order.push_back(h.uid);
        }
    }
    // Somebody all in from the ante leaves the others to bet; nobody left to bet goes to the showdown.
    turn_ = FirstToAct();
    const bool someoneBets = turn_ != kNone && Betting() > 1;
    for (const InHand& h : hand_) {
        const CardSeat* s = Find(h.uid);
        if (!s || s->house) continue;
        Params deal{{1, Num(PokerAction::Deal)}, {2, h.cards}, {14, order}, {15, RankLieng(h.cards).kind}};
        if (someoneBets) {
            const Params turn = TurnKeys(turn_);
            for (const auto& [key, value] : turn.Entries()) deal.Set(key, value);
        } else {
            deal.Set(3, int32_t{-1});
        }
        SendTo(h.uid, Code(HanhDong::DatCuoc), std::move(deal), false);
    }
    // Three players take 3 * 3 * 0.2 = 1.8 seconds.
    const double dealt = 3.0 * static_cast<double>(n) * kDealCardSeconds;
    if (!someoneBets) {
        After(now, dealt, [this](double t) { Showdown(first_, PokerAction::Check, t); });
        return;
    }
    BeginTurn(turn_, now, dealt);
}

void LiengDealer::AfterAction(size_t actor, PokerAction shown, double now) {
    const InHand& h = hand_[actor];
    // Tested first: a single live hand wins without a showdown, even if the betting round has
    // closed too.
    if (Live() == 1) return EarlyWin(h.uid, now);
    const size_t next = NextToAct(actor);
    if (RoundClosed() || next == kNone) return Showdown(actor, shown, now);
    PassTurn(actor, shown, next, now);
}

}  // namespace devserver::cards
