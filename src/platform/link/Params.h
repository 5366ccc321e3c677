// The parameter table of every message: 8-bit keys to values, read through checked accessors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/link/Value.h"

namespace linklib {

// Every server value the client reads goes through these accessors: a value that is missing or does not
// fit the wanted type gives one log line and the default (Get...), or an empty optional (TryGet...).
class Params {
  public:
    using Entry = std::pair<uint8_t, Value>;

    Params() = default;
    Params(std::initializer_list<Entry> entries);

    void Set(uint8_t key, Value value);
    bool Has(uint8_t key) const { return Find(key) != nullptr; }
    const Value* Find(uint8_t key) const;
    bool Erase(uint8_t key);
    void Clear() { entries_.clear(); }
    // Replaces the whole table at once (the decoder's way in); a key given twice leaves the table empty
    // and is returned.
    std::optional<uint8_t> Assign(std::vector<Entry> entries);
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // In key order.
    const std::vector<Entry>& Entries() const { return entries_; }

    template <class T>
    std::optional<T> TryGet(uint8_t key) const {
        const Value* v = Find(key);
        if (!v) return std::nullopt;
        return v->As<T>();
    }
    template <class T>
    T Get(uint8_t key, T fallback = T{}) const {
        const Value* v = Find(key);
        if (v) {
            if (auto got = v->As<T>()) return std::move(*got);
        }
        LogMiss(key, WantedTypeName<T>(), v);
        return fallback;
    }

    uint8_t GetByte(uint8_t key, uint8_t fallback = 0) const { return Get<uint8_t>(key, fallback); }
    int16_t GetShort(uint8_t key, int16_t fallback = 0) const { return Get<int16_t>(key, fallback); }
    int32_t GetInt(uint8_t key, int32_t fallback = 0) const { return Get<int32_t>(key, fallback); }
    int64_t GetLong(uint8_t key, int64_t fallback = 0) const { return Get<int64_t>(key, fallback); }
    bool GetBool(uint8_t key, bool fallback = false) const { return Get<bool>(key, fallback); }
    float GetFloat(uint8_t key, float fallback = 0) const { return Get<float>(key, fallback); }
    double GetDouble(uint8_t key, double fallback = 0) const { return Get<double>(key, fallback); }
    std::string GetString(uint8_t key, std::string fallback = {}) const {
        return Get<std::string>(key, std::move(fallback));
    }
    Bytes GetBytes(uint8_t key) const { return Get<Bytes>(key); }
    template <class T>
    std::vector<T> GetArray(uint8_t key) const {
        return Get<std::vector<T>>(key);
    }

    std::optional<int32_t> TryGetInt(uint8_t key) const { return TryGet<int32_t>(key); }
    std::optional<int64_t> TryGetLong(uint8_t key) const { return TryGet<int64_t>(key); }
    std::optional<std::string> TryGetString(uint8_t key) const { return TryGet<std::string>(key); }

    // "{0:200, 1:"text", ...}" for debug lines.
    std::string ToString() const;

    friend bool operator==(const Params& a, const Params& b) { return a.entries_ == b.entries_; }

  private:
    static void LogMiss(uint8_t key, std::string_view wanted, const Value* found);

    std::vector<Entry> entries_;  // sorted by key; tables are small, so a flat vector beats a tree
};

}  // namespace linklib
