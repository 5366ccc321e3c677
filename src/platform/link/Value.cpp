#include "platform/link/Value.h"

#include <fmt/format.h>

namespace linklib {

std::string_view ValueTypeName(ValueType type) {
    switch (type) {
    case ValueType::Nil: return "nil";
    case ValueType::Bool: return "bool";
    case ValueType::Int: return "integer";
    case ValueType::UInt: return "unsigned integer";
    case ValueType::Float32: return "float32";
    case ValueType::Float64: return "float64";
    case ValueType::String: return "string";
    case ValueType::Bytes: return "bytes";
    case ValueType::Array: return "array";
    case ValueType::Map: return "map";
    }
    return "?";
}

std::string Value::Describe() const {
    switch (Type()) {
    case ValueType::Nil: return "nil";
    case ValueType::Bool: return fmt::format("bool {}", *IfBool());
    case ValueType::Int: return fmt::format("integer {}", *IfInt());
    case ValueType::UInt: return fmt::format("integer {}", *IfUInt());
    case ValueType::Float32: return fmt::format("float32 {}", *IfFloat32());
    case ValueType::Float64: return fmt::format("float64 {}", *IfFloat64());
    case ValueType::String: return fmt::format("string of {} bytes", IfString()->size());
    case ValueType::Bytes: return fmt::format("{} bytes", IfBytes()->size());
    case ValueType::Array: return fmt::format("array of {}", IfArray()->size());
    case ValueType::Map: return fmt::format("map of {}", IfMap()->size());
    }
    return "?";
}

}  // namespace linklib
