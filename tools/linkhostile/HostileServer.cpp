#include "HostileServer.h"

#include <sys/socket.h>
#include <asio.hpp>

#include <array>
#include <mutex>

#include "platform/link/Crypto.h"
#include "platform/link/Wire.h"

namespace linkhostile {

namespace wire = linklib::wire;
namespace crypto = linklib::crypto;
using linklib::Bytes;
using linklib::Params;

std::optional<Mode> ParseMode(std::string_view name) {
    if (name == "flood") return Mode::Flood;
    if (name == "replay") return Mode::Replay;
    if (name == "drip") return Mode::Drip;
    if (name == "cut") return Mode::Cut;
    if (name == "nils") return Mode::Nils;
    if (name == "garbage") return Mode::Garbage;
    if (name == "badtypes") return Mode::BadTypes;
    if (name == "oversize") return Mode::Oversize;
    if (name == "silent") return Mode::Silent;
    return std::nullopt;
}

namespace {

Bytes Frame(const wire::Message& m) {
    Bytes out;
    wire::EncodeFrame(m, out);
    return out;
}

wire::Message Event(int64_t counter, size_t filler) {
    wire::Message m;
    m.kind = wire::Kind::Event;
    m.code = 200;
    m.params.Set(0, counter);
    if (filler > 0) m.params.Set(1, Bytes(filler, 0x5a));
    return m;
}

// A master answer (operation 200, its code under key 0) whose other keys have the wrong types.
wire::Message WrongTypedResponse(int32_t code, Params keys) {
    wire::Message m;
    m.kind = wire::Kind::Response;
    m.code = 200;
    m.params = std::move(keys);
    m.params.Set(0, code);
    return m;
}

}  // namespace

struct HostileServer::Impl {
    Impl(Mode m, std::chrono::milliseconds drip) : mode(m), dripInterval(drip), acceptor(io), socket(io) {
        const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
    }

    const Mode mode;
    const std::chrono::milliseconds dripInterval;
    crypto::SigningKey key;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    asio::ip::tcp::socket socket;
    std::atomic<bool> stopping{false};
    std::mutex fdMutex;
    int clientFd = -1;  // for the destructor's shutdown while this thread blocks on the socket
    wire::FrameDecoder decoder;
    std::unique_ptr<crypto::SessionKeys> keys;
    uint64_t sealedSent = 0;

    bool Write(const Bytes& bytes) {
        asio::error_code ec;
        asio::write(socket, asio::buffer(bytes), ec);
        return !ec && !stopping;
    }

    // Blocks until the client sends a frame of `kind`; the others (Pings) are skipped.
    bool Await(wire::Kind kind, wire::Message& out) {
        std::array<uint8_t, 4096> chunk;
        for (;;) {
            const uint8_t* body = nullptr;
            size_t size = 0;
            std::string why;
            const auto r = decoder.Next(body, size, why);
            if (r == wire::FrameDecoder::Result::Error) return false;
            if (r == wire::FrameDecoder::Result::Frame) {
                if (wire::DecodeBody(body, size, out, why) && out.kind == kind) return true;
                continue;
            }
            asio::error_code ec;
            const size_t n = socket.read_some(asio::buffer(chunk), ec);
            if (ec || stopping) return false;
            decoder.Feed(chunk.data(), n);
        }
    }

    // Reads and drops what the client sends until it leaves.
    void AwaitLeave() {
        std::array<uint8_t, 4096> chunk;
        asio::error_code ec;
        while (!ec && !stopping) socket.read_some(asio::buffer(chunk), ec);
    }

    bool Handshake(std::atomic<bool>& encrypted) {
        wire::Message m;
        if (!Await(wire::Kind::Hello, m)) return false;
        wire::Message welcome;
        welcome.kind = wire::Kind::Welcome;
        welcome.number = wire::kProtocolVersion;
        if (!Write(Frame(welcome))) return false;
        if (!Await(wire::Kind::KeyRequest, m)) return false;
        crypto::KxKeyPair pair;
        keys = std::make_unique<crypto::SessionKeys>();
        if (!crypto::ServerSessionKeys(pair, m.first.data(), *keys)) return false;
        uint8_t signedBytes[2 * crypto::kPublicKeySize];
        std::copy(m.first.begin(), m.first.end(), signedBytes);
        std::copy(pair.publicKey.begin(), pair.publicKey.end(), signedBytes + crypto::kPublicKeySize);
        const auto signature = key.Sign(signedBytes, sizeof signedBytes);
        wire::Message reply;
        reply.kind = wire::Kind::KeyReply;
        reply.first.assign(pair.publicKey.begin(), pair.publicKey.end());
        reply.second.assign(signature.begin(), signature.end());
        if (!Write(Frame(reply))) return false;
        encrypted = true;
        return true;
    }

    Bytes SealedFrame(const wire::Message& inner) {
        Bytes plain;
        wire::EncodeBody(inner, plain);
        wire::Message sealed;
        sealed.kind = wire::Kind::Sealed;
        crypto::Seal(*keys, sealedSent++, plain.data(), plain.size(), sealed.first, sealed.second);
        return Frame(sealed);
    }

    void Misbehave() {
        switch (mode) {
            case Mode::Flood: {
                // Batches of small events, written as fast as the client's socket takes them.
                for (int64_t counter = 0;;) {
                    Bytes batch;
                    for (int i = 0; i < 256; ++i) wire::EncodeFrame(Event(counter++, 64), batch);
                    if (!Write(batch)) return;
                }
            }
            case Mode::Replay: {
                const Bytes once = SealedFrame(Event(1, 0));
                if (Write(once) && Write(once)) AwaitLeave();
                return;
            }
            case Mode::Drip: {
                for (int64_t counter = 0;; ++counter) {
                    for (uint8_t byte : Frame(Event(counter, 200))) {
                        if (!Write(Bytes{byte})) return;
                        std::this_thread::sleep_for(dripInterval);
                    }
                }
            }
            case Mode::Cut: {
                const Bytes frame = Frame(Event(1, 100));
                if (!Write(Bytes(frame.begin(), frame.begin() + 50))) return;
                // Let the bytes arrive before the end of the stream does.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return;
            }
            case Mode::Garbage: {
                // Frames of a sound length whose bodies are no message at all.
                wire::Message request;
                if (!Await(wire::Kind::Request, request)) return;
                Bytes frames;
                const Bytes junk = {0xc1, 0xc1, 0xff, 0x00, 0x13, 0x37, 0xde, 0xad, 0xbe, 0xef};
                for (int i = 0; i < 8; ++i) wire::AppendFrame(junk.data(), junk.size() - (i % 4), frames);
                if (Write(frames)) AwaitLeave();
                return;
            }
            case Mode::BadTypes: {
                // The device report: a number for the version, a boolean for the configuration's JSON.
                wire::Message request;
                if (!Await(wire::Kind::Request, request)) return;
                Params report;
                report.Set(1, int32_t{7});
                report.Set(2, true);
                if (!Write(Frame(WrongTypedResponse(3, std::move(report))))) return;
                // The login, sealed as it came: the host a number, the port a text, the token a float.
                if (!Await(wire::Kind::Sealed, request)) return;
                Params login;
                login.Set(1, int32_t{12345});
                login.Set(2, "4530");
                login.Set(3, false);
                login.Set(4, 1.5);
                if (Write(SealedFrame(WrongTypedResponse(1, std::move(login))))) AwaitLeave();
                return;
            }
            case Mode::Oversize: {
                // A length just past the largest frame allowed, and the start of a body that never ends.
                wire::Message request;
                if (!Await(wire::Kind::Request, request)) return;
                const uint32_t n = wire::kMaxFrameSize + 1;
                Bytes header = {static_cast<uint8_t>(n >> 24),
                                static_cast<uint8_t>(n >> 16),
                                static_cast<uint8_t>(n >> 8),
                                static_cast<uint8_t>(n),
                                0x93,
                                0x07};
                header.resize(4096, 0xc0);
                if (Write(header)) AwaitLeave();
                return;
            }
            case Mode::Silent:
                AwaitLeave();
                return;
            case Mode::Nils: {
                // [7, 200, {1: [nil x n]}] filling a whole frame: each nil is a byte on the wire and a value
                // slot in memory.
                const uint32_t n = wire::kMaxFrameSize - 16;
                Bytes body = {0x93,
                              0x07,
                              0xcc,
                              0xc8,
                              0x81,
                              0x01,
                              0xdd,
                              static_cast<uint8_t>(n >> 24),
                              static_cast<uint8_t>(n >> 16),
                              static_cast<uint8_t>(n >> 8),
                              static_cast<uint8_t>(n)};
                body.resize(body.size() + n, 0xc0);
                Bytes frame;
                wire::AppendFrame(body.data(), body.size(), frame);
                if (Write(frame)) AwaitLeave();
                return;
            }
        }
    }

    void Serve(std::atomic<bool>& encrypted) {
        asio::error_code ec;
        acceptor.accept(socket, ec);
        {
            std::lock_guard lock(fdMutex);
            if (ec || stopping) return;
            clientFd = socket.native_handle();
        }
        socket.set_option(asio::ip::tcp::no_delay(true), ec);
        if (mode == Mode::Silent || Handshake(encrypted)) Misbehave();
        std::lock_guard lock(fdMutex);
        clientFd = -1;
        socket.close(ec);
    }
};

HostileServer::HostileServer(Mode mode, std::chrono::milliseconds dripInterval)
    : impl_(std::make_unique<Impl>(mode, dripInterval)) {
    thread_ = std::thread([this] { impl_->Serve(encrypted_); });
}

HostileServer::~HostileServer() {
    {
        // Wakes a blocked accept, read or write; closing from this thread while the other uses the socket
        // would race.
        std::lock_guard lock(impl_->fdMutex);
        impl_->stopping = true;
        ::shutdown(impl_->acceptor.native_handle(), SHUT_RDWR);
        if (impl_->clientFd >= 0) ::shutdown(impl_->clientFd, SHUT_RDWR);
    }
    Join();
}

void HostileServer::Join() {
    if (thread_.joinable()) thread_.join();
}

uint16_t HostileServer::Port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::string HostileServer::PublicKeyBase64() const {
    const auto& pub = impl_->key.Public();
    return crypto::ToBase64(pub.data(), pub.size());
}

}  // namespace linkhostile
