// The protected credential store: named secrets (the remembered password "Pass", ...) never kept in the
// clear.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/StoredFile.h"

namespace services {

enum class CredentialStatus {
    Ok,
    Damaged,      // the stored file could not be opened; it was kept aside and the store started empty
    Unavailable,  // nothing can be stored (no cryptography, no writable folder, a stored file that
                  // cannot be read or kept aside: it is left as it is and never written over)
};

class CredentialStore {
  public:
    virtual ~CredentialStore() = default;
    // False when the secret could not be stored; the store then holds what it held before.
    virtual bool Set(const std::string& name, const std::string& secret) = 0;
    virtual std::optional<std::string> Get(const std::string& name) const = 0;
    // True when the name is gone afterwards (also when it was never there).
    virtual bool Delete(const std::string& name) = 0;
    virtual CredentialStatus Status() const { return CredentialStatus::Ok; }
    // What went wrong at opening, for the log or a notice; empty when all is well.
    virtual std::string StatusMessage() const { return {}; }
};

// Secrets sealed with XChaCha20-Poly1305 in "credentials.sealed" under a per-install key in
// "credentials.key", both of mode 0600 in `dir`. Every change rewrites the sealed file atomically.
// Main thread only.
class SealedCredentialStore final : public CredentialStore {
  public:
    explicit SealedCredentialStore(std::filesystem::path dir);
    ~SealedCredentialStore() override;

    bool Set(const std::string& name, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& name) const override;
    bool Delete(const std::string& name) override;
    CredentialStatus Status() const override { return status_; }
    std::string StatusMessage() const override { return message_; }

    std::filesystem::path SealedFile() const { return dir_ / "credentials.sealed"; }
    std::filesystem::path KeyFile() const { return dir_ / "credentials.key"; }

  private:
    void Open();
    // Takes the stored key, or makes a new one when it is missing or damaged (`sealedExists`: the secrets
    // sealed under the old one are then kept aside).
    bool LoadKey(engine::StoredRead& key, bool sealedExists);
    // Keeps the sealed file aside and starts empty; false (and Unavailable) when it cannot be moved.
    bool Damage(std::string message);
    void Unavailable(std::string message);
    bool Save(const std::map<std::string, std::string>& secrets);
    // Stores `next` and makes it current, or keeps the current secrets when the disk refuses.
    bool Commit(std::map<std::string, std::string> next);

    std::filesystem::path dir_;
    std::string key_;
    std::map<std::string, std::string> secrets_;
    CredentialStatus status_ = CredentialStatus::Ok;
    std::string message_;
};

}  // namespace services
