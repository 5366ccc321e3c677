// The link's cryptography over libsodium: key exchange, sealed boxes, server signatures and base64 keys.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/link/Value.h"

namespace linklib::crypto {

constexpr size_t kPublicKeySize = 32;
constexpr size_t kNonceSize = 24;
constexpr size_t kSignatureSize = 64;
constexpr size_t kSigningSecretSize = 64;
constexpr size_t kSeedSize = 32;

using PublicKey = std::array<uint8_t, kPublicKeySize>;

// Secrets are wiped when they go out of scope.
struct KxKeyPair {
    PublicKey publicKey{};
    std::array<uint8_t, 32> secretKey{};
    KxKeyPair();
    ~KxKeyPair();
    KxKeyPair(const KxKeyPair&) = delete;
    KxKeyPair& operator=(const KxKeyPair&) = delete;
};

struct SessionKeys {
    std::array<uint8_t, 32> receive{};
    std::array<uint8_t, 32> transmit{};
    SessionKeys() = default;
    ~SessionKeys();
    SessionKeys(const SessionKeys&) = delete;
    SessionKeys& operator=(const SessionKeys&) = delete;
};

bool ClientSessionKeys(const KxKeyPair& client, const uint8_t* serverPublicKey, SessionKeys& out);
bool ServerSessionKeys(const KxKeyPair& server, const uint8_t* clientPublicKey, SessionKeys& out);

// XChaCha20-Poly1305 with no additional data. The nonce starts with `count`, the sender's number of boxes
// sealed before on this connection (8 bytes, little-endian), and ends in 16 random bytes: the receiver
// refuses any count but the one it expects next, so a replayed, dropped or reordered box is caught.
void Seal(const SessionKeys& keys, uint64_t count, const uint8_t* plain, size_t size, Bytes& nonce,
          Bytes& box);
// The count a nonce carries; empty when the nonce is not kNonceSize bytes.
std::optional<uint64_t> NonceCount(const Bytes& nonce);
bool Open(const SessionKeys& keys, const Bytes& nonce, const Bytes& box, Bytes& plain);

class SigningKey {
  public:
    // A fresh random key.
    SigningKey();
    static std::optional<SigningKey> FromSeed(const uint8_t* seed, size_t size);
    ~SigningKey();
    SigningKey(const SigningKey& other);
    SigningKey& operator=(const SigningKey& other);

    const PublicKey& Public() const { return public_; }
    std::array<uint8_t, kSignatureSize> Sign(const uint8_t* message, size_t size) const;
    // The 32-byte seed the key is made from; what a key file stores.
    std::array<uint8_t, kSeedSize> Seed() const;

  private:
    PublicKey public_{};
    std::array<uint8_t, kSigningSecretSize> secret_{};
};

bool Verify(const uint8_t* publicKey, const uint8_t* signature, const uint8_t* message, size_t size);

std::string ToBase64(const uint8_t* data, size_t size);
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace linklib::crypto
