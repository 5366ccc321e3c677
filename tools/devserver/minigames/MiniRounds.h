// The round clock the mini games over the lobby share (Big/Small, mini Bau Cua): one endless cycle of
// rounds for everybody, betting for some seconds, (for Big/Small) the banker's covering, the result with
// its pause, then the next round. The cycle runs while somebody has the game's window open and rests when
// nobody has; the first opening after a rest starts a round at once. The players with the window open hear
// every round's events; a player who staked hears his gold change wherever he is.
//
//   MiniRounds& g = ...;  g.Open(uid);  g.Tick();  // each frame; events go out through the host
//
// What a game adds (BigSmallRounds, MiniBauCuaRounds) is its stakes, its dice and its messages.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "devserver/dealers/DealerRandom.h"
#include "devserver/minigames/MiniGameHost.h"
#include "devserver/minigames/Winners.h"

namespace devserver::minigames {

struct RoundTimes {
    double betting = 15;
    double covering = 0;  // 0: the game has no covering
    double result = 15;   // from the dice to the next round
};

// Message codes of the mini games.
constexpr int32_t kOpen = 143;
constexpr int32_t kStake = 144;
constexpr int32_t kHistory = 146;
constexpr int32_t kRanking = 147;
constexpr int32_t kNewRound = 148;
constexpr int32_t kEndOfBetting = 149;
constexpr int32_t kSharedCountdown = 159;
constexpr int32_t kGoldChange = 161;
constexpr int32_t kGold = 72;
constexpr uint8_t kGameKey = 255;
// The gold-change states (key 1 of 161).
constexpr int32_t kStateBetting = 0;
constexpr int32_t kStateCovering = 1;
constexpr int32_t kStateResult = 2;

class MiniRounds {
  public:
    enum class Phase { Resting, Betting, Covering, Result };

    MiniRounds(MiniGameHost& host, uint8_t game, std::optional<uint64_t> seed, RoundTimes times);
    virtual ~MiniRounds();

    // The window opens (143): the player hears the rounds from now on and gets the open answer.
    void Open(int32_t uid);
    // The window closes (145).
    void Close(int32_t uid) { watchers_.erase(uid); }
    // The ranking (147): the players who won most in the rounds played, most first.
    void Ranking(int32_t uid);
    void Tick();

    Phase CurrentPhase() const { return phase_; }
    int64_t Round() const { return round_; }
    uint8_t Game() const { return game_; }

  protected:
    virtual linklib::Params OpenAnswer(int32_t uid) = 0;
    // Entered with the round and phase set and the clock running.
    virtual void OnBetting() = 0;
    virtual void OnCovering() {}
    virtual void OnResult() = 0;

    // The whole seconds left in the phase (at least 0).
    int32_t SecondsLeft() const;
    // An event to everybody with the window open, the game under key 255.
    void ToWatchers(int32_t code, linklib::Params params);
    // A response of the game (key 255 set) to one player.
    void AnswerTo(int32_t uid, int32_t code, int16_t returnCode, linklib::Params params);
    // The player's gold as the server has it now (72), for the lobby's gold label.
    void TellGold(int32_t uid);

    MiniGameHost& host_;
    dealers::DealerRandom random_;
    RoundTimes times_;
    Winners winners_;

  private:
    void Enter(Phase phase);

    uint8_t game_;
    Phase phase_ = Phase::Resting;
    double due_ = 0;
    int64_t round_;
    std::set<int32_t> watchers_;
};

}  // namespace devserver::minigames
