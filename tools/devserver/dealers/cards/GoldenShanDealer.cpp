#include "devserver/dealers/cards/GoldenShanDealer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/dealers/ResultLists.h"
#include "net/HanhDong.h"

namespace devserver::cards {

using linklib::Params;
using net::HanhDong;

GoldenShanDealer::GoldenShanDealer(TableHost host, int64_t stake, int32_t seats, uint64_t seed)
    : ShanTable(std::move(host), stake, seats, seed) {
    banker_ = kDealer;
}

void GoldenShanDealer::Start(double now) {
    round_.clear();
    stakes_.clear();
    hands_.clear();
    // The server places a table bet for everybody who can cover one; the others sit the round out.
    std::vector<int64_t> golds, stakes;
    for (const CardSeat& s : seats_) {
        if (s.gold < stake_) continue;
        round_.push_back(s.uid);
        stakes_[s.uid] = stake_;
        golds.push_back(s.gold - stake_);
        stakes.push_back(stake_);
    }
    if (Empty() || round_.empty()) {
        phase_ = Phase::Waiting;
        return;
    }
    phase_ = Phase::Betting;
    SendAll(Code(HanhDong::BDGame),
            Params{{1, round_}, {2, kDealer}, {3, kBetting}, {4, golds}, {7, stakes}});
    After(now, kBetting, [this](double t) {
        if (KeepPresent(t)) DealTwo(t);
    });
}

void GoldenShanDealer::Stake(int32_t uid, const Params& p) {
    const int32_t code = Code(HanhDong::DatCuoc);
    // A stake adds to what the player has on the round already.
    const int64_t more = p.GetLong(2);
    const CardSeat* s = Find(uid);
    int16_t refusal = 0;
    if (phase_ != Phase::Betting || !InRound(uid) || !s) {
        refusal = kStakeTooLate;
    } else {
        const int64_t total = stakes_[uid] + more;
        if (more < stake_ || total > stake_ * kTopMultiplier || total > s->gold) refusal = kStakeWrongAmount;
    }
    SendTo(uid, code, {}, false, refusal);
    if (refusal) return;
    stakes_[uid] += more;
    SendAll(code, Params{{1, uid}, {2, stakes_[uid]}, {3, s->gold - stakes_[uid]}});
}

bool GoldenShanDealer::KeepPresent(double now) {
    // A player who left during the round leaves it (his stake was settled as he left); a round nobody is
    // left in is called off.
    std::erase_if(round_, [&](int32_t uid) { return !Find(uid); });
    if (!round_.empty() && !Empty()) return true;
    Countdown(now);
    return false;
}

void GoldenShanDealer::Settle(double now) {
    if (phase_ != Phase::Banker || !KeepPresent(now)) return;
    const ShanHand dealer = ReadShanHand(hands_[kDealer]);
    std::vector<int32_t> winners, losers;
    std::vector<int64_t> winnings, winnerGolds, losings, loserGolds, golds;
    // The dealer has no pot to run dry: a winner is paid his stake times his hand's multiplier, a loser
    // pays his stake times the dealer's, never more than he holds.
    for (const int32_t uid : round_) {
        const int32_t mark = Mark(uid);
        if (mark == kWon) {
            const int64_t win = stakes_[uid] * ReadShanHand(hands_[uid]).multiplier;
            Pay(uid, win);
            winners.push_back(uid);
            winnings.push_back(win);
            winnerGolds.push_back(Find(uid)->gold);
        } else if (mark == kLost) {
            const int64_t loss = std::min(stakes_[uid] * dealer.multiplier, Find(uid)->gold);
            Pay(uid, -loss);
            losers.push_back(uid);
            losings.push_back(-loss);
            loserGolds.push_back(Find(uid)->gold);
        }
        golds.push_back(Find(uid)->gold);
    }
    const HandLists l = ListsOf(round_);
    phase_ = Phase::Settled;
    SendAll(Code(HanhDong::TinhKetQua), Params{{1, round_},
                                               {2, l.marks},
                                               {4, golds},
                                               {5, nlohmann::json(l.record).dump()},
                                               {6, l.points},
                                               {7, dealers::AsBytes(l.kinds)},
                                               {8, l.multipliers},
                                               {9, winners},
                                               {10, winnings},
                                               {11, winnerGolds},
                                               {13, losers},
                                               {14, losings},
                                               {15, loserGolds},
                                               {20, hands_[kDealer]},
                                               {21, dealer.points},
                                               {22, dealer.kind},
                                               {23, dealer.multiplier}});
    After(now, kAfterResult, [this](double t) { Countdown(t); });
}

}  // namespace devserver::cards
