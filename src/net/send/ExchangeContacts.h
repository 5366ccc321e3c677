// The phone and the account (one per bank or method) that the exchange panel fills in again next time.
// They are personal data, so they live in the protected credential store, never in plain stored settings.
#pragma once

#include <string>

namespace net {

class ExchangeContacts {
  public:
    static constexpr const char* kPhone = "PhoneDoiThuong";
    static constexpr const char* kAccount = "AccountDoiThuong";  // followed by the bank id

    // False when the store refused (it then keeps what it had); logged without the values.
    static bool Keep(const std::string& phone, const std::string& account, const std::string& bankId);
    // Empty when nothing was kept.
    static std::string Phone();
    static std::string Account(const std::string& bankId);
};

}  // namespace net
