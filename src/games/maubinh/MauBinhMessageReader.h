// Reads the values of a Mau Binh table's message through the checked accessors: a key that is missing or
// of another type is logged and read as empty (or the given fallback), since the server sends every key.
// The per-player arrays it gives may be shorter than their id list: At and RowOf read them safely.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "games/maubinh/MauBinhResultRecords.h"
#include "platform/engine/Log.h"
#include "platform/link/Params.h"

namespace maubinh {

// Entry i, or nothing past the end.
template <class T>
std::optional<T> At(const std::vector<T>& values, size_t i) {
    if (i < values.size()) return values[i];
    return std::nullopt;
}

// Player i's row of a hand text, or an empty row.
inline const std::vector<int32_t>& RowOf(const std::vector<std::vector<int32_t>>& hands, size_t i) {
    static const std::vector<int32_t> kNone;
    return i < hands.size() ? hands[i] : kNone;
}

struct MessageReader {
    const linklib::Params& p;
    std::string_view handler;

    void Missing(uint8_t key) const {
        engine::log::Warn("maubinh: {} key {} is missing or wrong", handler, key);
    }
    std::vector<int32_t> Ints(uint8_t key) const {
        if (auto v = p.TryGet<std::vector<int32_t>>(key)) return *v;
        Missing(key);
        return {};
    }
    std::vector<int64_t> Longs(uint8_t key) const {
        if (auto v = p.TryGet<std::vector<int64_t>>(key)) return *v;
        Missing(key);
        return {};
    }
    std::vector<int32_t> ByteInts(uint8_t key) const {
        auto v = p.TryGet<linklib::Bytes>(key);
        if (!v) {
            Missing(key);
            return {};
        }
        return std::vector<int32_t>(v->begin(), v->end());
    }
    int32_t Int(uint8_t key, int32_t fallback) const {
        if (auto v = p.TryGetInt(key)) return *v;
        Missing(key);
        return fallback;
    }
    bool Bool(uint8_t key, bool fallback) const {
        if (auto v = p.TryGet<bool>(key)) return *v;
        Missing(key);
        return fallback;
    }
    std::vector<std::vector<int32_t>> HandsOf(uint8_t key) const {
        if (auto text = p.TryGetString(key)) return ParseHandData(*text);
        Missing(key);
        return {};
    }
};

}  // namespace maubinh
