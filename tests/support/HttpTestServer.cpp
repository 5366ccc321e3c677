/*
 * Serves canned HTTP answers on a loopback port, including broken ones, to exercise a client's
 * error handling. One thread polls for connections and hands each to a worker thread, which reads
 * the request head, records the path, copies the matching route and sends its answer. Routes, hit
 * counts and targets are shared under one mutex, so routes can be changed while the server runs.
 * The destructor raises a stop flag that the loops check, then waits for the threads.
 */
#include "support/HttpTestServer.h"

#include <asio.hpp>
#include <chrono>

namespace testing_support {

// The acceptor is built on io, so io must be declared first: it is then created before the
// acceptor and destroyed after it.
struct HttpTestServer::Impl {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
};

namespace {

using Socket = asio::ip::tcp::socket;

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Writes everything or returns false. A client that hangs up early is an expected case here, so
// the error is returned and not thrown.
bool SendAll(Socket& socket, std::string_view bytes) {
    asio::error_code ec;
    asio::write(socket, asio::buffer(bytes.data(), bytes.size()), ec);
    return !ec;
}

}  // namespace

HttpTestServer::HttpTestServer() : impl_(std::make_unique<Impl>()) {
    using asio::ip::tcp;
    // Port 0 lets the system pick a free port, so servers can run side by side; the real number is
    // read back after bind.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    impl_->acceptor.non_blocking(true);
    port_ = impl_->acceptor.local_endpoint().port();
    // Started last, because the loop uses the acceptor at once and needs it listening and
    // non-blocking.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
    stop_ = true;
    // The acceptor thread is joined first: it alone adds workers, so the list can then be walked
    // without the lock.
    acceptor_.join();
    for (auto& w : workers_) w.join();
}

void HttpTestServer::Set(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

void HttpTestServer::Serve(const std::string& path, std::string body, int status) {
    Route route;
    route.body = std::move(body);
    route.status = status;
    Set(path, std::move(route));
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int HttpTestServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::vector<std::string> HttpTestServer::Targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

// Polls instead of blocking in accept(), so that the destructor can stop it without cross-thread closes.
void HttpTestServer::AcceptLoop() {
    while (!stop_) {
        auto socket = std::make_shared<Socket>(impl_->io);
        asio::error_code ec;
        impl_->acceptor.accept(*socket, ec);
        if (ec) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        // The worker relies on blocking reads and writes; a "would block" error would end its
        // request early.
        socket->non_blocking(false);
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, socket] { Handle(socket); });
    }
}

void HttpTestServer::Handle(std::shared_ptr<void> opaque) {
    auto& socket = *static_cast<Socket*>(opaque.get());
    asio::streambuf buffer;
    asio::error_code ec;
    asio::read_until(socket, buffer, "\r\n\r\n", ec);
    if (ec) return;
    std::string head(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
    const auto firstSpace = head.find(' ');
    const auto secondSpace = head.find(' ', firstSpace + 1);
    // For "GET /a.json?v=2 HTTP/1.1" the target is "/a.json?v=2" and the path "/a.json". Routes
    // and hits go by path, while Targets keeps the query.
    std::string target = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string path = target.substr(0, target.find('?'));

    Route route;
    route.status = 404;
    route.body = "not found";
    {
        // The route is copied under the lock and sent after it is released, so a slow answer does
        // not hold up other requests. Unknown and dropped paths count as hits too.
        std::lock_guard lock(mutex_);
        ++hits_[path];
        targets_.push_back(target);
        if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
    }
    if (route.kind == Kind::Drop) return;

    size_t announced = route.body.size();
    // A 10-byte body is announced as 5 and sent whole; a truncated one is announced as 10 and
    // stops after 5.
    if (route.kind == Kind::Overlong) announced = route.body.size() / 2;
    std::string headers = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                          "\r\nContent-Type: " + route.contentType +
                          "\r\nContent-Length: " + std::to_string(announced) +
                          "\r\nConnection: close\r\n\r\n";
    // Headers and the whole over-long body go in one write, so that the client reads past the announced
    // length in one go and sees the excess, whatever the load of the machine.
    if (route.kind == Kind::Overlong) {
        if (SendAll(socket, headers + route.body)) socket.shutdown(Socket::shutdown_both, ec);
        return;
    }
    if (!SendAll(socket, headers)) return;

    std::string_view body = route.body;
    if (route.kind == Kind::Truncated) body = body.substr(0, body.size() / 2);
    // At least 1, so the loop below advances even when chunkBytes is 0.
    const size_t chunk = route.kind == Kind::Slow || route.kind == Kind::Stall
                             ? std::max<size_t>(1, route.chunkBytes)
                             : std::max<size_t>(1, body.size());
    for (size_t at = 0; at < body.size() && !stop_; at += chunk) {
        if (!SendAll(socket, body.substr(at, chunk))) return;
        // Sends one chunk, then holds the connection open and silent until the server stops.
        if (route.kind == Kind::Stall) {
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        }
        if (route.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(route.pauseMs));
    }
    socket.shutdown(Socket::shutdown_both, ec);
}

}  // namespace testing_support
