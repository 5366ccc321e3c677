/*
 * Works over two stores: the engine settings, which may be absent, and the credential store from
 * the service registry. Remember reads the stored switch, so a new choice must go through
 * SetSwitch first to take effect. Password returns what is stored without consulting the switch.
 * Without settings, reads give nothing or an empty name and writes are skipped.
 */
#include "core/app/RememberedLogin.h"

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/Services.h"

namespace core {

std::optional<bool> RememberedLogin::Switch() {
    auto* settings = engine::Settings::Current();
    if (!settings || !settings->Has(kSwitchKey)) return std::nullopt;
    const std::string value = settings->GetString(kSwitchKey);
    if (value == "true") return true;
    if (value == "false") return false;
    // Text other than the two exact words counts as no choice made.
    return std::nullopt;
}

void RememberedLogin::SetSwitch(bool on) {
    if (auto* settings = engine::Settings::Current()) settings->SetString(kSwitchKey, on ? "true" : "false");
}

void RememberedLogin::Remember(const std::string& user, const std::string& password) {
    if (auto* settings = engine::Settings::Current()) settings->SetString(kUsernameKey, user);
    auto& store = services::Registry::Get().credentials();
    // A switch that was never set counts as off, so a password kept earlier is erased.
    if (Switch().value_or(false)) {
        if (!store.Set(kPasswordName, password))
            engine::log::Warn("login: the password could not be remembered");
    } else if (!store.Delete(kPasswordName)) {
        engine::log::Warn("login: the remembered password could not be erased");
    }
}

std::string RememberedLogin::Username() {
    auto* settings = engine::Settings::Current();
    return settings ? settings->GetString(kUsernameKey) : std::string();
}

std::optional<std::string> RememberedLogin::Password() {
    return services::Registry::Get().credentials().Get(kPasswordName);
}

}  // namespace core
