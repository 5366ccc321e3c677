/*
 * Readers that ask for the expected type first and look at whether the key exists only to decide
 * about a warning, so a missing key and a mistyped one give the caller the same result and differ
 * just in the log. ActionOf is the exception and logs neither case, leaving that to its caller.
 */
#include "games/poker/PokerParams.h"

#include "core/records/SharedRecords.h"
#include "platform/engine/Log.h"

namespace poker::params {

using linklib::Params;

std::optional<std::vector<int32_t>> IntArray(const Params& p, uint8_t key) {
    if (auto ints = p.TryGet<std::vector<int32_t>>(key)) return ints;
    // Each byte becomes one 32-bit element, so callers handle a single array type whichever form
    // arrived.
    if (auto bytes = p.TryGet<linklib::Bytes>(key)) return std::vector<int32_t>(bytes->begin(), bytes->end());
    if (p.Has(key)) engine::log::Warn("poker: key {} is not an integer array; ignored", key);
    return std::nullopt;
}

std::optional<std::vector<int64_t>> LongArray(const Params& p, uint8_t key) {
    // There is no second form to try here, unlike in IntArray.
    if (auto longs = p.TryGet<std::vector<int64_t>>(key)) return longs;
    if (p.Has(key)) engine::log::Warn("poker: key {} is not an array of amounts; ignored", key);
    return std::nullopt;
}

int32_t OptionalInt(const Params& p, uint8_t key, int32_t fallback, std::string_view handler) {
    if (!p.Has(key)) return fallback;
    if (auto v = p.TryGetInt(key)) return *v;
    engine::log::Warn("poker: {}: key {} is not a 32-bit number; {} is used", handler, key, fallback);
    return fallback;
}

int64_t OptionalLong(const Params& p, uint8_t key, int64_t fallback, std::string_view handler) {
    if (!p.Has(key)) return fallback;
    if (auto v = p.TryGetLong(key)) return *v;
    engine::log::Warn("poker: {}: key {} is not an amount; {} is used", handler, key, fallback);
    return fallback;
}

std::optional<int32_t> ActionOf(const linklib::Params& p, uint8_t key) {
    if (auto v = p.TryGetInt(key)) return v;
    // The byte is unsigned, so 255 becomes 255 and not -1.
    if (auto b = p.TryGet<uint8_t>(key)) return int32_t{*b};
    return std::nullopt;
}

std::vector<std::vector<int32_t>> HandsOf(const Params& p, uint8_t key) {
    const auto text = p.TryGetString(key);
    if (!text) {
        if (p.Has(key)) engine::log::Warn("poker: key {} is not a card record's text; no cards", key);
        return {};
    }
    // A failed parse gives an empty outer list, so an index into it must be checked, for instance
    // with At.
    auto hand = core::ParseRecord<core::MauBinhHandData>(*text);
    return hand ? std::move(hand->LaBaiNguoiChoi) : std::vector<std::vector<int32_t>>{};
}

// This only logs; the caller still has to leave its handler itself.
void Dropped(std::string_view handler, std::string_view why) {
    engine::log::Warn("poker: {} not handled: {}", handler, why);
}

}  // namespace poker::params
