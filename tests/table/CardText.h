// Cards written as a person writes them ("As Td 2c") turned into card codes and poker records, so that a
// case table reads as the hands it holds.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/Class_LaBai.h"

namespace table_test {

// "2s" -> 0, "As" -> 48, "Ah" -> 51: rank 2..9, T, J, Q, K, A; suit s, c, d, h (the deck's order within a
// rank).
inline int32_t Code(const std::string& card) {
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "scdh";
    const auto r = ranks.find(card.at(0));
    const auto s = suits.find(card.at(1));
    if (card.size() != 2 || r == std::string::npos || s == std::string::npos)
        throw std::invalid_argument("not a card: " + card);
    return static_cast<int32_t>(r * 4 + s);
}

inline std::vector<int32_t> Codes(const std::string& text) {
    std::vector<int32_t> out;
    std::istringstream in(text);
    for (std::string card; in >> card;) out.push_back(Code(card));
    return out;
}

// Poker records, Index = position in the text.
inline std::vector<core::Class_LaBai> Cards(const std::string& text) {
    std::vector<core::Class_LaBai> out;
    for (int32_t code : Codes(text))
        out.emplace_back(core::EnumGameId::GPoker, code, static_cast<int32_t>(out.size()));
    return out;
}

inline std::vector<int32_t> ValuesOf(const std::vector<core::Class_LaBai>& cards) {
    std::vector<int32_t> out;
    for (const auto& c : cards) out.push_back(c.Value);
    return out;
}

}  // namespace table_test
