/*
 * Keeps named secrets in memory and in one file sealed with XChaCha20-Poly1305 under a random key
 * held in a second file. The constructor runs Open, which reads both files, loads or makes the key
 * and decodes the secrets. Set and Delete change a copy and pass it to Commit, which swaps it in
 * only after Save has written it. Damage moves a bad sealed file aside and starts empty, while
 * Unavailable drops the key and blocks changes for the rest of the run.
 */
#include "platform/services/CredentialStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/engine/Log.h"
#include "platform/engine/StoredFile.h"

namespace services {
namespace {

// The sealed file is these 4 bytes, the 24-byte nonce, then the ciphertext with its 16-byte tag;
// with no secrets stored that makes 44 bytes.
constexpr char kMagic[4] = {'H', 'C', 'S', '1'};
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// Zeroing comes before clear(), which only resets the length and would leave the bytes in memory.
// sodium_memzero is not optimised away as a plain memset could be.
void Wipe(std::string& text) {
    if (!text.empty()) sodium_memzero(text.data(), text.size());
    text.clear();
}

// Files written by an older build or by hand may be readable by others: take that back.
void Restrict(const std::filesystem::path& file) {
    struct stat st {};
    // The mask picks the group and other bits: 0644 leaves 044 and is tightened, 0600 leaves 0 and
    // is not touched.
    if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        ::chmod(file.c_str(), 0600);
        engine::log::Warn("credentials: {} was readable by others; now 0600", file.string());
    }
}

// Four bytes, lowest first: 300 is written as 2c 01 00 00.
void PutLength(std::string& out, size_t n) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
}

bool GetLength(std::string_view& in, size_t& n) {
    if (in.size() < 4) return false;
    n = 0;
    // Without the unsigned char cast, a byte of 0x80 or more could be sign-extended and spoil the
    // higher bits.
    for (int i = 0; i < 4; ++i) n |= static_cast<size_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    in.remove_prefix(4);
    // The length must fit in what is left, which keeps the callers' substr and remove_prefix in
    // range.
    return n <= in.size();
}

// Length-prefixed name and secret in turn, so either may hold any bytes. The name "a" with the
// secret "xy" takes 4 + 1 + 4 + 2 = 11 bytes.
std::string Encode(const std::map<std::string, std::string>& secrets) {
    std::string out;
    for (const auto& [name, secret] : secrets) {
        PutLength(out, name.size());
        out += name;
        PutLength(out, secret.size());
        out += secret;
    }
    return out;
}

// Empty input is valid and means no secrets. On false the map may already hold the entries read so
// far; Open then calls Damage, which clears them.
bool Decode(std::string_view in, std::map<std::string, std::string>& secrets) {
    while (!in.empty()) {
        size_t n = 0;
        if (!GetLength(in, n)) return false;
        std::string name(in.substr(0, n));
        in.remove_prefix(n);
        if (!GetLength(in, n)) return false;
        secrets[name] = std::string(in.substr(0, n));
        in.remove_prefix(n);
    }
    return true;
}

}  // namespace

SealedCredentialStore::SealedCredentialStore(std::filesystem::path dir) : dir_(std::move(dir)) {
    Open();
}

SealedCredentialStore::~SealedCredentialStore() {
    for (auto& [name, secret] : secrets_) Wipe(secret);
    Wipe(key_);
}

// Both the status and the emptied key stop later writes: Commit checks the first, Save the second.
void SealedCredentialStore::Unavailable(std::string message) {
    status_ = CredentialStatus::Unavailable;
    message_ = std::move(message);
    secrets_.clear();
    Wipe(key_);
    engine::log::Error("credentials: {}", message_);
}

// True means the store goes on empty and may be written again; false means it has become
// Unavailable.
bool SealedCredentialStore::Damage(std::string message) {
    secrets_.clear();
    std::string error;
    auto aside = engine::KeepAside(SealedFile(), &error);
    if (!aside) {
        // Writing a new sealed file would replace the only copy of the old secrets.
        Unavailable(message + ", and the sealed file could not be kept aside (" + error +
                    "); it is left as it is and nothing is stored this run");
        return false;
    }
    status_ = CredentialStatus::Damaged;
    message_ = std::move(message);
    engine::log::Error("credentials: {}; kept aside as '{}', starting empty", message_, aside->string());
    return true;
}

// On true, key_ holds a full key; on false the store is Unavailable. The caller must rule out an
// unreadable key file first, because any outcome other than Read is treated here as a missing key.
bool SealedCredentialStore::LoadKey(engine::StoredRead& key, bool sealedExists) {
    if (key.outcome == engine::StoredRead::Outcome::Read && key.bytes.size() == kKeyBytes) {
        Restrict(KeyFile());
        key_ = std::move(key.bytes);
        return true;
    }
    if (key.outcome == engine::StoredRead::Outcome::Read) {
        const size_t size = key.bytes.size();
        Wipe(key.bytes);
        std::string error;
        auto aside = engine::KeepAside(KeyFile(), &error);
        if (!aside) {
            Unavailable("the key file is damaged (" + std::to_string(size) +
                        " bytes) and could not be kept aside (" + error +
                        "); it is left as it is and nothing is stored this run");
            return false;
        }
        engine::log::Error(
            "credentials: the key file is damaged ({} bytes); kept aside as '{}', a new key is made", size,
            aside->string());
        // A new key cannot open the old secrets, so their file is moved aside before that key is
        // made.
        if (sealedExists && !Damage("the secrets were sealed under that damaged key")) return false;
    } else if (sealedExists && !Damage("the key the secrets were sealed under is missing")) {
        return false;
    }
    key_.assign(kKeyBytes, '\0');
    randombytes_buf(key_.data(), key_.size());
    std::error_code ec;
    // The error is not checked here, since the write below fails if the folder is missing.
    std::filesystem::create_directories(dir_, ec);
    if (!engine::WriteFileAtomically(KeyFile(), key_)) {
        Unavailable("cannot create the key file in " + dir_.string());
        return false;
    }
    return true;
}

void SealedCredentialStore::Open() {
    // A repeated sodium_init returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        Unavailable("the cryptography library failed to start");
        return;
    }
    // Unreadable is not damaged: a file that cannot be read now may read again later, so it is neither
    // moved nor replaced, and a new key would lose the secrets sealed under the old one for good.
    engine::StoredRead key = engine::ReadStoredFile(KeyFile());
    engine::StoredRead stored = engine::ReadStoredFile(SealedFile());
    // Both files are checked before LoadKey, which may move or create files.
    for (const auto& [read, file] : {std::pair{&key, KeyFile()}, std::pair{&stored, SealedFile()}}) {
        if (read->outcome != engine::StoredRead::Outcome::Unreadable) continue;
        Unavailable(file.string() + " cannot be read (" + read->error +
                    "); the files are left as they are and the stored secrets are not used this run");
        return;
    }
    if (!LoadKey(key, stored.outcome == engine::StoredRead::Outcome::Read)) return;
    // After LoadKey has reported damage, the bytes in memory still belong to the old key, so they
    // must not be decrypted with the new one.
    if (stored.outcome == engine::StoredRead::Outcome::Missing || status_ == CredentialStatus::Damaged)
        return;  // nothing stored yet, or what was stored is kept aside
    const std::string* sealed = &stored.bytes;
    Restrict(SealedFile());
    const size_t header = sizeof kMagic + kNonceBytes;
    // The size check also keeps the subtraction below from wrapping around: 44 bytes give an empty
    // plaintext.
    if (sealed->size() < header + kTagBytes || std::memcmp(sealed->data(), kMagic, sizeof kMagic) != 0) {
        Damage("the sealed file is not in the expected form");
        return;
    }
    std::string plain(sealed->size() - header - kTagBytes, '\0');
    unsigned long long plainLength = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed->data());
    // Fails if the magic, nonce, ciphertext or tag was altered, or if the key is a different one.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &plainLength, nullptr, bytes + header,
            sealed->size() - header, bytes, sizeof kMagic, bytes + sizeof kMagic,
            reinterpret_cast<const unsigned char*>(key_.data())) != 0) {
        Damage("the sealed file does not open with this installation's key");
        return;
    }
    plain.resize(plainLength);
    if (!Decode(plain, secrets_)) Damage("the sealed file's contents are malformed");
    Wipe(plain);
}

bool SealedCredentialStore::Save(const std::map<std::string, std::string>& secrets) {
    if (key_.size() != kKeyBytes) return false;
    std::string plain = Encode(secrets);
    std::string sealed(sizeof kMagic + kNonceBytes + plain.size() + kTagBytes, '\0');
    std::memcpy(sealed.data(), kMagic, sizeof kMagic);
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // Each save draws a new nonce, because repeating one under the same key would break the
    // encryption; 24 random bytes make a repeat negligible.
    randombytes_buf(out + sizeof kMagic, kNonceBytes);
    unsigned long long sealedLength = 0;
    // The magic is authenticated too, so a file cannot be relabelled as another format version.
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + sizeof kMagic + kNonceBytes, &sealedLength,
                                               reinterpret_cast<const unsigned char*>(plain.data()),
                                               plain.size(), out, sizeof kMagic, nullptr, out + sizeof kMagic,
                                               reinterpret_cast<const unsigned char*>(key_.data()));
    Wipe(plain);
    if (!engine::WriteFileAtomically(SealedFile(), sealed)) {
        engine::log::Error("credentials: cannot write {}", SealedFile().string());
        return false;
    }
    return true;
}

bool SealedCredentialStore::Commit(std::map<std::string, std::string> next) {
    if (status_ == CredentialStatus::Unavailable) return false;
    const bool saved = Save(next);
    if (saved) secrets_.swap(next);
    // After a successful swap this map holds the previous secrets, otherwise the rejected ones;
    // both are wiped.
    for (auto& [name, secret] : next) Wipe(secret);
    return saved;
}

bool SealedCredentialStore::Set(const std::string& name, const std::string& secret) {
    auto next = secrets_;
    next[name] = secret;
    return Commit(std::move(next));
}

std::optional<std::string> SealedCredentialStore::Get(const std::string& name) const {
    auto it = secrets_.find(name);
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

bool SealedCredentialStore::Delete(const std::string& name) {
    // Deleting an unknown name succeeds without rewriting the file, even when the store is
    // Unavailable, as its map is then empty.
    if (!secrets_.count(name)) return true;
    auto next = secrets_;
    next.erase(name);
    return Commit(std::move(next));
}

}  // namespace services
