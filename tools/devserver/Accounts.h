// The local server's accounts, kept in one JSON file of its data folder with every secret hashed by
// crypto_pwhash (a password, or the token of a social-network account).
//
//   Accounts accounts(folder.Accounts(), HashCost::Interactive());
//   if (!accounts.Load()) ...;                      // a damaged file is never written over
//   auto who = accounts.CheckPassword("an", "secret");
//
// Changes are kept in memory and written (atomically) by SaveIfChanged(), which the server calls once per
// service round, so a burst of guest logins costs one write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Levels.h"

namespace devserver {

enum class AccountKind : uint8_t { Account = 0, Social = 1, Guest = 2 };  // as the login kinds number them

struct Account {
    int32_t userId = 0;
    AccountKind kind = AccountKind::Account;
    std::string name;        // the user name; "guest:<device id>" or "social:<user id>" for the others
    std::string secretHash;  // crypto_pwhash_str form; empty for guests
    std::string displayName;
    int64_t gold = 0;
    std::string deviceId;        // the device that registered it
    std::string avatar;          // a built-in avatar number or a picture address
    std::string loginRewardDay;  // the day (YYYY-MM-DD, UTC) of the last login reward; empty for none
    int64_t staked = 0;          // experience: the gold staked in the rounds that count (Levels.h)
    int32_t level = kFirstLevel;
};

// How hard crypto_pwhash works; tests use the minimum so that a case takes milliseconds.
struct HashCost {
    unsigned long long opsLimit = 0;
    size_t memLimit = 0;
    static HashCost Interactive();
    static HashCost Minimum();
};

enum class RegisterResult { Ok, Refused, DeviceLimit };

class Accounts {
  public:
    static constexpr int kAccountsPerDevice = 3;
    static constexpr int64_t kStartingGold = 1000000;

    Accounts(std::filesystem::path file, HashCost cost);

    // Reads the file; a missing file is an empty set. False (with a log line) when the file is there but
    // cannot be read as accounts: the server then refuses to start rather than lose them.
    bool Load();
    bool SaveIfChanged();

    // A name of 3-32 letters, digits, '_', '.' or '-' that is not taken, and a password of 6-64 bytes.
    RegisterResult Register(std::string_view name, std::string_view password, std::string_view deviceId);
    // The account, when the name exists and the password matches it; the same silence for both failures.
    std::optional<Account> CheckPassword(std::string_view name, std::string_view password) const;
    // The guest of this device, made on its first login. Empty for an unusable device id.
    std::optional<Account> Guest(std::string_view deviceId);
    // The stand-in social network's account: the first login of a social user id records its token, later
    // logins must bring the same one.
    std::optional<Account> Social(std::string_view socialUserId, std::string_view token);

    const Account* Find(int32_t userId) const;
    // The player's own changes from the profile and what the panels pay or take: each marks the file for
    // the next save. False for an unknown user (and for a gold change that would go below zero).
    bool AddGold(int32_t userId, int64_t delta);
    bool SetDisplayName(int32_t userId, std::string_view name);
    // Adds a round's stake to the player's experience; when it reaches a level above his, he takes that
    // level and the rewards of the levels crossed are paid, once: the answer says what to tell him.
    std::optional<LevelUp> AddPlayed(int32_t userId, int64_t staked, const LevelTable& levels);
    // True, once a day for a player: the first call with `today` marks the day as rewarded.
    bool TakeLoginReward(int32_t userId, std::string_view today);
    bool SetAvatar(int32_t userId, std::string_view avatar);
    // A password account whose password is `oldPassword` takes `newPassword` (6-64 bytes).
    bool ChangePassword(int32_t userId, std::string_view oldPassword, std::string_view newPassword);
    size_t Size() const { return accounts_.size(); }

  private:
    Account& Add(Account account);
    Account* Edit(int32_t userId);
    const Account* FindByName(std::string_view name) const;
    std::string Hash(std::string_view secret) const;
    static bool Verify(const std::string& hash, std::string_view secret);

    std::filesystem::path file_;
    HashCost cost_;
    std::vector<Account> accounts_;
    int32_t nextUserId_ = 1001;
    bool changed_ = false;
};

}  // namespace devserver
