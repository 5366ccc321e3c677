#include "core/identity/ToolDeviceId.h"

#include "core/identity/BuildSecrets.h"
#include "core/identity/CryptoPrimitives.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/Services.h"

namespace core {
namespace {

std::string CipherKey() {
    return crypto::Md5(buildsecrets::DeviceIdKey());
}

}  // namespace

std::string ToolDeviceId::Encrypt(std::string_view plainText) {
    auto sealed = crypto::TripleDesEcb(crypto::Direction::Encrypt, CipherKey(), plainText);
    return sealed ? crypto::Base64Encode(*sealed) : std::string{};
}

std::optional<std::string> ToolDeviceId::Decrypt(std::string_view stored) {
    auto bytes = crypto::Base64Decode(stored);
    if (!bytes || bytes->empty()) return std::nullopt;
    return crypto::TripleDesEcb(crypto::Direction::Decrypt, CipherKey(), *bytes);
}

std::string ToolDeviceId::getDeviceId(engine::Settings& settings, const std::string& platformId) {
    std::string stored = settings.GetString(kSettingKey);
    if (stored.empty()) {
        stored = Encrypt(platformId);
        settings.SetString(kSettingKey, stored);
    }
    if (auto id = Decrypt(stored)) return *id;
    engine::log::Warn("device id: the stored value cannot be opened; using the platform identifier");
    return platformId;
}

std::string ToolDeviceId::getDeviceId() {
    const std::string platformId = services::Registry::Get().device().PlatformId();
    engine::Settings* settings = engine::Settings::Current();
    if (!settings) {
        engine::log::Warn("device id: no stored settings; using the platform identifier");
        return platformId;
    }
    return getDeviceId(*settings, platformId);
}

}  // namespace core
