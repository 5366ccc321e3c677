#include <asio.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/LinkFuzz.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/link/Crypto.h"
#include "platform/link/Peer.h"
#include "platform/link/Wire.h"

namespace link_fuzz {

namespace {

using namespace linklib;

void Expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "peer fuzz: %s\n", what);
        std::abort();
    }
}

// Checks what the listener hears: only known statuses, nothing at all after the one that ends the link.
struct Listener : PeerListener {
    bool ended = false;
    size_t deliveries = 0;

    void Heard() {
        Expect(!ended, "the listener heard something after the link ended");
        ++deliveries;
    }
    void OnStatusChanged(int code) override {
        Heard();
        const bool known = code == status::Connected || code == status::EncryptionEstablished ||
                           (code >= status::Disconnected && code <= status::DisconnectedByServer) ||
                           code == status::EncryptionFailed;
        Expect(known, "an unknown status");
        if (code != status::Connected && code != status::EncryptionEstablished) ended = true;
    }
    void OnEvent(const EventData& e) override {
        Heard();
        (void)e.ToString();
    }
    void OnOperationResponse(const OperationResponse& r) override {
        Heard();
        (void)r.ToString();
    }
    void DebugReturn(DebugLevel, const std::string&) override {}
};

// The fixed test signing key the peer trusts; a seed of its own, never a real server's.
const crypto::SigningKey& TestKey() {
    static const crypto::SigningKey key = [] {
        std::array<uint8_t, crypto::kSeedSize> seed{};
        for (size_t i = 0; i < seed.size(); ++i) seed[i] = static_cast<uint8_t>(0xa5 ^ i);
        return *crypto::SigningKey::FromSeed(seed.data(), seed.size());
    }();
    return key;
}

// The server end of one session, written by hand on a plain socket so that any byte can be sent.
class Session {
  public:
    Session(asio::io_context& io, asio::ip::tcp::acceptor& acceptor, Peer& peer, Listener& listener)
        : socket_(io), peer_(peer), listener_(listener) {
        acceptor.accept(socket_);
        socket_.set_option(asio::ip::tcp::no_delay(true));
        socket_.non_blocking(true);
    }
    ~Session() {
        asio::error_code ec;
        socket_.close(ec);
    }

    // Welcome, then a key reply signed with the test key; false when the peer did not reach 1048.
    bool Handshake() {
        wire::Message m;
        if (!Await(wire::Kind::Hello, m)) return false;
        wire::Message welcome;
        welcome.kind = wire::Kind::Welcome;
        welcome.number = wire::kProtocolVersion;
        Write(Frame(welcome));
        if (!ServiceUntil([&] { return peer_.State() == PeerState::Connected; })) return false;
        peer_.EstablishEncryption();
        if (!Await(wire::Kind::KeyRequest, m)) return false;
        crypto::KxKeyPair pair;
        if (!crypto::ServerSessionKeys(pair, m.first.data(), keys_)) return false;
        uint8_t signedBytes[2 * crypto::kPublicKeySize];
        std::copy(m.first.begin(), m.first.end(), signedBytes);
        std::copy(pair.publicKey.begin(), pair.publicKey.end(), signedBytes + crypto::kPublicKeySize);
        const auto signature = TestKey().Sign(signedBytes, sizeof signedBytes);
        wire::Message reply;
        reply.kind = wire::Kind::KeyReply;
        reply.first.assign(pair.publicKey.begin(), pair.publicKey.end());
        reply.second.assign(signature.begin(), signature.end());
        Write(Frame(reply));
        return ServiceUntil([&] { return peer_.State() == PeerState::Encrypted; });
    }

    // A frame whose body is `body` as it is.
    void Plain(const uint8_t* body, size_t size) {
        Bytes frame;
        wire::AppendFrame(body, size, frame);
        Write(frame);
    }
    // A Sealed frame whose box holds `inner`, with the count due, or the one before it (a replay).
    void Sealed(const uint8_t* inner, size_t size, bool replay) {
        wire::Message sealed;
        sealed.kind = wire::Kind::Sealed;
        const uint64_t count = replay && sealedSent_ > 0 ? sealedSent_ - 1 : sealedSent_++;
        crypto::Seal(keys_, count, inner, size, sealed.first, sealed.second);
        Write(Frame(sealed));
    }
    void Raw(const uint8_t* bytes, size_t size) { Write(Bytes(bytes, bytes + size)); }

    // Services the peer until it took in everything written or the link ended.
    void Drain() {
        ServiceUntil([&] { return peer_.Traffic().bytesReceived >= written_; });
    }

  private:
    static Bytes Frame(const wire::Message& m) {
        Bytes out;
        wire::EncodeFrame(m, out);
        return out;
    }

    bool Ended() const { return listener_.ended || peer_.State() == PeerState::Disconnected; }

    template <class Done>
    bool ServiceUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            if (Ended()) return false;
            peer_.Service();
        }
        return done();
    }

    // Writes while servicing the peer, so that a full socket cannot stall the single thread.
    void Write(const Bytes& bytes) {
        size_t at = 0;
        while (at < bytes.size() && !Ended()) {
            asio::error_code ec;
            const size_t n = socket_.write_some(asio::buffer(bytes.data() + at, bytes.size() - at), ec);
            if (ec && ec != asio::error::would_block && ec != asio::error::try_again) return;
            at += n;
            written_ += n;
            if (at < bytes.size()) peer_.Service();
        }
    }

    bool Await(wire::Kind kind, wire::Message& out) {
        std::array<uint8_t, 4096> chunk;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline && !Ended()) {
            const uint8_t* body = nullptr;
            size_t size = 0;
            std::string why;
            const auto r = decoder_.Next(body, size, why);
            if (r == wire::FrameDecoder::Result::Error) return false;
            if (r == wire::FrameDecoder::Result::Frame) {
                if (wire::DecodeBody(body, size, out, why) && out.kind == kind) return true;
                continue;
            }
            peer_.Service();
            asio::error_code ec;
            const size_t n = socket_.read_some(asio::buffer(chunk), ec);
            if (!ec) decoder_.Feed(chunk.data(), n);
        }
        return false;
    }

    asio::ip::tcp::socket socket_;
    Peer& peer_;
    Listener& listener_;
    wire::FrameDecoder decoder_;
    crypto::SessionKeys keys_;
    uint64_t sealedSent_ = 0;
    uint64_t written_ = 0;
};

struct Loopback {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    std::string address = "127.0.0.1:" + std::to_string(acceptor.local_endpoint().port());
};

uint32_t Length(const uint8_t*& data, size_t& size) {
    uint32_t n = 0;
    for (int i = 0; i < 3 && size > 0; ++i, ++data, --size) n = (n << 8) | *data;
    return n;
}

}  // namespace

// Records, each a tag byte then (for the first three) a 3-byte big-endian length and that many bytes:
// tag % 5 == 0 a plain frame with that body, 1 a Sealed frame holding it (bit 7 of the tag: with the count
// of the previous box), 2 the bytes as they are, 3 the clock moves by the next byte in tens of ms, 4 the
// acknowledgement call.
int RunPeer(const uint8_t* data, size_t size) {
    static Loopback* loopback = [] {
        engine::log::SetLevel(engine::log::Level::Error);
        return new Loopback;
    }();
    engine::ManualTimeSource clock;
    Listener listener;
    Peer peer(listener, clock);
    const auto& pub = TestKey().Public();
    peer.SetTrustedServerKeys({crypto::ToBase64(pub.data(), pub.size())});
    peer.SetTrafficStatsEnabled(true);
    Expect(peer.Connect(loopback->address, "fuzz"), "the peer does not connect");
    Session session(loopback->io, loopback->acceptor, peer, listener);
    Expect(session.Handshake(), "the handshake did not reach encryption");

    while (size > 0 && !listener.ended) {
        const uint8_t tag = *data++;
        --size;
        switch (tag % 5) {
            case 0:
            case 1:
            case 2: {
                const size_t n = std::min<size_t>(Length(data, size), size);
                if (tag % 5 == 0) session.Plain(data, n);
                if (tag % 5 == 1) session.Sealed(data, n, (tag & 0x80) != 0);
                if (tag % 5 == 2) session.Raw(data, n);
                data += n;
                size -= n;
                break;
            }
            case 3:
                if (size > 0) {
                    clock.Advance(*data++ / 100.0);
                    --size;
                }
                break;
            default:
                peer.SendAcksOnly();
                break;
        }
        session.Drain();
    }
    peer.Disconnect();
    peer.Service();
    return 0;
}

}  // namespace link_fuzz
