/*
 * Runs rounds on several doors with three dice, where a player may stake on any number of doors at
 * once. Stakes take the gold when they are placed and are settled together once the dice are
 * rolled. A door pays its stake once for each die that shows it, on top of the stake itself. The
 * stakes are dropped at the next betting, while the count of each door and the latest rolls carry
 * on from round to round.
 */
#include "devserver/minigames/MiniBauCuaRounds.h"

#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

namespace devserver::minigames {

namespace {
constexpr size_t kLastRounds = 20;
constexpr int32_t kLastRoundsCode = 216;

// One past round as the last-rounds answer's JSON holds it: the three dice as door numbers.
struct MiniBauCuaHistoryData {
    // The field's name becomes the key in the JSON, so renaming it changes the answer sent.
    std::vector<int> Listketqua;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MiniBauCuaHistoryData, Listketqua)
}  // namespace

MiniBauCuaRounds::MiniBauCuaRounds(MiniGameHost& host, std::optional<uint64_t> seed, RoundTimes times)
    : MiniRounds(host, 40, seed, times) {}

// Gives one entry for each door, 0 where nobody staked, with the door number as index. The index
// stays in range because Stake lets no other door into the list.
std::vector<int64_t> MiniBauCuaRounds::Totals() const {
    std::vector<int64_t> sums(kDoors, 0);
    for (const StakeOn& s : stakes_) sums[s.door] += s.amount;
    return sums;
}

std::vector<int64_t> MiniBauCuaRounds::Own(int32_t uid) const {
    std::vector<int64_t> sums(kDoors, 0);
    for (const StakeOn& s : stakes_)
        if (s.uid == uid) sums[s.door] += s.amount;
    return sums;
}

// The dice are sent only during the result phase; in the other phases key 7 says betting and key 9
// is empty.
linklib::Params MiniBauCuaRounds::OpenAnswer(int32_t uid) {
    const bool result = CurrentPhase() == Phase::Result;
    constexpr uint8_t kBetting = 0, kEnded = 2;
    return linklib::Params{{1, Round()},
                           {2, linklib::Bytes{0, 1, 2, 3, 4, 5}},
                           {3, std::vector<int32_t>(counts_.begin(), counts_.end())},
                           {4, Totals()},
                           {5, Own(uid)},
                           {6, SecondsLeft()},
                           {7, result ? kEnded : kBetting},
                           {9, result ? dice_ : linklib::Bytes{}}};
}

void MiniBauCuaRounds::OnBetting() {
    stakes_.clear();
    dice_.clear();
    ToWatchers(kNewRound, linklib::Params{{1, SecondsLeft()}, {2, Round()}});
    ToWatchers(kSharedCountdown, linklib::Params{{1, kStateBetting}, {2, SecondsLeft()}});
}

// Phase and stake are checked before the gold is touched, and the stake is recorded only after the
// gold was taken. A refusal carries its reason as the answer's code, with no parameters.
void MiniBauCuaRounds::Stake(int32_t uid, const linklib::Params& request) {
    const auto door = request.TryGet<uint8_t>(1);
    const auto amount = request.TryGetLong(2);
    if (CurrentPhase() != Phase::Betting) return AnswerTo(uid, kStake, Closed, {});
    if (!door || *door >= kDoors || !amount || *amount <= 0) return AnswerTo(uid, kStake, WrongStake, {});
    if (!host_.AddGold(uid, -*amount)) return AnswerTo(uid, kStake, ShortGold, {});
    stakes_.push_back(StakeOn{uid, *door, *amount});
    // Players on the door are counted once each, the one who has just staked included.
    std::set<int32_t> onDoor;
    for (const StakeOn& s : stakes_)
        if (s.door == *door) onDoor.insert(s.uid);
    // The player gets his own total on the door, while the watchers get the single stake and
    // everybody's total.
    AnswerTo(uid, kStake, Ok, linklib::Params{{1, *door}, {2, Own(uid)[*door]}});
    ToWatchers(kStake, linklib::Params{{1, *door},
                                       {2, *amount},
                                       {3, Totals()[*door]},
                                       {4, static_cast<int32_t>(onDoor.size())},
                                       {5, uid}});
    TellGold(uid);
}

void MiniBauCuaRounds::OnResult() {
    dice_.clear();
    // Hits of this round alone, which decide the payment; counts_ keeps adding up over the rounds.
    std::array<int32_t, kDoors> shown{};
    for (int i = 0; i < 3; ++i) {
        const auto door = static_cast<uint8_t>(random_.Below(kDoors));
        dice_.push_back(door);
        ++shown[door];
        ++counts_[door];
    }
    lastDice_.push_back(dice_);
    if (lastDice_.size() > kLastRounds) lastDice_.pop_front();
    std::vector<int32_t> dieCounts;
    // One count for each die, in the order of the dice: doors 2, 2 and 5 send the count of door 2
    // twice, already including both hits.
    for (const uint8_t d : dice_) dieCounts.push_back(counts_[d]);
    ToWatchers(kEndOfBetting, linklib::Params{{1, dice_}, {2, SecondsLeft()}, {3, dieCounts}});
    ToWatchers(kSharedCountdown, linklib::Params{{1, kStateResult}, {2, SecondsLeft()}});

    // One line a player, one entry a door he staked on, in the order he first staked on it.
    std::vector<int32_t> order;
    std::map<int32_t, Line> lines;
    for (const StakeOn& s : stakes_) {
        Line& line = lines[s.uid];
        // Round 0 marks a line the map has just made, so a real round must have another number.
        if (line.round == 0) {
            order.push_back(s.uid);
            line = Line{Round(), host_.ClockText(), {}, {}, {}, dice_};
        }
        // Looks for the door among those already on the line. Doors, stakes and results grow
        // together, so one index fits all three.
        size_t at = 0;
        while (at < line.doors.size() && line.doors[at] != s.door) ++at;
        if (at == line.doors.size()) {
            line.doors.push_back(s.door);
            line.stakes.push_back(0);
            line.results.push_back(0);
        }
        line.stakes[at] += s.amount;
    }
    for (const int32_t uid : order) {
        Line& line = lines[uid];
        int64_t net = 0, paid = 0;
        for (size_t i = 0; i < line.doors.size(); ++i) {
            // With doors 2, 2 and 5 shown, 1000 on door 2 gives a result of 2000 and pays 3000;
            // 1000 on door 4 gives -1000 and pays nothing. The net is 1000.
            const int32_t hits = shown[line.doors[i]];
            line.results[i] = hits > 0 ? line.stakes[i] * hits : -line.stakes[i];
            if (hits > 0) paid += line.stakes[i] * (hits + 1);
            net += line.results[i];
        }
        // Goes by what is paid, not by the net: a player who lost overall may still have a door
        // that won.
        if (paid > 0) host_.AddGold(uid, paid);
        winners_.Add(uid, net);
        lines_.Add(uid, line);
        AnswerTo(uid, kGoldChange, 0, linklib::Params{{1, kStateResult}, {2, net}});
        TellGold(uid);
        // Counts everything staked, on winning and losing doors alike.
        host_.Played(uid, std::accumulate(line.stakes.begin(), line.stakes.end(), int64_t{0}));
    }
}

// Each round can have a different number of doors, so these columns are arrays of arrays, matched
// by index with the rounds.
void MiniBauCuaRounds::History(int32_t uid) {
    std::vector<int64_t> rounds;
    std::vector<std::string> times;
    linklib::ValueArray doors, stakes, results, dice;
    for (const Line& l : lines_.Of(uid)) {
        rounds.push_back(l.round);
        times.push_back(l.time);
        doors.emplace_back(l.doors);
        stakes.emplace_back(l.stakes);
        results.emplace_back(l.results);
        dice.emplace_back(l.dice);
    }
    AnswerTo(uid, kHistory, 0,
             linklib::Params{{1, rounds}, {2, times}, {3, doors}, {4, stakes}, {5, results}, {6, dice}});
}

void MiniBauCuaRounds::LastRounds(int32_t uid) {
    // Oldest round first, at most 20 of them. A single roll of 2, 2 and 5 becomes
    // [{"Listketqua":[2,2,5]}], and before the first result the list is [].
    std::vector<MiniBauCuaHistoryData> rounds;
    for (const linklib::Bytes& d : lastDice_) rounds.push_back({std::vector<int>(d.begin(), d.end())});
    // The client reads this answer whatever its key 255; it is sent without one, as it is asked.
    host_.Answer(uid, kLastRoundsCode, 0, linklib::Params{{3, nlohmann::json(rounds).dump()}});
}

}  // namespace devserver::minigames
