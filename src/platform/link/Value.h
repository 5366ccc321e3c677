// A server value as it travels in a parameter table: nil, bool, integer, float, text, bytes, array or map.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace linklib {

class Value;
using Bytes = std::vector<uint8_t>;
using ValueArray = std::vector<Value>;
// Keys are strings or integers; kept in arrival order because key order carries no meaning on the wire.
using ValueMap = std::vector<std::pair<Value, Value>>;

enum class ValueType { Nil, Bool, Int, UInt, Float32, Float64, String, Bytes, Array, Map };

std::string_view ValueTypeName(ValueType type);

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <class T>
        requires std::is_same_v<T, bool>
    Value(T b) : v_(b) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Value(T i) {
        // One canonical form per number: signed unless it only fits unsigned, so equal numbers compare equal.
        if constexpr (std::is_unsigned_v<T>) {
            if (static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                v_ = static_cast<uint64_t>(i);
                return;
            }
        }
        v_ = static_cast<int64_t>(i);
    }
    Value(float f) : v_(f) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(Bytes b) : v_(std::move(b)) {}
    Value(ValueArray a) : v_(std::move(a)) {}
    Value(ValueMap m) : v_(std::move(m)) {}
    template <class T>
        requires(!std::is_same_v<T, Value> && !std::is_same_v<T, uint8_t>)
    Value(const std::vector<T>& items) : v_(ValueArray(items.begin(), items.end())) {}

    ValueType Type() const { return static_cast<ValueType>(v_.index()); }
    bool IsNil() const { return Type() == ValueType::Nil; }

    // Checked reads: empty when the value is of another kind or does not fit T.
    template <class T>
    std::optional<T> As() const;

    // Raw access for code that walks values (the codec, printers); null when of another kind.
    const bool* IfBool() const { return std::get_if<bool>(&v_); }
    const int64_t* IfInt() const { return std::get_if<int64_t>(&v_); }
    const uint64_t* IfUInt() const { return std::get_if<uint64_t>(&v_); }
    const float* IfFloat32() const { return std::get_if<float>(&v_); }
    const double* IfFloat64() const { return std::get_if<double>(&v_); }
    const std::string* IfString() const { return std::get_if<std::string>(&v_); }
    const Bytes* IfBytes() const { return std::get_if<Bytes>(&v_); }
    const ValueArray* IfArray() const { return std::get_if<ValueArray>(&v_); }
    const ValueMap* IfMap() const { return std::get_if<ValueMap>(&v_); }
    // Mutable forms, so that a decoder can move contents out instead of copying them.
    std::string* IfString() { return std::get_if<std::string>(&v_); }
    Bytes* IfBytes() { return std::get_if<Bytes>(&v_); }
    ValueArray* IfArray() { return std::get_if<ValueArray>(&v_); }
    ValueMap* IfMap() { return std::get_if<ValueMap>(&v_); }

    // A short description for log lines: the kind and, for scalars, the value.
    std::string Describe() const;

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    std::optional<int64_t> SignedIn(int64_t lo, int64_t hi) const;
    std::optional<uint64_t> UnsignedUpTo(uint64_t hi) const;

    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, Bytes, ValueArray, ValueMap> v_;
};

inline std::optional<int64_t> Value::SignedIn(int64_t lo, int64_t hi) const {
    if (auto* i = IfInt()) {
        if (*i >= lo && *i <= hi) return *i;
    }
    return std::nullopt;  // a UInt is above int64's range, so never fits a signed type
}

inline std::optional<uint64_t> Value::UnsignedUpTo(uint64_t hi) const {
    if (auto* i = IfInt()) {
        if (*i >= 0 && static_cast<uint64_t>(*i) <= hi) return static_cast<uint64_t>(*i);
    } else if (auto* u = IfUInt()) {
        if (*u <= hi) return *u;
    }
    return std::nullopt;
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
std::optional<T> Value::As() const {
    if constexpr (std::is_same_v<T, Value>) {
        return *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = IfBool()) return *b;
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        auto v = SignedIn(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (!v) return std::nullopt;
        return static_cast<T>(*v);
    } else if constexpr (std::is_integral_v<T>) {
        auto v = UnsignedUpTo(std::numeric_limits<T>::max());
        if (!v) return std::nullopt;
        return static_cast<T>(*v);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (auto* f = IfFloat32()) return static_cast<T>(*f);
        if (auto* d = IfFloat64()) {
            if constexpr (std::is_same_v<T, float>) {
                // A finite double beyond float's range would be undefined to narrow.
                if (std::isfinite(*d) && std::fabs(*d) > std::numeric_limits<float>::max())
                    return std::nullopt;
            }
            return static_cast<T>(*d);
        }
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = IfString()) return *s;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, Bytes>) {
        if (auto* b = IfBytes()) return *b;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, ValueMap>) {
        if (auto* m = IfMap()) return *m;
        return std::nullopt;
    } else if constexpr (IsVector<T>::value) {
        auto* a = IfArray();
        if (!a) return std::nullopt;
        T out;
        out.reserve(a->size());
        for (const Value& item : *a) {
            auto v = item.template As<typename T::value_type>();
            if (!v) return std::nullopt;
            out.push_back(std::move(*v));
        }
        return out;
    } else {
        static_assert(sizeof(T) == 0, "no wire form for this type");
    }
}

// The name a log line gives a wanted type.
template <class T>
std::string_view WantedTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, uint8_t>) return "byte";
    else if constexpr (std::is_same_v<T, int8_t>) return "int8";
    else if constexpr (std::is_same_v<T, int16_t>) return "int16";
    else if constexpr (std::is_same_v<T, uint16_t>) return "uint16";
    else if constexpr (std::is_same_v<T, int32_t>) return "int32";
    else if constexpr (std::is_same_v<T, uint32_t>) return "uint32";
    else if constexpr (std::is_same_v<T, int64_t>) return "int64";
    else if constexpr (std::is_same_v<T, uint64_t>) return "uint64";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, Bytes>) return "bytes";
    else if constexpr (std::is_same_v<T, ValueMap>) return "map";
    else if constexpr (std::is_same_v<T, Value>) return "value";
    else if constexpr (std::is_same_v<T, std::vector<int32_t>>) return "int array";
    else if constexpr (std::is_same_v<T, std::vector<int64_t>>) return "long array";
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return "string array";
    else if constexpr (IsVector<T>::value) return "array";
    else return "value";
}

}  // namespace linklib
