#include "net/Peer.h"

namespace net {

uint8_t MiniGameOf(const linklib::Params& parameters) {
    // Most messages carry no mini-game key, which is no fault; a key that is there but unreadable is logged.
    if (!parameters.Has(kKeyMiniGame)) return kDefaultMiniGame;
    return parameters.GetByte(kKeyMiniGame, kDefaultMiniGame);
}

std::optional<int32_t> CodeOf(const linklib::Params& parameters) {
    return parameters.TryGetInt(kKeyCode);
}

Peer::Peer(linklib::PeerListener& listener, const engine::TimeSource& time) : linklib::Peer(listener, time) {}

void Peer::SendMsg(int32_t code, linklib::Params parameters) {
    Send(code, std::move(parameters), false);
}

void Peer::SendMsgEncry(int32_t code, linklib::Params parameters) {
    Send(code, std::move(parameters), true);
}

void Peer::Send(int32_t code, linklib::Params parameters, bool encrypt) {
    parameters.Set(kKeyCode, code);
    SendOperation(kGameOperation, parameters, encrypt);
}

}  // namespace net
