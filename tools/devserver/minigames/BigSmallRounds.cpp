/*
 * Plays the rounds through the phase hooks: betting clears the table, covering evens the two sides
 * out, the result rolls and pays. All of them work on one list of stakes, kept in the order they
 * came in. Gold leaves the player when he stakes, so covering and result only ever give back or
 * pay out. Each stake remembers what was handed back, and only the rest of it counts when the
 * round is settled.
 */
#include "devserver/minigames/BigSmallRounds.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace devserver::minigames {

namespace {
constexpr size_t kStripLength = 23;  // the window's strip shows this many results
constexpr int32_t kStreakUpdate = 217;
}  // namespace

BigSmallRounds::BigSmallRounds(MiniGameHost& host, std::optional<uint64_t> seed, RoundTimes times)
    : MiniRounds(host, 25, seed, times) {}

// Adds the amounts as staked; what the covering hands back is not taken off, so the total stays
// the same until the next betting.
int64_t BigSmallRounds::Total(int32_t side) const {
    int64_t sum = 0;
    for (const StakeOn& s : stakes_)
        if (s.side == side) sum += s.amount;
    return sum;
}

// The set counts a player once, however many stakes he put on the side.
int32_t BigSmallRounds::Players(int32_t side) const {
    std::set<int32_t> who;
    for (const StakeOn& s : stakes_)
        if (s.side == side) who.insert(s.uid);
    return static_cast<int32_t>(who.size());
}

int64_t BigSmallRounds::OwnOn(int32_t uid, int32_t side) const {
    int64_t sum = 0;
    for (const StakeOn& s : stakes_)
        if (s.uid == uid && s.side == side) sum += s.amount;
    return sum;
}

// Lets a window opened in the middle of a round catch up. Dice and winner are filled in only
// during the result phase.
linklib::Params BigSmallRounds::OpenAnswer(int32_t uid) {
    const bool result = CurrentPhase() == Phase::Result;
    const Streak streak = streaks_.count(uid) ? streaks_.at(uid) : Streak{};
    // The strip takes the newest results: with 30 kept it starts at index 7 and shows the last 23.
    const size_t from = sides_.size() > kStripLength ? sides_.size() - kStripLength : 0;
    const std::vector<int32_t> strip(sides_.begin() + static_cast<std::ptrdiff_t>(from), sides_.end());
    return linklib::Params{{1, Round()},
                           {2, Total(kTai)},
                           {3, Total(kXiu)},
                           {4, OwnOn(uid, kTai)},
                           {5, OwnOn(uid, kXiu)},
                           {6, SecondsLeft()},
                           {7, result ? dice_ : std::vector<int32_t>{}},
                           {8, result ? winner_ : 0},
                           {9, Players(kTai)},
                           {10, Players(kXiu)},
                           {11, strip},
                           {12, kMinStake},
                           // Outside the betting the window waits for the next round.
                           {13, CurrentPhase() != Phase::Betting},
                           {14, streak.won},
                           {15, streak.lost}};
}

// Stakes live through covering and result and go only here, so a window opened late in the round
// still shows them.
void BigSmallRounds::OnBetting() {
    stakes_.clear();
    dice_.clear();
    winner_ = 0;
    ToWatchers(kNewRound, linklib::Params{{1, SecondsLeft()}, {2, Round()}});
    ToWatchers(kSharedCountdown, linklib::Params{{1, kStateBetting}, {2, SecondsLeft()}, {3, 0}});
}

// The gold is taken in the last of the checks, so a refused stake costs nothing.
void BigSmallRounds::Stake(int32_t uid, const linklib::Params& request) {
    const auto side = request.TryGetInt(1);
    const auto amount = request.TryGetLong(2);
    auto refuse = [&](Refusal why) {
        AnswerTo(uid, kStake, 0, linklib::Params{{1, static_cast<uint8_t>(why)}});
    };
    if (CurrentPhase() != Phase::Betting) return refuse(Closed);
    if (!side || (*side != kTai && *side != kXiu) || !amount || *amount < kMinStake)
        return refuse(WrongAmount);
    const int32_t other = *side == kTai ? kXiu : kTai;
    // Adding to the same side is allowed. Settling relies on this check, as a player's line holds
    // a single side.
    if (OwnOn(uid, other) > 0) return refuse(BothSides);
    if (!host_.AddGold(uid, -*amount)) return refuse(ShortGold);
    // Recorded before the answers, so the totals in them include this stake.
    stakes_.push_back(StakeOn{uid, *side, *amount, 0});
    AnswerTo(uid, kStake, 0,
             linklib::Params{{1, static_cast<uint8_t>(Ok)}, {2, *side}, {3, OwnOn(uid, *side)}});
    ToWatchers(kStake, linklib::Params{{1, static_cast<uint8_t>(Ok)},
                                       {2, *side},
                                       {3, *amount},
                                       {4, Total(*side)},
                                       {5, Players(*side)},
                                       {6, uid}});
    TellGold(uid);
}

// With 350000 on Tai and 100000 on Xiu the excess is 250000; the banker covers 100000 and 150000
// goes back. If the latest Tai stakes are 60000 and before it 200000, the first returns whole and
// the second gives up 90000.
void BigSmallRounds::OnCovering() {
    const int64_t tai = Total(kTai), xiu = Total(kXiu);
    // A tie picks Xiu, which does no harm: the uncovered amount is then 0 and the loop below does
    // not run.
    const int32_t bigger = tai > xiu ? kTai : kXiu;
    int64_t uncovered = std::max<int64_t>(0, std::max(tai, xiu) - std::min(tai, xiu) - kBankerCover);
    // Gathers the returns by player, so several stakes of his lead to one payment and one notice.
    std::map<int32_t, int64_t> back;
    for (auto it = stakes_.rbegin(); it != stakes_.rend() && uncovered > 0; ++it) {
        if (it->side != bigger) continue;
        it->handedBack = std::min(it->amount, uncovered);
        uncovered -= it->handedBack;
        back[it->uid] += it->handedBack;
    }
    ToWatchers(kSharedCountdown, linklib::Params{{1, kStateCovering}, {2, SecondsLeft()}, {3, 0}});
    for (const auto& [uid, amount] : back) {
        host_.AddGold(uid, amount);
        AnswerTo(uid, kGoldChange, 0, linklib::Params{{1, kStateCovering}, {2, amount}});
        TellGold(uid);
    }
}

void BigSmallRounds::OnResult() {
    dice_.clear();
    for (int i = 0; i < 3; ++i) dice_.push_back(static_cast<int32_t>(random_.Below(6)) + 1);
    // Dice 4, 4 and 3 make 11 and give Tai; one point less gives Xiu.
    winner_ = std::accumulate(dice_.begin(), dice_.end(), 0) >= 11 ? kTai : kXiu;
    sides_.push_back(winner_);
    if (sides_.size() > 100) sides_.pop_front();
    ToWatchers(kEndOfBetting, linklib::Params{{1, dice_}, {2, winner_}, {3, SecondsLeft()}});
    ToWatchers(kSharedCountdown, linklib::Params{{1, kStateResult}, {2, SecondsLeft()}, {3, winner_}});

    // One line a player: his side, what stayed on it after the covering, and what it brought.
    std::vector<int32_t> order;
    std::map<int32_t, Line> lines;
    for (const StakeOn& s : stakes_) {
        Line& line = lines[s.uid];
        // A line just made by the map has round 0, which marks the player's first stake in this
        // pass. Round numbers must therefore not be 0.
        if (line.round == 0) {
            order.push_back(s.uid);
            line = Line{Round(), s.side, 0, winner_, 0, 0, host_.ClockText()};
        }
        const int64_t covered = s.amount - s.handedBack;
        line.stake += s.amount;
        line.handedBack += s.handedBack;
        // With one side a player, the net is either his whole covered stake or its negative, never
        // a mix.
        line.net += s.side == winner_ ? covered : -covered;
    }
    for (const int32_t uid : order) {
        const Line& line = lines[uid];
        // Covered stakes of 50000 on the winning side give a net of 50000 and a payment of 100000,
        // since the stake itself was taken at betting. A loser gets nothing more here.
        if (line.net > 0) host_.AddGold(uid, 2 * line.net);  // the covered stake back and as much again
        winners_.Add(uid, line.net);
        Streak& streak = streaks_[uid];
        // A stake the banker handed back whole neither wins nor loses.
        if (line.stake > line.handedBack)
            streak = line.net > 0 ? Streak{streak.won + 1, 0} : Streak{0, streak.lost + 1};
        lines_.Add(uid, line);
        AnswerTo(uid, kGoldChange, 0, linklib::Params{{1, kStateResult}, {2, line.net}});
        AnswerTo(uid, kStreakUpdate, 0, linklib::Params{{1, streak.won}, {2, streak.lost}});
        TellGold(uid);
        // Counts only the covered part, so a stake handed back whole adds 0.
        host_.Played(uid, line.stake - line.handedBack);
    }
}

// Sends the lines as parallel arrays: the same index in each of them belongs to the same round.
void BigSmallRounds::History(int32_t uid) {
    std::vector<int64_t> rounds, stakes, nets, back;
    std::vector<int32_t> sides, winners;
    std::vector<std::string> times;
    for (const Line& l : lines_.Of(uid)) {
        rounds.push_back(l.round);
        sides.push_back(l.side);
        stakes.push_back(l.stake);
        winners.push_back(l.winner);
        nets.push_back(l.net);
        back.push_back(l.handedBack);
        times.push_back(l.time);
    }
    AnswerTo(uid, kHistory, 0,
             linklib::Params{
                 {1, rounds}, {2, sides}, {3, stakes}, {4, winners}, {5, nets}, {6, back}, {7, times}});
}

}  // namespace devserver::minigames
