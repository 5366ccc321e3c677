// A small HTTP/1.1 server on 127.0.0.1, polled like the link server: GET and HEAD only, one request per
// connection, bounded request heads, idle connections closed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class TimeSource;
}

namespace devserver {

struct HttpRequest {
    std::string method;
    std::string path;  // percent-decoded, without the query
    std::string query;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string body;
};

class HttpServer {
  public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    static constexpr size_t kMaxHead = 8192;
    static constexpr size_t kMaxConnections = 256;
    static constexpr double kIdleSeconds = 10;

    HttpServer(const engine::TimeSource& time, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Port 0 picks a free one. The port in use, or 0 on failure.
    uint16_t Listen(uint16_t port);
    uint16_t Port() const;
    void Service();
    size_t OpenConnections() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// "%41b" -> "Ab"; empty when an escape is broken or decodes to a NUL byte.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace devserver
