// What the links read of the login screen: the account being registered and this device's id.
#pragma once

#include <string>

namespace core {

class LoginScreenPort {
  public:
    virtual ~LoginScreenPort() = default;
    // The user name and password the registration form kept.
    virtual std::string ten() const = 0;
    virtual std::string pass() const = 0;
    virtual std::string deviceId() const = 0;

    // The login screen installs itself while it exists; null otherwise.
    static LoginScreenPort* Current() { return current; }
    static void Install(LoginScreenPort* screen) { current = screen; }

  private:
    inline static LoginScreenPort* current = nullptr;
};

}  // namespace core
