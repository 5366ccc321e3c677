// What the app shell needs of the game link: is it up, and the pause and resume requests.
#pragma once

#include <cstdint>
#include <string>

#include "core/setup/EnumGameId.h"

namespace core {

class GameLinkPort {
  public:
    virtual ~GameLinkPort() = default;
    virtual bool IsConnected() const = 0;
    // The pause request (TamDungGame) and the resume request (QuayLaiGame).
    virtual void MPause() = 0;
    virtual void MResume() = 0;
    // The requests the session handlers send; a link that is never connected drops them.
    virtual void GuiDangKyNoti(const std::string& /*pushUserId*/) {}
    virtual void VaoBanTheoID(EnumGameId /*game*/, int32_t /*tableId*/, const std::string& /*password*/) {}
    virtual void BDGame(bool /*force*/) {}

    // The link in use; a link that is never connected until the real one installs itself.
    static GameLinkPort& Current();
    // Null puts the disconnected stand-in back. The caller keeps ownership.
    static void Install(GameLinkPort* link);
};

}  // namespace core
