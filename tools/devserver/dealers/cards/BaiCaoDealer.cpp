/*
 * Runs a three-card round as a chain of timed steps, Countdown, Start, Deal and Settle, which then
 * leads back to Countdown. phase_ decides which requests count at each step. round_ lists the
 * players with the banker first, and the stake, hand and turned maps use the same user ids as
 * keys. A stake is only noted while the round runs and is paid in Settle; until then it is
 * subtracted from the gold shown. Players can leave between steps, so Deal and Settle call
 * KeepPresent before they look anybody up.
 */
#include "devserver/dealers/cards/BaiCaoDealer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "devserver/dealers/cards/CardNumbers.h"
#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

// Above the highest point count, 9, so a plain comparison lets this hand beat every other.
constexpr int32_t kBaTien = 11;
// The bet request's action (key 1) and the refusals of the bet answer.
constexpr uint8_t kActionBet = 1;
// Refusals start at 1 because 0 in the bet answer means the stake was taken.
constexpr int16_t kBetWrongAmount = 1;
constexpr int16_t kBetTooLate = 2;

}  // namespace

// Three court cards would count 0 points, so they are tested first. King, king, ten is not such a
// hand, as the ten's rank is 9, and it scores 0.
int32_t BaiCaoKind(const std::vector<int32_t>& cards) {
    if (cards.size() == 3 &&
        std::all_of(cards.begin(), cards.end(), [](int32_t c) { return RankOf(c) >= 10; }))
        return kBaTien;
    return ThreeCardPoints(cards);
}

int32_t ThreeCardPoints(const std::vector<int32_t>& cards) {
    int32_t points = 0;
    for (const int32_t c : cards) {
        const int32_t rank = RankOf(c);
        // Ranks start at 0 for the ace, so the pips are rank + 1. A nine, a seven and a queen give
        // 9 + 7 + 0 = 16, which is 6 points.
        points += rank <= 8 ? rank + 1 : 0;  // ace to nine count their pips; ten and the courts nothing
    }
    return points % 10;
}

void BaiCaoDealer::OnFirstPlayer(double now) {
    Countdown(now);
}

void BaiCaoDealer::Countdown(double now) {
    phase_ = Phase::Waiting;
    if (seats_.size() < 2) return;  // a round needs a banker and a player; the next sitter starts it
    SendAll(Code(HanhDong::DemNguocVaoVanMoi), Params{{1, static_cast<int32_t>(kCountdown)}});
    After(now, kCountdown, [this](double t) { Start(t); });
}

void BaiCaoDealer::Start(double now) {
    // Somebody may have left during the countdown, so the number of players is checked again.
    if (seats_.size() < 2) {
        phase_ = Phase::Waiting;
        return;
    }
    // The house banks when it sits; otherwise the first to sit.
    const auto house = std::find_if(seats_.begin(), seats_.end(), [](const CardSeat& s) { return s.house; });
    banker_ = house != seats_.end() ? house->uid : seats_.front().uid;
    // What the last round left is dropped here and not at the result. A stale turned_ entry would
    // make a new hand count as already turned.
    round_.clear();
    stakes_.clear();
    hands_.clear();
    turned_.clear();
    stakeNets_.clear();
    std::vector<int64_t> stakes, golds;
    // The banker goes in first; KeepPresent relies on finding him at the front.
    round_.push_back(banker_);
    for (const CardSeat& s : seats_) {
        if (s.uid != banker_) round_.push_back(s.uid);
    }
    for (const int32_t uid : round_) {
        const CardSeat* s = Find(uid);
        // The banker stakes nothing. A player with less gold than the table's bet stakes all he
        // has: 60 gold at a table bet of 100 gives a stake of 60.
        const int64_t stake = uid == banker_ ? 0 : std::min(stake_, s->gold);
        stakes_[uid] = stake;
        stakes.push_back(stake);
        // Only the figure shown is reduced. The seat's own gold does not change until Settle.
        golds.push_back(s->gold - stake);
    }
    phase_ = Phase::Betting;
    SendAll(Code(HanhDong::BDGame),
            Params{{1, round_}, {2, banker_}, {3, kBetting}, {4, stakes}, {5, golds}});
    OnStarted();
    After(now, kBetting, [this](double t) { Deal(t); });
}

bool BaiCaoDealer::OnRequest(int32_t uid, int32_t code, const Params& p, double now) {
    if (code == Code(HanhDong::DatCuoc)) {
        const int64_t stake = p.GetLong(2);
        const CardSeat* s = Find(uid);
        int16_t refusal = 0;
        // A banker and a player who sat down after the start get the same refusal as a late bet;
        // the latter has no entry in stakes_.
        if (phase_ != Phase::Betting || !stakes_.count(uid) || uid == banker_)
            refusal = kBetTooLate;
        else if (p.GetByte(1) != kActionBet || !s || stake < stake_ || stake > stake_ * kStakeMultiplier ||
                 stake > s->gold - Held(uid))
            refusal = kBetWrongAmount;
        // The answer goes to the asker alone, before the table hears of the new stake.
        SendTo(uid, code, {}, false, refusal);
        if (refusal) return true;
        // The new stake replaces the old one and is not added to it. At a table bet of 100,
        // anything from 100 to 1000 is taken if the gold not held elsewhere covers it.
        stakes_[uid] = stake;
        SendAll(code, Params{{8, uid}, {9, s->gold - Held(uid) - stake}, {10, stake}});
        return true;
    }
    if (code == Code(HanhDong::LatBai)) {
        // The request is answered even when it has no effect, for example a second turn of the
        // same hand.
        SendTo(uid, code, {}, false);
        if (phase_ != Phase::Turning || !hands_.count(uid) || turned_[uid]) return true;
        Turn(uid);
        // The house players turn theirs with the first person who does.
        for (const int32_t id : round_) {
            if (Find(id) && Find(id)->house && !turned_[id]) Turn(id);
        }
        const bool all = std::all_of(round_.begin(), round_.end(), [&](int32_t id) { return turned_[id]; });
        // Once all hands are turned the round settles a second later instead of waiting out the
        // turning clock. Settle checks the phase, so a further call after the round is settled
        // does nothing.
        if (all) After(now, 1, [this](double t) { Settle(t); });
        return true;
    }
    return OnOtherRequest(uid, code, p);
}

bool BaiCaoDealer::KeepPresent(double now) {
    // A player who left during the round leaves it; without its banker the round is called off.
    std::erase_if(round_, [&](int32_t uid) { return !Find(uid); });
    // Stakes have not been paid at either place this is called from, so a round can be dropped
    // without giving anything back. On false a new countdown has been asked for and the caller
    // must stop.
    if (round_.size() >= 2 && round_.front() == banker_) return true;
    Countdown(now);
    return false;
}

void BaiCaoDealer::Deal(double now) {
    // From here each id in round_ has a seat, which the unchecked Find calls below need.
    if (!KeepPresent(now)) return;
    std::vector<int32_t> deck = random_.ShuffledDeck();
    std::vector<int64_t> stakes, golds;
    size_t next = 0;
    for (const int32_t uid : round_) {
        // Cards are taken from the shuffled deck three at a time in the order of round_, so the
        // banker gets the first three.
        hands_[uid] = {deck[next], deck[next + 1], deck[next + 2]};
        next += 3;
        stakes.push_back(stakes_[uid]);
        golds.push_back(Find(uid)->gold - Held(uid) - stakes_[uid]);
    }
    phase_ = Phase::Turning;
    for (const int32_t uid : round_) {
        const CardSeat* s = Find(uid);
        // House players get no deal message. Their hands are turned in OnRequest after the first
        // person's, or in Settle.
        if (s->house) {
            turned_[uid] = false;
            continue;
        }
        SendTo(uid, Code(HanhDong::ChiaBai),
               Params{{14, round_},
                      {5, kTurning},
                      {3, hands_[uid]},
                      {18, HandValue(hands_[uid])},
                      {24, stakes},
                      {21, golds}},
               false);
    }
    // Whoever has not turned his cards when the clock runs out has them turned for him.
    After(now, kTurning, [this](double t) { Settle(t); });
}

// Marks the hand before telling the table, so that neither another request nor Settle turns it
// again.
void BaiCaoDealer::Turn(int32_t uid) {
    turned_[uid] = true;
    Params turn{{6, uid}, {7, hands_[uid]}};
    AddTurnKeys(uid, turn);
    SendAll(Code(HanhDong::LatBai), std::move(turn));
}

void BaiCaoDealer::Settle(double now) {
    // The phase is tested first: KeepPresent may start a countdown, which must not happen for a
    // round that is already settled.
    if (phase_ != Phase::Turning || !KeepPresent(now)) return;
    for (const int32_t uid : round_) {
        // The table sees each hand before the result that depends on it.
        if (!turned_[uid]) Turn(uid);
    }
    const int32_t bankerKind = HandValue(hands_[banker_]);
    std::vector<int32_t> losers, winners, draws, kinds;
    std::vector<int64_t> winnerGold, winnings, drawStakes, golds;
    HandRecord record;
    // Gathers the banker's side of every stake. If one player wins 100 and another loses 300, it
    // ends at 200, and the banker is paid once with that sum.
    int64_t bankerNet = 0;
    for (const int32_t uid : round_) {
        const int32_t kind = HandValue(hands_[uid]);
        kinds.push_back(kind);
        record.LaBaiNguoiChoi.push_back(hands_[uid]);
        // The banker's hand and kind are listed with the others, in the order of round_, but he is
        // not settled against himself.
        if (uid == banker_) continue;
        const int64_t stake = stakes_[uid];
        const int32_t against = Compare(kind, bankerKind);
        stakeNets_[uid] = against > 0 ? stake : against < 0 ? -stake : 0;
        if (against > 0) {
            Pay(uid, stake);
            bankerNet -= stake;
            winners.push_back(uid);
            winnings.push_back(stake);
            winnerGold.push_back(Find(uid)->gold);
        } else if (against < 0) {
            Pay(uid, -stake);
            bankerNet += stake;
            losers.push_back(uid);
        } else {
            draws.push_back(uid);
            drawStakes.push_back(stake);
        }
    }
    Pay(banker_, bankerNet);
    stakeNets_[banker_] = bankerNet;
    // Called after the banker is paid and before golds is read, so whatever a derived table moves
    // here shows in the final gold.
    OnStakesSettled();
    for (const int32_t uid : round_) golds.push_back(Find(uid)->gold);
    const int64_t paidOut = std::accumulate(winnings.begin(), winnings.end(), int64_t{0});
    phase_ = Phase::Settled;
    Params result{{11, banker_},
                  {12, losers},
                  {13, winners},
                  {14, round_},
                  {19, nlohmann::json(record).dump()},
                  {20, kinds},
                  {21, golds},
                  {22, winnerGold},
                  {23, winnings},
                  {25, paidOut},
                  {26, bankerNet > 0 ? bankerNet : int64_t{0}},
                  {33, !winners.empty()},
                  {27, draws},
                  {28, drawStakes}};
    AddResultKeys(result);
    SendAll(Code(HanhDong::TinhKetQua), std::move(result));
    OnResultSent();
    After(now, kAfterResult, [this](double t) { Countdown(t); });
}

}  // namespace devserver::cards
