// Strict, case-insensitive reading of JSON members into records; for .cpp files only (pulls in json.hpp).
#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Log.h"

namespace core::jsonread {

using nlohmann::json;

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The member of that name, exact case first, else the first that differs only in ASCII case; null when
// absent.
const json* Member(const json& object, std::string_view name);

void Read(const json& value, bool& out);
void Read(const json& value, std::string& out);
void Read(const json& value, float& out);
// A whole number that fits the type; a fractional or out-of-range number is an error, never a silent cut.
int64_t ReadWhole(const json& value, int64_t min, uint64_t max);

template <std::integral T>
void Read(const json& value, T& out) {
    out = static_cast<T>(ReadWhole(value, static_cast<int64_t>(std::numeric_limits<T>::min()),
                                   static_cast<uint64_t>(std::numeric_limits<T>::max())));
}

// An enumeration by its value; a value the enumeration does not name is kept, as the server may add doors.
template <class E>
requires std::is_enum_v<E>
void Read(const json& value, E& out) {
    std::underlying_type_t<E> raw{};
    Read(value, raw);
    out = static_cast<E>(raw);
}

template <class T>
void Read(const json& value, std::vector<T>& out);
template <class T>
void Read(const json& value, std::optional<T>& out);

// A nested record: an object read by the record's own from_json.
template <class T>
requires std::is_class_v<T>
void Read(const json& value, T& out) {
    if (!value.is_object()) throw ReadError("expected an object");
    from_json(value, out);
}

template <class T>
void Read(const json& value, std::vector<T>& out) {
    out.clear();
    if (value.is_null()) return;
    if (!value.is_array()) throw ReadError("expected an array");
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        T item{};
        if (!value[i].is_null()) {
            try {
                Read(value[i], item);
            } catch (const ReadError& e) {
                throw ReadError("[" + std::to_string(i) + "] " + e.what());
            }
        }
        out.push_back(std::move(item));
    }
}

template <class T>
void Read(const json& value, std::optional<T>& out) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    T item{};
    Read(value, item);
    out = std::move(item);
}

// Reads the member into `out` when it is there and not null; otherwise `out` keeps its default.
template <class T>
void Field(const json& object, std::string_view name, T& out) {
    const json* member = Member(object, name);
    if (!member || member->is_null()) return;
    try {
        Read(*member, out);
    } catch (const ReadError& e) {
        throw ReadError(std::string(name) + ": " + e.what());
    }
}

// An object whose absent members are worth a log line: records whose defaults stand in for data the
// server should have sent. Read with CORE_READ_FIELDS like a plain object.
struct Noted {
    const json& object;
    std::string_view record;  // the record's name in the log line
};

// Logs once per record kind and member that the member was absent and its default kept.
void NoteMissing(std::string_view record, std::string_view name);

template <class T>
void Field(const Noted& in, std::string_view name, T& out) {
    const json* member = Member(in.object, name);
    if (!member || member->is_null()) {
        NoteMissing(in.record, name);
        return;
    }
    Field(in.object, name, out);
}

// Reads each named member of record `r` from object `j` under the member's own name, so that a key and
// its member can never drift apart: CORE_READ_FIELDS(j, r, CuaKq, DsIdThangCua).
#define CORE_READ_FIELDS(j, r, ...) __VA_OPT__(CORE_JR_EXPAND(CORE_JR_FIELD(j, r, __VA_ARGS__)))
#define CORE_JR_FIELD(j, r, member, ...)             \
    ::core::jsonread::Field(j, #member, (r).member); \
    __VA_OPT__(CORE_JR_AGAIN CORE_JR_PARENS(j, r, __VA_ARGS__))
#define CORE_JR_AGAIN() CORE_JR_FIELD
#define CORE_JR_PARENS ()
#define CORE_JR_EXPAND(...) CORE_JR_EXPAND3(CORE_JR_EXPAND3(CORE_JR_EXPAND3(CORE_JR_EXPAND3(__VA_ARGS__))))
#define CORE_JR_EXPAND3(...) CORE_JR_EXPAND2(CORE_JR_EXPAND2(CORE_JR_EXPAND2(CORE_JR_EXPAND2(__VA_ARGS__))))
#define CORE_JR_EXPAND2(...) CORE_JR_EXPAND1(CORE_JR_EXPAND1(CORE_JR_EXPAND1(CORE_JR_EXPAND1(__VA_ARGS__))))
#define CORE_JR_EXPAND1(...) __VA_ARGS__

// Parses the text and reads it as T (an object record, or a vector of them from an array). Any failure
// is logged with `what` and gives nullopt.
template <class T>
std::optional<T> ParseText(std::string_view text, std::string_view what) {
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        engine::log::Warn("{}: not valid JSON ({} bytes)", what, text.size());
        return std::nullopt;
    }
    try {
        T record{};
        if constexpr (requires(T & t) { t.clear(); }) {
            if (!document.is_array()) throw ReadError("expected an array");
        }
        Read(document, record);
        return record;
    } catch (const std::exception& e) {
        engine::log::Warn("{}: {}", what, e.what());
        return std::nullopt;
    }
}

}  // namespace core::jsonread
