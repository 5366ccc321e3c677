// The game's envelope as the server side writes it: operation and event 200, the message code under key 0.
#pragma once

#include <cstdint>
#include <optional>

#include "net/HanhDong.h"
#include "net/Peer.h"
#include "platform/link/Server.h"

namespace devserver {

// Reason of the Bye that closes a client which broke the envelope or asked before logging in.
constexpr int64_t kByeBadRequest = 2;

// The message code of a request, when it is a well-formed game request (operation 200, an int32 code).
inline std::optional<int32_t> RequestCode(const linklib::ServerRequest& request) {
    if (request.opCode != net::kGameOperation) return std::nullopt;
    return net::CodeOf(request.parameters);
}

inline bool Respond(linklib::Server& server, linklib::ClientId client, int32_t code, int16_t returnCode,
                    linklib::Params params, bool sealed = false) {
    params.Set(net::kKeyCode, code);
    return server.SendResponse(client, net::kGameOperation, returnCode, params, sealed);
}

inline bool Notify(linklib::Server& server, linklib::ClientId client, int32_t code, linklib::Params params) {
    params.Set(net::kKeyCode, code);
    return server.SendEvent(client, net::kGameOperation, params);
}

template <class Code>
constexpr int32_t Num(Code code) {
    return static_cast<int32_t>(code);
}

}  // namespace devserver
