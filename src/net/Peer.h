// The client's peer: the link peer plus the two sends that wrap every game message in operation 200.
#pragma once

#include <cstdint>
#include <optional>

#include "net/HanhDong.h"
#include "platform/link/Params.h"
#include "platform/link/Peer.h"

namespace net {

// Keys every game table shares.
constexpr uint8_t kKeyCode = 0;           // the message code, a 32-bit integer
constexpr uint8_t kKeyMiniGame = 255;     // which mini game a mini-game message is about
constexpr uint8_t kDefaultMiniGame = 25;  // the big/small mini game, when a message does not say
constexpr uint8_t kGameOperation = 200;   // the operation and event code of the game's own messages

// The mini game a message is about; the default when key 255 is missing or not a byte.
uint8_t MiniGameOf(const linklib::Params& parameters);
// The message code under key 0; empty when missing or not a 32-bit integer.
std::optional<int32_t> CodeOf(const linklib::Params& parameters);

class Peer : public linklib::Peer {
  public:
    Peer(linklib::PeerListener& listener, const engine::TimeSource& time);

    // Key 0 is always written with `code`, over whatever the caller put there. A send while the link is
    // down is dropped by the library; callers that care test the link first.
    void SendMsg(int32_t code, linklib::Params parameters);
    void SendMsgEncry(int32_t code, linklib::Params parameters);
    void SendMsg(HanhDong code, linklib::Params parameters) {
        SendMsg(static_cast<int32_t>(code), std::move(parameters));
    }
    void SendMsgEncry(HanhDong code, linklib::Params parameters) {
        SendMsgEncry(static_cast<int32_t>(code), std::move(parameters));
    }
    void SendMsg(HanhDongMasterServer code, linklib::Params parameters) {
        SendMsg(static_cast<int32_t>(code), std::move(parameters));
    }
    void SendMsgEncry(HanhDongMasterServer code, linklib::Params parameters) {
        SendMsgEncry(static_cast<int32_t>(code), std::move(parameters));
    }

  private:
    void Send(int32_t code, linklib::Params parameters, bool encrypt);
};

}  // namespace net
