#include "platform/services/CredentialStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/FileBytes.h"

namespace services {
namespace {

constexpr char kMagic[4] = {'H', 'C', 'S', '1'};
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

void Wipe(std::string& text) {
    if (!text.empty()) sodium_memzero(text.data(), text.size());
    text.clear();
}

// Files written by an older build or by hand may be readable by others: take that back.
void Restrict(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        ::chmod(file.c_str(), 0600);
        engine::log::Warn("credentials: {} was readable by others; now 0600", file.string());
    }
}

void PutLength(std::string& out, size_t n) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
}

bool GetLength(std::string_view& in, size_t& n) {
    if (in.size() < 4) return false;
    n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<size_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    in.remove_prefix(4);
    return n <= in.size();
}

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

void SealedCredentialStore::Damage(std::string message) {
    status_ = CredentialStatus::Damaged;
    message_ = std::move(message);
    auto aside = SealedFile();
    aside += ".bad";
    std::error_code ec;
    std::filesystem::rename(SealedFile(), aside, ec);
    secrets_.clear();
    engine::log::Error("credentials: {}; kept aside as '{}', starting empty", message_, aside.string());
}

bool SealedCredentialStore::LoadKey() {
    std::error_code ec;
    if (auto key = net::ReadFileBytes(KeyFile()); key && key->size() == kKeyBytes) {
        Restrict(KeyFile());
        key_ = std::move(*key);
        return true;
    } else if (key) {
        Wipe(*key);
        auto aside = KeyFile();
        aside += ".bad";
        std::filesystem::rename(KeyFile(), aside, ec);
        if (std::filesystem::exists(SealedFile(), ec)) Damage("the key file is damaged");
    } else if (std::filesystem::exists(SealedFile(), ec)) {
        Damage("the key file is missing");
    }
    key_.assign(kKeyBytes, '\0');
    randombytes_buf(key_.data(), key_.size());
    std::filesystem::create_directories(dir_, ec);
    if (!engine::WriteFileAtomically(KeyFile(), key_)) {
        Wipe(key_);
        status_ = CredentialStatus::Unavailable;
        message_ = "cannot create the key file in " + dir_.string();
        engine::log::Error("credentials: {}", message_);
        return false;
    }
    return true;
}

void SealedCredentialStore::Open() {
    if (sodium_init() < 0) {
        status_ = CredentialStatus::Unavailable;
        message_ = "the cryptography library failed to start";
        engine::log::Error("credentials: {}", message_);
        return;
    }
    if (!LoadKey()) return;
    auto sealed = net::ReadFileBytes(SealedFile());
    if (!sealed) return;  // nothing stored yet
    Restrict(SealedFile());
    const size_t header = sizeof kMagic + kNonceBytes;
    if (sealed->size() < header + kTagBytes || std::memcmp(sealed->data(), kMagic, sizeof kMagic) != 0) {
        Damage("the sealed file is not in the expected form");
        return;
    }
    std::string plain(sealed->size() - header - kTagBytes, '\0');
    unsigned long long plainLength = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed->data());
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
    if (!secrets_.count(name)) return true;
    auto next = secrets_;
    next.erase(name);
    return Commit(std::move(next));
}

}  // namespace services
