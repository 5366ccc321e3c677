/*
 * Builds the ranking answer by sorting a copy of the totals and cutting it to the best, so won_
 * itself keeps every winner for later rounds.
 */
#include "devserver/minigames/Winners.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace devserver::minigames {

linklib::Params Winners::Top(const MiniGameHost& host) const {
    std::vector<std::pair<int32_t, int64_t>> best(won_.begin(), won_.end());
    std::stable_sort(best.begin(), best.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Without the test, resize would pad a shorter list with rows for uid 0.
    if (best.size() > kShown) best.resize(kShown);
    std::vector<std::string> avatars, names;
    std::vector<int64_t> amounts;
    for (const auto& [who, amount] : best) {
        avatars.push_back(host.Avatar(who));
        names.push_back(host.Name(who));
        amounts.push_back(amount);
    }
    return linklib::Params{{1, avatars}, {2, names}, {3, amounts}};
}

}  // namespace devserver::minigames
