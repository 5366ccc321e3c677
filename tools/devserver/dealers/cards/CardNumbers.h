#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "net/HanhDong.h"

// What the card dealers share of the client's numbering: message codes, card ranks and the hand record a
// result carries.
namespace devserver::cards {

constexpr int32_t Code(net::HanhDong h) {
    return static_cast<int32_t>(h);
}

// The client's numbering of the three-card games: rank = (number / 4 + 1) % 13, ace 0 ... king 12; suit
// number % 4.
constexpr int32_t RankOf(int32_t card) {
    return (card / 4 + 1) % 13;
}

// The players' cards of a result, as the client reads them from its record string.
struct HandRecord {
    std::vector<std::vector<int32_t>> LaBaiNguoiChoi;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HandRecord, LaBaiNguoiChoi)

}  // namespace devserver::cards
