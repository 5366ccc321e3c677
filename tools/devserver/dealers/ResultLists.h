// What the dealers' result messages share: the paid-door lists the clients read as JSON, doors as bytes,
// and the small helpers over door enumerations.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/dealers/DealerRandom.h"
#include "platform/link/Params.h"

namespace devserver::dealers {

constexpr uint32_t kDeck = 52;

// door -> the players paid (or refunded, or charged) on it, as a JSON list of {CuaKq, DsIdThangCua}.
std::string PaidList(const std::map<int32_t, std::vector<int32_t>>& doors);
linklib::Bytes AsBytes(const std::vector<int32_t>& doors);
// The doors 0 to count - 1.
std::vector<int32_t> Range(int32_t count);
// `count` different cards off the top of a freshly shuffled deck (at most the deck).
std::vector<int32_t> DrawDistinct(DealerRandom& random, size_t count);
bool Has(const std::vector<int32_t>& list, int32_t value);

int32_t Of(auto door) {
    return static_cast<int32_t>(door);
}

}  // namespace devserver::dealers
