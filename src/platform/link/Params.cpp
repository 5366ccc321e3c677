/*
 * Keeps a table of 8-bit keys and values as one vector sorted by key, and turns it into text for
 * logs. Lookup, insertion and removal share one binary search, so each change has to leave the
 * keys in strictly rising order. Assign takes a whole vector at once and sorts it only when it has
 * to.
 */
#include "platform/link/Params.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Log.h"

namespace linklib {

namespace {

// Calls itself for the items of arrays and for the keys and values of maps, so nested values print
// in full. Byte strings show only their length: 16 bytes print as bytes[16].
void AppendText(std::string& out, const Value& v) {
    switch (v.Type()) {
        case ValueType::Nil:
            out += "nil";
            break;
        case ValueType::Bool:
            out += *v.IfBool() ? "true" : "false";
            break;
        case ValueType::Int:
            out += fmt::format("{}", *v.IfInt());
            break;
        case ValueType::UInt:
            out += fmt::format("{}", *v.IfUInt());
            break;
        case ValueType::Float32:
            out += fmt::format("{}", *v.IfFloat32());
            break;
        case ValueType::Float64:
            out += fmt::format("{}", *v.IfFloat64());
            break;
        case ValueType::String:
            out += '"';
            out += *v.IfString();
            out += '"';
            break;
        case ValueType::Bytes:
            out += fmt::format("bytes[{}]", v.IfBytes()->size());
            break;
        case ValueType::Array: {
            out += '[';
            bool first = true;
            v.ForEachItem([&](const Value& item) {
                if (!first) out += ", ";
                first = false;
                AppendText(out, item);
                return true;
            });
            out += ']';
            break;
        }
        case ValueType::Map: {
            out += '{';
            bool first = true;
            for (const auto& [k, item] : *v.IfMap()) {
                if (!first) out += ", ";
                first = false;
                AppendText(out, k);
                out += ':';
                AppendText(out, item);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace

namespace {

// A template so that it serves const and non-const tables. It gives the first entry whose key is
// not below the wanted one, so callers still have to check for the end and for an equal key.
template <class Entries>
auto LowerBound(Entries& entries, uint8_t key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto& e, uint8_t k) { return e.first < k; });
}

}  // namespace

Params::Params(std::initializer_list<Entry> entries) {
    // Going through Set sorts the list, and of two entries with the same key the later one wins.
    for (const auto& [k, v] : entries) Set(k, v);
}

void Params::Set(uint8_t key, Value value) {
    auto it = LowerBound(entries_, key);
    if (it != entries_.end() && it->first == key) {
        it->second = std::move(value);
    } else {
        // The search result is also the place where the key belongs: adding 3 to keys 1, 5 inserts
        // before 5.
        entries_.emplace(it, key, std::move(value));
    }
}

std::optional<uint8_t> Params::Assign(std::vector<Entry> entries) {
    // Keys in strictly rising order, as a server mostly sends them, are sorted and have no duplicate: one
    // pass says so, and only a table that fails it is sorted and searched for a duplicate.
    const auto rising = std::adjacent_find(entries.begin(), entries.end(),
                                           [](const Entry& a, const Entry& b) { return a.first >= b.first; });
    // Keys 1, 3, 2 fail the pass at 3, 2, are sorted and accepted; keys 2, 1, 2 become 1, 2, 2 and
    // the call returns 2.
    if (rising != entries.end()) {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.first < b.first; });
        const auto twice =
            std::adjacent_find(entries.begin(), entries.end(),
                               [](const Entry& a, const Entry& b) { return a.first == b.first; });
        if (twice != entries.end()) {
            // This empties the member; `twice` points into the local vector and stays valid.
            entries_.clear();
            return twice->first;
        }
    }
    entries_ = std::move(entries);
    return std::nullopt;
}

const Value* Params::Find(uint8_t key) const {
    auto it = LowerBound(entries_, key);
    if (it != entries_.end() && it->first == key) return &it->second;
    return nullptr;
}

bool Params::Erase(uint8_t key) {
    auto it = LowerBound(entries_, key);
    if (it == entries_.end() || it->first != key) return false;
    entries_.erase(it);
    return true;
}

std::string Params::ToString() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : entries_) {
        if (!first) out += ", ";
        first = false;
        // fmt prints a uint8_t as a number, so key 65 gives 65: and not a letter.
        out += fmt::format("{}:", k);
        AppendText(out, v);
    }
    out += '}';
    return out;
}

void Params::LogMiss(uint8_t key, std::string_view wanted, const Value* found) {
    engine::log::Warn("parameter {}: wanted {}, found {}", key, wanted,
                      found ? found->Describe() : "nothing");
}

}  // namespace linklib
