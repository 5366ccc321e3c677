/*
 * Runs the hand from the deal to the showdown on top of the betting table's turns. Deal opens the
 * choice of the face-down card, EndChoice closes it and starts the betting, and AfterAction then
 * decides after an action whether the hand is won, the turn passes, another card is dealt or the
 * rest is run out. Cards are taken from deck_ at dealt_, so the two must move together. Once a
 * choice is made, cards[0] of a hand is the hidden card and the others lie open.
 */
#include "devserver/dealers/cards/XiToDealer.h"

#include <algorithm>
#include <map>

#include "devserver/dealers/cards/CardNumbers.h"
#include "devserver/dealers/cards/PokerHands.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

}  // namespace

void XiToDealer::Deal(double now) {
    deck_ = random_.ShuffledDeck();
    dealt_ = 0;
    const size_t n = hand_.size();
    std::vector<int32_t> order;
    for (size_t round = 0; round < 2; ++round) {
        for (size_t k = 0; k < n; ++k) {
            // Cards go round one at a time from first_: with three players and first_ at 2 the
            // indexes run 2, 0, 1 and then the same again. The first pass alone fills the order
            // sent under key 14.
            InHand& h = hand_[(first_ + k) % n];
            h.cards.push_back(deck_[dealt_++]);
            if (round == 0) order.push_back(h.uid);
        }
    }
    // Nobody bets while the cards are chosen.
    turn_ = kNone;
    choosing_ = true;
    chosen_.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        InHand& h = hand_[i];
        const CardSeat* s = Find(h.uid);
        // Dividing by 4 compares ranks without suits: cards 49 and 50 both give 12, and on such a
        // tie the first card is hidden.
        if (s && s->house) {
            // The house hides its higher card.
            Hide(i, h.cards[0] / 4 >= h.cards[1] / 4 ? h.cards[0] : h.cards[1]);
            chosen_[i] = true;
            continue;
        }
        SendTo(h.uid, Code(HanhDong::DatCuoc),
               Params{{1, Num(PokerAction::Deal)}, {2, h.cards}, {14, order}, {16, kChooseSeconds}}, false);
    }
    // A person who never chooses keeps his first card face down, the one his client offers first.
    const double dealt = 2.0 * static_cast<double>(n) * kDealCardSeconds;
    // The deal's own time is added so that it does not eat into the choice: four players take 2 *
    // 4 * 0.2 = 1.6 s before the 10 s begin.
    After(now, dealt + kChooseSeconds + kGrace, [this](double t) { EndChoice(t); });
}

bool XiToDealer::OnRequest(int32_t uid, int32_t code, const Params& p, double now) {
    if (code != Code(HanhDong::TayBaiXiTo)) return BettingTable::OnRequest(uid, code, p, now);
    const size_t index = IndexOf(uid);
    const int32_t card = p.GetInt(1, -1);
    // Hide stands last because it reorders the hand: a request that fails an earlier check must
    // leave the cards alone.
    if (!choosing_ || phase_ != Phase::Betting || index == kNone || hand_[index].folded ||
        !Hide(index, card)) {
        engine::log::Warn("devserver Hong Kong poker: user {} may not keep card {} face down now; dropped",
                          uid, card);
        return true;
    }
    const InHand& h = hand_[index];
    SendTo(uid, code, Params{{1, h.cards[0]}, {2, uid}, {3, h.cards[1]}}, false);
    chosen_[index] = true;
    // chosen_ runs parallel to hand_, so an element's offset from data() is its index there.
    // Folded players are not waited for.
    const bool all = std::all_of(hand_.begin(), hand_.end(), [&](const InHand& x) {
        return x.folded || chosen_[static_cast<size_t>(&x - hand_.data())];
    });
    if (all) After(now, kAfterChoice, [this](double t) { EndChoice(t); });
    return true;
}

bool XiToDealer::Hide(size_t index, int32_t card) {
    std::vector<int32_t>& cards = hand_[index].cards;
    // Exactly two cards are required, so the hidden card cannot be changed after a third is dealt.
    if (cards.size() != 2 || (card != cards[0] && card != cards[1])) return false;
    // The face-down card first, as the client's records and the end's hands hold them.
    if (card == cards[1]) std::swap(cards[0], cards[1]);
    return true;
}

void XiToDealer::EndChoice(double now) {
    choosing_ = false;
    std::vector<int32_t> ids, up;
    for (const InHand& h : hand_) {
        if (h.folded) continue;
        ids.push_back(h.uid);
        up.push_back(h.cards[1]);
    }
    const size_t first = FirstToAct();
    // Without a second player to bet against there is no turn to offer: the open cards go out
    // without the turn keys and the hand is dealt to its end.
    if (first == kNone || Betting() <= 1) {
        SendAll(Code(HanhDong::TayBaiXiTo), Params{{2, ids}, {3, up}});
        return RunOut(first_, PokerAction::Check, now);
    }
    const InHand& h = hand_[first];
    SendAll(Code(HanhDong::TayBaiXiTo), Params{{2, ids},
                                               {3, up},
                                               {4, Allowed(h)},
                                               {5, std::min(ToCall(h), GoldOf(h))},
                                               {6, kTurnSeconds},
                                               {7, h.uid}});
    BeginTurn(first, now, 0);
}

void XiToDealer::AfterAction(size_t actor, PokerAction shown, double now) {
    const InHand& h = hand_[actor];
    // The lone survivor is looked for first, so he wins at once, with no further cards or
    // showdown, even if the round has closed too.
    if (Live() == 1) return EarlyWin(h.uid, now);
    if (RoundClosed()) {
        // With all five cards out RunOut has nothing left to deal and goes straight to the
        // showdown.
        if (h.cards.size() >= kCards || Betting() <= 1) return RunOut(actor, shown, now);
        return NextStreet(actor, shown, now);
    }
    const size_t next = NextToAct(actor);
    if (next == kNone) return RunOut(actor, shown, now);
    PassTurn(actor, shown, next, now);
}

void XiToDealer::NextStreet(size_t actor, PokerAction shown, double now) {
    // Read before ClearRound, as key 10 and key 11 describe the action that closed the old round
    // while the other turn keys belong to the new one.
    const int64_t lastBet = hand_[actor].roundBet;
    ClearRound();
    std::vector<int32_t> ids, cards;
    const size_t n = hand_.size();
    for (size_t k = 0; k < n; ++k) {
        InHand& x = hand_[(first_ + k) % n];
        if (x.folded) continue;
        x.cards.push_back(deck_[dealt_++]);
        ids.push_back(x.uid);
        cards.push_back(x.cards.back());
    }
    const size_t next = FirstToAct();
    Params p = TurnKeys(next);
    p.Set(1, Num(shown));
    p.Set(7, hand_[actor].uid);
    p.Set(8, GoldOf(hand_[actor]));
    p.Set(10, lastBet);
    p.Set(13, PotAmounts());
    p.Set(14, ids);
    p.Set(15, cards);
    SendAll(Code(HanhDong::BDVongChoiMoi), std::move(p));
    // The turn starts after the cards have landed: four players still in give 4 * 0.24 = 0.96 s.
    BeginTurn(next, now, static_cast<double>(ids.size()) * kExtraCardSeconds);
}

// Fills each live hand in turn, so one holding two cards takes the next three from the deck.
// Clearing choosing_ makes OnRequest drop a choice that arrives afterwards.
void XiToDealer::RunOut(size_t actor, PokerAction shown, double now) {
    choosing_ = false;
    for (InHand& h : hand_) {
        while (!h.folded && h.cards.size() < kCards) h.cards.push_back(deck_[dealt_++]);
    }
    Showdown(actor, shown, now);
}

int32_t XiToDealer::KindOf(const InHand& h) const {
    return static_cast<int32_t>(BestPokerHand(h.cards).type);
}

bool XiToDealer::Beats(const InHand& a, const InHand& b) const {
    return BestPokerHand(a.cards) > BestPokerHand(b.cards);
}

int32_t XiToDealer::Liking(const InHand& h) const {
    if (h.cards.size() >= kCards) return static_cast<int32_t>(BestPokerHand(h.cards).type);
    // Before the fifth card: a pair counts one, two pairs two, three of a kind three.
    std::map<int32_t, int32_t> ranks;
    // The hidden card counts as well. Ranks 12, 12, 5, 5 give 1 + 1 = 2, and four of one rank give
    // 3, like three.
    for (const int32_t c : h.cards) ++ranks[c / 4];
    int32_t liking = 0;
    for (const auto& [rank, count] : ranks) liking += count == 2 ? 1 : count >= 3 ? 3 : 0;
    return liking;
}

}  // namespace devserver::cards
