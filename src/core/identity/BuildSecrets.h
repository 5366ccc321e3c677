// The keys and vector of the client build, read from the build configuration; never log what these return.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace core::buildsecrets {

// The text whose MD5 keys the stored device id.
std::string DeviceIdKey();
// The 32 ASCII bytes of the AES-256 key of the localization files.
std::string AesKey();
std::array<uint8_t, 16> AesIv();

}  // namespace core::buildsecrets
