// The client end of the link: connects, encrypts, sends operations and delivers what arrives from Service().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/link/Params.h"
#include "platform/link/PeerListener.h"

namespace engine {
class TimeSource;
}

namespace linklib {

enum class PeerState { Disconnected, Connecting, AwaitingWelcome, Connected, Encrypting, Encrypted };

class Peer {
  public:
    static constexpr int kDefaultDisconnectTimeoutMs = 10000;
    static constexpr int kPingIntervalMs = 1000;

    Peer(PeerListener& listener, const engine::TimeSource& time);
    virtual ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // The base64 Ed25519 keys the server's key reply must be signed with; malformed entries are logged and
    // skipped. With none, encryption fails (1049).
    void SetTrustedServerKeys(const std::vector<std::string>& base64Keys);

    // Starts connecting to "host:port"; the outcome arrives as a status. False when the address is
    // malformed or a connection is already up (a 1026 then follows for a malformed address).
    bool Connect(const std::string& address, const std::string& appName);
    // Safe from any thread; reports 1025 at the next Service().
    void Disconnect();
    // Sends what is queued, reads what arrived, keeps the link alive and delivers to the listener. One call
    // reads at most 256 KiB and delivers at most 500 messages; the rest comes at the next calls, in
    // order, so a server that keeps the socket full cannot hold the caller.
    void Service();
    // Safe from any thread, for a background thread that keeps the link alive while the servicing thread
    // is busy: sends a Ping if one is due and nothing else. Operations queued by SendOperation stay queued
    // (the Ping goes out ahead of them) until the next Service(); nothing is read or delivered. A write
    // error met here does not close the link from this thread: the next Service() closes it and reports
    // 1029 on the servicing thread. (It used to send everything queued and close on its own thread.)
    void SendAcksOnly();

    // Reliable, in order. False (and a debug line) when the link is not up, or encrypted before 1048.
    bool SendOperation(uint8_t opCode, const Params& parameters, bool encrypt);
    // Starts the key exchange once connected (1024); the outcome is 1048 or 1049.
    bool EstablishEncryption();

    PeerState State() const;
    bool IsEncryptionAvailable() const { return State() == PeerState::Encrypted; }

    void SetDisconnectTimeout(int milliseconds);
    int DisconnectTimeout() const;
    // Smoothed round trip and its mean deviation, in milliseconds; 0 before the first Pong.
    int RoundTripTime() const;
    int RoundTripTimeVariance() const;
    void SetTrafficStatsEnabled(bool enabled);
    bool TrafficStatsEnabled() const;
    TrafficStats Traffic() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace linklib
