/*
 * Plays one hold'em hand as timed steps over the state kept by BettingTable: Start posts the
 * blinds, Deal hands out the cards and opens the first turn, and AfterAction decides after a
 * player's action whether the hand passes the turn, opens a new street or ends. One shuffled deck_
 * serves the whole hand: the first two cards per player are the hands, the five after them the
 * board, and shown_ counts how many of those are open. Showdown opens the rest, rates the hands
 * that did not fold and pays the pots.
 */
#include "devserver/dealers/cards/PokerDealer.h"

#include <algorithm>
#include <map>

#include "devserver/dealers/cards/CardNumbers.h"
#include "devserver/dealers/cards/PokerHands.h"
#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

}  // namespace

// The table is static because the caller gets a reference to it, which must outlive the call.
const BettingTable::BetKeys& PokerDealer::Keys() const {
    static constexpr BetKeys kKeys{.next = 6,
                                   .clock = 7,
                                   .toCall = 8,
                                   .allowed = 16,
                                   .actor = 10,
                                   .gold = 11,
                                   .roundBet = 13,
                                   .folder = 14};
    return kKeys;
}

void PokerDealer::Start(double now) {
    // The button moves to the next seat after the last hand's dealer.
    std::optional<Params> start = BeginHand(BigBlind());
    if (!start) return;
    const size_t n = hand_.size();
    // Heads-up the dealer posts the small blind.
    smallBlind_ = n == 2 ? first_ : (first_ + 1) % n;
    // With three players and first_ 0 the blinds are seats 1 and 2; with two players and first_ 1
    // the small blind is seat 1 and the big blind wraps round to seat 0.
    bigBlind_ = (smallBlind_ + 1) % n;
    shown_ = 0;
    SendAll(Code(HanhDong::BDGame), std::move(*start));
    Post(smallBlind_, stake_);
    Post(bigBlind_, BigBlind());
    After(now, kStartToDeal, [this](double t) { Deal(t); });
}

void PokerDealer::Deal(double now) {
    deck_ = random_.ShuffledDeck();
    const size_t n = hand_.size();
    std::vector<int32_t> order;
    size_t card = 0;
    for (size_t round = 0; round < 2; ++round) {
        for (size_t k = 1; k <= n; ++k) {
            // Cards go one at a time, starting after the dealer and ending with him: with three
            // players and first_ 0 the order is 1, 2, 0, twice.
            InHand& h = hand_[(first_ + k) % n];
            h.cards.push_back(deck_[card++]);
            if (round == 0) order.push_back(h.uid);
        }
    }
    turn_ = NextToAct(bigBlind_);
    const bool someoneBets = turn_ != kNone && !RoundClosed();
    for (const InHand& h : hand_) {
        const CardSeat* s = Find(h.uid);
        if (!s || s->house) continue;
        Params deal{{1, Num(PokerAction::Deal)}, {2, h.cards},
                    {3, hand_[first_].uid},      {4, hand_[bigBlind_].uid},
                    {5, hand_[smallBlind_].uid}, {18, order}};
        // The first turn travels inside the deal message, so a person learns his cards and whose
        // turn it is together.
        if (someoneBets) {
            const Params turn = TurnKeys(turn_);
            for (const auto& [key, value] : turn.Entries()) deal.Set(key, value);
        }
        SendTo(h.uid, Code(HanhDong::DatCuoc), std::move(deal), false);
    }
    // The turn clock waits for the dealing animation: three players get six cards, 1.2 seconds.
    const double dealt = 2.0 * static_cast<double>(n) * kDealCardSeconds;
    if (!someoneBets) {
        // Everybody is all in from the blinds: the board is run out at once.
        After(now, dealt, [this](double t) { Showdown(bigBlind_, PokerAction::Call, t); });
        return;
    }
    BeginTurn(turn_, now, dealt);
}

// A house player's view of his own cards, on the scale of PokerHandType once the board has opened:
// a flush gives 5. The flop brings the cards to exactly five, the fewest BestPokerHand can rate;
// before it a pair gives 1 and anything else 0.
int32_t PokerDealer::Liking(const InHand& h) const {
    std::vector<int32_t> cards = h.cards;
    for (size_t i = 0; i < shown_; ++i) cards.push_back(deck_[2 * hand_.size() + i]);
    // The hand type once there is a board, a pair in the hand before.
    return cards.size() >= 5 ? static_cast<int32_t>(BestPokerHand(cards).type)
                             : (h.cards[0] / 4 == h.cards[1] / 4 ? 1 : 0);
}

void PokerDealer::AfterAction(size_t actor, PokerAction shown, double now) {
    const InHand& h = hand_[actor];
    // A single live player wins without a showdown, so this is tested before the state of the
    // betting round.
    if (Live() == 1) return EarlyWin(h.uid, now);
    if (RoundClosed()) {
        // With the board full, or at most one player left to bet, no further street is played;
        // Showdown opens whatever board cards are still hidden.
        if (shown_ == 5 || Betting() <= 1) return Showdown(actor, shown, now);
        return NextStreet(actor, shown, now);
    }
    const size_t next = NextToAct(actor);
    if (next == kNone) return Showdown(actor, shown, now);
    PassTurn(actor, shown, next, now);
}

void PokerDealer::NextStreet(size_t actor, PokerAction shown, double now) {
    // Read before ClearRound starts the new round, because key 13 reports the bet of the round
    // just closed.
    const int64_t lastBet = hand_[actor].roundBet;
    ClearRound();
    // shown_ runs 0, 3, 4, 5; AfterAction goes to Showdown at 5, so it never passes the board's
    // size.
    const size_t added = shown_ == 0 ? 3 : 1;
    shown_ += added;
    const size_t next = NextToAct(first_);
    Params p = TurnKeys(next);
    p.Set(1, Num(shown));
    // Keys 10, 11 and 13 describe the player who just acted, not the next one, so they are set
    // after TurnKeys has filled in the turn.
    p.Set(10, hand_[actor].uid);
    p.Set(11, GoldOf(hand_[actor]));
    p.Set(13, lastBet);
    p.Set(15, Board());
    p.Set(17, PotAmounts());
    p.Erase(8);  // a new round starts with nothing to call
    SendAll(Code(HanhDong::BDVongChoiMoi), std::move(p));
    BeginTurn(next, now, static_cast<double>(added) * kBoardCardSeconds);
}

void PokerDealer::Showdown(size_t actor, PokerAction shown, double now) {
    phase_ = Phase::Ended;
    // Set before Board() is read, so an all-in hand that stopped early is still rated on all five
    // board cards.
    shown_ = 5;
    const std::vector<int32_t> board = Board();
    std::vector<int32_t> ids, cards, types;
    std::map<int32_t, PokerHand> hands;
    for (const InHand& h : hand_) {
        if (h.folded) continue;
        std::vector<int32_t> seven = h.cards;
        seven.insert(seven.end(), board.begin(), board.end());
        hands[h.uid] = BestPokerHand(seven);
        ids.push_back(h.uid);
        // A flat list, two cards for each entry of ids in the same order.
        cards.insert(cards.end(), h.cards.begin(), h.cards.end());
        types.push_back(static_cast<int32_t>(hands[h.uid].type));
    }
    // Sent before PayShowdown, so the gold and the pots in it are those from before the payout.
    SendAll(Code(HanhDong::KetThucVanDau), Params{{1, ids},
                                                  {2, cards},
                                                  {3, true},
                                                  {4, board},
                                                  {5, types},
                                                  {6, hand_[actor].uid},
                                                  {7, Num(shown)},
                                                  {8, GoldOf(hand_[actor])},
                                                  {9, hand_[actor].roundBet},
                                                  {10, PotAmounts()}});
    std::vector<Params> results;
    for (const Won& x : PayShowdown(first_, [&](int32_t a, int32_t b) { return hands[a] > hands[b]; })) {
        results.push_back(Params{{1, x.uid},
                                 {2, x.amount},
                                 {3, x.gold},
                                 {4, hands[x.uid].best},
                                 {5, static_cast<int32_t>(hands[x.uid].type)},
                                 {6, x.pots},
                                 {7, x.shares}});
    }
    SendResults(std::move(results), now, kEndToResult, kAfterResult);
}

// The board starts right behind the hands, with no card skipped: for three players it is deck_[6]
// to deck_[10]. The bound on deck_ keeps all five at -1 while nothing has been dealt.
std::vector<int32_t> PokerDealer::Board() const {
    std::vector<int32_t> board(5, -1);
    for (size_t i = 0; i < shown_ && 2 * hand_.size() + i < deck_.size(); ++i)
        board[i] = deck_[2 * hand_.size() + i];
    return board;
}

}  // namespace devserver::cards
