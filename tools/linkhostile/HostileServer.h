// A link server that misbehaves on purpose, for checking that a client ends on time and within bounds:
// it floods, replays a sealed box, drips a frame a byte at a time, cuts a frame short or sends a frame that
// would cost far more decoded than its size. It speaks the handshake properly first. As a client's master
// server, it answers the first request with frames that are not messages, answers the device report and
// the login with keys of the wrong types, announces a frame larger than any allowed, or never answers at
// all (not even the handshake).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace linkhostile {

enum class Mode { Flood, Replay, Drip, Cut, Nils, Garbage, BadTypes, Oversize, Silent };

std::optional<Mode> ParseMode(std::string_view name);

class HostileServer {
  public:
    // Listens on 127.0.0.1 at a free port and serves one client, on a thread of its own, until that client
    // leaves or the server is destroyed.
    explicit HostileServer(Mode mode,
                           std::chrono::milliseconds dripInterval = std::chrono::milliseconds(200));
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    uint16_t Port() const;
    std::string PublicKeyBase64() const;
    // True once the client completed the key exchange.
    bool Encrypted() const { return encrypted_; }
    // Waits for the client to leave.
    void Join();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::atomic<bool> encrypted_{false};
    std::thread thread_;
};

}  // namespace linkhostile
