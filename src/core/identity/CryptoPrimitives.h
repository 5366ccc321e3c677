// The few OpenSSL operations the device id, the digests and the localization files need, behind plain types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core::crypto {

// Bytes travel as std::string: any byte value, length explicit.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string LowerHex(std::string_view bytes);

// Standard alphabet with '=' padding.
std::string Base64Encode(std::string_view bytes);
// Strict: a length that is not a multiple of 4, a character outside the alphabet or misplaced padding
// gives nothing (a stored value that was damaged must not decode to something else).
std::optional<std::string> Base64Decode(std::string_view text);

enum class Direction { Encrypt, Decrypt };

// Triple DES with a 16-byte (two-key) key, ECB, PKCS#7 padding. Nothing when the padding is wrong.
std::optional<std::string> TripleDesEcb(Direction direction, std::string_view key16, std::string_view bytes);

// AES-256-CBC without padding of its own; the length must be a multiple of 16.
std::optional<std::string> Aes256CbcRaw(Direction direction, std::string_view key32, std::string_view iv16,
                                        std::string_view bytes);

}  // namespace core::crypto
