// The master server's answers: the login hands over the game server, the registration logs in, the device
// report brings the client configuration.
#pragma once

#include <cstdint>

#include "platform/link/PeerListener.h"

namespace net {

class ReceiveFromMasterServer {
  public:
    static void parse(const linklib::OperationResponse& response);
    // The master code under key 0; 0 when missing.
    static int32_t getTag(const linklib::OperationResponse& response);

  private:
    static void DangNhap(const linklib::OperationResponse& response);
    static void DangKy(const linklib::OperationResponse& response);
    static void GuiThongTinThietBi(const linklib::OperationResponse& response);
};

}  // namespace net
