/*
 * Converts JSON in which each value names its type, such as {"i32": 20}, into link values and
 * parameters. TypedToParams reads the numbered keys and calls TypedToValue for each; that one
 * handles the containers, calling itself for nested values, and leaves single values to Scalar.
 * Variables such as $uid are filled in from PlayerVars during the conversion, so the same JSON can
 * give different results per player. Each error is a TypedValueError that starts with the JSON
 * path, and nothing partly converted is returned.
 */
#include "devserver/TypedValue.h"

#include <sodium.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

namespace devserver {

namespace {

// Marked as not returning, so functions that end in a call to it need no return value after it.
[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    throw TypedValueError(path + ": " + why);
}

// A variable's number, or nothing when `j` is not a variable of a number.
std::optional<int64_t> NumberVariable(const nlohmann::json& j, const PlayerVars& vars,
                                      const std::string& path) {
    // Nothing means that the caller should try a plain number. Any other string is an error here,
    // so "20" in quotes is not taken as 20.
    if (!j.is_string()) return std::nullopt;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "$uid") return vars.uid;
    if (s == "$table") return vars.table;
    if (s == "$game") return vars.game;
    Fail(path, "\"" + s + "\" is not a number (nor $uid, $table, $game)");
}

// A text with `$uid`, `$table` and `$game` replaced by their numbers where they stand as words (a JSON text
// the server sends, such as a list of winners, names the player this way); `$name` stays a whole text only.
std::string WithNumberVariables(std::string text, const PlayerVars& vars) {
    const std::pair<std::string_view, int64_t> variables[] = {
        {"$uid", vars.uid}, {"$table", vars.table}, {"$game", vars.game}};
    for (const auto& [name, value] : variables) {
        // Only the character after the name is tested. With uid 7, "$uid_x $uid," becomes "$uid_x
        // 7,": the first is passed over because of the underscore, the second is replaced.
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            const size_t end = at + name.size();
            if (end < text.size() &&
                (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
                at = end;
                continue;
            }
            const std::string number = std::to_string(value);
            text.replace(at, name.size(), number);
            // Goes on behind the inserted number, so replaced text is not searched again for this
            // name.
            at += number.size();
        }
    }
    return text;
}

// Reads everything as 64 bits first and narrows last, so literals and variables pass the same
// range check. As u8, 255 is accepted and 300 refused, also when 300 is the value of $table.
template <class T>
linklib::Value Integer(const nlohmann::json& j, const PlayerVars& vars, const std::string& path) {
    int64_t v = 0;
    if (auto var = NumberVariable(j, vars, path)) {
        v = *var;
    } else if (j.is_number_integer()) {
        // JSON numbers above the int64 maximum are stored unsigned and would turn negative in the
        // conversion, so they are refused before it.
        if (j.is_number_unsigned() &&
            j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            Fail(path, "out of range");
        v = j.get<int64_t>();
    } else {
        Fail(path, "expected a whole number");
    }
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) Fail(path, "out of range");
    return linklib::Value(static_cast<T>(v));
}

linklib::Value Scalar(const std::string& type, const nlohmann::json& j, const PlayerVars& vars,
                      const std::string& path) {
    if (type == "nil") {
        if (!j.is_null()) Fail(path, "nil takes null");
        return linklib::Value();
    }
    if (type == "bool") {
        if (!j.is_boolean()) Fail(path, "expected true or false");
        return linklib::Value(j.get<bool>());
    }
    if (type == "u8") return Integer<uint8_t>(j, vars, path);
    if (type == "i16") return Integer<int16_t>(j, vars, path);
    if (type == "i32") return Integer<int32_t>(j, vars, path);
    if (type == "i64") return Integer<int64_t>(j, vars, path);
    if (type == "f32" || type == "f64") {
        if (!j.is_number()) Fail(path, "expected a number");
        const double d = j.get<double>();
        if (type == "f64") return linklib::Value(d);
        // Checked before the cast, since a double such as 1e39 does not fit a float.
        if (std::fabs(d) > std::numeric_limits<float>::max()) Fail(path, "out of range");
        return linklib::Value(static_cast<float>(d));
    }
    if (type == "str") {
        if (!j.is_string()) Fail(path, "expected a text");
        // The name is returned as it is, so a player called "$uid" keeps that name. Inside a
        // longer text "$name" is not replaced.
        if (j == "$name") return linklib::Value(vars.name);
        return linklib::Value(WithNumberVariables(j.get<std::string>(), vars));
    }
    if (type == "bin") {
        if (!j.is_string()) Fail(path, "expected base64 text");
        const auto& text = j.get_ref<const std::string&>();
        // An empty text is an empty array: the decoder must not be handed an empty (null) buffer.
        if (text.empty()) return linklib::Value(linklib::Bytes{});
        // Base64 decodes to fewer bytes than it has characters, so the text's size is room enough;
        // the real length is cut to afterwards.
        linklib::Bytes bytes(text.size());
        size_t length = 0;
        // The null end pointer makes the decoder fail on anything left over after the base64 text,
        // and with no ignore list spaces and line breaks are errors too.
        if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                              sodium_base64_VARIANT_ORIGINAL) != 0)
            Fail(path, "not base64");
        bytes.resize(length);
        return linklib::Value(std::move(bytes));
    }
    Fail(path, "unknown type \"" + type + "\"");
}

}  // namespace

// Exactly one member is required, because its name is the type; with two it would be unclear which
// one counts.
linklib::Value TypedToValue(const nlohmann::json& typed, const PlayerVars& vars, const std::string& path) {
    if (!typed.is_object() || typed.size() != 1) Fail(path, "expected {\"type\": value}");
    const std::string& type = typed.begin().key();
    const nlohmann::json& j = typed.begin().value();
    if (type == "array") {
        if (!j.is_array()) Fail(path, "an array takes a list of typed values");
        linklib::ValueArray items;
        for (size_t i = 0; i < j.size(); ++i)
            items.push_back(TypedToValue(j[i], vars, path + "/" + std::to_string(i)));
        return linklib::Value(std::move(items));
    }
    if (type == "map") {
        if (!j.is_object()) Fail(path, "a map takes an object of typed values");
        linklib::ValueMap entries;
        // The map's keys become text values; only the entries carry a type.
        for (const auto& [k, v] : j.items())
            entries.emplace_back(linklib::Value(k), TypedToValue(v, vars, path + "/" + k));
        return linklib::Value(std::move(entries));
    }
    // Short form for lists of one type: {"i32[]": [1, 2]} equals an "array" of two i32 values. The
    // elements go to Scalar, so nested forms such as "i32[][]" end as an unknown type.
    if (type.size() > 2 && type.ends_with("[]")) {
        if (!j.is_array()) Fail(path, type + " takes a list");
        const std::string element = type.substr(0, type.size() - 2);
        if (element == "nil" || element == "bin") Fail(path, "unknown type \"" + type + "\"");
        linklib::ValueArray items;
        for (size_t i = 0; i < j.size(); ++i)
            items.push_back(Scalar(element, j[i], vars, path + "/" + std::to_string(i)));
        return linklib::Value(std::move(items));
    }
    return Scalar(type, j, vars, path + "/" + type);
}

linklib::Params TypedToParams(const nlohmann::json& keys, const PlayerVars& vars, const std::string& path) {
    linklib::Params params;
    // Null stands for "no keys given", which lets callers pass an absent member straight on.
    if (keys.is_null()) return params;
    if (!keys.is_object()) Fail(path, "keys take an object of \"key\": typed value");
    for (const auto& [k, v] : keys.items()) {
        int key = -1;
        const auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), key);
        // The number must fill the whole key: "36" is accepted, while "3x", "-1", "256" and an
        // empty key are refused.
        if (ec != std::errc() || end != k.data() + k.size() || key < 0 || key > 255)
            Fail(path, "\"" + k + "\" is not a key 0-255");
        params.Set(static_cast<uint8_t>(key), TypedToValue(v, vars, path + "/" + k));
    }
    return params;
}

}  // namespace devserver
