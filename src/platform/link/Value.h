// A server value as it travels in a parameter table: nil, bool, integer, float, text, bytes, array or map.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace linklib {

class Value;
using Bytes = std::vector<uint8_t>;
using ValueArray = std::vector<Value>;
// Keys are strings or integers; kept in arrival order because key order carries no meaning on the wire.
using ValueMap = std::vector<std::pair<Value, Value>>;

enum class ValueType : uint8_t { Nil, Bool, Int, UInt, Float32, Float64, String, Bytes, Array, Map };

std::string_view ValueTypeName(ValueType type);

class Value {
  public:
    Value() noexcept {}
    Value(std::nullptr_t) noexcept {}
    template <class T>
    requires std::is_same_v<T, bool> Value(T b)
    noexcept : type_(ValueType::Bool) { b_ = b; }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Value(T i)
    noexcept {
        // One canonical form per number: signed unless it only fits unsigned, so equal numbers compare equal.
        if constexpr (std::is_unsigned_v<T>) {
            if (static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                type_ = ValueType::UInt;
                u_ = static_cast<uint64_t>(i);
                return;
            }
        }
        type_ = ValueType::Int;
        i_ = static_cast<int64_t>(i);
    }
    Value(float f) noexcept : type_(ValueType::Float32) { f_ = f; }
    Value(double d) noexcept : type_(ValueType::Float64) { d_ = d; }
    Value(std::string s) noexcept : type_(ValueType::String) { new (&s_) std::string(std::move(s)); }
    Value(std::string_view s) : type_(ValueType::String) { new (&s_) std::string(s); }
    Value(const char* s) : type_(ValueType::String) { new (&s_) std::string(s); }
    Value(Bytes b) noexcept : type_(ValueType::Bytes) { new (&bytes_) Bytes(std::move(b)); }
    Value(ValueArray a) noexcept : type_(ValueType::Array) { new (&a_) ValueArray(std::move(a)); }
    Value(ValueMap m) noexcept : type_(ValueType::Map) { new (&m_) ValueMap(std::move(m)); }
    template <class T>
    requires(!std::is_same_v<T, Value> && !std::is_same_v<T, uint8_t>) Value(const std::vector<T>& items)
        : type_(ValueType::Array) {
        new (&a_) ValueArray(items.begin(), items.end());
    }

    // A hand-made union rather than std::variant: scalars, most of a decoded table, move and die as plain
    // words, and only strings, bytes, arrays and maps take the out-of-line paths.
    Value(const Value& other) {
        if (other.IsScalar())
            CopyScalar(other);
        else
            CopyOwned(other);
    }
    Value(Value&& other) noexcept {
        if (other.IsScalar())
            CopyScalar(other);
        else
            MoveOwned(std::move(other));
    }
    Value& operator=(const Value& other) {
        if (this != &other) {
            if (other.IsScalar()) {
                Reset();
                CopyScalar(other);
            } else {
                Value copy(other);  // a throwing copy leaves this value as it was
                *this = std::move(copy);
            }
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other.IsScalar())
                CopyScalar(other);
            else
                MoveOwned(std::move(other));
        }
        return *this;
    }
    ~Value() {
        if (!IsScalar()) DestroyOwned();
    }

    ValueType Type() const { return type_; }
    bool IsNil() const { return type_ == ValueType::Nil; }

    // Checked reads: empty when the value is of another kind or does not fit T.
    template <class T>
    std::optional<T> As() const;

    // Raw access for code that walks values (the codec, printers); null when of another kind.
    const bool* IfBool() const { return type_ == ValueType::Bool ? &b_ : nullptr; }
    const int64_t* IfInt() const { return type_ == ValueType::Int ? &i_ : nullptr; }
    const uint64_t* IfUInt() const { return type_ == ValueType::UInt ? &u_ : nullptr; }
    const float* IfFloat32() const { return type_ == ValueType::Float32 ? &f_ : nullptr; }
    const double* IfFloat64() const { return type_ == ValueType::Float64 ? &d_ : nullptr; }
    const std::string* IfString() const { return type_ == ValueType::String ? &s_ : nullptr; }
    const Bytes* IfBytes() const { return type_ == ValueType::Bytes ? &bytes_ : nullptr; }
    const ValueArray* IfArray() const { return type_ == ValueType::Array ? &a_ : nullptr; }
    const ValueMap* IfMap() const { return type_ == ValueType::Map ? &m_ : nullptr; }
    // Mutable forms, so that a decoder can move contents out instead of copying them.
    std::string* IfString() { return type_ == ValueType::String ? &s_ : nullptr; }
    Bytes* IfBytes() { return type_ == ValueType::Bytes ? &bytes_ : nullptr; }
    ValueArray* IfArray() { return type_ == ValueType::Array ? &a_ : nullptr; }
    ValueMap* IfMap() { return type_ == ValueType::Map ? &m_ : nullptr; }

    // A short description for log lines: the kind and, for scalars, the value.
    std::string Describe() const;

    friend bool operator==(const Value& a, const Value& b);

  private:
    std::optional<int64_t> SignedIn(int64_t lo, int64_t hi) const;
    std::optional<uint64_t> UnsignedUpTo(uint64_t hi) const;

    bool IsScalar() const { return type_ < ValueType::String; }
    void CopyScalar(const Value& other) noexcept {
        type_ = other.type_;
        raw_ = other.raw_;
    }
    void Reset() noexcept {
        if (!IsScalar()) DestroyOwned();
        type_ = ValueType::Nil;
    }
    // Out of line: inlined, they let the optimizer follow a scalar into the string and vector paths and
    // warn that their members may be uninitialized.
    void CopyOwned(const Value& other);
    void MoveOwned(Value&& other) noexcept;
    void DestroyOwned() noexcept;

    ValueType type_ = ValueType::Nil;
    union {
        uint64_t raw_ = 0;  // every scalar fits in these eight bytes, so copying them copies the scalar
        bool b_;
        int64_t i_;
        uint64_t u_;
        float f_;
        double d_;
        std::string s_;
        Bytes bytes_;
        ValueArray a_;
        ValueMap m_;
    };
};

inline void Value::DestroyOwned() noexcept {
    switch (type_) {
        case ValueType::String:
            s_.~basic_string();
            break;
        case ValueType::Bytes:
            bytes_.~Bytes();
            break;
        case ValueType::Array:
            a_.~ValueArray();
            break;
        case ValueType::Map:
            m_.~ValueMap();
            break;
        default:
            break;
    }
}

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
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, uint8_t>)
        return "byte";
    else if constexpr (std::is_same_v<T, int8_t>)
        return "int8";
    else if constexpr (std::is_same_v<T, int16_t>)
        return "int16";
    else if constexpr (std::is_same_v<T, uint16_t>)
        return "uint16";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "int32";
    else if constexpr (std::is_same_v<T, uint32_t>)
        return "uint32";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "int64";
    else if constexpr (std::is_same_v<T, uint64_t>)
        return "uint64";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, Bytes>)
        return "bytes";
    else if constexpr (std::is_same_v<T, ValueMap>)
        return "map";
    else if constexpr (std::is_same_v<T, Value>)
        return "value";
    else if constexpr (std::is_same_v<T, std::vector<int32_t>>)
        return "int array";
    else if constexpr (std::is_same_v<T, std::vector<int64_t>>)
        return "long array";
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return "string array";
    else if constexpr (IsVector<T>::value)
        return "array";
    else
        return "value";
}

}  // namespace linklib
