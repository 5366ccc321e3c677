// The description of one game-server request (its code, whether it goes sealed, and each key with the
// width it travels at), and the send that builds the table from it.
//
//   constexpr Request kTaoBanChoi{"TaoBanChoi", HanhDong::TaoBanChoi,
//                                 {Arg(1, WireType::Byte), Arg(2, WireType::Int64), Arg(3,
//                                 WireType::Int32)}};
//   Send<kTaoBanChoi>(game, stake, players);
//
// The arguments fill the keys that are not fixed, in the order the keys are listed, and each must be
// exactly the C++ type of its key's width (an enumeration counts as its underlying type): a request whose
// arguments disagree with its description does not compile. Fixed keys (the mini game under key 255, a
// kind the operation always sends) take their value from the description. Key 0 is the send's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "net/HanhDong.h"
#include "platform/link/Params.h"

namespace net {

enum class WireType : uint8_t { Byte, Int32, Int64, Float, Bool, String, Int32Array };

struct RequestKey {
    uint8_t key = 0;
    WireType type = WireType::Byte;
    bool fixed = false;
    int64_t value = 0;  // the fixed value
};

constexpr RequestKey Arg(uint8_t key, WireType type) {
    return {key, type, false, 0};
}
// Only numbers and flags are fixed; a fixed text or array would be the operation's to build.
constexpr RequestKey Fixed(uint8_t key, WireType type, int64_t value) {
    if (type == WireType::Float || type == WireType::String || type == WireType::Int32Array)
        throw "a fixed key is a number or a flag";
    return {key, type, true, value};
}

enum class Seal : bool { Plain = false, Sealed = true };

struct Request {
    static constexpr size_t kMaxKeys = 8;

    const char* name;
    HanhDong code;
    std::array<RequestKey, kMaxKeys> keys{};
    size_t count = 0;
    Seal seal = Seal::Plain;

    constexpr Request(const char* operation, HanhDong c, std::initializer_list<RequestKey> list = {},
                      Seal s = Seal::Plain)
        : name(operation), code(c), seal(s) {
        if (list.size() > kMaxKeys) throw "a request has at most kMaxKeys keys";
        for (const RequestKey& k : list) keys[count++] = k;
    }

    constexpr size_t ArgCount() const {
        size_t n = 0;
        for (size_t i = 0; i < count; ++i) n += keys[i].fixed ? 0 : 1;
        return n;
    }
    // The position in `keys` of the n-th argument.
    constexpr size_t ArgIndex(size_t n) const {
        for (size_t i = 0; i < count; ++i) {
            if (!keys[i].fixed && n-- == 0) return i;
        }
        return count;
    }
};

// Hands the finished table to the game link's plain or sealed send, as the description says.
void Dispatch(const Request& request, linklib::Params table);
// A fixed key's value at its width.
linklib::Value FixedValue(const RequestKey& key);
// How log lines and analytics events name a game: its member name ("GPoker"), or its number when the
// enumeration has no such member.
std::string GameIdText(core::EnumGameId game);

namespace detail {

template <class T, class Want>
constexpr bool IsOrEnumOf() {
    if constexpr (std::is_enum_v<T>)
        return std::is_same_v<std::underlying_type_t<T>, Want>;
    else
        return std::is_same_v<T, Want>;
}

template <WireType W, class T>
constexpr bool Accepts() {
    switch (W) {
        case WireType::Byte:
            return IsOrEnumOf<T, uint8_t>();
        case WireType::Int32:
            return IsOrEnumOf<T, int32_t>();
        case WireType::Int64:
            return IsOrEnumOf<T, int64_t>();
        case WireType::Float:
            return std::is_same_v<T, float>;
        case WireType::Bool:
            return std::is_same_v<T, bool>;
        case WireType::String:
            return std::is_same_v<T, std::string>;
        case WireType::Int32Array:
            return std::is_same_v<T, std::vector<int32_t>>;
    }
    return false;
}

template <class T>
linklib::Value ToValue(const T& v) {
    if constexpr (std::is_enum_v<T>)
        return linklib::Value(static_cast<std::underlying_type_t<T>>(v));
    else
        return linklib::Value(v);
}

template <const Request& R, size_t... I, class... A>
void Build(linklib::Params& table, std::index_sequence<I...>, const A&... args) {
    static_assert((Accepts<R.keys[R.ArgIndex(I)].type, A>() && ...),
                  "an argument is not of the width its key travels at");
    (table.Set(R.keys[R.ArgIndex(I)].key, ToValue(args)), ...);
}

}  // namespace detail

template <const Request& R, class... A>
linklib::Params Table(const A&... args) {
    static_assert(sizeof...(A) == R.ArgCount(), "one argument per key that is not fixed");
    linklib::Params table;
    for (size_t i = 0; i < R.count; ++i)
        if (R.keys[i].fixed) table.Set(R.keys[i].key, FixedValue(R.keys[i]));
    detail::Build<R>(table, std::index_sequence_for<A...>{}, args...);
    return table;
}

template <const Request& R, class... A>
void Send(const A&... args) {
    Dispatch(R, Table<R>(args...));
}

}  // namespace net
