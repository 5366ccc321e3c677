#include "devserver/dealers/cards/BoogyiDealer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/dealers/ResultLists.h"
#include "devserver/dealers/cards/CardNumbers.h"
#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

constexpr int32_t kTen = 9;  // the rank of the ten; the jack, queen and king follow it

// Ace one, two to nine their number, the ten and the courts ten.
int32_t ValueOf(int32_t card) {
    const int32_t rank = RankOf(card);
    return rank < kTen ? rank + 1 : 10;
}

int32_t SumOf(const std::vector<int32_t>& cards) {
    int32_t sum = 0;
    for (const int32_t c : cards) sum += ValueOf(c);
    return sum;
}

}  // namespace

uint8_t BoogyiKind(const BoogyiGroups& g) {
    std::vector<int32_t> five = g.three;
    five.insert(five.end(), g.two.begin(), g.two.end());
    if (std::all_of(five.begin(), five.end(), [](int32_t c) { return RankOf(c) > kTen; }))
        return kBoogyiFiveCourts;
    if (SumOf(g.three) % 10 != 0) return kBoogyiNoTen;
    const int32_t points = SumOf(g.two) % 10;
    return points == 0 ? kBoogyiTenAndTen : static_cast<uint8_t>(kBoogyiNoTen + points);
}

int32_t BoogyiMultiplier(uint8_t kind) {
    if (kind == kBoogyiFiveCourts) return 5;
    if (kind == kBoogyiTenAndTen) return 3;
    return kind >= kBoogyiNoTen + 7 ? 2 : 1;  // seven to nine points pay twice
}

BoogyiGroups BestBoogyiGroups(const std::vector<int32_t>& five) {
    BoogyiGroups best{{five[0], five[1], five[2]}, {five[3], five[4]}};
    // The ten ways to leave two cards out of the group of three.
    for (size_t i = 0; i < 5; ++i) {
        for (size_t j = i + 1; j < 5; ++j) {
            BoogyiGroups g;
            for (size_t k = 0; k < 5; ++k) (k == i || k == j ? g.two : g.three).push_back(five[k]);
            if (BoogyiKind(g) > BoogyiKind(best)) best = g;
        }
    }
    return best;
}

void BoogyiDealer::Countdown(double now) {
    phase_ = Phase::Waiting;
    if (seats_.size() < 2 || Empty()) return;  // the next sitter starts it
    SendAll(Code(HanhDong::DemNguocVaoVanMoi), Params{{1, static_cast<int32_t>(kCountdown)}});
    After(now, kCountdown, [this](double t) { Start(t); });
}

void BoogyiDealer::Start(double now) {
    round_.clear();
    for (const CardSeat& s : seats_) {
        if (s.gold >= stake_) round_.push_back(s.uid);
    }
    if (round_.size() < 2) {
        phase_ = Phase::Waiting;
        return;
    }
    // Everybody of the round pays the table's bet into the pot at once.
    std::vector<int64_t> golds;
    for (const int32_t uid : round_) {
        Pay(uid, -stake_);
        PaidIn(uid, stake_);
        golds.push_back(Find(uid)->gold);
    }
    phase_ = Phase::Dealing;
    SendAll(Code(HanhDong::BDGame), Params{{1, round_}, {2, golds}, {3, pot_}});
    After(now, kToTheDeal, [this](double t) { Deal(t); });
}

void BoogyiDealer::PaidIn(int32_t uid, int64_t amount) {
    pot_ += amount;
    if (const CardSeat* s = Find(uid); s && !s->house) paidIn_[uid] += amount;
}

void BoogyiDealer::OnLeaving(const CardSeat& /*seat*/, bool lastPerson) {
    if (!lastPerson) return;
    // Those who left before him get theirs back too: nobody is left to win the pot for them.
    for (const auto& [uid, amount] : paidIn_) host_.payGold(uid, amount);
    paidIn_.clear();
    pot_ = 0;
}

bool BoogyiDealer::KeepPresent(double now) {
    // A player who left has left his bet in the pot; a round of fewer than two is called off.
    std::erase_if(round_, [&](int32_t uid) { return !Find(uid); });
    if (round_.size() >= 2 && !Empty()) return true;
    Countdown(now);
    return false;
}

void BoogyiDealer::Deal(double now) {
    if (!KeepPresent(now)) return;
    const std::vector<int32_t> deck = random_.ShuffledDeck();
    dealt_.clear();
    groups_.clear();
    finished_.clear();
    size_t next = 0;
    for (const int32_t uid : round_) {
        dealt_[uid].assign(deck.begin() + static_cast<std::ptrdiff_t>(next),
                           deck.begin() + static_cast<std::ptrdiff_t>(next + 5));
        next += 5;
        const std::vector<int32_t>& five = dealt_[uid];
        groups_[uid] = BoogyiGroups{{five[0], five[1], five[2]}, {five[3], five[4]}};
        finished_[uid] = false;
    }
    phase_ = Phase::Arranging;
    houseDone_ = false;
    arrangeEnds_ = now + kArranging;
    for (const int32_t uid : round_) {
        if (Find(uid)->house) continue;
        const BoogyiGroups& g = groups_[uid];
        SendTo(uid, Code(HanhDong::ChiaBai),
               Params{{1, round_}, {2, g.three}, {3, g.two}, {4, kArranging}, {5, false}, {6, BoogyiKind(g)}},
               false);
    }
    After(now, kHouseArranges, [this](double t) { HouseArranges(t); });
}

void BoogyiDealer::HouseArranges(double now) {
    if (phase_ != Phase::Arranging || !KeepPresent(now)) return;
    for (const int32_t uid : round_) {
        if (!Find(uid)->house) continue;
        groups_[uid] = BestBoogyiGroups(dealt_[uid]);
        finished_[uid] = true;
        SendAll(Code(HanhDong::XepBaiMauBinh), Params{{1, uid}, {2, uint8_t{1}}});
    }
    // Who has not finished when the clock runs out plays the groups he holds.
    houseDone_ = true;
    MaybeAllDone(now);
}

bool BoogyiDealer::OnRequest(int32_t uid, int32_t code, const Params& p, double now) {
    if (code != Code(HanhDong::XepBaiMauBinh)) return false;
    const bool inRound = std::find(round_.begin(), round_.end(), uid) != round_.end();
    const auto state = p.TryGet<uint8_t>(2);
    const auto three = p.TryGet<std::vector<int32_t>>(3);
    const auto two = p.TryGet<std::vector<int32_t>>(4);
    // The groups must be the player's own five cards, three and two.
    bool own = phase_ == Phase::Arranging && inRound && state && three && two && three->size() == 3 &&
               two->size() == 2;
    if (own) {
        std::vector<int32_t> asked = *three;
        asked.insert(asked.end(), two->begin(), two->end());
        std::vector<int32_t> held = dealt_[uid];
        std::sort(asked.begin(), asked.end());
        std::sort(held.begin(), held.end());
        own = asked == held;
    }
    if (!own) {
        SendTo(uid, code, {}, false, kArrangementRefused);
        return true;
    }
    const uint8_t finished = *state ? uint8_t{1} : uint8_t{0};
    groups_[uid] = BoogyiGroups{*three, *two};
    finished_[uid] = finished;
    SendTo(uid, code, Params{{1, uid}, {2, finished}, {3, *three}, {4, *two}, {5, BoogyiKind(groups_[uid])}},
           false);
    for (const int32_t other : round_) {
        if (other != uid) SendTo(other, code, Params{{1, uid}, {2, finished}}, true);
    }
    MaybeAllDone(now);
    return true;
}

void BoogyiDealer::MaybeAllDone(double now) {
    if (!houseDone_) return;  // the house players' turn is due first
    const bool all = std::all_of(round_.begin(), round_.end(), [&](int32_t id) { return finished_[id]; });
    // One who opens his groups again after all had finished has the rest of the clock.
    After(now, all ? 1.0 : std::max(0.0, arrangeEnds_ - now), [this](double t) { End(t); });
}

void BoogyiDealer::End(double now) {
    if (phase_ != Phase::Arranging || !KeepPresent(now)) return;
    std::vector<uint8_t> kinds;
    for (const int32_t uid : round_) kinds.push_back(BoogyiKind(groups_[uid]));
    // One best hand wins; a tie at the top, or no ten anywhere, leaves the pot for the next round.
    const uint8_t top = *std::max_element(kinds.begin(), kinds.end());
    const bool single = std::count(kinds.begin(), kinds.end(), top) == 1 && top > kBoogyiNoTen;
    const int32_t winner =
        single ? round_[static_cast<size_t>(std::find(kinds.begin(), kinds.end(), top) - kinds.begin())] : -1;
    const int32_t multiplier = single ? BoogyiMultiplier(top) : 1;
    std::vector<int32_t> multipliers;
    std::vector<int64_t> money;
    for (const int32_t uid : round_) {
        if (!single || uid == winner) {
            multipliers.push_back(single ? multiplier : -1);
            money.push_back(0);
            continue;
        }
        // A loser pays the winner's multiple of the table's bet into the pot, never more than he holds.
        const int64_t loss = std::min(stake_ * multiplier, Find(uid)->gold);
        Pay(uid, -loss);
        PaidIn(uid, loss);
        multipliers.push_back(-multiplier);
        money.push_back(-loss);
    }
    const int64_t potBefore = pot_;
    if (single) {
        Pay(winner, pot_);
        money[static_cast<size_t>(std::find(round_.begin(), round_.end(), winner) - round_.begin())] = pot_;
        pot_ = 0;
        paidIn_.clear();
    }
    HandRecord threes, twos;
    std::vector<int64_t> golds;
    for (const int32_t uid : round_) {
        threes.LaBaiNguoiChoi.push_back(groups_[uid].three);
        twos.LaBaiNguoiChoi.push_back(groups_[uid].two);
        golds.push_back(Find(uid)->gold);
    }
    phase_ = Phase::Ended;
    SendAll(Code(HanhDong::KetThucVanDau), Params{{1, round_},
                                                  {2, winner},
                                                  {3, nlohmann::json(threes).dump()},
                                                  {4, nlohmann::json(twos).dump()},
                                                  {5, linklib::Bytes(kinds.begin(), kinds.end())},
                                                  {6, multipliers},
                                                  {7, money},
                                                  {8, potBefore},
                                                  {9, pot_},
                                                  {10, golds}});
    After(now, kAfterEnd, [this](double t) { Countdown(t); });
}

}  // namespace devserver::cards
