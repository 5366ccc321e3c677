// The Big/Small rounds (game 25): stakes on Tai or Xiu while betting is open, one side a player a round;
// the banker covers the bigger side's excess over the smaller up to its limit and hands the rest back, the
// latest stakes first; three dice, 11 or more is Tai; a covered stake on the winning side is paid even
// money. Each player's lines of history, his streaks and the ranking come from the rounds played.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "devserver/minigames/MiniRounds.h"
#include "devserver/minigames/PlayerLines.h"

namespace devserver::minigames {

class BigSmallRounds final : public MiniRounds {
  public:
    static constexpr int32_t kTai = 1;
    static constexpr int32_t kXiu = 2;
    static constexpr int64_t kMinStake = 1000;
    // What the banker puts against the bigger side beyond the smaller side's total.
    static constexpr int64_t kBankerCover = 100000;
    // The bet answer's key 1.
    enum Refusal : uint8_t { Ok = 0, ShortGold = 1, WrongAmount = 2, Closed = 3, BothSides = 4 };
    static constexpr RoundTimes kTimes{.betting = 15, .covering = 3, .result = 12};

    BigSmallRounds(MiniGameHost& host, std::optional<uint64_t> seed, RoundTimes times = kTimes);

    // A stake (144: key 1 the side, key 2 the amount).
    void Stake(int32_t uid, const linklib::Params& request);
    // The player's own rounds (146), the latest first.
    void History(int32_t uid);

  protected:
    linklib::Params OpenAnswer(int32_t uid) override;
    void OnBetting() override;
    void OnCovering() override;
    void OnResult() override;

  private:
    struct StakeOn {
        int32_t uid = 0;
        int32_t side = 0;
        int64_t amount = 0;
        int64_t handedBack = 0;
    };
    struct Line {
        int64_t round = 0;
        int32_t side = 0;
        int64_t stake = 0;
        int32_t winner = 0;
        int64_t net = 0;
        int64_t handedBack = 0;
        std::string time;
    };
    struct Streak {
        int32_t won = 0;
        int32_t lost = 0;
    };

    int64_t Total(int32_t side) const;
    int32_t Players(int32_t side) const;
    int64_t OwnOn(int32_t uid, int32_t side) const;

    std::vector<StakeOn> stakes_;
    std::vector<int32_t> dice_;
    int32_t winner_ = 0;
    std::deque<int32_t> sides_;  // the winning sides, oldest first
    PlayerLines<Line> lines_;
    std::map<int32_t, Streak> streaks_;
};

}  // namespace devserver::minigames
