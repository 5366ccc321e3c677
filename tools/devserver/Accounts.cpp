/*
 * Keeps player accounts in memory as a list searched from the front, read from a JSON file by Load
 * and written back by SaveIfChanged. Registration and logins look an account up by name, check or
 * hash its secret through libsodium, and hand a new account to Add, which gives it an id and the
 * starting gold. Later changes find the account by user id through Edit. A successful change sets
 * changed_, and the next SaveIfChanged writes the whole set. Load belongs before the first login,
 * because it replaces the list in memory.
 */
#include "devserver/Accounts.h"

#include <sodium.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/format/Saturating.h"
#include "devserver/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace devserver {

// Kinds are stored as words, and a word not listed here reads back as the first pair, Account.
NLOHMANN_JSON_SERIALIZE_ENUM(AccountKind, {{AccountKind::Account, "account"},
                                           {AccountKind::Social, "social"},
                                           {AccountKind::Guest, "guest"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, userId, kind, name, secretHash, displayName, gold,
                                                deviceId, avatar, loginRewardDay, staked, level)

namespace {

struct AccountsFile {
    int32_t nextUserId = 1001;
    std::vector<Account> accounts;
};
// Fields missing from the file keep the defaults of the struct, so a file without a newer field
// still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AccountsFile, nextUserId, accounts)

bool IsUserName(std::string_view name) {
    // No ':' is allowed below, so a registered name can never equal a "guest:..." or "social:..."
    // name in the shared list.
    if (name.size() < 3 || name.size() > 32) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '-';
    });
}

// Device ids and social ids become parts of account names and log lines: printable ASCII only.
bool IsOutsideId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    // Bytes of 0x80 and up fail whether char is signed or not: as negative values they miss the
    // first test, as positive ones the second.
    return std::all_of(id.begin(), id.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

}  // namespace

HashCost HashCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashCost HashCost::Minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

Accounts::Accounts(std::filesystem::path file, HashCost cost) : file_(std::move(file)), cost_(cost) {
    if (sodium_init() < 0) engine::log::Error("devserver: libsodium did not start");
}

bool Accounts::Load() {
    std::error_code ec;
    // changed_ stays false here, so the file first appears after an account is added.
    if (!std::filesystem::exists(file_, ec)) return true;
    const auto text = ReadWholeFile(file_);
    if (!text) {
        engine::log::Error("devserver: cannot read {}", file_.string());
        return false;
    }
    try {
        // Parsing goes into a local, so a file that throws leaves the accounts in memory as they
        // were.
        auto stored = nlohmann::json::parse(*text).get<AccountsFile>();
        accounts_ = std::move(stored.accounts);
        nextUserId_ = stored.nextUserId;
        // Keeps new ids above every stored one even if the counter in the file is behind: with
        // nextUserId 1001 and an account 1005, the next id is 1006.
        for (const Account& a : accounts_) nextUserId_ = std::max(nextUserId_, a.userId + 1);
    } catch (const std::exception& e) {
        engine::log::Error("devserver: {} is not an accounts file ({}); fix or remove it", file_.string(),
                           e.what());
        return false;
    }
    return true;
}

bool Accounts::SaveIfChanged() {
    if (!changed_) return true;
    const AccountsFile stored{nextUserId_, accounts_};
    if (!engine::WriteFileAtomically(file_, nlohmann::json(stored).dump(1) + "\n")) {
        engine::log::Error("devserver: cannot write {}", file_.string());
        // changed_ is still set, so the next call tries the write again.
        return false;
    }
    changed_ = false;
    return true;
}

RegisterResult Accounts::Register(std::string_view name, std::string_view password,
                                  std::string_view deviceId) {
    // The hash is costly, so the cheap checks come first. A taken name is refused before the
    // device is counted, so it gives Refused even on a full device.
    if (!IsUserName(name) || password.size() < 6 || password.size() > 64 || !IsOutsideId(deviceId) ||
        FindByName(name))
        return RegisterResult::Refused;
    const auto onDevice = std::count_if(accounts_.begin(), accounts_.end(), [&](const Account& a) {
        // Guests and social accounts don't count towards the limit. With three password accounts
        // on the device, a fourth gets DeviceLimit.
        return a.kind == AccountKind::Account && a.deviceId == deviceId;
    });
    if (onDevice >= kAccountsPerDevice) return RegisterResult::DeviceLimit;
    Account a;
    a.kind = AccountKind::Account;
    a.name = std::string(name);
    a.secretHash = Hash(password);
    if (a.secretHash.empty()) return RegisterResult::Refused;
    a.displayName = a.name;
    a.deviceId = std::string(deviceId);
    Add(std::move(a));
    return RegisterResult::Ok;
}

std::optional<Account> Accounts::CheckPassword(std::string_view name, std::string_view password) const {
    const Account* a = FindByName(name);
    // Social accounts have a secretHash too; the kind test keeps a token from working as a
    // password.
    if (!a || a->kind != AccountKind::Account || !Verify(a->secretHash, password)) return std::nullopt;
    return *a;
}

std::optional<Account> Accounts::Guest(std::string_view deviceId) {
    if (!IsOutsideId(deviceId)) return std::nullopt;
    const std::string name = "guest:" + std::string(deviceId);
    if (const Account* a = FindByName(name)) return *a;
    Account a;
    a.kind = AccountKind::Guest;
    a.name = name;
    a.deviceId = std::string(deviceId);
    Account& made = Add(std::move(a));
    // The display name needs the id, which exists only after Add: the first guest of an empty set
    // becomes "Guest1001". The reference points into accounts_, so it must not be used after
    // another Add.
    made.displayName = "Guest" + std::to_string(made.userId);
    return made;
}

std::optional<Account> Accounts::Social(std::string_view socialUserId, std::string_view token) {
    if (!IsOutsideId(socialUserId) || token.empty() || token.size() > 4096) return std::nullopt;
    const std::string name = "social:" + std::string(socialUserId);
    if (const Account* a = FindByName(name)) {
        if (!Verify(a->secretHash, token)) return std::nullopt;
        return *a;
    }
    Account a;
    a.kind = AccountKind::Social;
    a.name = name;
    a.secretHash = Hash(token);
    // Without a hash the account could never be logged into again, so none is made.
    if (a.secretHash.empty()) return std::nullopt;
    Account& made = Add(std::move(a));
    made.displayName = "Player" + std::to_string(made.userId);
    return made;
}

const Account* Accounts::Find(int32_t userId) const {
    for (const Account& a : accounts_) {
        if (a.userId == userId) return &a;
    }
    return nullptr;
}

// Callers set changed_ themselves once the change is made. The pointer holds only until accounts_
// grows.
Account* Accounts::Edit(int32_t userId) {
    for (Account& a : accounts_) {
        if (a.userId == userId) return &a;
    }
    return nullptr;
}

bool Accounts::AddGold(int32_t userId, int64_t delta) {
    Account* a = Edit(userId);
    // A charge may take the balance to exactly zero: with 500 gold, -500 passes and -501 is
    // refused with nothing changed.
    if (!a || (delta < 0 && a->gold < -delta)) return false;
    a->gold += delta;
    changed_ = true;
    return true;
}

std::optional<LevelUp> Accounts::AddPlayed(int32_t userId, int64_t staked, const LevelTable& levels) {
    Account* a = Edit(userId);
    if (!a || staked <= 0) return std::nullopt;
    a->staked = core::SaturatingAdd(a->staked, staked);
    // Set before the level test, because the added stake must be saved even when no level is
    // reached.
    changed_ = true;
    auto up = Crossed(levels, a->level, a->staked);
    if (!up) return std::nullopt;
    a->level = up->level;
    a->gold = core::SaturatingAdd(a->gold, up->gold);
    return up;
}

bool Accounts::TakeLoginReward(int32_t userId, std::string_view today) {
    Account* a = Edit(userId);
    // The days are only compared for equality, so a different text counts as a new day. The reward
    // itself is left to the caller.
    if (!a || a->loginRewardDay == today) return false;
    a->loginRewardDay = std::string(today);
    changed_ = true;
    return true;
}

bool Accounts::SetDisplayName(int32_t userId, std::string_view name) {
    Account* a = Edit(userId);
    if (!a) return false;
    a->displayName = std::string(name);
    changed_ = true;
    return true;
}

bool Accounts::SetAvatar(int32_t userId, std::string_view avatar) {
    Account* a = Edit(userId);
    if (!a) return false;
    a->avatar = std::string(avatar);
    changed_ = true;
    return true;
}

bool Accounts::ChangePassword(int32_t userId, std::string_view oldPassword, std::string_view newPassword) {
    Account* a = Edit(userId);
    if (!a || a->kind != AccountKind::Account || !Verify(a->secretHash, oldPassword)) return false;
    if (newPassword.size() < 6 || newPassword.size() > 64) return false;
    // Hashed into a local first, so a failed hash leaves the old password working.
    std::string hash = Hash(newPassword);
    if (hash.empty()) return false;
    a->secretHash = std::move(hash);
    changed_ = true;
    return true;
}

Account& Accounts::Add(Account account) {
    account.userId = nextUserId_++;
    account.gold = kStartingGold;
    // Spreads new players over avatars 1 to 4 by id: 1001 % 4 is 1, which gives avatar "2".
    if (account.avatar.empty()) account.avatar = std::to_string(1 + account.userId % 4);
    accounts_.push_back(std::move(account));
    changed_ = true;
    return accounts_.back();
}

const Account* Accounts::FindByName(std::string_view name) const {
    for (const Account& a : accounts_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

std::string Accounts::Hash(std::string_view secret) const {
    char out[crypto_pwhash_STRBYTES];
    // The text written to out is zero-terminated and holds the salt and the cost as well. Verify
    // therefore needs no cost_, and hashes made at another cost still match.
    if (crypto_pwhash_str(out, secret.data(), secret.size(), cost_.opsLimit, cost_.memLimit) != 0) {
        engine::log::Error("devserver: hashing a secret failed (out of memory?)");
        return {};
    }
    return out;
}

bool Accounts::Verify(const std::string& hash, std::string_view secret) {
    // An empty hash matches nothing, so a guest account can't pass with any secret.
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

}  // namespace devserver
