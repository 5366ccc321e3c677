/*
 * Keeps the login tokens in memory between issue and redemption, so a restart voids them. Ages are
 * measured on the TimeSource given, which must outlive this object.
 */
#include "devserver/Tokens.h"

#include <sodium.h>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace devserver {

OneTimeTokens::OneTimeTokens(const engine::TimeSource& time, double lifeSeconds)
    : time_(time), life_(lifeSeconds) {
    if (sodium_init() < 0) engine::log::Error("devserver: libsodium did not start");
}

std::string OneTimeTokens::Issue(int32_t userId, uint8_t loginKind) {
    // Clearing here keeps tokens that nobody redeems from piling up.
    DropExpired();
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    // 32 bytes make 43 characters without padding, plus the closing null.
    char text[sodium_base64_ENCODED_LEN(sizeof raw, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(text, sizeof text, raw, sizeof raw, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    std::string token(text);
    tokens_[token] = Entry{Grant{userId, loginKind}, time_.NowSeconds()};
    return token;
}

std::optional<OneTimeTokens::Grant> OneTimeTokens::Redeem(std::string_view token) {
    auto it = tokens_.find(std::string(token));
    if (it == tokens_.end()) return std::nullopt;
    // Copied before the erase, which ends the life of what `it` points to.
    const Entry entry = it->second;
    tokens_.erase(it);
    // An age of exactly `life_` is still accepted, as in DropExpired.
    if (time_.NowSeconds() - entry.issuedAt > life_) return std::nullopt;
    return entry.grant;
}

void OneTimeTokens::DropExpired() {
    const double now = time_.NowSeconds();
    std::erase_if(tokens_, [&](const auto& item) { return now - item.second.issuedAt > life_; });
}

}  // namespace devserver
