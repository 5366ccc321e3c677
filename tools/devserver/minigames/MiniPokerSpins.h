// Mini poker (game 18): a spin at one of three stakes deals five cards from a shuffled deck and pays the
// stake times its hand's multiplier; each player's spins make his history and the ranking.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "devserver/dealers/DealerRandom.h"
#include "devserver/minigames/MiniGameHost.h"
#include "devserver/minigames/PlayerLines.h"
#include "devserver/minigames/PokerHand.h"
#include "devserver/minigames/Winners.h"

namespace devserver::minigames {

class MiniPokerSpins {
  public:
    static constexpr std::array<int64_t, 3> kStakes{100, 1000, 10000};
    // By HandTypes value: nothing for a high card, the stake back for a pair, ..., the royal flush the
    // jackpot's stand-in.
    static constexpr std::array<float, 10> kMultipliers{0, 1, 2, 3, 5, 8, 12, 25, 50, 1000};
    // The spin answer's return code. A stake the window does not offer can only come from a window out of
    // step with the server: 4 gives its spin button back without a notice, where 2 would tell the player
    // it is not the time to bet.
    enum Refusal : int16_t { Ok = 0, ShortGold = 1, WrongStake = 4 };

    MiniPokerSpins(MiniGameHost& host, std::optional<uint64_t> seed);

    void Open(int32_t uid);
    // A spin (144: key 1 the stake).
    void Spin(int32_t uid, const linklib::Params& request);
    void History(int32_t uid);
    void Ranking(int32_t uid);

  private:
    struct Line {
        int64_t id = 0;
        std::string time;
        int64_t stake = 0;
        int64_t net = 0;
        std::array<int32_t, 5> cards{};
    };
    void AnswerTo(int32_t uid, int32_t code, int16_t returnCode, linklib::Params params);

    MiniGameHost& host_;
    dealers::DealerRandom random_;
    int64_t spin_ = 180000;
    PlayerLines<Line> lines_;
    Winners winners_;
};

}  // namespace devserver::minigames
