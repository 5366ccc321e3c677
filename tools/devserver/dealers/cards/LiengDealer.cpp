#include "devserver/dealers/cards/LiengDealer.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "devserver/dealers/cards/BaiCaoDealer.h"
#include "devserver/dealers/cards/CardNumbers.h"
#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

constexpr size_t kNone = std::numeric_limits<size_t>::max();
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
        hand.ranks = {kThree, kThree - 1, -1};
    } else if (r[2] >= kJack && r[0] < kAce) {
        hand.kind = LiengHand::kCourts;
    } else {
        hand.kind = ThreeCardPoints(cards);
    }
    return hand;
}

int32_t LiengDealer::Liking(const InHand& h) const {
    const int32_t kind = RankLieng(h.cards).kind;
    return kind >= LiengHand::kCourts ? kind - 7 : kind >= 8 ? 2 : kind >= 5 ? 1 : 0;
}

const BettingTable::BetKeys& LiengDealer::Keys() const {
    static constexpr BetKeys kKeys{.next = 3,
                                   .clock = 4,
                                   .toCall = 5,
                                   .allowed = 12,
                                   .actor = 7,
                                   .gold = 8,
                                   .roundBet = 10,
                                   .folder = 11};
    return kKeys;
}

void LiengDealer::Start(double now) {
    std::optional<Params> start = BeginHand(stake_);
    if (!start) return;
    start->Set(3, stake_);
    SendAll(Code(HanhDong::BDGame), std::move(*start));
    // The ante is the round's first bet: the client shows it on each seat's bet panel.
    for (size_t i = 0; i < hand_.size(); ++i) Post(i, stake_);
    After(now, kStartToDeal, [this](double t) { Deal(t); });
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
    turn_ = hand_[first_].folded || hand_[first_].allIn ? NextToAct(first_) : first_;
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
    const double dealt = 3.0 * static_cast<double>(n) * kDealCardSeconds;
    if (!someoneBets) {
        After(now, dealt, [this](double t) { Showdown(first_, PokerAction::Check, t); });
        return;
    }
    BeginTurn(turn_, now, dealt);
}

void LiengDealer::AfterAction(size_t actor, PokerAction shown, double now) {
    const InHand& h = hand_[actor];
    if (Live() == 1) return EarlyWin(h.uid, now);
    const size_t next = NextToAct(actor);
    if (RoundClosed() || next == kNone) return Showdown(actor, shown, now);
    PassTurn(actor, shown, next, now);
}

void LiengDealer::Showdown(size_t actor, PokerAction shown, double now) {
    phase_ = Phase::Ended;
    std::vector<int32_t> ids, kinds;
    HandRecord record;
    std::map<int32_t, LiengHand> hands;
    for (const InHand& h : hand_) {
        if (h.folded) continue;
        hands[h.uid] = RankLieng(h.cards);
        ids.push_back(h.uid);
        kinds.push_back(hands[h.uid].kind);
        record.LaBaiNguoiChoi.push_back(h.cards);
    }
    SendAll(Code(HanhDong::KetThucVanDau), Params{{1, ids},
                                                  {2, nlohmann::json(record).dump()},
                                                  {5, kinds},
                                                  {6, hand_[actor].uid},
                                                  {7, Num(shown)},
                                                  {8, GoldOf(hand_[actor])},
                                                  {9, hand_[actor].roundBet},
                                                  {10, PotAmounts()}});
    // The odd chip of a split goes to the first to act.
    const size_t beforeFirst = (first_ + hand_.size() - 1) % hand_.size();
    std::vector<Params> results;
    for (const Won& x : PayShowdown(beforeFirst, [&](int32_t a, int32_t b) { return hands[a] > hands[b]; })) {
        results.push_back(Params{
            {1, x.uid}, {2, x.amount}, {3, x.gold}, {5, hands[x.uid].kind}, {6, x.pots}, {7, x.shares}});
    }
    SendResults(std::move(results), now, kEndToResult, kAfterResult);
}

}  // namespace devserver::cards
