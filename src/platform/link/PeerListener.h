// What a link peer reports to its owner: status codes, incoming events and responses, traffic counts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/link/Params.h"

namespace linklib {

namespace status {
constexpr int Connected = 1024;
constexpr int Disconnected = 1025;  // by this side
constexpr int ConnectFailed = 1026;
constexpr int TimedOut = 1027;  // nothing received within the disconnect time-out
constexpr int ProtocolError = 1028;
constexpr int DisconnectedByServer = 1029;  // Bye or the socket closed
constexpr int EncryptionEstablished = 1048;
constexpr int EncryptionFailed = 1049;
}  // namespace status

struct TrafficStats {
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;
    uint64_t framesSent = 0;
    uint64_t framesReceived = 0;
};

struct EventData {
    uint8_t code = 0;
    Params parameters;
    bool sealed = false;
    std::string ToString() const;
};

struct OperationResponse {
    uint8_t operationCode = 0;
    int16_t returnCode = 0;
    std::string debugMessage;
    Params parameters;
    bool sealed = false;
    std::string ToString() const;
};

enum class DebugLevel { Error, Warning, Info };

// Called only from Peer::Service(), on the thread that services the peer.
class PeerListener {
  public:
    virtual ~PeerListener() = default;
    virtual void OnStatusChanged(int statusCode) = 0;
    virtual void OnEvent(const EventData& event) = 0;
    virtual void OnOperationResponse(const OperationResponse& response) = 0;
    virtual void DebugReturn(DebugLevel level, const std::string& text) = 0;
};

}  // namespace linklib
