// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) for tests: fixed routes that answer well or badly.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class HttpTestServer {
  public:
    enum class Kind {
        Body,       // the status and body, with an exact Content-Length
        Slow,       // the body in chunks with a pause after each
        Drop,       // reads the request and closes without a word
        Truncated,  // announces the whole body, sends half, closes
        Overlong,   // announces fewer bytes than it sends
        Stall,      // sends the headers and the first chunk, then nothing until the server stops
    };
    struct Route {
        Kind kind = Kind::Body;
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        size_t chunkBytes = 1024;
        int pauseMs = 0;
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    void Set(const std::string& path, Route route);
    void Serve(const std::string& path, std::string body, int status = 200);

    uint16_t Port() const { return port_; }
    std::string Url(const std::string& path) const;
    // Requests that reached `path` (query strings ignored).
    int Hits(const std::string& path) const;
    // Every request's target (path and query string), in arrival order.
    std::vector<std::string> Targets() const;

  private:
    struct Impl;
    void AcceptLoop();
    void Handle(std::shared_ptr<void> socket);

    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    std::vector<std::string> targets_;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
};

}  // namespace testing_support
