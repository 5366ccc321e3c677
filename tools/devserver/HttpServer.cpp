#include "devserver/HttpServer.h"

#include <asio.hpp>

#include <list>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/link/LoopbackListen.h"

namespace devserver {

namespace {

std::string_view Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Error";
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct HttpConnection {
    asio::ip::tcp::socket socket;
    std::string in;
    std::string out;
    size_t sent = 0;
    bool answered = false;
    double lastActivity = 0;
};

}  // namespace

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const int hi = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

struct HttpServer::Impl {
    Impl(const engine::TimeSource& t, Handler h) : time(t), handler(std::move(h)), acceptor(io) {}

    const engine::TimeSource& time;
    Handler handler;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    std::list<HttpConnection> connections;

    void Answer(HttpConnection& c, const HttpReply& reply, bool head) {
        c.out = "HTTP/1.1 " + std::to_string(reply.status) + " " + std::string(Reason(reply.status)) + "\r\n";
        c.out += "Content-Type: " + reply.contentType + "\r\n";
        c.out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        c.out += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
        if (!head) c.out += reply.body;
        c.answered = true;
    }

    static HttpReply Plain(int status, std::string text) {
        return HttpReply{status, "text/plain; charset=utf-8", std::move(text) + "\n"};
    }

    // The request line of a complete head; the header fields are not needed.
    void HandleHead(HttpConnection& c, std::string_view head) {
        const auto lineEnd = head.find("\r\n");
        const std::string_view line = head.substr(0, lineEnd);
        const auto sp1 = line.find(' ');
        const auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
        if (sp2 == std::string_view::npos || !line.substr(sp2 + 1).starts_with("HTTP/1.")) {
            Answer(c, Plain(400, "bad request line"), false);
            return;
        }
        HttpRequest request;
        request.method = std::string(line.substr(0, sp1));
        const std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
        const bool isHead = request.method == "HEAD";
        if (request.method != "GET" && !isHead) {
            Answer(c, Plain(405, "only GET and HEAD"), false);
            return;
        }
        const auto q = target.find('?');
        auto path = PercentDecode(target.substr(0, q));
        if (!path || path->empty() || path->front() != '/') {
            Answer(c, Plain(400, "bad path"), isHead);
            return;
        }
        request.path = std::move(*path);
        if (q != std::string_view::npos) request.query = std::string(target.substr(q + 1));
        HttpReply reply;
        try {
            reply = handler(request);
        } catch (const std::exception& e) {
            engine::log::Error("devserver http: {} failed: {}", request.path, e.what());
            reply = Plain(503, "the server could not answer");
        }
        engine::log::Debug("devserver http: {} {} -> {}", request.method, request.path, reply.status);
        Answer(c, reply, isHead);
    }

    void Accept(double now) {
        for (;;) {
            asio::ip::tcp::socket socket(io);
            asio::error_code ec;
            acceptor.accept(socket, ec);
            if (ec) return;
            if (connections.size() >= kMaxConnections) {
                socket.close(ec);  // too busy: the client may try again
                continue;
            }
            socket.non_blocking(true, ec);
            connections.push_back(HttpConnection{std::move(socket), {}, {}, 0, false, now});
        }
    }

    // False when the connection is finished (answered and flushed, broken, or idle too long).
    bool Step(HttpConnection& c, double now) {
        asio::error_code ec;
        if (!c.answered) {
            char buffer[4096];
            for (;;) {
                const size_t n = c.socket.read_some(asio::buffer(buffer), ec);
                if (ec == asio::error::would_block) break;
                if (ec) return false;  // the client went away before asking
                c.in.append(buffer, n);
                c.lastActivity = now;
                const auto end = c.in.find("\r\n\r\n");
                if (end != std::string::npos && end <= kMaxHead) {
                    HandleHead(c, std::string_view(c.in).substr(0, end));
                    break;
                }
                if (c.in.size() > kMaxHead) {
                    Answer(c, Plain(431, "request head too large"), false);
                    break;
                }
            }
        }
        while (c.answered && c.sent < c.out.size()) {
            const size_t n =
                c.socket.write_some(asio::buffer(c.out.data() + c.sent, c.out.size() - c.sent), ec);
            if (ec == asio::error::would_block) break;
            if (ec) return false;
            c.sent += n;
            c.lastActivity = now;
        }
        if (c.answered && c.sent == c.out.size()) return false;
        return now - c.lastActivity < kIdleSeconds;
    }
};

HttpServer::HttpServer(const engine::TimeSource& time, Handler handler)
    : impl_(std::make_unique<Impl>(time, std::move(handler))) {}

HttpServer::~HttpServer() = default;

uint16_t HttpServer::Listen(uint16_t port) {
    if (std::string why; !linklib::ListenOnLoopback(impl_->acceptor, port, why)) {
        engine::log::Error("devserver http: cannot listen on port {}: {}", port, why);
        return 0;
    }
    return Port();
}

uint16_t HttpServer::Port() const {
    return linklib::ListeningPort(impl_->acceptor);
}

void HttpServer::Service() {
    const double now = impl_->time.NowSeconds();
    if (impl_->acceptor.is_open()) impl_->Accept(now);
    for (auto it = impl_->connections.begin(); it != impl_->connections.end();) {
        if (impl_->Step(*it, now)) {
            ++it;
        } else {
            asio::error_code ec;
            it->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
            it->socket.close(ec);
            it = impl_->connections.erase(it);
        }
    }
}

size_t HttpServer::OpenConnections() const {
    return impl_->connections.size();
}

}  // namespace devserver
