// The mini Bau Cua rounds (game 40): stakes on any of the six doors (Tom 0, Cua 1, Ca 2, Bau 3, Ga 4,
// Huou 5) while betting is open; three dice, each showing a door; a stake on a door is paid its amount
// once for every die that shows the door (and comes back), and is lost when none does. The doors' counts
// over the rounds played, the last rounds' dice, each player's history and the ranking come from the rounds.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "devserver/minigames/MiniRounds.h"
#include "devserver/minigames/PlayerLines.h"

namespace devserver::minigames {

class MiniBauCuaRounds final : public MiniRounds {
  public:
    static constexpr int kDoors = 6;
    // The bet answer's return code.
    enum Refusal : int16_t { Ok = 0, ShortGold = 1, WrongStake = 2, Closed = 3 };
    // The client's result takes 10 s after the dice; the next round follows 5 s later.
    static constexpr RoundTimes kTimes{.betting = 15, .covering = 0, .result = 15};

    MiniBauCuaRounds(MiniGameHost& host, std::optional<uint64_t> seed, RoundTimes times = kTimes);

    // A stake (144: key 1 the door, a byte; key 2 the amount).
    void Stake(int32_t uid, const linklib::Params& request);
    // The player's own rounds (146), the latest first.
    void History(int32_t uid);
    // The last rounds' dice (216), oldest first, as the JSON text the client reads.
    void LastRounds(int32_t uid);

  protected:
    linklib::Params OpenAnswer(int32_t uid) override;
    void OnBetting() override;
    void OnResult() override;

  private:
    struct StakeOn {
        int32_t uid = 0;
        uint8_t door = 0;
        int64_t amount = 0;
    };
    struct Line {
        int64_t round = 0;
        std::string time;
        linklib::Bytes doors;
        std::vector<int64_t> stakes;
        std::vector<int64_t> results;
        linklib::Bytes dice;
    };

    std::vector<int64_t> Totals() const;
    std::vector<int64_t> Own(int32_t uid) const;

    std::vector<StakeOn> stakes_;
    linklib::Bytes dice_;
    std::array<int32_t, kDoors> counts_{};  // how many dice showed each door, over the rounds played
    std::deque<linklib::Bytes> lastDice_;
    PlayerLines<Line> lines_;
};

}  // namespace devserver::minigames
