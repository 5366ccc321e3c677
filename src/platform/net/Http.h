// HTTP GET downloads to memory or to a file, run by libcurl's multi interface and serviced from the frame
// loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace net {

enum class HttpError {
    None,
    InvalidUrl,  // not an http:// or https:// address
    Connect,     // host not found, refused, TLS failure
    Timeout,     // connect time-out or the server went (nearly) silent
    HttpStatus,  // the server answered with a status outside 200-299
    BadBody,     // the body was cut short, or longer than announced or allowed
    File,        // the destination file could not be written
    Cancelled,
    Other,
};

const char* ToString(HttpError error);

struct HttpProgress {
    int64_t received = 0;
    int64_t total = -1;  // -1 until the server announces a length
    // 0 until a length is known; 1 only once the whole announced body has arrived (or it is empty).
    double Fraction() const;
};

struct HttpResult {
    HttpError error = HttpError::None;
    std::string message;         // a text the caller can show or log; empty on success
    long status = 0;             // the HTTP status, 0 when no answer came
    std::string body;            // the body of a download to memory
    std::filesystem::path file;  // the completed file of a download to a file
    bool Ok() const { return error == HttpError::None; }
};

struct HttpRequest {
    std::string url;
    // Empty: the body is kept in memory. Otherwise it is streamed to a temporary file beside this one and
    // renamed to it only when the download is complete; a failed or cancelled download leaves nothing.
    std::filesystem::path toFile;
    double connectTimeoutSeconds = 15;
    // A transfer slower than lowSpeedBytes per second for lowSpeedSeconds is abandoned as timed out.
    long lowSpeedBytes = 1;
    double lowSpeedSeconds = 30;
    // 0 means no overall limit; the low-speed rule still catches a stalled server.
    double totalTimeoutSeconds = 0;
    // Bodies beyond this are refused, so a hostile or broken server cannot fill memory or disk.
    int64_t maxBytes = 256LL * 1024 * 1024;
    // Both run on the main thread inside HttpClient::Poll().
    std::function<void(const HttpProgress&)> onProgress;
    std::function<void(const HttpResult&)> onDone;
};

class HttpClient;

// Names one request; copyable. Cancelling a finished request, or after the client is gone, does nothing.
class HttpHandle {
  public:
    HttpHandle() = default;
    // The request stops, its temporary file is removed and its callbacks never run again.
    void Cancel();
    bool Active() const;
    uint64_t Id() const { return id_; }

  private:
    friend class HttpClient;
    struct Core;
    HttpHandle(std::weak_ptr<Core> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    std::weak_ptr<Core> core_;
    uint64_t id_ = 0;
};

// Main thread only, like everything it calls back.
class HttpClient {
  public:
    HttpClient();
    ~HttpClient();  // cancels what still runs, without callbacks
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of this process (the last one made and still alive), for code that has no other way to it.
    static HttpClient* Current();

    // Starts a GET. A URL that is not http(s) fails at the next Poll(), never inside this call.
    HttpHandle Get(HttpRequest request);

    // Moves every transfer forward without blocking, then delivers progress and completions.
    // Register it as a service hook of the frame loop.
    void Poll();

    size_t ActiveCount() const;

  private:
    std::shared_ptr<HttpHandle::Core> core_;
    HttpClient* previous_ = nullptr;
};

}  // namespace net
