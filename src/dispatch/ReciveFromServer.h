// The incoming dispatch of the game link: every event and operation response of the game server goes to
// the table, screen, panel or session handler that owns its code. It holds no state of its own.
#pragma once

#include <cstdint>
#include <optional>

#include "core/setup/EnumGameId.h"
#include "platform/link/PeerListener.h"

namespace net {

class ReciveFromServer {
  public:
    // Events and responses whose code is not the game's own (200) are ignored; a message code (key 0)
    // that is missing or not a 32-bit integer is logged and the message dropped, as is a message whose
    // fields the handler needs are missing or of another type. Codes nobody handles are only logged.
    static void parse(const linklib::EventData& event);
    static void parse(const linklib::OperationResponse& response);

    static std::optional<int32_t> ReadEventCode(const linklib::EventData& event);
    // Key 255, or the big/small game (25) when the key is absent.
    static core::EnumGameId ReadEventGameId(const linklib::EventData& event);
    static std::optional<int32_t> getTag(const linklib::OperationResponse& response);
    static core::EnumGameId ReadResponseGameId(const linklib::OperationResponse& response);
    // The low 8 bits of the return code.
    static uint8_t Status(const linklib::OperationResponse& response) {
        return static_cast<uint8_t>(static_cast<uint16_t>(response.returnCode) & 0xFF);
    }

    // Makes this dispatch the game link's (net::GameDispatch); Uninstall puts none back.
    static void Install();
    static void Uninstall();

  private:
    static void DangNhap(const linklib::OperationResponse& response);
};

}  // namespace net
