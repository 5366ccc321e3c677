#include "net/send/ExchangeContacts.h"

#include "platform/engine/Log.h"
#include "platform/services/Services.h"

namespace net {

bool ExchangeContacts::Keep(const std::string& phone, const std::string& account, const std::string& bankId) {
    auto& store = services::Registry::Get().credentials();
    bool kept = store.Set(kPhone, phone);
    kept = store.Set(kAccount + bankId, account) && kept;
    if (!kept) engine::log::Warn("exchange: the phone or account could not be kept for next time");
    return kept;
}

std::string ExchangeContacts::Phone() {
    return services::Registry::Get().credentials().Get(kPhone).value_or("");
}

std::string ExchangeContacts::Account(const std::string& bankId) {
    return services::Registry::Get().credentials().Get(kAccount + bankId).value_or("");
}

}  // namespace net
