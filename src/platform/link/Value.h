// A server value as it travels in a parameter table: nil, bool, integer, float, text, bytes, array or map.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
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
    // A string this long or shorter is kept inside the value, with no allocation: names, tokens and
    // amounts as text are most of the strings a server sends.
    static constexpr size_t kInlineText = 32;

    Value() noexcept {}
    Value(std::nullptr_t) noexcept {}
    template <class T>
    requires std::is_same_v<T, bool> Value(T b)
    noexcept : tag_(Tag::Bool) { b_ = b; }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Value(T i)
    noexcept {
        // One canonical form per number: signed unless it only fits unsigned, so equal numbers compare equal.
        if constexpr (std::is_unsigned_v<T>) {
            if (static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                tag_ = Tag::UInt;
                u_ = static_cast<uint64_t>(i);
                return;
            }
        }
        tag_ = Tag::Int;
        i_ = static_cast<int64_t>(i);
    }
    Value(float f) noexcept : tag_(Tag::Float32) { f_ = f; }
    Value(double d) noexcept : tag_(Tag::Float64) { d_ = d; }
    Value(std::string s) noexcept {
        if (s.size() <= kInlineText) {
            SetText(s);
        } else {
            new (&s_) std::string(std::move(s));
            tag_ = Tag::String;
        }
    }
    Value(std::string_view s) {
        if (s.size() <= kInlineText) {
            SetText(s);
        } else {
            new (&s_) std::string(s);
            tag_ = Tag::String;
        }
    }
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(Bytes b) noexcept : tag_(Tag::Bytes) { new (&bytes_) Bytes(std::move(b)); }
    Value(ValueArray a) noexcept : tag_(Tag::Array) { new (&a_) ValueArray(std::move(a)); }
    Value(ValueMap m) noexcept : tag_(Tag::Map) { new (&m_) ValueMap(std::move(m)); }
    // An array of integers is kept compact, eight bytes a number instead of a whole value each: card lists,
    // histories and id lists are most of what a server sends. It reads, compares and encodes as the same
    // array of integer values would.
    Value(std::vector<int64_t> ints) noexcept : tag_(Tag::Ints) {
        new (&ints_) IntItems<int64_t>(std::move(ints));
    }
    Value(std::vector<uint64_t> uints) noexcept : tag_(Tag::UInts) {
        new (&uints_) IntItems<uint64_t>(std::move(uints));
    }
    template <class T>
    requires(!std::is_same_v<T, Value> && !std::is_same_v<T, uint8_t>) Value(const std::vector<T>& items) {
        if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == sizeof(uint64_t)) {
            new (&uints_) IntItems<uint64_t>(std::vector<uint64_t>(items.begin(), items.end()));
            tag_ = Tag::UInts;
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            new (&ints_) IntItems<int64_t>(std::vector<int64_t>(items.begin(), items.end()));
            tag_ = Tag::Ints;
        } else {
            new (&a_) ValueArray(items.begin(), items.end());
            tag_ = Tag::Array;
        }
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

    ValueType Type() const {
        if (tag_ <= Tag::Map) return static_cast<ValueType>(tag_);
        return tag_ == Tag::Text ? ValueType::String : ValueType::Array;
    }
    bool IsNil() const { return tag_ == Tag::Nil; }

    // Checked reads: empty when the value is of another kind or does not fit T.
    template <class T>
    std::optional<T> As() const;

    // Raw access for code that walks values (the codec, printers); null when of another kind.
    const bool* IfBool() const { return tag_ == Tag::Bool ? &b_ : nullptr; }
    const int64_t* IfInt() const { return tag_ == Tag::Int ? &i_ : nullptr; }
    const uint64_t* IfUInt() const { return tag_ == Tag::UInt ? &u_ : nullptr; }
    const float* IfFloat32() const { return tag_ == Tag::Float32 ? &f_ : nullptr; }
    const double* IfFloat64() const { return tag_ == Tag::Float64 ? &d_ : nullptr; }
    // A string, wherever it is kept; a view into this value.
    std::optional<std::string_view> IfString() const {
        if (tag_ == Tag::Text) return std::string_view(text_, textSize_);
        if (tag_ == Tag::String) return std::string_view(s_);
        return std::nullopt;
    }
    const Bytes* IfBytes() const { return tag_ == Tag::Bytes ? &bytes_ : nullptr; }
    // Any array, a compact one included: the first call on a compact array makes its elements as values once
    // and keeps them with it (safe from several readers at once). Walkers that need no element by address
    // take ForEachItem instead and spare that copy.
    const ValueArray* IfArray() const {
        if (tag_ == Tag::Array) return &a_;
        return IsIntArray() ? GenericView() : nullptr;
    }
    const ValueMap* IfMap() const { return tag_ == Tag::Map ? &m_ : nullptr; }
    // The compact form of an array of integers, as the decoder and the vector constructors make it; null
    // for any other value, an array of integer values built one by one included. Numbers from a uint64
    // vector, or a decoded array with one above int64's range (and none below zero), are the unsigned form.
    const std::vector<int64_t>* IfIntArray() const { return tag_ == Tag::Ints ? &ints_.items : nullptr; }
    const std::vector<uint64_t>* IfUIntArray() const { return tag_ == Tag::UInts ? &uints_.items : nullptr; }
    // Mutable forms, so that a decoder can move contents out instead of copying them.
    // Moves a string into `out` (a short one is copied); false, leaving `out` alone, for any other kind.
    bool TakeString(std::string& out) {
        if (tag_ == Tag::Text) {
            out.assign(text_, textSize_);
            return true;
        }
        if (tag_ != Tag::String) return false;
        out = std::move(s_);
        return true;
    }
    Bytes* IfBytes() { return tag_ == Tag::Bytes ? &bytes_ : nullptr; }
    // A compact array becomes a generic one for good, so that its elements can be changed.
    ValueArray* IfArray() {
        if (IsIntArray()) MakeGeneric();
        return tag_ == Tag::Array ? &a_ : nullptr;
    }
    ValueMap* IfMap() { return tag_ == Tag::Map ? &m_ : nullptr; }

    // The elements of an array, whatever its form; 0 for any other kind.
    size_t ArraySize() const {
        switch (tag_) {
            case Tag::Array:
                return a_.size();
            case Tag::Ints:
                return ints_.items.size();
            case Tag::UInts:
                return uints_.items.size();
            default:
                return 0;
        }
    }
    // Calls `visit(const Value&)` on each element of an array in order, whatever its form, until it returns
    // false; true when every call did (and for any other kind, which has none).
    template <class F>
    bool ForEachItem(F&& visit) const {
        switch (tag_) {
            case Tag::Array:
                for (const Value& item : a_)
                    if (!visit(item)) return false;
                return true;
            case Tag::Ints:
                for (int64_t i : ints_.items)
                    if (!visit(Value(i))) return false;
                return true;
            case Tag::UInts:
                for (uint64_t u : uints_.items)
                    if (!visit(Value(u))) return false;
                return true;
            default:
                return true;
        }
    }

    // A short description for log lines: the kind and, for scalars, the value.
    std::string Describe() const;

    friend bool operator==(const Value& a, const Value& b);

  private:
    // The kinds of ValueType, in the same order, the two compact forms of an array, and a short string.
    enum class Tag : uint8_t {
        Nil,
        Bool,
        Int,
        UInt,
        Float32,
        Float64,
        String,
        Bytes,
        Array,
        Map,
        Ints,
        UInts,
        Text
    };
    static_assert(static_cast<int>(Tag::Map) == static_cast<int>(ValueType::Map));

    // The numbers of a compact array, and the generic copy of them made when a reader asks for one.
    template <class N>
    struct IntItems {
        explicit IntItems(std::vector<N> numbers) noexcept : items(std::move(numbers)) {}
        IntItems(const IntItems& other) : items(other.items) {}
        IntItems(IntItems&& other) noexcept
            : items(std::move(other.items)), generic(other.generic.exchange(nullptr)) {}
        IntItems& operator=(const IntItems&) = delete;
        ~IntItems() { delete generic.load(std::memory_order_acquire); }

        std::vector<N> items;
        mutable std::atomic<ValueArray*> generic{nullptr};
    };

    std::optional<int64_t> SignedIn(int64_t lo, int64_t hi) const;
    std::optional<uint64_t> UnsignedUpTo(uint64_t hi) const;

    // Held whole in the value's own bytes: nothing to free, copied as bytes.
    bool IsScalar() const { return tag_ < Tag::String || tag_ == Tag::Text; }
    bool IsIntArray() const { return tag_ == Tag::Ints || tag_ == Tag::UInts; }
    void CopyScalar(const Value& other) noexcept {
        tag_ = other.tag_;
        if (tag_ == Tag::Text) {
            textSize_ = other.textSize_;
            std::memcpy(text_, other.text_, textSize_);
        } else {
            raw_ = other.raw_;
        }
    }
    void SetText(std::string_view s) noexcept {
        tag_ = Tag::Text;
        textSize_ = static_cast<uint8_t>(s.size());
        if (!s.empty()) std::memcpy(text_, s.data(), s.size());
    }
    void Reset() noexcept {
        if (!IsScalar()) DestroyOwned();
        tag_ = Tag::Nil;
    }
    // Out of line: inlined, they let the optimizer follow a scalar into the string and vector paths and
    // warn that their members may be uninitialized.
    void CopyOwned(const Value& other);
    void MoveOwned(Value&& other) noexcept;
    void DestroyOwned() noexcept;
    const ValueArray* GenericView() const;
    void MakeGeneric();
    static bool SameItems(const Value& a, const Value& b);

    Tag tag_ = Tag::Nil;
    uint8_t textSize_ = 0;  // the length of a short string, in what would be padding
    union {
        uint64_t raw_ = 0;  // every other scalar fits in these eight bytes, so copying them copies the scalar
        bool b_;
        int64_t i_;
        uint64_t u_;
        float f_;
        double d_;
        std::string s_;
        Bytes bytes_;
        ValueArray a_;
        ValueMap m_;
        IntItems<int64_t> ints_;
        IntItems<uint64_t> uints_;
        char text_[kInlineText];
    };
};

// A slot stays a type byte and 32 bytes of payload: the decoder's cost bound counts on it.
static_assert(sizeof(Value) == 40);

inline void Value::DestroyOwned() noexcept {
    switch (tag_) {
        case Tag::String:
            s_.~basic_string();
            break;
        case Tag::Bytes:
            bytes_.~Bytes();
            break;
        case Tag::Array:
            a_.~ValueArray();
            break;
        case Tag::Map:
            m_.~ValueMap();
            break;
        case Tag::Ints:
            ints_.~IntItems();
            break;
        case Tag::UInts:
            uints_.~IntItems();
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
        if (auto s = IfString()) return std::string(*s);
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, Bytes>) {
        if (auto* b = IfBytes()) return *b;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, ValueMap>) {
        if (auto* m = IfMap()) return *m;
        return std::nullopt;
    } else if constexpr (IsVector<T>::value) {
        if (Type() != ValueType::Array) return std::nullopt;
        T out;
        out.reserve(ArraySize());
        const bool all = ForEachItem([&out](const Value& item) {
            auto v = item.template As<typename T::value_type>();
            if (!v) return false;
            out.push_back(std::move(*v));
            return true;
        });
        if (!all) return std::nullopt;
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
