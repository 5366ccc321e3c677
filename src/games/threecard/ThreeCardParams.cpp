/*
 * Turns a message's loosely typed keys into plain values for the table. The Optional readers and
 * the Ints and Longs readers fall back to a default or an empty array, staying silent when the key
 * is missing and warning when its type is wrong, while the Required readers return nullopt so the
 * caller can decide. HandsAndPoints builds on them to accept the cards and points under either
 * order of two keys.
 */
#include "games/threecard/ThreeCardParams.h"

#include <string>

#include "core/records/SharedRecords.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Log.h"
#include "table/BaseTable.h"

namespace threecard::params {

using linklib::Params;

void Dropped(std::string_view handler, std::string_view why) {
    engine::log::Warn("threecard: {} not handled: {}", handler, why);
}

namespace {
void WrongType(std::string_view handler, uint8_t key) {
    engine::log::Warn("threecard: {}: key {} is not of the type it should be; its default is used", handler,
                      key);
}
}  // namespace

// The array under key 8 must be a real integer array here; the byte string that RequiredInts also
// accepts makes the answer unusable.
bool JoinAnswerUsable(const Params& p) {
    const auto game = p.TryGetInt(5);
    const auto seats = p.TryGetInt(6);
    return game && *game >= 0 && *game < core::kEnumGameIdCount && seats && *seats >= 1 &&
           *seats <= table::BaseTable::kMaxSeats && p.TryGetLong(7) && p.TryGet<std::vector<int32_t>>(8);
}

int32_t OptionalInt(const Params& p, uint8_t key, int32_t fallback, std::string_view handler) {
    if (!p.Has(key)) return fallback;
    if (auto v = p.TryGetInt(key)) return *v;
    WrongType(handler, key);
    return fallback;
}

int64_t OptionalLong(const Params& p, uint8_t key, int64_t fallback, std::string_view handler) {
    if (!p.Has(key)) return fallback;
    if (auto v = p.TryGetLong(key)) return *v;
    WrongType(handler, key);
    return fallback;
}

// A byte string gives one integer per byte, so both encodings of a small-number array look the
// same to the caller.
std::optional<std::vector<int32_t>> RequiredInts(const Params& p, uint8_t key) {
    if (auto ints = p.TryGet<std::vector<int32_t>>(key)) return ints;
    if (auto bytes = p.TryGet<linklib::Bytes>(key)) return std::vector<int32_t>(bytes->begin(), bytes->end());
    return std::nullopt;
}

std::optional<std::vector<int64_t>> RequiredLongs(const Params& p, uint8_t key) {
    return p.TryGet<std::vector<int64_t>>(key);
}

std::vector<int32_t> Ints(const Params& p, uint8_t key, std::string_view handler) {
    if (!p.Has(key)) return {};
    if (auto v = RequiredInts(p, key)) return *v;
    WrongType(handler, key);
    return {};
}

std::vector<int64_t> Longs(const Params& p, uint8_t key, std::string_view handler) {
    if (!p.Has(key)) return {};
    if (auto v = RequiredLongs(p, key)) return *v;
    WrongType(handler, key);
    return {};
}

std::optional<HandsPoints> HandsAndPoints(const Params& p) {
    uint8_t cardsKey = 27, pointsKey = 26;
    // The keys swap only when key 27 is no string, key 26 is one and key 27 reads as integers. If
    // key 27 is missing altogether, the usual order stays and the result is nullopt.
    if (!p.TryGetString(27) && p.TryGetString(26) && RequiredInts(p, 27)) {
        engine::log::Warn(
            "threecard: the join answer carries the cards under key 26 and the points under 27");
        cardsKey = 26;
        pointsKey = 27;
    }
    const auto text = p.TryGetString(cardsKey);
    if (!text) {
        engine::log::Warn("threecard: the join answer of a finished round has no cards under key {}",
                          cardsKey);
        return std::nullopt;
    }
    auto hand = core::ParseRecord<core::MauBinhHandData>(*text);
    if (!hand) return std::nullopt;  // logged by the parse
    // Missing or mistyped points give an empty array beside valid hands, so a caller must check
    // the sizes before indexing one by the other.
    return HandsPoints{std::move(hand->LaBaiNguoiChoi), Ints(p, pointsKey, "OnJoinTableResponse")};
}

}  // namespace threecard::params
