/*
 * Holds the settings as one JSON object in memory: the constructor fills it from the file, the
 * getters check a value's type before converting it, and the setters change it and raise dirty_.
 * Save writes the whole object back and lowers dirty_ only once the write has worked, so
 * SaveIfDirty keeps trying after a failure. When the constructor raises leftAlone_, values can
 * still be read and set, but Save refuses to write. Live instances are chained through previous_,
 * with gCurrent at the head. The data folder is separate state, chosen on first use unless
 * SetDataDir came earlier.
 */
#include "platform/engine/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/engine/Log.h"

namespace engine {
namespace {
Settings* gCurrent = nullptr;
// Empty means not chosen yet; once set, later changes to the environment have no effect.
std::filesystem::path gDataDir;

// The deepest nesting of arrays and objects in JSON text, strings skipped; read before parsing, so that
// a hostile depth costs one pass.
int Nesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string and brackets behind it stay uncounted.
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '{' || ch == '[') {
            // The text {"a":[1]} reaches 2 here: one for the object, one for the array inside it.
            deepest = std::max(deepest, ++depth);
        } else if ((ch == '}' || ch == ']') && depth > 0) {
            // Surplus closing brackets must not take the depth below zero, or they would hide the
            // same number of levels opened after them.
            --depth;
        }
    }
    return deepest;
}
}  // namespace

// Defined here so that the header needs no JSON library. The value must stay an object: lookup,
// erase and assignment by key all rely on it.
struct Settings::Data {
    nlohmann::json values = nlohmann::json::object();
};

Settings::Settings(std::filesystem::path file) : file_(std::move(file)), data_(std::make_unique<Data>()) {
    // Registered before the file is read, so the early returns below still leave this instance
    // current.
    previous_ = gCurrent;
    gCurrent = this;
    StoredRead stored = ReadStoredFile(file_);
    if (stored.outcome == StoredRead::Outcome::Missing) return;
    if (stored.outcome == StoredRead::Outcome::Unreadable) {
        leftAlone_ = true;
        log::Error(
            "settings file '{}' cannot be read ({}); left as it is, starting with defaults and saving "
            "nothing this run",
            file_.string(), stored.error);
        return;
    }
    std::string damage;
    nlohmann::json parsed;
    // Exactly 64 levels are still accepted; 65 count as damage and the parser is never run on
    // them.
    if (Nesting(stored.bytes) > kMaxNesting) {
        damage = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
    } else {
        parsed = nlohmann::json::parse(stored.bytes, nullptr, /*allow_exceptions=*/false);
        // Without exceptions a syntax error comes back as a discarded value. Text such as [1]
        // parses well but has no keys, so it is refused too.
        if (parsed.is_discarded())
            damage = "not valid JSON";
        else if (!parsed.is_object())
            damage = "not a table of settings";
    }
    if (damage.empty()) {
        // dirty_ stays false, so loading alone never causes a write.
        data_->values = std::move(parsed);
        return;
    }
    std::string error;
    // Once the damaged file has moved, its name is free and the next save creates a fresh file
    // there.
    if (auto aside = KeepAside(file_, &error)) {
        log::Error("settings file '{}' is damaged ({}); kept aside as '{}', starting with defaults",
                   file_.string(), damage, aside->string());
    } else {
        leftAlone_ = true;
        log::Error(
            "settings file '{}' is damaged ({}) and could not be kept aside ({}); left as it is, "
            "starting with defaults and saving nothing this run",
            file_.string(), damage, error);
    }
}

Settings::~Settings() {
    SaveIfDirty();
    if (gCurrent == this) gCurrent = previous_;
}

Settings* Settings::Current() {
    return gCurrent;
}

bool Settings::Has(const std::string& key) const {
    return data_->values.contains(key);
}

void Settings::Delete(const std::string& key) {
    // Deleting an absent key changes nothing and so does not cause a save.
    if (data_->values.erase(key) > 0) dirty_ = true;
}

void Settings::DeleteAll() {
    data_->values = nlohmann::json::object();
    dirty_ = true;
}

namespace {
// A whole number that fits a signed 64-bit value; an unsigned one above that range would wrap when read.
bool SignedInteger(const nlohmann::json& v) {
    // The parser stores non-negative whole numbers as unsigned, so both forms must pass here;
    // 9223372036854775808 is one too large and is refused.
    if (!v.is_number_integer()) return false;
    return !v.is_number_unsigned() || v.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX);
}
}  // namespace

int Settings::GetInt(const std::string& key, int fallback) const {
    auto it = data_->values.find(key);
    if (it == data_->values.end() || !SignedInteger(*it)) return fallback;
    int64_t v = it->get<int64_t>();
    // A stored 3000000000 gives the fallback; a plain cast would turn it into -1294967296.
    if (v < INT32_MIN || v > INT32_MAX) return fallback;
    return static_cast<int>(v);
}

int64_t Settings::GetInt64(const std::string& key, int64_t fallback) const {
    auto it = data_->values.find(key);
    if (it == data_->values.end() || !SignedInteger(*it)) return fallback;
    return it->get<int64_t>();
}

float Settings::GetFloat(const std::string& key, float fallback) const {
    auto it = data_->values.find(key);
    // Whole numbers count as well: a 1 in the file reads as 1.0.
    if (it == data_->values.end() || !it->is_number()) return fallback;
    // Narrowing a double beyond float's range is undefined; such a value was not stored by SetFloat.
    const double v = it->get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // gives the fallback.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return fallback;
    return static_cast<float>(v);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = data_->values.find(key);
    if (it == data_->values.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    auto it = data_->values.find(key);
    if (it == data_->values.end() || !it->is_boolean()) return fallback;
    return it->get<bool>();
}

void Settings::SetInt(const std::string& key, int value) {
    // Replaces whatever type the key held before, and marks a change even when the value is the
    // same.
    data_->values[key] = value;
    dirty_ = true;
}
void Settings::SetInt64(const std::string& key, int64_t value) {
    data_->values[key] = value;
    dirty_ = true;
}
void Settings::SetFloat(const std::string& key, float value) {
    data_->values[key] = value;
    dirty_ = true;
}
void Settings::SetString(const std::string& key, const std::string& value) {
    data_->values[key] = value;
    dirty_ = true;
}
void Settings::SetBool(const std::string& key, bool value) {
    data_->values[key] = value;
    dirty_ = true;
}

bool Settings::Save() {
    // dirty_ stays set in this case, so SaveIfDirty comes here again and leaves before any text is
    // built.
    if (leftAlone_) return false;
    // Invalid UTF-8 from outside must not make the dump throw: replace it.
    std::string text = data_->values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!WriteFileAtomically(file_, text)) {
        // The frame loop tries again at every frame: one line until it works, not one a frame.
        if (!saveFailing_)
            log::Error("settings could not be saved to '{}'; trying again while the app runs",
                       file_.string());
        saveFailing_ = true;
        return false;
    }
    if (saveFailing_) log::Info("settings saved to '{}' again", file_.string());
    saveFailing_ = false;
    dirty_ = false;
    return true;
}

void Settings::SaveIfDirty() {
    if (dirty_) Save();
}

std::filesystem::path DataDir() {
    if (gDataDir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            gDataDir = std::filesystem::path(xdg) / "hall";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            gDataDir = std::filesystem::path(home) / ".local/share/hall";
        } else {
            gDataDir = std::filesystem::temp_directory_path() / "hall";
        }
    }
    // Runs on every call, so a folder removed meanwhile is made again. An error is not reported
    // here; it shows when a file is opened in the folder.
    std::error_code ec;
    std::filesystem::create_directories(gDataDir, ec);
    return gDataDir;
}

void SetDataDir(const std::filesystem::path& dir) {
    // An empty path makes the next DataDir call choose from the environment again.
    gDataDir = dir;
}

}  // namespace engine
