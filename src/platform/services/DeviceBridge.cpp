#include "platform/services/DeviceBridge.h"

#include "platform/engine/Settings.h"

namespace services {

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
