#include "platform/link/Value.h"

#include <fmt/format.h>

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

void Value::CopyOwned(const Value& other) {
    switch (other.type_) {
        case ValueType::String:
            new (&s_) std::string(other.s_);
            break;
        case ValueType::Bytes:
            new (&bytes_) Bytes(other.bytes_);
            break;
        case ValueType::Array:
            new (&a_) ValueArray(other.a_);
            break;
        case ValueType::Map:
            new (&m_) ValueMap(other.m_);
            break;
        default:
            raw_ = other.raw_;
            break;
    }
    type_ = other.type_;  // set last, so the value never claims contents that a throwing copy did not make
}

void Value::MoveOwned(Value&& other) noexcept {
    type_ = other.type_;
    switch (type_) {
        case ValueType::String:
            new (&s_) std::string(std::move(other.s_));
            break;
        case ValueType::Bytes:
            new (&bytes_) Bytes(std::move(other.bytes_));
            break;
        case ValueType::Array:
            new (&a_) ValueArray(std::move(other.a_));
            break;
        case ValueType::Map:
            new (&m_) ValueMap(std::move(other.m_));
            break;
        default:
            raw_ = other.raw_;
            break;
    }
}

bool operator==(const Value& a, const Value& b) {
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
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
            return a.s_ == b.s_;
        case ValueType::Bytes:
            return a.bytes_ == b.bytes_;
        case ValueType::Array:
            return a.a_ == b.a_;
        case ValueType::Map:
            return a.m_ == b.m_;
    }
    return false;
}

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
            return fmt::format("array of {}", IfArray()->size());
        case ValueType::Map:
            return fmt::format("map of {}", IfMap()->size());
    }
    return "?";
}

}  // namespace linklib
