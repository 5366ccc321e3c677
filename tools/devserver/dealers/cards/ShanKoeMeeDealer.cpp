/*
 * Plays rounds in which each player's hand is compared with the banker's alone. ShanTable runs the
 * shared part, from dealing two cards through the players' decisions and the banker's draw to the
 * check, while ShanKoeMeeDealer supplies the betting before it and the settling after it, around a
 * banker's pot. The timed steps run Countdown, Start, Deal, BankerTurn, Check, Settle and back to
 * Countdown, with phase_ deciding which requests and steps still count. A stake is only a number
 * in stakes_ until Settle or OnLeaving turns it into a payment.
 */
#include "devserver/dealers/cards/ShanKoeMeeDealer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/dealers/ResultLists.h"
#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

// The kinds a seat shows and the phases the clock bar reads.
constexpr uint8_t kThreeOfAKind = 1, kShanEight = 2, kShanNine = 3;
constexpr uint8_t kPhaseBankerDraws = 6, kPhaseCheck = 5;
// The actions offered after the own reveal: draw a third card, stand.
constexpr int32_t kOfferDrawOrStand = 2 | 4;
constexpr int16_t kDrawRefused = 1;
// A banker stands on four or more.
constexpr int32_t kBankerStandsOn = 4;
using dealers::AsBytes;

}  // namespace

// Reads two or three cards; a hand of another size gets points but keeps the default kind and
// multiplier.
ShanHand ReadShanHand(const std::vector<int32_t>& cards) {
    ShanHand h;
    for (const int32_t c : cards) {
        const int32_t rank = RankOf(c);
        h.points += rank <= 8 ? rank + 1 : 0;  // ace to nine count their pips; ten and the courts nothing
    }
    // Only the last digit counts: a nine and an eight make 17, so 7 points.
    h.points %= 10;
    const bool oneSuit =
        std::all_of(cards.begin(), cards.end(), [&](int32_t c) { return c % 4 == cards.front() % 4; });
    const bool oneRank = std::all_of(cards.begin(), cards.end(),
                                     [&](int32_t c) { return RankOf(c) == RankOf(cards.front()); });
    if (cards.size() == 2) {
        // Only two cards can earn these kinds; a hand that reaches eight or nine with a third card
        // keeps its points without the kind.
        if (h.points >= 8) h.kind = h.points == 9 ? kShanNine : kShanEight;
        if (oneSuit || oneRank) h.multiplier = 2;
    } else if (cards.size() == 3) {
        // One rank is tested first, since it sets both a kind and the higher multiplier; three
        // cards of one suit only triple.
        if (oneRank) {
            h.kind = kThreeOfAKind;
            h.multiplier = 5;
        } else if (oneSuit) {
            h.multiplier = 3;
        }
    }
    return h;
}

// Above zero when a wins, below when b wins, zero for a tie. Multipliers play no part here; they
// only scale the payment.
int32_t CompareShan(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    // Three of a kind beats any points; on equal points a two-card eight or nine beats a drawn one.
    auto score = [](const std::vector<int32_t>& cards) {
        const ShanHand h = ReadShanHand(cards);
        if (h.kind == kThreeOfAKind) return 100 + RankOf(cards.front());
        // Doubling the points leaves room for the tie-break: a dealt nine scores 19, a drawn nine
        // 18, a dealt eight 17. Nothing here comes near the 100 where three of a kind begins.
        return h.points * 2 + (h.kind == kShanEight || h.kind == kShanNine ? 1 : 0);
    };
    return score(a) - score(b);
}

// ---- what both tables play alike

void ShanTable::Countdown(double now) {
    phase_ = Phase::Waiting;
    if (!EnoughToPlay()) return;  // the next sitter starts it
    SendAll(Code(HanhDong::DemNguocVaoVanMoi), Params{{1, static_cast<int32_t>(kCountdown)}});
    After(now, kCountdown, [this](double t) { Start(t); });
}

// The banker may be listed in round_ but does not count as a player, which also keeps him from
// staking, drawing or standing by request.
bool ShanTable::InRound(int32_t uid) const {
    return uid != banker_ && std::find(round_.begin(), round_.end(), uid) != round_.end();
}

std::vector<int32_t> ShanTable::Players() const {
    std::vector<int32_t> out;
    std::copy_if(round_.begin(), round_.end(), std::back_inserter(out),
                 [&](int32_t id) { return id != banker_; });
    return out;
}

// The result from the player's side against the banker. Both hands must have been dealt, since
// at() throws for a missing one; the banker himself is marked even.
int32_t ShanTable::Mark(int32_t uid) const {
    if (uid == banker_) return kEven;
    const int32_t against = CompareShan(hands_.at(uid), hands_.at(banker_));
    return against > 0 ? kWon : against < 0 ? kLost : kEven;
}

// The lists are parallel: entry i of each belongs to ids[i], so callers must send the same ids in
// the same order.
ShanTable::HandLists ShanTable::ListsOf(const std::vector<int32_t>& ids) const {
    HandLists l;
    for (const int32_t uid : ids) {
        const ShanHand h = ReadShanHand(hands_.at(uid));
        l.points.push_back(h.points);
        l.kinds.push_back(h.kind);
        l.multipliers.push_back(h.multiplier);
        l.marks.push_back(Mark(uid));
        l.record.LaBaiNguoiChoi.push_back(hands_.at(uid));
    }
    return l;
}

bool ShanTable::OnRequest(int32_t uid, int32_t code, const Params& p, double now) {
    if (code == Code(HanhDong::DatCuoc)) {
        Stake(uid, p);
        return true;
    }
    // hands_ is checked before done_, because done_[uid] would add an entry for a player who was
    // never dealt in.
    const bool playing = phase_ == Phase::Playing && InRound(uid) && hands_.count(uid) && !done_[uid];
    if (code == Code(HanhDong::LatBai)) {
        if (!playing) {
            SendTo(uid, code, Params{{1, int32_t{0}}}, false);
            return true;
        }
        // A dealt eight or nine leaves nothing to decide: it is offered no action, shown to the
        // table and finished at once.
        const ShanHand h = ReadShanHand(hands_[uid]);
        const bool shan = h.kind == kShanEight || h.kind == kShanNine;
        SendTo(uid, code, Params{{1, shan ? int32_t{0} : kOfferDrawOrStand}}, false);
        if (shan) {
            Reveal(uid);
            done_[uid] = true;
            MaybeAllDone(now);
        }
        return true;
    }
    if (code == Code(HanhDong::BocBaiMoi)) {
        // A third card needs a hand of exactly two cards and of no kind, which means seven points
        // or fewer.
        if (!playing || hands_[uid].size() != 2 || ReadShanHand(hands_[uid]).kind != 0) {
            SendTo(uid, code, {}, false, kDrawRefused);
            return true;
        }
        DrawThird(uid);
        done_[uid] = true;
        MaybeAllDone(now);
        return true;
    }
    if (code == Code(HanhDong::DangXiDach)) {
        // Standing is answered even when it comes too late; only a player still deciding is marked
        // done by it.
        SendTo(uid, code, {}, false);
        if (!playing) return true;
        done_[uid] = true;
        MaybeAllDone(now);
        return true;
    }
    return false;
}

// Charges a person who leaves between the deal and the settling, since his stake has not been
// taken from his gold yet. He loses the plain stake without a multiplier, at most what he has: a
// stake of 500 with 300 gold costs 300. Leaving during the betting costs nothing.
void ShanTable::OnLeaving(const CardSeat& seat, bool /*lastPerson*/) {
    const bool dealt = phase_ == Phase::Playing || phase_ == Phase::Banker;
    const auto staked = stakes_.find(seat.uid);
    if (!dealt || seat.house || !InRound(seat.uid) || staked == stakes_.end()) return;
    const int64_t loss = std::min(staked->second, seat.gold);
    // The stake is erased first, so the same one cannot be charged again.
    stakes_.erase(staked);
    if (loss <= 0) return;
    host_.payGold(seat.uid, -loss);
    Forfeited(loss);
}

// Takes the next card without checking the hand, so the caller must make sure it holds two cards.
// The card itself goes only to its owner when he is a person; the table learns just who drew.
void ShanTable::DrawThird(int32_t uid) {
    std::vector<int32_t>& hand = hands_[uid];
    hand.push_back(deck_[nextCard_++]);
    if (const CardSeat* s = Find(uid); s && !s->house) {
        const ShanHand h = ReadShanHand(hand);
        SendTo(uid, Code(HanhDong::BocBaiMoi),
               Params{{2, hand.back()}, {3, h.kind}, {4, h.points}, {5, h.multiplier}, {6, true}}, false);
    }
    SendAll(Code(HanhDong::BocBaiMoi), Params{{1, std::vector<int32_t>{uid}}});
}

void ShanTable::DealTwo(double now) {
    deck_ = random_.ShuffledDeck();
    nextCard_ = 0;
    hands_.clear();
    done_.clear();
    std::vector<int32_t> dealt = round_;
    if (std::find(dealt.begin(), dealt.end(), banker_) == dealt.end())
        dealt.push_back(banker_);  // a dealer without a seat takes its cards after the players
    for (const int32_t uid : dealt) {
        hands_[uid] = {deck_[nextCard_], deck_[nextCard_ + 1]};
        nextCard_ += 2;
        const CardSeat* s = Find(uid);
        // The banker and the house players start as done, so MaybeAllDone waits only for people.
        done_[uid] = uid == banker_ || (s && s->house);
    }
    phase_ = Phase::Playing;
    for (const int32_t uid : round_) {
        // Find is used without a null check, so round_ must hold only seated players here; Deal
        // has just run KeepPresent for that.
        if (uid == banker_ || Find(uid)->house) continue;
        const ShanHand h = ReadShanHand(hands_[uid]);
        SendTo(
            uid, Code(HanhDong::ChiaBai),
            Params{
                {1, round_}, {2, hands_[uid]}, {3, h.points}, {4, h.kind}, {5, h.multiplier}, {6, kPlaying}},
            false);
    }
    // Whoever has not decided when the clock runs out stands.
    After(now, kPlaying, [this](double t) { BankerTurn(t); });
}

// Unlike the messages of DealTwo and DrawThird, this one shows the cards to the whole table.
void ShanTable::Reveal(int32_t uid) {
    const ShanHand h = ReadShanHand(hands_[uid]);
    SendAll(Code(HanhDong::LatBai),
            Params{{1, uid}, {2, true}, {3, hands_[uid]}, {4, h.points}, {5, h.kind}, {6, h.multiplier}});
}

// Ends the playing phase early, one second after the last decision, instead of waiting for the
// clock set in DealTwo.
void ShanTable::MaybeAllDone(double now) {
    const bool all = std::all_of(round_.begin(), round_.end(), [&](int32_t id) { return done_[id]; });
    if (all) After(now, 1, [this](double t) { BankerTurn(t); });
}

void ShanTable::BankerTurn(double now) {
    // Both the clock and MaybeAllDone lead here; whichever comes first moves phase_ on, and a
    // later call returns. The phase is tested before KeepPresent, which could otherwise start a
    // countdown from an outdated call.
    if (phase_ != Phase::Playing || !KeepPresent(now)) return;
    phase_ = Phase::Banker;
    // The house players take their third card with the clock run out, before the banker's.
    for (const int32_t uid : Players()) {
        const ShanHand h = ReadShanHand(hands_[uid]);
        if (Find(uid)->house && h.kind == 0 && h.points < kHouseDrawsUnder) DrawThird(uid);
    }
    SendAll(Code(HanhDong::BDVongChoiMoi), Params{{1, kPhaseBankerDraws}, {2, banker_}, {3, kBankerTurn}});
    const ShanHand h = ReadShanHand(hands_[banker_]);
    // A person who banks is played by this rule too: three points draw, four stand.
    if (h.kind == 0 && h.points < kBankerStandsOn) DrawThird(banker_);
    After(now, kBankerTurn, [this](double t) { Check(t); });
}

// Shows the hands and their marks but pays nothing; Settle works the marks out again from the same
// hands_.
void ShanTable::Check(double now) {
    if (phase_ != Phase::Banker || !KeepPresent(now)) return;
    SendAll(Code(HanhDong::BDVongChoiMoi),
            Params{{1, kPhaseCheck}, {2, banker_}, {3, static_cast<int32_t>(kCheckPerPlayer)}});
    const std::vector<int32_t> ids = Players();
    const HandLists l = ListsOf(ids);
    const ShanHand b = ReadShanHand(hands_[banker_]);
    SendAll(Code(HanhDong::XetHetXiDach), Params{{1, ids},
                                                 {2, l.points},
                                                 {3, AsBytes(l.kinds)},
                                                 {4, l.multipliers},
                                                 {6, nlohmann::json(l.record).dump()},
                                                 {7, l.marks},
                                                 {8, banker_},
                                                 {9, hands_[banker_]},
                                                 {10, b.points},
                                                 {11, b.kind},
                                                 {12, b.multiplier}});
    // The wait grows with the number of players: three take one second plus three times
    // kCheckPerPlayer.
    After(now, 1 + kCheckPerPlayer * static_cast<double>(ids.size()), [this](double t) { Settle(t); });
}

// ---- the plain table: a banker's pot

void ShanKoeMeeDealer::OnLeft(int32_t uid, double now) {
    // pot_ is gold already taken out of the banker's seat, so it has to be handed back when he
    // goes.
    if (uid != banker_ || pot_ <= 0) return;
    // A person who banked takes his pot with him; a round he banked is called off.
    if (uid > 0) host_.payGold(uid, pot_);
    pot_ = 0;
    // While Waiting or Settled no round is under way to be called off, and after a settling the
    // next countdown is already set.
    if (phase_ != Phase::Waiting && phase_ != Phase::Settled) Countdown(now);
}

void ShanKoeMeeDealer::Start(double now) {
    // Tested again because players may have left during the countdown.
    if (seats_.size() < 2) {
        phase_ = Phase::Waiting;
        return;
    }
    // The bank goes on from round to round while its banker sits and the pot covers one table bet.
    if (pot_ < stake_ || !Find(banker_)) {
        // A pot that cannot cover a table bet closes its bank: what is left goes back to the banker. The
        // new bank is the house's when it sits, otherwise the first to sit's, who puts up the pot.
        if (pot_ > 0 && Find(banker_)) Pay(banker_, pot_);
        const auto house =
            std::find_if(seats_.begin(), seats_.end(), [](const CardSeat& s) { return s.house; });
        banker_ = house != seats_.end() ? house->uid : seats_.front().uid;
        // A banker with less gold than the full pot puts up all he has; one with none leaves the
        // table waiting.
        pot_ = std::min(stake_ * kPotBets, Find(banker_)->gold);
        if (pot_ <= 0) {
            phase_ = Phase::Waiting;
            return;
        }
        // The pot moves out of the banker's gold, so from here on the two are counted apart.
        Pay(banker_, -pot_);
        bankRounds_ = 0;
        SendAll(Code(HanhDong::ThayDoiChuBan), Params{{1, banker_}, {2, pot_}});
    }
    ++bankRounds_;
    // The banker goes first, and KeepPresent relies on finding him there.
    round_ = {banker_};
    stakes_.clear();
    hands_.clear();
    std::vector<int64_t> golds;
    for (const CardSeat& s : seats_) {
        if (s.uid != banker_) round_.push_back(s.uid);
    }
    for (const int32_t uid : round_) golds.push_back(Find(uid)->gold);
    phase_ = Phase::Betting;
    SendAll(Code(HanhDong::BDGame),
            Params{{1, round_}, {2, banker_}, {3, kBetting}, {4, golds}, {5, pot_}, {6, bankRounds_}});
    After(now, kBetting, [this](double t) { Deal(t); });
}

void ShanKoeMeeDealer::Stake(int32_t uid, const Params& p) {
    const int32_t code = Code(HanhDong::DatCuoc);
    const int64_t stake = p.GetLong(2);
    const CardSeat* s = Find(uid);
    int16_t refusal = 0;
    if (phase_ != Phase::Betting || !InRound(uid) || !s)
        refusal = kStakeTooLate;
    else if (stake < stake_ || stake > pot_ || stake > s->gold)
        refusal = kStakeWrongAmount;
    SendTo(uid, code, {}, false, refusal);
    if (refusal) return;
    // Staking again while the betting is open replaces the earlier stake. The gold is not taken
    // yet; key 3 only shows what would remain.
    stakes_[uid] = stake;
    SendAll(code, Params{{1, uid}, {2, stake}, {3, s->gold - stake}});
}

bool ShanKoeMeeDealer::KeepPresent(double now) {
    // A player who left during the round leaves it; without its banker the round is called off.
    std::erase_if(round_, [&](int32_t uid) { return !Find(uid); });
    // Erasing keeps the order, so a different uid in front means the banker has left. The size is
    // tested first because front() needs a non-empty list.
    if (round_.size() >= 2 && round_.front() == banker_) return true;
    Countdown(now);
    return false;
}

void ShanKoeMeeDealer::Deal(double now) {
    if (!KeepPresent(now)) return;
    // Whoever staked nothing plays the table bet.
    for (const int32_t uid : round_) {
        if (uid == banker_ || stakes_.count(uid)) continue;
        const CardSeat* s = Find(uid);
        // This stake may fall below the table bet that Stake insists on: with a bet of 100, 60
        // gold and a pot of 500 it is 60.
        const int64_t stake = std::min({stake_, s->gold, pot_});
        stakes_[uid] = stake;
        SendAll(Code(HanhDong::DatCuoc), Params{{1, uid}, {2, stake}, {3, s->gold - stake}});
    }
    DealTwo(now);
}

// Moves the gold between the players and the pot. Losses scale with the banker's multiplier and
// wins with the winner's own.
void ShanKoeMeeDealer::Settle(double now) {
    if (phase_ != Phase::Banker || !KeepPresent(now)) return;
    const ShanHand bank = ReadShanHand(hands_[banker_]);
    std::vector<int32_t> winners, losers;
    std::vector<int64_t> winnings, winnerGolds, potAfterEach, losings, loserGolds, golds;
    // The losers pay into the pot first; the winners are paid from it in turn until it is spent.
    for (const int32_t uid : Players()) {
        if (Mark(uid) != kLost) continue;
        // Nobody pays more than he has: a stake of 100 against multiplier 3 costs a player with
        // 250 gold just 250.
        const int64_t loss = std::min(stakes_[uid] * bank.multiplier, Find(uid)->gold);
        Pay(uid, -loss);
        pot_ += loss;
        losers.push_back(uid);
        losings.push_back(-loss);
        loserGolds.push_back(Find(uid)->gold);
    }
    // Taken between the two loops, so it includes the losers' payments but none of the wins.
    const int64_t potBefore = pot_;
    for (const int32_t uid : Players()) {
        if (Mark(uid) != kWon) continue;
        // The order of round_ matters when the pot runs short: with 400 in it and two wins of 300,
        // the first gets 300 and the second 100.
        const int64_t win = std::min(stakes_[uid] * ReadShanHand(hands_[uid]).multiplier, pot_);
        Pay(uid, win);
        pot_ -= win;
        winners.push_back(uid);
        winnings.push_back(win);
        winnerGolds.push_back(Find(uid)->gold);
        potAfterEach.push_back(pot_);
    }
    // round_ includes the banker, so these lists have one entry more than those sent by Check; his
    // mark is even.
    const HandLists l = ListsOf(round_);
    // A pot grown past its bound goes back to the banker and the bank ends; a spent one ends it too.
    const bool bankerWins = pot_ >= stake_ * kPotBets * kBankEndsAt;
    int64_t returned = 0;
    if (bankerWins) {
        returned = pot_;
        Pay(banker_, pot_);
        // An empty pot makes the next Start open a new bank, just as one spent on the winners
        // does.
        pot_ = 0;
    }
    // Read after the pot's return, so the banker's gold already includes it.
    for (const int32_t uid : round_) golds.push_back(Find(uid)->gold);
    // From here OnLeaving charges nothing, so a player who has just settled does not pay his stake
    // again by leaving.
    phase_ = Phase::Settled;
    SendAll(Code(HanhDong::TinhKetQua), Params{{1, round_},        {2, l.marks},
                                               {4, golds},         {5, nlohmann::json(l.record).dump()},
                                               {6, l.points},      {7, AsBytes(l.kinds)},
                                               {8, l.multipliers}, {9, winners},
                                               {10, winnings},     {11, winnerGolds},
                                               {12, potAfterEach}, {13, losers},
                                               {14, losings},      {15, loserGolds},
                                               {16, potBefore},    {17, pot_},
                                               {18, banker_},      {19, Find(banker_)->gold},
                                               {24, returned},     {25, bankerWins}});
    After(now, kAfterResult, [this](double t) { Countdown(t); });
}

}  // namespace devserver::cards
