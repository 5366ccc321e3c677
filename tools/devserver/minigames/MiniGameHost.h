// What a mini game's rounds need of the server: the players' gold, their names, the link to them and the
// time. The mini games over the lobby (Big/Small, mini Bau Cua, mini poker) talk to players through it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/link/Params.h"

namespace devserver::minigames {

class MiniGameHost {
  public:
    virtual ~MiniGameHost() = default;
    virtual int64_t Gold(int32_t uid) const = 0;
    // False when the account is unknown or the gold would go below zero; nothing moves then.
    virtual bool AddGold(int32_t uid, int64_t delta) = 0;
    // A round of the player's has been settled, with `staked` of his gold in play: his experience grows.
    // Called after the round's gold was told, so what it tells (a level-up and its reward) comes last.
    virtual void Played(int32_t uid, int64_t staked) = 0;
    virtual std::string Name(int32_t uid) const = 0;
    virtual std::string Avatar(int32_t uid) const = 0;
    // A response of `code` to the player, and an event; nothing when he has no link.
    virtual void Answer(int32_t uid, int32_t code, int16_t returnCode, linklib::Params params) = 0;
    virtual void Tell(int32_t uid, int32_t code, linklib::Params params) = 0;
    // The time rounds are clocked on, in seconds.
    virtual double Now() const = 0;
    // The wall-clock time a history line shows ("31/12 09:58").
    virtual std::string ClockText() const = 0;
};

}  // namespace devserver::minigames
