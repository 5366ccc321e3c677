/*
 * Turns doors, and the players paid on them, into the byte and JSON forms of the result messages,
 * and holds the list and deck helpers the dealers share.
 */
#include "devserver/dealers/ResultLists.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace devserver::dealers {

namespace {

// One paid door of a result as the client's result lists read it.
struct PaidDoorRecord {
    int32_t CuaKq = 0;
    std::vector<int32_t> DsIdThangCua;
};
// The field names become the JSON keys, so renaming one changes what the client reads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PaidDoorRecord, CuaKq, DsIdThangCua)

}  // namespace

std::string PaidList(const std::map<int32_t, std::vector<int32_t>>& doors) {
    std::vector<PaidDoorRecord> records;
    for (const auto& [door, ids] : doors) records.push_back({door, ids});
    return nlohmann::json(records).dump();
}

linklib::Bytes AsBytes(const std::vector<int32_t>& doors) {
    linklib::Bytes out;
    // Keeps the low eight bits, so doors must lie in 0 to 255.
    for (const int32_t d : doors) out.push_back(static_cast<uint8_t>(d));
    return out;
}

std::vector<int32_t> Range(int32_t count) {
    std::vector<int32_t> doors(static_cast<size_t>(count));
    std::iota(doors.begin(), doors.end(), 0);
    return doors;
}

std::vector<int32_t> DrawDistinct(DealerRandom& random, size_t count) {
    std::vector<int32_t> deck = Range(static_cast<int32_t>(kDeck));
    count = std::min(count, deck.size());
    for (size_t i = 0; i < count; ++i) {
        // Picks only from slot i onward, so cards already moved to the front cannot come up again.
        const size_t pick = i + random.Below(static_cast<uint32_t>(deck.size() - i));
        std::swap(deck[i], deck[pick]);
    }
    deck.resize(count);
    return deck;
}

bool Has(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace devserver::dealers
