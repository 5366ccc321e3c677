// The best winners of a mini game, for its ranking (147): the gold each player won, summed over the rounds.
#pragma once

#include <cstdint>
#include <map>

#include "devserver/minigames/MiniGameHost.h"

namespace devserver::minigames {

class Winners {
  public:
    static constexpr size_t kShown = 10;

    // A round's winnings; a loss or nothing counts nothing.
    void Add(int32_t uid, int64_t amount) {
        if (amount > 0) won_[uid] += amount;
    }
    // The ranking's keys: 1 avatars, 2 names, 3 amounts, most first (the earlier winner first on a tie).
    linklib::Params Top(const MiniGameHost& host) const;

  private:
    std::map<int32_t, int64_t> won_;
};

}  // namespace devserver::minigames
