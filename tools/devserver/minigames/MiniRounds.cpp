/*
 * Drives a game's rounds as a state machine, advanced by Tick and started out of rest by Tick or
 * Open. Enter alone changes the phase, and sets the round number and deadline before it calls the
 * derived game's hook, so the hook can already use Round and SecondsLeft. The watchers_ set
 * decides who hears events and whether a finished result leads to a new round or to rest.
 */
#include "devserver/minigames/MiniRounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace devserver::minigames {

namespace {
// Round ids of a game start from its id times this, so two games' rounds never share an id.
constexpr int64_t kRoundBase = 10000;
}  // namespace

// Enter raises the number before a round's first use, so game 40 starts from 400000 and its first
// round is 400001.
MiniRounds::MiniRounds(MiniGameHost& host, uint8_t game, std::optional<uint64_t> seed, RoundTimes times)
    : host_(host), random_(seed), times_(times), game_(game), round_(int64_t{game} * kRoundBase) {}

MiniRounds::~MiniRounds() = default;

void MiniRounds::Open(int32_t uid) {
    // A round started by this opening is told by the open answer alone.
    if (phase_ == Phase::Resting) Enter(Phase::Betting);
    watchers_.insert(uid);
    AnswerTo(uid, kOpen, 0, OpenAnswer(uid));
}

void MiniRounds::Tick() {
    if (phase_ == Phase::Resting) {
        if (!watchers_.empty()) Enter(Phase::Betting);
        return;
    }
    // One call advances at most one phase, and the next deadline counts from that call: betting
    // due at 15 but ticked at 15.4 puts a 15 s result's end at 30.4.
    if (host_.Now() < due_) return;
    switch (phase_) {
        case Phase::Betting:
            Enter(times_.covering > 0 ? Phase::Covering : Phase::Result);
            break;
        case Phase::Covering:
            Enter(Phase::Result);
            break;
        case Phase::Result:
            // Watchers are looked at only here, so a round under way still reaches its result
            // after everybody has closed the window.
            Enter(watchers_.empty() ? Phase::Resting : Phase::Betting);
            break;
        case Phase::Resting:
            break;
    }
}

void MiniRounds::Enter(Phase phase) {
    phase_ = phase;
    switch (phase) {
        case Phase::Resting:
            return;
        case Phase::Betting:
            ++round_;
            due_ = host_.Now() + times_.betting;
            OnBetting();
            return;
        case Phase::Covering:
            due_ = host_.Now() + times_.covering;
            OnCovering();
            return;
        case Phase::Result:
            due_ = host_.Now() + times_.result;
            OnResult();
            return;
    }
}

int32_t MiniRounds::SecondsLeft() const {
    // Rounded up, so 0.2 s left shows as 1; an overdue phase gives 0.
    return static_cast<int32_t>(std::max(0.0, std::ceil(due_ - host_.Now())));
}

void MiniRounds::ToWatchers(int32_t code, linklib::Params params) {
    params.Set(kGameKey, game_);
    // Not moved, because each watcher's Tell needs the params whole.
    for (const int32_t uid : watchers_) host_.Tell(uid, code, params);
}

void MiniRounds::AnswerTo(int32_t uid, int32_t code, int16_t returnCode, linklib::Params params) {
    params.Set(kGameKey, game_);
    host_.Answer(uid, code, returnCode, std::move(params));
}

void MiniRounds::TellGold(int32_t uid) {
    host_.Answer(uid, kGold, 0, linklib::Params{{1, host_.Gold(uid)}});
}

void MiniRounds::Ranking(int32_t uid) {
    AnswerTo(uid, kRanking, 0, winners_.Top(host_));
}

}  // namespace devserver::minigames
