#include "core/identity/AesTool.h"

#include <fmt/format.h>

#include "core/identity/BuildSecrets.h"
#include "core/identity/CryptoPrimitives.h"

namespace core {
namespace {

constexpr size_t kBlock = 16;

AesResult Run(crypto::Direction direction, std::string_view bytes) {
    const std::string key = buildsecrets::AesKey();
    const auto iv = buildsecrets::AesIv();
    auto out = crypto::Aes256CbcRaw(
        direction, key, std::string_view(reinterpret_cast<const char*>(iv.data()), iv.size()), bytes);
    if (!out) return {{}, "the cipher refused the key or vector of the build configuration"};
    return {std::move(*out), {}};
}

}  // namespace

AesResult AesTool::Encrypt(std::string_view inputBytes) {
    if (inputBytes.empty()) return {{}, "inputBytes: must not be empty"};
    std::string padded(inputBytes);
    padded.resize((padded.size() + kBlock - 1) / kBlock * kBlock, '\0');
    return Run(crypto::Direction::Encrypt, padded);
}

AesResult AesTool::Decrypt(std::string_view cipherBytes) {
    if (cipherBytes.empty()) return {{}, "cipherBytes: must not be empty"};
    if (cipherBytes.size() % kBlock != 0) {
        return {
            {},
            fmt::format("cipherBytes: {} bytes is not a whole number of 16-byte blocks", cipherBytes.size())};
    }
    return Run(crypto::Direction::Decrypt, cipherBytes);
}

std::string_view AesTool::StripTrailingZeros(std::string_view bytes) {
    const auto end = bytes.find_last_not_of('\0');
    return end == std::string_view::npos ? std::string_view{} : bytes.substr(0, end + 1);
}

}  // namespace core
