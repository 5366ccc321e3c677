/*
 * Carries the betting shared by the poker tables: who is in the hand, whose turn it is, what each
 * player put in and how the pots are paid. Start is left to the derived table, which fills hand_
 * through BeginHand. A bet from a player, a clock or a house player ends in Act, which changes the
 * hand and passes on to AfterAction. Chips leave a seat's gold as they are bet, and putIn
 * remembers them until EarlyWin or PayShowdown pays them out. AnteTable adds its message keys, an
 * ante for everybody and a showdown.
 */
#include "devserver/dealers/cards/BettingTable.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "devserver/dealers/cards/CardNumbers.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

}  // namespace

// The three vectors run in parallel, one entry for each player. Say A is all in with 50, B and C
// put in 100 each and D folded after 30. The levels are 50 and 100. The first pot takes 50 + 50 +
// 50 + 30 = 180 for A, B and C, the second 50 + 50 = 100 for B and C. Without a live player who
// put something in, there are no pots.
std::vector<PokerPot> SplitPots(const std::vector<int32_t>& players, const std::vector<int64_t>& putIn,
                                const std::vector<bool>& folded) {
    // A pot ends at each level a player still in the hand put in: past it he can win nothing more.
    std::vector<int64_t> levels;
    for (size_t i = 0; i < players.size(); ++i) {
        if (!folded[i] && putIn[i] > 0) levels.push_back(putIn[i]);
    }
    std::sort(levels.begin(), levels.end());
    // Equal bets must give one level, or the same slice would be cut twice. unique only removes
    // neighbours, hence the sort before it.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<PokerPot> pots;
    int64_t below = 0;
    for (const int64_t level : levels) {
        PokerPot pot;
        for (size_t i = 0; i < players.size(); ++i) {
            // Takes the part of each player's chips that lies between the last level and this one.
            // The clamp gives 0 for somebody who stopped below it, and folded players count too.
            pot.amount += std::clamp<int64_t>(putIn[i] - below, 0, level - below);
            if (!folded[i] && putIn[i] >= level) pot.eligible.push_back(players[i]);
        }
        below = level;
        if (pot.amount > 0) pots.push_back(std::move(pot));
    }
    // Chips a folded player put in beyond every live player's go to the last pot.
    int64_t beyond = 0;
    // After the loop, below is the highest live level. If a folded player put in 120 and the
    // highest live player 100, the 20 above it would otherwise be in no pot.
    for (const int64_t p : putIn) beyond += std::max<int64_t>(p - below, 0);
    if (beyond > 0 && !pots.empty()) pots.back().amount += beyond;
    return pots;
}

void BettingTable::Countdown(double now) {
    phase_ = Phase::Waiting;
    hand_.clear();
    if (seats_.size() < 2) return;  // the next player to sit starts it
    SendAll(Code(HanhDong::DemNguocVaoVanMoi), Params{{1, static_cast<int32_t>(kCountdown)}});
    After(now, kCountdown, [this](double t) { Start(t); });
}

// Picks the players who can afford the hand and gives back the first keys of the start message, or
// nothing when fewer than two can. The golds listed are those before any ante or blind, as nothing
// has been posted yet.
std::optional<Params> BettingTable::BeginHand(int64_t least) {
    hand_.clear();
    std::vector<const CardSeat*> sitting;
    for (const CardSeat& s : seats_) {
        if (s.gold >= least) sitting.push_back(&s);
    }
    if (sitting.size() < 2) {
        phase_ = Phase::Waiting;
        return std::nullopt;
    }
    // hand_ is filled in this order, so stepping through its indexes goes round the table by seat.
    std::sort(sitting.begin(), sitting.end(),
              [](const CardSeat* a, const CardSeat* b) { return a->serverSeat < b->serverSeat; });
    std::vector<int32_t> ids;
    std::vector<int64_t> golds;
    for (const CardSeat* s : sitting) {
        InHand& h = hand_.emplace_back();
        h.uid = s->uid;
        ids.push_back(s->uid);
        golds.push_back(s->gold);
    }
    const auto next = std::find_if(sitting.begin(), sitting.end(),
                                   [&](const CardSeat* s) { return s->serverSeat > firstSeat_; });
    // The first place moves on to the next higher seat and wraps round at the end. With seats 1, 3
    // and 4 and the last first at 3, it goes to seat 4, and in the following hand to seat 1.
    // Remembering the seat and not the index keeps this working when players come and go.
    first_ = next == sitting.end() ? 0 : static_cast<size_t>(next - sitting.begin());
    firstSeat_ = sitting[first_]->serverSeat;
    highest_ = 0;
    houseRaises_ = 0;
    phase_ = Phase::Betting;
    return Params{{1, ids}, {2, golds}};
}

// A forced bet. It sets roundBet and putIn instead of adding to them, so it is meant for a
// player's first chips in a hand. Somebody with 150 gold who owes 200 posts 150 and is all in.
// acted is left alone: posting does not count as the player's own decision.
void BettingTable::Post(size_t index, int64_t amount) {
    InHand& h = hand_[index];
    const int64_t posted = std::min(amount, GoldOf(h));
    Pay(h.uid, -posted);
    h.roundBet = h.putIn = posted;
    h.allIn = GoldOf(h) == 0;
    highest_ = std::max(highest_, posted);
}

// Hands the turn to one player and starts his clock: the thinking time of a house player, or the
// turn time plus a grace for anybody else. The delay comes on top of either, and PassTurn uses
// none.
void BettingTable::BeginTurn(size_t index, double now, double delay) {
    turn_ = index;
    const CardSeat* s = Find(hand_[index].uid);
    if (s && s->house) {
        After(now, delay + kHouseThinks, [this, index](double t) { HouseActs(index, t); });
        return;
    }
    After(now, delay + kTurnSeconds + kGrace, [this, index](double t) { TimeOut(index, t); });
}

bool BettingTable::OnRequest(int32_t uid, int32_t code, const Params& p, double now) {
    if (code != Code(HanhDong::DatCuoc)) return false;
    // The index is checked before hand_ is read with it, since turn_ may lie past the end of a
    // hand that was cleared.
    if (phase_ != Phase::Betting || turn_ >= hand_.size() || hand_[turn_].uid != uid) {
        engine::log::Warn("devserver betting: user {} bet out of his turn; dropped", uid);
        return true;
    }
    // The fallback 0xFF lies above the last action, so a request without one is dropped below.
    const uint8_t action = p.GetByte(1, 0xFF);
    // Only a raise says how much.
    const int64_t amount = action == Num(PokerAction::Raise) ? p.GetLong(2) : 0;
    if (action > Num(PokerAction::AllIn) || !Act(turn_, static_cast<PokerAction>(action), amount, now))
        engine::log::Warn("devserver betting: user {} may not take action {} ({}) now; dropped", uid, action,
                          amount);
    return true;
}

// Carries out one action and returns false, with nothing changed, when the rules do not allow it
// now. All refusals come before the first payment. The index is trusted to be the player in turn:
// OnRequest, TimeOut and HouseActs supply it.
bool BettingTable::Act(size_t index, PokerAction action, int64_t amount, double now) {
    InHand& h = hand_[index];
    const int64_t toCall = ToCall(h), gold = GoldOf(h);
    int64_t put = 0;
    switch (action) {
        case PokerAction::Fold:
            h.folded = true;
            break;
        case PokerAction::Check:
            if (toCall > 0) return false;
            break;
        case PokerAction::Call:
            if (toCall == 0) return false;
            // A player who cannot cover the call may still put in all he has; SplitPots then
            // limits what he can win.
            put = std::min(toCall, gold);
            break;
        case PokerAction::Raise:
            // The client's slider offers the call plus the table's bet at least, the whole gold at most.
            if (amount < toCall + stake_ || amount > gold) return false;
            // The amount of a raise includes the call. With 200 to call and a table bet of 100 the
            // least raise is 300, and all 300 leave the player's gold.
            put = amount;
            break;
        case PokerAction::AllIn:
            if (gold == 0) return false;
            put = gold;
            break;
        default:
            return false;
    }
    if (put > 0) {
        Pay(h.uid, -put);
        h.roundBet += put;
        h.putIn += put;
        h.allIn = GoldOf(h) == 0;
    }
    // A raise leaves everybody else short of the highest bet: each of them answers it before the round
    // closes.
    highest_ = std::max(highest_, h.roundBet);
    h.acted = true;
    // The table is shown what the action came to. A call of 200 by a player with 150 gold puts in
    // 150 and is shown as all in.
    const PokerAction shown = action == PokerAction::Fold ? action
                              : h.allIn                   ? PokerAction::AllIn
                              : put == 0                  ? PokerAction::Check
                                                          : action;
    AfterAction(index, shown, now);
    return true;
}

void BettingTable::TimeOut(size_t index, double now) {
    // Checks when that costs nothing and folds otherwise. Act accepts either choice in its case,
    // so a silent player cannot hold up the hand.
    Act(index, ToCall(hand_[index]) == 0 ? PokerAction::Check : PokerAction::Fold, 0, now);
}

// Chooses for a house player from how much he likes his hand, a random roll and the price of
// staying in. It always picks an action that Act accepts, which matters because the result of Act
// is not looked at.
void BettingTable::HouseActs(size_t index, double now) {
    const InHand& h = hand_[index];
    const int32_t liking = Liking(h);
    // A raise of two table bets over the call; a call of more than eight frightens a weak hand.
    const int64_t toCall = ToCall(h), gold = GoldOf(h), step = 2 * stake_;
    const uint32_t roll = random_.Below(100);
    // houseRaises_ is shared by all house players and cleared with the betting round, so they
    // cannot keep raising one another. Gold must be more than the raise costs, so a house raise
    // always leaves some chips.
    const bool mayRaise = houseRaises_ == 0 && gold > toCall + step;
    PokerAction action = PokerAction::Call;
    if (toCall == 0) {
        // With nothing to call, a liked hand raises on half of the rolls and any other on one in
        // ten.
        action = mayRaise && (liking >= 2 ? roll < 50 : roll < 10) ? PokerAction::Raise : PokerAction::Check;
    } else if (toCall >= gold) {
        // From here on the call would cost all the gold he has, so the choice is only between
        // everything and nothing.
        action = liking >= 1 ? PokerAction::AllIn : PokerAction::Fold;
    } else if (liking == 0 && (roll < 10 || (toCall > 4 * step && roll < 60))) {
        // At a table bet of 100, step is 200 and the limit 800. A weak hand folds to a call of 800
        // on one roll in ten and to a call of 900 on six in ten.
        action = PokerAction::Fold;
    } else if (mayRaise && liking >= 3 && roll < 40) {
        action = PokerAction::Raise;
    }
    if (action == PokerAction::Raise) ++houseRaises_;
    // Act reads the amount only for a raise, so passing it with the other actions does no harm.
    Act(index, action, toCall + step, now);
}

// Ends a hand in which one player is left. The caller must have made sure of that, as the search
// result is used without a check.
void BettingTable::EarlyWin(int32_t folder, double now) {
    phase_ = Phase::Ended;
    const auto winner = std::find_if(hand_.begin(), hand_.end(), [](const InHand& h) { return !h.folded; });
    // Adds up the whole hand, folded players and leavers included, as they keep their entries in
    // hand_. Chips of 100, 100 and 300 make a pot of 500.
    const int64_t pot = std::accumulate(hand_.begin(), hand_.end(), int64_t{0},
                                        [](int64_t sum, const InHand& h) { return sum + h.putIn; });
    // Paid before the message is built, so the gold under key 8 already includes the pot.
    Pay(winner->uid, pot);
    SendAll(Code(HanhDong::EarlyWin), Params{{5, folder}, {6, winner->uid}, {7, pot}, {8, GoldOf(*winner)}});
    After(now, AfterEarlyWin(), [this](double t) { Countdown(t); });
}

// Puts two things into one message: what the last player did and what the next one may do. next
// must be a real index and not kNone, as TurnKeys reads hand_ with it.
void BettingTable::PassTurn(size_t actor, PokerAction shown, size_t next, double now) {
    const InHand& h = hand_[actor];
    const BetKeys& k = Keys();
    Params p = TurnKeys(next);
    p.Set(1, Num(shown));
    if (shown == PokerAction::Fold) {
        // A fold names the player under a key of its own and leaves out his gold and bet, which a
        // fold does not change.
        p.Set(k.folder, h.uid);
    } else {
        p.Set(k.actor, h.uid);
        p.Set(k.gold, GoldOf(h));
        p.Set(k.roundBet, h.roundBet);
    }
    // Every betting message is an answer, to everybody at the table.
    host_.send(TableMessage{false, Code(HanhDong::DatCuoc), 0, 0, std::move(p)});
    BeginTurn(next, now, 0);
}

Params BettingTable::TurnKeys(size_t next) const {
    const InHand& h = hand_[next];
    const BetKeys& k = Keys();
    return Params{{k.next, h.uid},
                  {k.clock, kTurnSeconds},
                  {k.toCall, std::min(ToCall(h), GoldOf(h))},
                  {k.allowed, Allowed(h)}};
}

// Sends the results after the delay and starts the next countdown a further wait later. The list
// is moved into the callback because it has to outlive this call.
void BettingTable::SendResults(std::vector<Params> results, double now, double delay, double after) {
    After(now, delay, [this, results = std::move(results), after](double t) {
        for (const Params& r : results) SendAll(Code(HanhDong::TinhKetQua), r);
        After(t, after, [this](double u) { Countdown(u); });
    });
}

// Prepares the next betting round of the same hand. putIn, folded and allIn stay, because the pots
// are built from the whole hand.
void BettingTable::ClearRound() {
    for (InHand& x : hand_) {
        x.roundBet = 0;
        x.acted = false;
    }
    highest_ = 0;
    houseRaises_ = 0;
}

// Shares out each pot among its best hands and pays each winner once with his total. better(a, b)
// must be true only when a strictly beats b, so that equal hands split.
std::vector<BettingTable::Won> BettingTable::PayShowdown(
    size_t first, const std::function<bool(int32_t, int32_t)>& better) {
    const std::vector<PokerPot> pots = Pots();
    std::vector<Won> won;
    // Finds or adds the one entry of a winner, so a player who takes two pots is listed once. An
    // added entry can move the others in memory, so the reference is used before the next call.
    auto of = [&](int32_t uid) -> Won& {
        const auto it = std::find_if(won.begin(), won.end(), [&](const Won& w) { return w.uid == uid; });
        if (it != won.end()) return *it;
        Won& w = won.emplace_back();
        w.uid = uid;
        return w;
    };
    for (size_t i = 0; i < pots.size(); ++i) {
        const PokerPot& pot = pots[i];
        // The eligible in seat order from the first's left: the odd chip of a split goes to the first.
        std::vector<int32_t> eligible;
        // Starts one place after first and ends with first himself, so each place is visited once.
        for (size_t k = 1; k <= hand_.size(); ++k) {
            const int32_t uid = hand_[(first + k) % hand_.size()].uid;
            if (std::count(pot.eligible.begin(), pot.eligible.end(), uid)) eligible.push_back(uid);
        }
        // max_element wants a less-than test; with the arguments swapped, a counts as less when b
        // beats him.
        const auto top = std::max_element(eligible.begin(), eligible.end(),
                                          [&](int32_t a, int32_t b) { return better(b, a); });
        if (top == eligible.end()) continue;
        const int32_t best = *top;
        std::vector<int32_t> winners;
        // Whoever the best hand does not beat is level with it. The order of eligible is kept,
        // which decides who comes first in the split.
        std::copy_if(eligible.begin(), eligible.end(), std::back_inserter(winners),
                     [&](int32_t uid) { return !better(best, uid); });
        const auto share = static_cast<int64_t>(winners.size());
        for (size_t w = 0; w < winners.size(); ++w) {
            Won& x = of(winners[w]);
            // A pot of 101 for two gives 101 / 2 = 50 each and the remainder of 1 to the first, so
            // 51 and 50. Nothing is lost to rounding.
            x.amount += pot.amount / share + (w == 0 ? pot.amount % share : 0);
            x.pots.push_back(static_cast<int32_t>(i));
            x.shares.push_back(static_cast<int32_t>(share));
        }
    }
    for (Won& w : won) {
        // Paying waits until all pots are shared, so gold is read after the winner's full amount
        // has come in.
        Pay(w.uid, w.amount);
        const CardSeat* s = Find(w.uid);
        w.gold = s ? s->gold : 0;
    }
    return won;
}

// Takes a leaver out of the running hand without removing his entry, as the indexes and the pots
// depend on it.
void BettingTable::OnLeft(int32_t uid, double now) {
    if (phase_ != Phase::Betting) return;
    const size_t index = IndexOf(uid);
    if (index == kNone || hand_[index].folded) return;
    // A player who leaves folds; his chips stay in the pot.
    if (index == turn_) {
        // It is his turn, so the fold goes through Act, which also moves the hand on.
        Act(index, PokerAction::Fold, 0, now);
        return;
    }
    // Out of turn the player who is acting keeps his turn and clock. The hand ends at once only
    // when this fold leaves one player.
    hand_[index].folded = true;
    if (Live() == 1) EarlyWin(uid, now);
}

// Gives 0 when the seat is gone, so it can be asked about a player who left in the middle of the
// hand.
int64_t BettingTable::GoldOf(const InHand& h) const {
    const auto it =
        std::find_if(seats_.begin(), seats_.end(), [&](const CardSeat& s) { return s.uid == h.uid; });
    return it == seats_.end() ? 0 : it->gold;
}

// Lists check or call, whichever fits, and a raise only when the gold covers the call plus one
// table bet. That is the same lower limit Act sets for a raise.
std::vector<int32_t> BettingTable::Allowed(const InHand& h) const {
    const int64_t toCall = ToCall(h);
    std::vector<int32_t> allowed{Num(toCall == 0 ? PokerAction::Check : PokerAction::Call)};
    if (GoldOf(h) >= toCall + stake_) allowed.push_back(Num(PokerAction::Raise));
    return allowed;
}

// Looks for the next player who can still bet, going round once from the place after index. The
// last place looked at is index itself, so he is returned when nobody else can act; kNone means
// that nobody can.
size_t BettingTable::NextToAct(size_t index) const {
    const size_t n = hand_.size();
    for (size_t k = 1; k <= n; ++k) {
        const InHand& h = hand_[(index + k) % n];
        if (!h.folded && !h.allIn) return (index + k) % n;
    }
    return kNone;
}

size_t BettingTable::Live() const {
    return static_cast<size_t>(
        std::count_if(hand_.begin(), hand_.end(), [](const InHand& h) { return !h.folded; }));
}

size_t BettingTable::Betting() const {
    return static_cast<size_t>(
        std::count_if(hand_.begin(), hand_.end(), [](const InHand& h) { return !h.folded && !h.allIn; }));
}

// Equal bets alone do not close a round. After the antes everybody has put in the same, yet each
// player must still have had his say, which is why acted is needed as well. Folded and all-in
// players are not waited for.
bool BettingTable::RoundClosed() const {
    return std::all_of(hand_.begin(), hand_.end(), [&](const InHand& h) {
        return h.folded || h.allIn || (h.acted && h.roundBet == highest_);
    });
}

// Worked out anew from hand_ on each call, so the pots follow every bet and fold without being
// stored.
std::vector<PokerPot> BettingTable::Pots() const {
    std::vector<int32_t> ids;
    std::vector<int64_t> putIn;
    std::vector<bool> folded;
    for (const InHand& h : hand_) {
        ids.push_back(h.uid);
        putIn.push_back(h.putIn);
        folded.push_back(h.folded);
    }
    return SplitPots(ids, putIn, folded);
}

std::vector<int64_t> BettingTable::PotAmounts() const {
    std::vector<int64_t> amounts;
    for (const PokerPot& pot : Pots()) amounts.push_back(pot.amount);
    return amounts;
}

size_t BettingTable::IndexOf(int32_t uid) const {
    const auto it = std::find_if(hand_.begin(), hand_.end(), [&](const InHand& h) { return h.uid == uid; });
    return it == hand_.end() ? kNone : static_cast<size_t>(it - hand_.begin());
}

const BettingTable::BetKeys& AnteTable::Keys() const {
    // Static because a reference to it is returned. These keys share one message with the action
    // under key 1, so they must differ from it and from one another.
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

void AnteTable::Start(double now) {
    // Only players who can pay the full ante are dealt in; one with exactly that much is all in
    // from the start.
    std::optional<Params> start = BeginHand(stake_);
    if (!start) return;
    start->Set(3, stake_);
    SendAll(Code(HanhDong::BDGame), std::move(*start));
    // The ante is the first round's bet: the client shows it on each seat's bet panel.
    for (size_t i = 0; i < hand_.size(); ++i) Post(i, stake_);
    After(now, kStartToDeal, [this](double t) { Deal(t); });
}

void AnteTable::Showdown(size_t actor, PokerAction shown, double now) {
    // From here bets are dropped and a leaver no longer changes the hand that is being paid.
    phase_ = Phase::Ended;
    std::vector<int32_t> ids, kinds;
    HandRecord record;
    for (const InHand& h : hand_) {
        if (h.folded) continue;
        ids.push_back(h.uid);
        kinds.push_back(KindOf(h));
        record.LaBaiNguoiChoi.push_back(h.cards);
    }
    // Sent before PayShowdown, so the last actor's gold is still without winnings. The pot amounts
    // are in the order that the pot indexes in the results refer to.
    SendAll(Code(HanhDong::KetThucVanDau), Params{{1, ids},
                                                  {2, nlohmann::json(record).dump()},
                                                  {5, kinds},
                                                  {6, hand_[actor].uid},
                                                  {7, Num(shown)},
                                                  {8, GoldOf(hand_[actor])},
                                                  {9, hand_[actor].roundBet},
                                                  {10, PotAmounts()}});
    // The odd chip of a split goes to the first of the hand.
    const size_t beforeFirst = (first_ + hand_.size() - 1) % hand_.size();
    const auto better = [this](int32_t a, int32_t b) { return Beats(hand_[IndexOf(a)], hand_[IndexOf(b)]); };
    std::vector<Params> results;
    for (const Won& x : PayShowdown(beforeFirst, better)) {
        results.push_back(Params{{1, x.uid},
                                 {2, x.amount},
                                 {3, x.gold},
                                 {5, KindOf(hand_[IndexOf(x.uid)])},
                                 {6, x.pots},
                                 {7, x.shares}});
    }
    // The gold has already been paid at this point; only the messages wait.
    SendResults(std::move(results), now, kEndToResult, kAfterResult);
}

}  // namespace devserver::cards
