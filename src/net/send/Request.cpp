/*
 * Holds the parts of sending that need no template: the choice between plain and sealed send, the
 * typed value of a fixed key, and a game's name for logs.
 */
#include "net/send/Request.h"

#include "net/link/NetworkConnection.h"

namespace net {

void Dispatch(const Request& request, linklib::Params table) {
    if (request.seal == Seal::Sealed)
        NetworkConnection::SendMsgEncry(request.code, std::move(table));
    else
        NetworkConnection::SendMsg(request.code, std::move(table));
}

// The cast decides the width that travels: 25 under a Byte key becomes a uint8_t. Fixed refuses
// Float, String and arrays, which leaves Int64 for the default branch.
linklib::Value FixedValue(const RequestKey& key) {
    switch (key.type) {
        case WireType::Byte:
            return static_cast<uint8_t>(key.value);
        case WireType::Int32:
            return static_cast<int32_t>(key.value);
        case WireType::Bool:
            return key.value != 0;
        default:
            return key.value;
    }
}

std::string GameIdText(core::EnumGameId game) {
    const std::string_view name = core::EnumGameIdName(game);
    return name.empty() ? std::to_string(static_cast<int>(game)) : std::string(name);
}

}  // namespace net
