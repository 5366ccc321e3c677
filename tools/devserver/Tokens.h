// One-time login tokens: the master role issues one per login, the game role redeems it once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class TimeSource;
}

namespace devserver {

class OneTimeTokens {
  public:
    struct Grant {
        int32_t userId = 0;
        uint8_t loginKind = 0;
    };

    // A token not redeemed within `lifeSeconds` is refused.
    explicit OneTimeTokens(const engine::TimeSource& time, double lifeSeconds = 120);

    // 32 random bytes as URL-safe base64.
    std::string Issue(int32_t userId, uint8_t loginKind);
    // The grant, once: the token is spent whether or not it was still young enough.
    std::optional<Grant> Redeem(std::string_view token);
    size_t Outstanding() const { return tokens_.size(); }

  private:
    struct Entry {
        Grant grant;
        double issuedAt = 0;
    };
    void DropExpired();

    const engine::TimeSource& time_;
    double life_;
    std::unordered_map<std::string, Entry> tokens_;
};

}  // namespace devserver
