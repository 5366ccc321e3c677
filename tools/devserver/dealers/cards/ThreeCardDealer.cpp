#include "devserver/dealers/cards/ThreeCardDealer.h"

#include <algorithm>

#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

constexpr int32_t kGopGa = static_cast<int32_t>(HanhDong::GopGa);
constexpr int32_t kEnd = static_cast<int32_t>(HanhDong::KetThucVanDau);

bool Listed(const std::vector<int32_t>& ids, int32_t uid) {
    return std::find(ids.begin(), ids.end(), uid) != ids.end();
}

}  // namespace

bool ThreeCardDealer::OnOtherRequest(int32_t uid, int32_t code, const Params& /*p*/) {
    if (code != kGopGa) return false;
    const int16_t refusal = Contribute(uid);
    if (refusal) SendTo(uid, code, {}, false, refusal);
    return true;
}

int16_t ThreeCardDealer::Contribute(int32_t uid) {
    const CardSeat* s = Find(uid);
    if (phase_ != Phase::Betting || !s || !stakes_.count(uid)) return kPotTooLate;
    if (Listed(contributors_, uid)) return kPotAlreadyIn;
    // The stake and the contribution are both settled at the result: together they must be covered.
    const int64_t left = s->gold - stakes_[uid];
    if (left < stake_) return kPotShortGold;
    contributors_.push_back(uid);
    pot_ += stake_;
    if (!s->house) SendTo(uid, kGopGa, {}, false);
    SendAll(kGopGa, Params{{1, uid}, {2, pot_}, {4, left - stake_}});
    return 0;
}

int64_t ThreeCardDealer::Held(int32_t uid) const {
    return Listed(contributors_, uid) ? stake_ : 0;
}

void ThreeCardDealer::OnStarted() {
    contributors_.clear();
    pot_ = 0;
    potWinner_ = -1;
    // The house players put in at once, so that a lone player always has a pot to play for.
    for (const int32_t uid : round_) {
        if (Find(uid)->house) Contribute(uid);
    }
}

void ThreeCardDealer::AddTurnKeys(int32_t uid, Params& p) const {
    p.Set(20, HandValue(hands_.at(uid)));
}

void ThreeCardDealer::OnStakesSettled() {
    // A contributor who left during the round has paid nothing yet and takes no part in the pot.
    std::erase_if(contributors_, [&](int32_t uid) { return !Find(uid); });
    pot_ = stake_ * static_cast<int64_t>(contributors_.size());
    potWinner_ = -1;
    int32_t best = -1;
    for (const int32_t uid : contributors_) {
        const int32_t points = HandValue(hands_[uid]);
        if (points > best) {  // the first to put in keeps a tie
            best = points;
            potWinner_ = uid;
        }
    }
    for (const int32_t uid : contributors_) Pay(uid, -stake_);
    if (potWinner_ != -1) Pay(potWinner_, pot_);
}

void ThreeCardDealer::AddResultKeys(Params& result) const {
    const int32_t banker = round_.front();
    std::vector<int32_t> multipliers;
    std::vector<int64_t> rebets;
    linklib::Bytes kinds;
    for (const int32_t uid : round_) {
        multipliers.push_back(1);
        rebets.push_back(0);
        const int64_t net = stakeNets_.at(uid);
        kinds.push_back(uid == banker ? kKindNone : net > 0 ? kKindWon : kKindLost);
    }
    result.Set(16, potWinner_);
    result.Set(17, potWinner_ == -1 ? int64_t{0} : pot_);
    result.Set(30, multipliers);
    result.Set(31, rebets);
    result.Set(32, kinds);
}

void ThreeCardDealer::OnResultSent() {
    for (const int32_t uid : round_) {
        const CardSeat* s = Find(uid);
        if (!s || s->house) continue;
        const int64_t potNet =
            (uid == potWinner_ ? pot_ : 0) - (Listed(contributors_, uid) ? stake_ : int64_t{0});
        const int64_t stakeNet = stakeNets_.at(uid);
        SendTo(uid, kEnd,
               Params{{1, false}, {2, potNet}, {3, stakeNet}, {4, int64_t{0}}, {5, potNet + stakeNet}},
               false);
    }
}

}  // namespace devserver::cards
