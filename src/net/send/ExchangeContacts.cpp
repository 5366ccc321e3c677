/*
 * Keeps one phone and one account per exchange channel in the credential store. Saving and reading
 * both build the entry's name through StoredName, so a channel id leads back to the same two
 * entries.
 */
#include "net/send/ExchangeContacts.h"

#include <algorithm>

#include "core/identity/CryptoPrimitives.h"
#include "platform/engine/Log.h"
#include "platform/services/Services.h"

namespace net {

namespace {
// Length counts bytes. The ranges are spelled out so that the answer does not hang on the locale,
// as isalnum would.
bool PlainId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}
}  // namespace

// With kPhone, "bank_1" gives "PhoneDoiThuongbank_1", while "a b" or an empty id gives the prefix
// and 64 hex digits.
std::string ExchangeContacts::StoredName(std::string_view prefix, std::string_view channelId) {
    std::string name(prefix);
    if (PlainId(channelId))
        name += channelId;
    else
        name += core::crypto::LowerHex(core::crypto::Sha256(channelId));
    return name;
}

bool ExchangeContacts::Keep(const std::string& phone, const std::string& account,
                            const std::string& channelId) {
    auto& store = services::Registry::Get().credentials();
    bool kept = store.Set(StoredName(kPhone, channelId), phone);
    // Set stands before "&& kept" so that the account is still written when the phone was refused;
    // false can therefore mean that one of the two was kept.
    kept = store.Set(StoredName(kAccount, channelId), account) && kept;
    if (!kept) engine::log::Warn("exchange: the phone or account could not be kept for next time");
    return kept;
}

std::string ExchangeContacts::Phone(const std::string& channelId) {
    return services::Registry::Get().credentials().Get(StoredName(kPhone, channelId)).value_or("");
}

std::string ExchangeContacts::Account(const std::string& channelId) {
    return services::Registry::Get().credentials().Get(StoredName(kAccount, channelId)).value_or("");
}

}  // namespace net
