#include "platform/engine/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"

namespace engine {
namespace {
Settings* gCurrent = nullptr;
std::filesystem::path gDataDir;
}  // namespace

struct Settings::Data {
    nlohmann::json values = nlohmann::json::object();
};

Settings::Settings(std::filesystem::path file) : file_(std::move(file)), data_(std::make_unique<Data>()) {
    previous_ = gCurrent;
    gCurrent = this;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        auto bad = file_;
        bad += ".bad";
        std::filesystem::rename(file_, bad, ec);
        if (ec) {
            log::Error(
                "settings file '{}' is damaged and could not be kept aside ({}); starting with defaults",
                file_.string(), ec.message());
        } else {
            log::Error("settings file '{}' is damaged; kept aside as '{}', starting with defaults",
                       file_.string(), bad.string());
        }
        return;
    }
    data_->values = std::move(parsed);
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
    if (data_->values.erase(key) > 0) dirty_ = true;
}

void Settings::DeleteAll() {
    data_->values = nlohmann::json::object();
    dirty_ = true;
}

namespace {
// A whole number that fits a signed 64-bit value; an unsigned one above that range would wrap when read.
bool SignedInteger(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    return !v.is_number_unsigned() || v.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX);
}
}  // namespace

int Settings::GetInt(const std::string& key, int fallback) const {
    auto it = data_->values.find(key);
    if (it == data_->values.end() || !SignedInteger(*it)) return fallback;
    int64_t v = it->get<int64_t>();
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
    if (it == data_->values.end() || !it->is_number()) return fallback;
    return it->get<float>();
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
    // Invalid UTF-8 from outside must not make the dump throw: replace it.
    std::string text = data_->values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!WriteFileAtomically(file_, text)) {
        log::Error("settings could not be saved to '{}'", file_.string());
        return false;
    }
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
    std::error_code ec;
    std::filesystem::create_directories(gDataDir, ec);
    return gDataDir;
}

void SetDataDir(const std::filesystem::path& dir) {
    gDataDir = dir;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
