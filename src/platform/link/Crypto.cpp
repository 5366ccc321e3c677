/*
 * Wraps libsodium for the link: key exchange, sealed boxes, signatures and base64. Each side makes
 * a key pair and derives two session keys from it and the other side's public key; Seal uses the
 * transmit key and Open the receive key. The nonce carries the sender's count in its first bytes,
 * which NonceCount reads back so that the caller can check the order before opening. Secret keys
 * are wiped from memory when their owners are destroyed.
 */
#include "platform/link/Crypto.h"

#include <sodium.h>

#include <cstdlib>
#include <cstring>

namespace linklib::crypto {

namespace {

// The local static runs the initialisation once, on the first call, and later calls only test its
// result.
void EnsureInit() {
    // sodium_init is safe to call repeatedly and from several threads; it fails only without entropy.
    static const bool ready = sodium_init() >= 0;
    if (!ready) std::abort();
}

}  // namespace

KxKeyPair::KxKeyPair() {
    EnsureInit();
    crypto_kx_keypair(publicKey.data(), secretKey.data());
}

KxKeyPair::~KxKeyPair() {
    sodium_memzero(secretKey.data(), secretKey.size());
}

SessionKeys::~SessionKeys() {
    sodium_memzero(receive.data(), receive.size());
    sodium_memzero(transmit.data(), transmit.size());
}

// The client and server forms give mirrored pairs: what one side holds as transmit the other holds
// as receive. Each side must therefore call the form for its own role. False means the library
// refused the other side's public key.
bool ClientSessionKeys(const KxKeyPair& client, const uint8_t* serverPublicKey, SessionKeys& out) {
    return crypto_kx_client_session_keys(out.receive.data(), out.transmit.data(), client.publicKey.data(),
                                         client.secretKey.data(), serverPublicKey) == 0;
}

bool ServerSessionKeys(const KxKeyPair& server, const uint8_t* clientPublicKey, SessionKeys& out) {
    return crypto_kx_server_session_keys(out.receive.data(), out.transmit.data(), server.publicKey.data(),
                                         server.secretKey.data(), clientPublicKey) == 0;
}

// Ties the link's own nonce size to the library's, so a mismatch stops the build instead of
// overrunning a buffer.
static_assert(kNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
constexpr size_t kCountSize = 8;

void Seal(const SessionKeys& keys, uint64_t count, const uint8_t* plain, size_t size, Bytes& nonce,
          Bytes& box) {
    EnsureInit();
    nonce.resize(kNonceSize);
    // The count goes in lowest byte first, so 258 is stored as 2, 1 and six zeros. The rest of the
    // nonce is random, which keeps nonces apart even when a count is used again after its frame
    // was refused.
    for (size_t i = 0; i < kCountSize; ++i) nonce[i] = static_cast<uint8_t>(count >> (8 * i));
    randombytes_buf(nonce.data() + kCountSize, kNonceSize - kCountSize);
    box.resize(size + crypto_aead_xchacha20poly1305_ietf_ABYTES);
    unsigned long long boxSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(box.data(), &boxSize, plain, size, nullptr, 0, nullptr,
                                               nonce.data(), keys.transmit.data());
    box.resize(static_cast<size_t>(boxSize));
}

std::optional<uint64_t> NonceCount(const Bytes& nonce) {
    if (nonce.size() != kNonceSize) return std::nullopt;
    uint64_t count = 0;
    for (size_t i = 0; i < kCountSize; ++i) count |= uint64_t{nonce[i]} << (8 * i);
    return count;
}

bool Open(const SessionKeys& keys, const Bytes& nonce, const Bytes& box, Bytes& plain) {
    if (nonce.size() != crypto_aead_xchacha20poly1305_ietf_NPUBBYTES) return false;
    // Checked before the subtraction below, which would wrap round to a huge size for a box
    // shorter than its tag.
    if (box.size() < crypto_aead_xchacha20poly1305_ietf_ABYTES) return false;
    plain.resize(box.size() - crypto_aead_xchacha20poly1305_ietf_ABYTES);
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainSize, nullptr, box.data(), box.size(),
                                                   nullptr, 0, nonce.data(), keys.receive.data()) != 0) {
        // The caller gets an empty buffer on failure, never bytes that did not pass
        // authentication.
        plain.clear();
        return false;
    }
    plain.resize(static_cast<size_t>(plainSize));
    return true;
}

SigningKey::SigningKey() {
    EnsureInit();
    crypto_sign_keypair(public_.data(), secret_.data());
}

std::optional<SigningKey> SigningKey::FromSeed(const uint8_t* seed, size_t size) {
    // The seed comes as a bare pointer, so its length is checked before the library reads a fixed
    // number of bytes from it.
    if (size != crypto_sign_SEEDBYTES) return std::nullopt;
    EnsureInit();
    SigningKey key;
    crypto_sign_seed_keypair(key.public_.data(), key.secret_.data(), seed);
    return key;
}

SigningKey::~SigningKey() {
    sodium_memzero(secret_.data(), secret_.size());
}

SigningKey::SigningKey(const SigningKey& other) : public_(other.public_), secret_(other.secret_) {}

SigningKey& SigningKey::operator=(const SigningKey& other) {
    public_ = other.public_;
    secret_ = other.secret_;
    return *this;
}

std::array<uint8_t, kSignatureSize> SigningKey::Sign(const uint8_t* message, size_t size) const {
    std::array<uint8_t, kSignatureSize> sig{};
    crypto_sign_detached(sig.data(), nullptr, message, size, secret_.data());
    return sig;
}

// The library's Ed25519 secret key contains the seed it was made from, so passing this result to
// FromSeed gives the same key pair again.
std::array<uint8_t, kSeedSize> SigningKey::Seed() const {
    std::array<uint8_t, kSeedSize> seed{};
    crypto_sign_ed25519_sk_to_seed(seed.data(), secret_.data());
    return seed;
}

// Neither the key nor the signature carries a length here, so the caller must have checked that
// both are full size.
bool Verify(const uint8_t* publicKey, const uint8_t* signature, const uint8_t* message, size_t size) {
    EnsureInit();
    return crypto_sign_verify_detached(signature, message, size, publicKey) == 0;
}

std::string ToBase64(const uint8_t* data, size_t size) {
    EnsureInit();
    // The length macro counts the closing zero: 3 bytes need 5 characters here, and the resize
    // below leaves the 4 that are text.
    std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    EnsureInit();
    // Four characters hold three bytes, and the extra 3 cover the rounding down for short or
    // unpadded lengths.
    Bytes out(text.size() * 3 / 4 + 3);
    size_t size = 0;
    const char* end = nullptr;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r\n", &size, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    // Given an end pointer, the decoder stops at the first character it does not know and still
    // reports success, so text with something else behind it is refused here.
    if (end != text.data() + text.size()) return std::nullopt;
    out.resize(size);
    return out;
}

}  // namespace linklib::crypto
