/*
 * Answers the device questions from settings and gives the installation an identifier that
 * survives restarts. The constructor loads or creates the identifier once, so PlatformId later
 * returns a string held in memory. The root, emulator and carrier answers are asked of the
 * settings anew at each call, and without a settings object they are false or empty.
 */
#include "platform/services/DeviceBridge.h"

#include <sodium.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/FileBytes.h"

namespace services {
namespace {

// Upper-case hex is refused, as sodium_bin2hex writes lower case. The length test also keeps out
// an empty text, which all_of alone would accept.
bool IsInstallId(const std::string& text) {
    return text.size() == LocalDeviceBridge::kIdHexDigits &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewInstallId() {
    unsigned char bytes[LocalDeviceBridge::kIdHexDigits / 2];
    if (sodium_init() < 0) engine::log::Error("device: the random source failed to start");
    randombytes_buf(bytes, sizeof bytes);
    // Two digits a byte: 16 bytes give 32 digits, and sodium_bin2hex adds a terminating zero,
    // hence the extra place.
    char hex[LocalDeviceBridge::kIdHexDigits + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

std::string LoadOrMakeInstallId(const std::filesystem::path& dataDir) {
    const auto file = dataDir / LocalDeviceBridge::kIdFileName;
    auto stored = net::ReadFileBytes(file);
    if (stored) {
        // A trailing line break is what an editor leaves behind; anything else is not our file.
        while (!stored->empty() && (stored->back() == '\n' || stored->back() == '\r')) stored->pop_back();
        if (IsInstallId(*stored)) return *stored;
        engine::log::Warn("device: {} does not hold an installation id; making a new one", file.string());
    }
    std::string id = NewInstallId();
    // The line break added here is stripped again on loading, before the length is checked.
    if (!engine::WriteFileAtomically(file, id + "\n"))
        engine::log::Error("device: cannot write {}; the installation id holds for this run only",
                           file.string());
    return id;
}

}  // namespace

LocalDeviceBridge::LocalDeviceBridge(engine::Settings* settings, const std::filesystem::path& dataDir)
    : settings_(settings), platformId_(LoadOrMakeInstallId(dataDir)) {}

bool LocalDeviceBridge::IsRooted() const {
    return settings_ && settings_->GetBool(kRootedKey);
}

bool LocalDeviceBridge::IsEmulator() const {
    return settings_ && settings_->GetBool(kEmulatorKey);
}

std::string LocalDeviceBridge::CarrierNetworkCode() const {
    return settings_ ? settings_->GetString(kCarrierCodeKey) : std::string();
}

}  // namespace services
