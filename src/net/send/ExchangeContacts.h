// The phone and the account of each exchange channel, which the exchange panel fills in again next time.
// They are personal data, so they live in the protected credential store, never in plain stored settings.
#pragma once

#include <string>
#include <string_view>

namespace net {

class ExchangeContacts {
  public:
    // Each is followed by the channel id in the stored name.
    static constexpr const char* kPhone = "PhoneDoiThuong";
    static constexpr const char* kAccount = "AccountDoiThuong";

    // The name a value of that channel is stored under: the prefix and the channel id when the id is
    // [A-Za-z0-9_-]{1,64}, else the prefix and the lower-hex SHA-256 of the id. The id comes from the
    // server, and a name made of any text it sends could collide with the store's other entries.
    static std::string StoredName(std::string_view prefix, std::string_view channelId);

    // False when the store refused (it then keeps what it had); logged without the values.
    static bool Keep(const std::string& phone, const std::string& account, const std::string& channelId);
    // Empty when nothing was kept for that channel.
    static std::string Phone(const std::string& channelId);
    static std::string Account(const std::string& channelId);
};

}  // namespace net
