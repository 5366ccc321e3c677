/*
 * Reads typed values out of a JSON object into variables that already hold their fallback. Each
 * reader looks the name up with Find, checks the JSON type and only then writes; a mismatch goes
 * to Wrong, which logs a warning and leaves the variable alone. Colours and vectors share
 * ReadFloats for their arrays.
 */
#include "platform/ui/Props.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace ui::props {

namespace {

// An explicit null counts as missing, so it neither changes the value nor logs a warning.
const nlohmann::json* Find(const nlohmann::json& j, const char* name) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

// The entry's own "type" text names the widget in the warning, or "?" when it has none.
void Wrong(const nlohmann::json& j, const char* name, const char* expected) {
    std::string type =
        j.is_object() && j.contains("type") && j["type"].is_string() ? j["type"].get<std::string>() : "?";
    engine::log::Warn("{}: property \"{}\" should be {}; kept its default", type, name, expected);
}

// Accepts from `minimum` to `count` numbers and leaves the rest of `out` as the caller preset it.
// All elements are checked before the first is written, so a failure changes nothing.
bool ReadFloats(const nlohmann::json& v, float* out, size_t count, size_t minimum) {
    if (!v.is_array() || v.size() < minimum || v.size() > count) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
    }
    for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
    return true;
}

}  // namespace

void Read(const nlohmann::json& j, const char* name, bool& out) {
    if (auto* v = Find(j, name)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Wrong(j, name, "true or false");
    }
}

void Read(const nlohmann::json& j, const char* name, int& out) {
    if (auto* v = Find(j, name)) {
        // A number written as 3.0 is a float in JSON and is refused here.
        if (v->is_number_integer()) {
            const auto n = v->get<int64_t>();
            // The 64-bit read lets 3000000000 be refused instead of wrapping to a negative int.
            if (n >= INT32_MIN && n <= INT32_MAX) {
                out = static_cast<int>(n);
                return;
            }
        }
        Wrong(j, name, "a whole number");
    }
}

void Read(const nlohmann::json& j, const char* name, float& out) {
    if (auto* v = Find(j, name)) {
        if (v->is_number())
            out = v->get<float>();
        else
            Wrong(j, name, "a number");
    }
}

void Read(const nlohmann::json& j, const char* name, std::string& out) {
    if (auto* v = Find(j, name)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            Wrong(j, name, "a text");
    }
}

void Read(const nlohmann::json& j, const char* name, engine::Color& out) {
    if (auto* v = Find(j, name)) {
        // Parsed into a temporary, so a bad hex text can't leave `out` half changed.
        engine::Color c;
        if (v->is_string()) {
            if (engine::Color::FromHex(v->get<std::string>().c_str(), c)) {
                out = c;
                return;
            }
        } else {
            // Three numbers are enough; alpha then stays 1.
            float f[4] = {1, 1, 1, 1};
            if (ReadFloats(*v, f, 4, 3)) {
                out = {f[0], f[1], f[2], f[3]};
                return;
            }
        }
        Wrong(j, name, "a colour (\"RRGGBB\", \"RRGGBBAA\" or [r, g, b, a])");
    }
}

void Read(const nlohmann::json& j, const char* name, engine::Vec2& out) {
    if (auto* v = Find(j, name)) {
        float f[2] = {0, 0};
        if (ReadFloats(*v, f, 2, 2))
            out = {f[0], f[1]};
        else
            Wrong(j, name, "[x, y]");
    }
}

void Read(const nlohmann::json& j, const char* name, engine::Vec3& out) {
    if (auto* v = Find(j, name)) {
        float f[3] = {0, 0, 0};
        // Two numbers are accepted as well, and z becomes 0 rather than keeping its old value.
        if (ReadFloats(*v, f, 3, 2))
            out = {f[0], f[1], f[2]};
        else
            Wrong(j, name, "[x, y, z]");
    }
}

// Returns the position of the matching name, so the names must stand in the order of the
// enumeration's values, counted from 0. With "horizontal", "vertical", "unrestricted", the text
// "vertical" gives 1. Matching is case-sensitive, and an unknown text returns `current` after a
// warning that lists the choices.
int ReadName(const nlohmann::json& j, const char* name, std::initializer_list<const char*> names,
             int current) {
    auto* v = Find(j, name);
    if (!v) return current;
    if (v->is_string()) {
        const std::string text = v->get<std::string>();
        int index = 0;
        for (const char* n : names) {
            if (text == n) return index;
            ++index;
        }
    }
    std::string choices;
    for (const char* n : names) choices += (choices.empty() ? "" : "/") + std::string(n);
    Wrong(j, name, ("one of " + choices).c_str());
    return current;
}

}  // namespace ui::props
