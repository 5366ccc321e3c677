// Launch data that another app may hand over: the same link and login values the session store keeps.
#pragma once

#include <string>

#include "core/setup/MessageEnums.h"

namespace core {

// LoginToken is a secret like the session's own copy: held in memory, never stored or logged.
struct ExtraIntentString {
    std::string LoginToken;
    std::string GameServerAddress;
    std::string GameServerAppId;
    std::string Devicesid;
    KieuDangNhap kieuDangNhap = KieuDangNhap::TaiKhoan;
};

}  // namespace core
