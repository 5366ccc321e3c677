/*
 * Holds the parts of Value that deal with contents owning memory: copying and moving the union's
 * members, turning compact integer arrays into generic ones, comparing and describing. The tag
 * says which union member is alive, and each function here switches on it. One array can be held
 * in several forms, and the functions here make them behave as the same value.
 */
#include "platform/link/Value.h"

#include <fmt/format.h>

#include <memory>

namespace linklib {

std::string_view ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Nil:
            return "nil";
        case ValueType::Bool:
            return "bool";
        case ValueType::Int:
            return "integer";
        case ValueType::UInt:
            return "unsigned integer";
        case ValueType::Float32:
            return "float32";
        case ValueType::Float64:
            return "float64";
        case ValueType::String:
            return "string";
        case ValueType::Bytes:
            return "bytes";
        case ValueType::Array:
            return "array";
        case ValueType::Map:
            return "map";
    }
    return "?";
}

// The target must hold nothing that needs freeing, since placement new starts a member's life
// without ending another's. Scalars belong in CopyScalar, short strings above all: the default
// branch copies eight bytes, and a short string may have 32.
void Value::CopyOwned(const Value& other) {
    switch (other.tag_) {
        case Tag::String:
            new (&s_) std::string(other.s_);
            break;
        case Tag::Bytes:
            new (&bytes_) Bytes(other.bytes_);
            break;
        case Tag::Array:
            new (&a_) ValueArray(other.a_);
            break;
        case Tag::Map:
            new (&m_) ValueMap(other.m_);
            break;
        case Tag::Ints:
            // Only the numbers are copied, not the generic view; the copy makes its own if a
            // reader asks.
            new (&ints_) IntItems<int64_t>(other.ints_);
            break;
        case Tag::UInts:
            new (&uints_) IntItems<uint64_t>(other.uints_);
            break;
        default:
            raw_ = other.raw_;
            break;
    }
    tag_ = other.tag_;  // set last, so the value never claims contents that a throwing copy did not make
}

// Nothing here can throw, so the tag may be set first. The source keeps its tag and a moved-from
// member, which its own destructor or next assignment still has to destroy.
void Value::MoveOwned(Value&& other) noexcept {
    tag_ = other.tag_;
    switch (tag_) {
        case Tag::String:
            new (&s_) std::string(std::move(other.s_));
            break;
        case Tag::Bytes:
            new (&bytes_) Bytes(std::move(other.bytes_));
            break;
        case Tag::Array:
            new (&a_) ValueArray(std::move(other.a_));
            break;
        case Tag::Map:
            new (&m_) ValueMap(std::move(other.m_));
            break;
        case Tag::Ints:
            // The generic view, if made, moves along by pointer, so it is freed once, by the new
            // owner.
            new (&ints_) IntItems<int64_t>(std::move(other.ints_));
            break;
        case Tag::UInts:
            new (&uints_) IntItems<uint64_t>(std::move(other.uints_));
            break;
        default:
            raw_ = other.raw_;
            break;
    }
}

namespace {

// The generic copy of a compact array's numbers, made by the first reader that asks; a reader that loses
// the race to publish its copy takes the winner's.
template <class N>
const ValueArray* ViewOf(const std::vector<N>& items, std::atomic<ValueArray*>& generic) {
    // Acquire pairs with the release in the exchange below: a reader that sees the pointer also
    // sees the finished elements.
    ValueArray* made = generic.load(std::memory_order_acquire);
    if (made) return made;
    auto fresh = std::make_unique<ValueArray>(items.begin(), items.end());
    // If two readers both build a copy, one exchange succeeds and release() hands that copy to the
    // array, whose destructor deletes it. The other exchange fails and writes the winner's pointer
    // into `made`, and `fresh` frees the spare copy.
    if (generic.compare_exchange_strong(made, fresh.get(), std::memory_order_acq_rel,
                                        std::memory_order_acquire))
        return fresh.release();
    return made;
}

}  // namespace

// Null means "not a compact array"; an empty compact array still gives a view, with no elements.
const ValueArray* Value::GenericView() const {
    if (tag_ == Tag::Ints) return ViewOf(ints_.items, ints_.generic);
    if (tag_ == Tag::UInts) return ViewOf(uints_.items, uints_.generic);
    return nullptr;
}

// Changes the value in place, so unlike GenericView() it needs the value to itself. Pointers taken
// earlier from the const IfArray() or from IfIntArray() are dead afterwards.
void Value::MakeGeneric() {
    if (!IsIntArray()) return;
    GenericView();
    // The view dies with the compact form, so its elements are moved out of it first.
    ValueArray* view = tag_ == Tag::Ints ? ints_.generic.load() : uints_.generic.load();
    ValueArray items = std::move(*view);
    // Frees the numbers and the emptied view. It must come before the new array is built, because
    // both use the same bytes of the union.
    DestroyOwned();
    new (&a_) ValueArray(std::move(items));
    tag_ = Tag::Array;
}

// Both values must be arrays, as operator== has checked by then. Walking the compact form directly
// spares making its generic view just to compare.
bool Value::SameItems(const Value& a, const Value& b) {
    if (a.tag_ == Tag::Array && b.tag_ == Tag::Array) return a.a_ == b.a_;
    if (a.tag_ == Tag::Ints && b.tag_ == Tag::Ints) return a.ints_.items == b.ints_.items;
    if (a.tag_ == Tag::UInts && b.tag_ == Tag::UInts) return a.uints_.items == b.uints_.items;
    // Two forms of one array: element by element, each number as its canonical value.
    const size_t n = a.ArraySize();
    if (b.ArraySize() != n) return false;
    const auto at = [](const Value& v, size_t i, Value& scratch) -> const Value& {
        if (v.tag_ == Tag::Array) return v.a_[i];
        // Value's constructor gives the canonical form: 5 from a uint64 list becomes an Int and
        // equals 5 from an int64 list, while a number above int64's range stays a UInt and equals
        // no Int.
        scratch = v.tag_ == Tag::Ints ? Value(v.ints_.items[i]) : Value(v.uints_.items[i]);
        return scratch;
    };
    // Two scratch values, because both references returned by `at` must stay valid during one
    // comparison.
    Value x;
    Value y;
    for (size_t i = 0; i < n; ++i) {
        if (!(at(a, i, x) == at(b, i, y))) return false;
    }
    return true;
}

bool operator==(const Value& a, const Value& b) {
    // Type() hides the storage form, so a compact and a generic array get past this check. Kinds
    // are not converted: integer 1 differs from float64 1.0.
    const ValueType type = a.Type();
    if (type != b.Type()) return false;
    switch (type) {
        case ValueType::Nil:
            return true;
        case ValueType::Bool:
            return a.b_ == b.b_;
        case ValueType::Int:
            return a.i_ == b.i_;
        case ValueType::UInt:
            return a.u_ == b.u_;
        // Compared as numbers, so NaN differs from itself and 0.0 equals -0.0, as before.
        case ValueType::Float32:
            return a.f_ == b.f_;
        case ValueType::Float64:
            return a.d_ == b.d_;
        case ValueType::String:
            return *a.IfString() == *b.IfString();
        case ValueType::Bytes:
            return a.bytes_ == b.bytes_;
        case ValueType::Array:
            return Value::SameItems(a, b);
        case ValueType::Map:
            // Maps are vectors of pairs, so order counts here: {a:1, b:2} differs from {b:2, a:1}.
            return a.m_ == b.m_;
    }
    return false;
}

// Strings, bytes, arrays and maps give only their size, so their contents stay out of the log.
// Each dereference relies on the case label having fixed the kind.
std::string Value::Describe() const {
    switch (Type()) {
        case ValueType::Nil:
            return "nil";
        case ValueType::Bool:
            return fmt::format("bool {}", *IfBool());
        case ValueType::Int:
            return fmt::format("integer {}", *IfInt());
        case ValueType::UInt:
            return fmt::format("integer {}", *IfUInt());
        case ValueType::Float32:
            return fmt::format("float32 {}", *IfFloat32());
        case ValueType::Float64:
            return fmt::format("float64 {}", *IfFloat64());
        case ValueType::String:
            return fmt::format("string of {} bytes", IfString()->size());
        case ValueType::Bytes:
            return fmt::format("{} bytes", IfBytes()->size());
        case ValueType::Array:
            return fmt::format("array of {}", ArraySize());
        case ValueType::Map:
            return fmt::format("map of {}", IfMap()->size());
    }
    return "?";
}

}  // namespace linklib
