#include "ProbeRequest.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace linkprobe {

namespace {

template <class T>
bool ParseInt(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseHex(const std::string& text, linklib::Bytes& out) {
    if (text.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        uint8_t byte = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
        if (ec != std::errc() || end != text.data() + i + 2) return false;
        out.push_back(byte);
    }
    return true;
}

bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

template <class T>
bool ParseIntValue(const std::string& text, linklib::Value& out) {
    T v = 0;
    if (!ParseInt(text, v)) return false;
    out = v;
    return true;
}

bool ParseValue(const std::string& type, const std::string& text, linklib::Value& out) {
    if (type == "u8") return ParseIntValue<uint8_t>(text, out);
    if (type == "i16") return ParseIntValue<int16_t>(text, out);
    if (type == "i32") return ParseIntValue<int32_t>(text, out);
    if (type == "i64") return ParseIntValue<int64_t>(text, out);
    if (type == "bool") {
        if (text != "true" && text != "false") return false;
        out = text == "true";
    } else if (type == "f32" || type == "f64") {
        double v = 0;
        if (!ParseDouble(text, v)) return false;
        if (type == "f32") {
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return false;
            out = static_cast<float>(v);
        } else {
            out = v;
        }
    } else if (type == "str") {
        out = text;
    } else if (type == "hex") {
        linklib::Bytes bytes;
        if (!ParseHex(text, bytes)) return false;
        out = std::move(bytes);
    } else {
        return false;
    }
    return true;
}

std::string Hex(const linklib::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::string KeyText(const linklib::Value& key) {
    if (auto s = key.IfString()) return std::string(*s);
    if (auto* i = key.IfInt()) return std::to_string(*i);
    if (auto* u = key.IfUInt()) return std::to_string(*u);
    return key.Describe();
}

// ordered_json finds a key by scanning its entries, so building an object key by key is quadratic in its
// size. Entries go straight into its storage instead; a key seen before (a string and an integer key can
// print alike) has its value replaced in place, as assignment through the object would.
class ObjectBuilder {
  public:
    void Add(std::string key, nlohmann::ordered_json value) {
        auto& items = out_.get_ref<nlohmann::ordered_json::object_t&>();
        const auto [seen, fresh] = index_.try_emplace(key, items.size());
        if (fresh) {
            items.emplace_back(std::move(key), std::move(value));
        } else {
            (items.begin() + static_cast<std::ptrdiff_t>(seen->second))->second = std::move(value);
        }
    }
    nlohmann::ordered_json Take() { return std::move(out_); }

  private:
    nlohmann::ordered_json out_ = nlohmann::ordered_json::object();
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace

bool AddParam(const std::string& item, linklib::Params& params, std::string& why) {
    const size_t eq = item.find('=');
    const size_t colon = item.find(':', eq == std::string::npos ? 0 : eq);
    if (eq == std::string::npos || colon == std::string::npos) {
        why = "\"" + item + "\" is not KEY=TYPE:VALUE";
        return false;
    }
    uint8_t key = 0;
    if (!ParseInt(item.substr(0, eq), key)) {
        why = "\"" + item + "\": the key is not 0-255";
        return false;
    }
    const std::string type = item.substr(eq + 1, colon - eq - 1);
    linklib::Value value;
    if (!ParseValue(type, item.substr(colon + 1), value)) {
        why =
            "\"" + item + "\": the value is not a " + type + " (types: u8 i16 i32 i64 bool f32 f64 str hex)";
        return false;
    }
    params.Set(key, std::move(value));
    return true;
}

nlohmann::ordered_json ToJson(const linklib::Value& v) {
    using linklib::ValueType;
    switch (v.Type()) {
        case ValueType::Nil:
            return nullptr;
        case ValueType::Bool:
            return *v.IfBool();
        case ValueType::Int:
            return *v.IfInt();
        case ValueType::UInt:
            return *v.IfUInt();
        case ValueType::Float32:
            return *v.IfFloat32();
        case ValueType::Float64:
            return *v.IfFloat64();
        case ValueType::String:
            return std::string(*v.IfString());
        case ValueType::Bytes:
            return Hex(*v.IfBytes());
        case ValueType::Array: {
            auto out = nlohmann::ordered_json::array();
            v.ForEachItem([&out](const linklib::Value& item) {
                out.push_back(ToJson(item));
                return true;
            });
            return out;
        }
        case ValueType::Map: {
            ObjectBuilder out;
            for (const auto& [key, item] : *v.IfMap()) out.Add(KeyText(key), ToJson(item));
            return out.Take();
        }
    }
    return nullptr;
}

nlohmann::ordered_json ToJson(const linklib::Params& params) {
    ObjectBuilder out;
    for (const auto& [key, value] : params.Entries()) out.Add(std::to_string(key), ToJson(value));
    return out.Take();
}

}  // namespace linkprobe
