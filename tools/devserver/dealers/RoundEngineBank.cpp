// The round engine's player banker and house players: a player who banks the table in the house's place
// (asked for, named at a round's countdown, given up when he leaves or runs short), the covering phase in
// which he sells a door or keeps them all, a sold door bought or handed back, and the house players who
// sit at the table and bet on their own clock.
#include <algorithm>
#include <array>

#include "core/app/InfoMain.h"
#include "core/format/Saturating.h"
#include "devserver/dealers/ResultLists.h"
#include "devserver/dealers/RoundEngine.h"
#include "platform/engine/Log.h"

namespace devserver::dealers {

namespace {

// Far above the accounts' ids (counted up from 1001): the betting tables' clients take a negative id for
// nobody, so a house player they should seat and name has a positive one.
constexpr int32_t kFirstHouseUid = 2'000'000'000;
constexpr int64_t kHouseGold = 10'000'000;
constexpr const char* kHouseNames[] = {"Lan", "Minh", "Tuan", "Vy"};
constexpr uint8_t kSeatedState = static_cast<uint8_t>(core::TrangThaiNguoiChoi::NgoiCho);
constexpr int32_t kMayBuy = 1;
// A house player's chip: a multiple of the table's stake, as the client's chip levels are.
constexpr std::array<int64_t, 3> kHouseChips = {1, 2, 5};
// The house players bet from this long after the betting opens until this long before it closes.
constexpr double kHouseBetMargin = 1.5;
// One house bet in so many goes on a door beyond the first two of the rules (the favoured ones).
constexpr uint32_t kHouseLongShot = 4;

}  // namespace

std::vector<int32_t> RoundEngine::Everyone() const {
    std::vector<int32_t> ids = host_.Players();
    for (const HousePlayer& h : house_) ids.push_back(h.uid);
    return ids;
}

bool RoundEngine::IsHousePlayer(int32_t uid) const {
    return std::any_of(house_.begin(), house_.end(), [&](const HousePlayer& h) { return h.uid == uid; });
}

int64_t RoundEngine::GoldOf(int32_t uid) const {
    for (const HousePlayer& h : house_)
        if (h.uid == uid) return h.gold;
    return host_.Gold(uid);
}

bool RoundEngine::MoveGold(int32_t uid, int64_t delta) {
    for (HousePlayer& h : house_) {
        if (h.uid != uid) continue;
        const int64_t after = core::SaturatingAdd(h.gold, delta);
        if (after < 0) return false;
        h.gold = after;
        return true;
    }
    return host_.AddGold(uid, delta);
}

void RoundEngine::SeatHousePlayers(const std::vector<int32_t>& seats) {
    house_.clear();
    const auto count = std::min(static_cast<size_t>(std::max(rules_->HouseBettors(), 0)), seats.size());
    for (size_t i = 0; i < count; ++i)
        house_.push_back({kFirstHouseUid - static_cast<int32_t>(i), kHouseNames[i % std::size(kHouseNames)],
                          kHouseGold, seats[i]});
}

void RoundEngine::Refuse(int32_t uid, int32_t code) {
    host_.Answer(uid, code, linklib::Params{}, kRefused);
}

int64_t RoundEngine::LeastBankGold() const {
    return bank_ ? core::SaturatingMul(bank_->leastStakes, std::max<int64_t>(host_.Stake(), 1)) : 0;
}

int32_t RoundEngine::PayerOf(int32_t door) const {
    if (buyer_ != kNobody && door == soldDoor_) return buyer_;
    return banker_;
}

int64_t RoundEngine::WorstLoss(int32_t payer, int32_t door, int64_t extra) const {
    std::vector<StakeOn> bets = bets_;
    if (extra > 0) bets.push_back({0, door, extra});
    int64_t worst = 0;
    for (const RoundResult& outcome : rules_->Outcomes()) {
        int64_t loss = 0;
        for (const StakeOn& b : bets) {
            if (PayerOf(b.door) != payer) continue;
            if (Has(outcome.won, b.door)) {
                const auto odds = outcome.odds.find(b.door);
                loss = core::SaturatingAdd(loss, odds == outcome.odds.end()
                                                     ? rules_->Winnings(b.door, b.stake)
                                                     : core::SaturatingMul(b.stake, odds->second));
            } else if (!Has(outcome.refunded, b.door)) {
                loss = core::SaturatingSub(loss, b.stake);
            }
        }
        worst = std::max(worst, loss);
    }
    return worst;
}

bool RoundEngine::CoversSoldDoor(int32_t candidate) {
    // The candidate would bank the sold door alone: what it could lose must be his.
    const int32_t kept = buyer_;
    buyer_ = candidate;
    const int64_t worst = WorstLoss(candidate, soldDoor_, 0);
    buyer_ = kept;
    return GoldOf(candidate) >= worst;
}

void RoundEngine::AskToBank(int32_t uid) {
    // Key 1 of a refusal is the gold a banker needs; 0 when gold is not what stands in the way.
    auto refuse = [&](int64_t least) {
        host_.Answer(uid, kCodeAskToBank, linklib::Params{{1, least}}, kRefused);
    };
    if (!bank_ || !Has(host_.Players(), uid)) return refuse(0);
    // One banker at a time, and one player waiting for the next round's bank.
    if (banker_ != kNobody || nextBanker_ != kNobody) return refuse(0);
    if (GoldOf(uid) < LeastBankGold()) return refuse(LeastBankGold());
    nextBanker_ = uid;
    host_.Answer(uid, kCodeAskToBank, linklib::Params{}, 0);
    // Before the betting opens he banks this round; otherwise the next.
    if (phase_ == Phase::Countdown) NameBanker();
}

void RoundEngine::NameBanker() {
    if (!bank_) return;
    const std::vector<int32_t> people = host_.Players();
    const int64_t least = LeastBankGold();
    if (banker_ != kNobody && (!Has(people, banker_) || GoldOf(banker_) < least)) {
        banker_ = kNobody;
        bankerTold_ = false;
    }
    if (banker_ == kNobody && nextBanker_ != kNobody) {
        if (Has(people, nextBanker_) && GoldOf(nextBanker_) >= least) {
            banker_ = nextBanker_;
            bankerTold_ = false;
        }
        nextBanker_ = kNobody;
    }
    if (bankerTold_) return;
    bankerTold_ = true;
    linklib::Params named{{30, banker_}};
    if (banker_ != kNobody) {
        // What a client needs to seat a banker it has no seat for.
        const TableHost::Looks looks = host_.LooksOf(banker_);
        named.Set(9, looks.name);
        named.Set(10, looks.avatar);
        named.Set(11, GoldOf(banker_));
        named.Set(12, kSeatedState);
        named.Set(14, int32_t{0});
    }
    host_.ToTable(kCodeBanker, std::move(named));
}

void RoundEngine::PlanHouseBets(double now) {
    planned_.clear();
    const std::vector<int32_t> doors = rules_->Doors();
    if (house_.empty() || doors.empty()) return;
    const int64_t stake = std::max<int64_t>(host_.Stake(), 1);
    const double window = std::max(times_.betting - 2 * kHouseBetMargin, 0.0);
    for (const HousePlayer& h : house_) {
        const uint32_t count = 1 + houseRandom_.Below(2);
        for (uint32_t i = 0; i < count; ++i) {
            const double at = now + kHouseBetMargin + window * houseRandom_.Below(100) / 100.0;
            const bool longShot = doors.size() > 2 && houseRandom_.Below(kHouseLongShot) == 0;
            const int32_t door = longShot
                                     ? doors[2 + houseRandom_.Below(static_cast<uint32_t>(doors.size() - 2))]
                                     : doors[houseRandom_.Below(std::min<uint32_t>(2, doors.size()))];
            const int64_t chip = kHouseChips[houseRandom_.Below(kHouseChips.size())];
            planned_.push_back({at, h.uid, door, core::SaturatingMul(stake, chip)});
        }
    }
    std::stable_sort(planned_.begin(), planned_.end(),
                     [](const PlannedBet& a, const PlannedBet& b) { return a.at < b.at; });
}

void RoundEngine::PlaceHouseBets(double upTo) {
    const BetKeys keys = rules_->Keys();
    size_t placed = 0;
    for (; placed < planned_.size() && planned_[placed].at <= upTo; ++placed) {
        const PlannedBet& p = planned_[placed];
        const linklib::Value door =
            keys.byteDoor ? linklib::Value(static_cast<uint8_t>(p.door)) : linklib::Value(p.door);
        Bet(p.uid, linklib::Params{{keys.door, door}, {keys.stake, p.stake}});
    }
    planned_.erase(planned_.begin(), planned_.begin() + static_cast<std::ptrdiff_t>(placed));
}

void RoundEngine::SellDoor(int32_t uid, const linklib::Params& request) {
    const auto door = request.TryGet<uint8_t>(31);
    const bool known = bank_ && door && (*door == bank_->coverAll || Has(bank_->sellable, *door));
    if (phase_ != Phase::Covering || uid != banker_ || coverChosen_ || !known) {
        engine::log::Warn(
            "devserver dealer: user {} asked to sell a door out of his turn or no door; refused", uid);
        return Refuse(uid, kCodeSellDoor);
    }
    coverChosen_ = true;
    if (*door == bank_->coverAll) {
        coverEnds_ = true;
        return;
    }
    soldDoor_ = *door;
    for (const int32_t other : host_.Players())
        host_.Answer(other, kCodeSellDoor,
                     linklib::Params{{31, static_cast<uint8_t>(soldDoor_)},
                                     {50, int32_t{other != banker_ && CoversSoldDoor(other) ? kMayBuy : 0}}},
                     0);
}

void RoundEngine::OfferToHouse(double now) {
    if (houseOffered_ || soldDoor_ == 0 || buyer_ != kNobody || now < due_ - bank_->coverSeconds / 2) return;
    // The people at the table have the first half of the covering to buy; then a house player takes the
    // door now and then, or it waits until the clock.
    houseOffered_ = true;
    for (const HousePlayer& h : house_) {
        if (houseRandom_.Below(2) == 0 && CoversSoldDoor(h.uid)) return BuyDoor(h.uid);
    }
}

void RoundEngine::BuyDoor(int32_t uid) {
    if (!bank_ || phase_ != Phase::Covering || soldDoor_ == 0 || buyer_ != kNobody || uid == banker_ ||
        !Has(Everyone(), uid)) {
        engine::log::Warn("devserver dealer: user {} asked to buy a door that is not on sale to him; refused",
                          uid);
        return Refuse(uid, kCodeBuyDoor);
    }
    if (!CoversSoldDoor(uid)) return Refuse(uid, kCodeBuyDoor);
    buyer_ = uid;
    engine::log::Info("devserver dealer: user {} bought door {} from banker {}", uid, soldDoor_, banker_);
    host_.ToTable(kCodeBuyDoor, linklib::Params{{33, uid}, {31, static_cast<uint8_t>(soldDoor_)}});
    coverEnds_ = true;
}

void RoundEngine::CloseCovering() {
    if (soldDoor_ == 0 || buyer_ != kNobody) return;
    // Nobody banks the sold door: its stakes go back to their players.
    engine::log::Info("devserver dealer: nobody bought door {} of banker {}; its stakes go back", soldDoor_,
                      banker_);
    std::vector<int32_t> ids;
    std::map<int32_t, int64_t> returned;
    for (const StakeOn& b : bets_) {
        if (b.door != soldDoor_) continue;
        if (!Has(ids, b.uid)) ids.push_back(b.uid);
        returned[b.uid] = core::SaturatingAdd(returned[b.uid], b.stake);
    }
    std::erase_if(bets_, [&](const StakeOn& b) { return b.door == soldDoor_; });
    std::vector<int64_t> amounts, golds;
    for (const int32_t uid : ids) {
        if (!MoveGold(uid, returned[uid]))
            engine::log::Warn("devserver dealer: the stake of user {} on the unsold door could not go back",
                              uid);
        amounts.push_back(returned[uid]);
        golds.push_back(GoldOf(uid));
    }
    host_.ToTable(
        kCodeSellDoor,
        linklib::Params{{31, static_cast<uint8_t>(soldDoor_)}, {8, ids}, {41, amounts}, {11, golds}});
}

}  // namespace devserver::dealers
