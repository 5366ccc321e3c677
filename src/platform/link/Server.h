// The server end of the link, for tests and the local development server: accepts clients on loopback.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/link/Params.h"
#include "platform/link/PeerListener.h"

namespace engine {
class TimeSource;
}

namespace linklib {

using ClientId = uint64_t;

struct ServerRequest {
    ClientId client = 0;
    uint8_t opCode = 0;
    Params parameters;
    bool sealed = false;  // arrived encrypted (and was opened)
};

// One application the server serves; picked by the application name of the client's Hello.
class ServerApplication {
  public:
    virtual ~ServerApplication() = default;
    virtual void OnClientJoined(ClientId) {}
    virtual void OnRequest(const ServerRequest& request) = 0;
    virtual void OnClientLeft(ClientId) {}
};

class Server {
  public:
    // Signs with a fresh key, or with the key kept in `keyFile` (made there, readable by the owner only,
    // when the file does not exist yet).
    Server(const engine::TimeSource& time, std::optional<std::filesystem::path> keyFile = std::nullopt);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // False when the key file could not be read or written.
    bool KeyReady() const;
    // The public half of the signing key, base64, for the clients' trusted keys.
    std::string PublicKeyBase64() const;

    void AddApplication(const std::string& appName, ServerApplication& application);
    // Listens on 127.0.0.1; port 0 picks a free one. The port in use, or 0 on failure.
    uint16_t Listen(uint16_t port = 0);
    uint16_t Port() const;

    // Accepts, reads and answers; calls the applications. Polled, like the client.
    void Service();

    bool SendResponse(ClientId client, uint8_t opCode, int16_t returnCode, const Params& parameters,
                      bool sealed = false, std::optional<std::string> debugMessage = std::nullopt);
    bool SendEvent(ClientId client, uint8_t code, const Params& parameters, bool sealed = false);
    // Says Bye with `reason`, then closes.
    void SendBye(ClientId client, int64_t reason);
    // Closes without a word, as a crashed server would.
    void Drop(ClientId client);
    // Bytes as they are, for tests of what a client does with a broken stream.
    bool SendRaw(ClientId client, const Bytes& bytes);

    // Clients that said Hello to a served application and are still connected.
    std::vector<ClientId> Clients() const;
    bool IsEncrypted(ClientId client) const;
    TrafficStats Traffic(ClientId client) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace linklib
