// AES-256-CBC with zero padding under the build's key and vector: how the localization files are sealed.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Either bytes or an error naming the argument that was refused.
struct AesResult {
    std::string bytes;
    std::string error;
    bool ok() const { return error.empty(); }
};

class AesTool {
  public:
    // Pads with zero bytes to a multiple of 16, then encrypts. Empty input is refused ("inputBytes").
    static AesResult Encrypt(std::string_view inputBytes);
    // Returns every decrypted byte, padding zeros included (zero padding cannot be told from data, so the
    // caller, who knows the content is text, strips them). Empty input, or a length that is not whole
    // blocks, is refused ("cipherBytes"). A wrong key gives garbage, not an error.
    static AesResult Decrypt(std::string_view cipherBytes);
    // The text without the zero bytes that padding left at its end.
    static std::string_view StripTrailingZeros(std::string_view bytes);
};

}  // namespace core
