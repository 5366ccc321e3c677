#include "core/identity/BuildSecrets.h"

#include <algorithm>

#include "BuildSecrets.inc"

namespace core::buildsecrets {

std::string DeviceIdKey() {
    return std::string(std::begin(kDeviceIdKey), std::end(kDeviceIdKey));
}

std::string AesKey() {
    return std::string(std::begin(kAesKey), std::end(kAesKey));
}

std::array<uint8_t, 16> AesIv() {
    static_assert(sizeof(kAesIv) == 16, "the AES vector is one block");
    std::array<uint8_t, 16> iv{};
    std::copy(std::begin(kAesIv), std::end(kAesIv), iv.begin());
    return iv;
}

}  // namespace core::buildsecrets
