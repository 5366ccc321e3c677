// The local server: the master and game roles on one link port, the web content on an HTTP port, all on
// 127.0.0.1, over one data folder. Polled: Service() does whatever is due and returns.
//
//   engine::SystemTimeSource time;
//   devserver::DevServer server(time, {.dataDir = "data"});
//   if (!server.Start(why)) ...;
//   for (;;) { server.Service(); sleep 1 ms; }
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "devserver/Accounts.h"

namespace engine {
class TimeSource;
}

namespace devserver {

struct DevServerOptions {
    uint16_t port = 4530;  // the client's default master port; 0 picks a free one
    uint16_t httpPort = 4531;
    std::filesystem::path dataDir = "devserver-data";
    std::optional<std::filesystem::path> scenarioFile;
    HashCost hashCost = HashCost::Interactive();
    double tokenLifeSeconds = 120;
    std::optional<uint64_t> seed;  // the dealers' random source; unset, from the system
};

class DevServer {
  public:
    DevServer(const engine::TimeSource& time, DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Reads or makes the data folder and the signing key, loads the scenario, listens on both ports, and
    // writes the public key (signing.pub) and the endpoints (server.env). False, with the reason, if any
    // step fails.
    bool Start(std::string& why);
    void Service();
    // Writes what is unsaved (the accounts).
    void Flush();

    // A scenario given as text replaces the one loaded at start (tests use it).
    bool SetScenario(const std::string& text, std::string& why);

    uint16_t LinkPort() const;
    uint16_t HttpPort() const;
    std::string PublicKey() const;
    size_t LoggedIn() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
