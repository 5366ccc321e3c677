/*
 * Checks the client peer and the server end to end: connecting, key exchange, sealed and plain
 * traffic, timeouts, disconnects and broken input. Most tests bring the link up through the
 * fixture, act on one end, then pump until the recorders for the client and the application hold
 * the expected number of entries. Status counts work as a sequence: a plain connect leaves one
 * status and an encrypted one leaves two, so a test waits for the second or third to see how the
 * link ended. Time for timeouts and pings comes from the fixture's clock, which tests advance by
 * hand. RawClient replaces the peer where the server must be sent something the peer would not
 * send.
 */
#include <gtest/gtest.h>

#include <asio.hpp>

#include <atomic>
#include <thread>

#include "platform/link/Crypto.h"
#include "platform/link/LinkFixture.h"
#include "platform/link/Wire.h"

using namespace link_testing;
using linklib::Bytes;
using linklib::Params;
namespace status = linklib::status;
namespace wire = linklib::wire;

namespace {

// The result is the whole frame as it travels, so its size can also be compared with the traffic
// counters.
Bytes Frame(const wire::Message& m) {
    Bytes out;
    wire::EncodeFrame(m, out);
    return out;
}

// A well-formed frame of `kind` whose two byte fields hold filler of the given sizes.
Bytes FillerFrame(wire::Kind kind, size_t firstSize, size_t secondSize) {
    wire::Message m;
    m.kind = kind;
    m.first.assign(firstSize, 1);
    m.second.assign(secondSize, 2);
    return Frame(m);
}

// Puts a correct length before any body, unchecked, so that a refusal comes from reading the body
// and not from the framing.
Bytes RawFrame(const Bytes& body) {
    Bytes out;
    wire::AppendFrame(body.data(), body.size(), out);
    return out;
}

}  // namespace

using PeerLink = LinkFixture;

TEST_F(PeerLink, ConnectsThenEstablishesEncryption) {
    ConnectEncrypted();
    EXPECT_EQ(peer->State(), linklib::PeerState::Encrypted);
    EXPECT_TRUE(server.IsEncrypted(TheClient()));
}

// The server records for each request whether it came sealed, so the flag is checked at the
// receiving end and not by what the sender claims.
TEST_F(PeerLink, SealedOperationIsOpenedByTheServerAndPlainOneIsNotSealed) {
    ConnectEncrypted();
    ASSERT_TRUE(peer->SendOperation(200, Params{{0, 2}, {1, "secret token"}}, true));
    ASSERT_TRUE(peer->SendOperation(200, Params{{0, 3}}, false));
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 2; }));
    EXPECT_TRUE(app.requests[0].sealed);
    EXPECT_EQ(app.requests[0].parameters.GetString(1), "secret token");
    EXPECT_FALSE(app.requests[1].sealed);
    EXPECT_EQ(app.requests[1].parameters.GetInt(0), 3);
}

TEST_F(PeerLink, EncryptedOperationBeforeEncryptionIsRefused) {
    ConnectPlain();
    EXPECT_FALSE(peer->SendOperation(200, Params{{1, "password"}}, true));
    // Gives a request sent by mistake time to arrive; without the wait the empty list below would
    // prove nothing.
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_TRUE(app.requests.empty());
    ASSERT_FALSE(client.debug.empty());
    EXPECT_NE(client.debug.back().find("encryption"), std::string::npos);
}

TEST_F(PeerLink, OperationWhileDisconnectedIsNotSent) {
    EXPECT_FALSE(peer->SendOperation(200, Params{{0, 1}}, false));
}

TEST_F(PeerLink, ResponsesAndEventsReachTheListenerInOrder) {
    ConnectEncrypted();
    const auto id = TheClient();
    // 5000000000 does not fit in 32 bits, so the value survives only if it is carried and read as
    // a 64-bit integer.
    server.SendResponse(id, 200, 0, Params{{0, 2}, {1, int64_t{5000000000}}}, true, "fine");
    server.SendEvent(id, 200, Params{{0, 9}, {2, std::vector<int32_t>{1, 2}}});
    // A negative return code must keep its sign on the way. This response and the event leave the
    // sealing argument out, and the event is then seen to arrive unsealed.
    server.SendResponse(id, 200, -2, Params{{0, 4}});
    ASSERT_TRUE(PumpUntil([&] { return client.responses.size() == 2 && client.events.size() == 1; }));
    EXPECT_EQ(client.responses[0].debugMessage, "fine");
    EXPECT_TRUE(client.responses[0].sealed);
    EXPECT_EQ(client.responses[0].parameters.GetLong(1), 5000000000);
    EXPECT_EQ(client.responses[1].returnCode, -2);
    EXPECT_FALSE(client.events[0].sealed);
    EXPECT_EQ(client.events[0].parameters.GetArray<int32_t>(2), (std::vector<int32_t>{1, 2}));
}

TEST_F(PeerLink, ListenerHearsNothingOutsideService) {
    ConnectPlain();
    server.SendEvent(TheClient(), 200, Params{{0, 1}});
    // Services only the server, for about 50 ms, which lets the event leave for the client. The
    // peer is not serviced, so its listener must stay silent until the pump below.
    for (int i = 0; i < 50; ++i) {
        server.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(client.events.empty());
    ASSERT_TRUE(PumpUntil([&] { return client.events.size() == 1; }));
}

TEST_F(PeerLink, KeyReplyNotSignedByATrustedKeyGives1049) {
    linklib::crypto::SigningKey other;
    // The peer now trusts a single key, one the server does not hold, so the reply's signature
    // cannot match. The failure has to end the connection too, not just leave it unencrypted.
    peer->SetTrustedServerKeys({linklib::crypto::ToBase64(other.Public().data(), other.Public().size())});
    ConnectPlain();
    peer->EstablishEncryption();
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 2; }));
    EXPECT_EQ(client.LastStatus(), status::EncryptionFailed);
    EXPECT_EQ(peer->State(), linklib::PeerState::Disconnected);
}

TEST_F(PeerLink, OneOfSeveralTrustedKeysSuffices) {
    linklib::crypto::SigningKey other;
    // An entry that is not a key and a key of someone else come before the right one, so the
    // search must pass over both and go on rather than stop at the first that fails.
    peer->SetTrustedServerKeys(
        {"not base64!", linklib::crypto::ToBase64(other.Public().data(), 32), server.PublicKeyBase64()});
    ConnectEncrypted();
}

TEST_F(PeerLink, NoTrustedKeyGives1049) {
    // An empty list has to mean that no server is accepted, not that the check is skipped.
    peer->SetTrustedServerKeys({});
    ConnectPlain();
    peer->EstablishEncryption();
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 2; }));
    EXPECT_EQ(client.LastStatus(), status::EncryptionFailed);
}

TEST_F(PeerLink, SilencePastTheTimeoutGives1027) {
    peer->SetDisconnectTimeout(15000);
    ConnectPlain();
    // The timeout is in milliseconds and the clock in seconds: 14.9 s is 14900 of 15000, still
    // inside, and the 0.2 s added later makes 15100, just past it. The repeated calls show that
    // servicing alone does not use up the time.
    clock.Advance(14.9);
    for (int i = 0; i < 20; ++i) peer->Service();  // the server is not serviced: it answers nothing
    EXPECT_EQ(client.LastStatus(), status::Connected);
    clock.Advance(0.2);
    peer->Service();
    EXPECT_EQ(client.LastStatus(), status::TimedOut);
    EXPECT_EQ(peer->State(), linklib::PeerState::Disconnected);
}

TEST_F(PeerLink, PingsKeepAnAnsweredLinkAliveAndMeasureTheRoundTrip) {
    // Six rounds of 1.04 s make 6.24 s, more than twice this timeout, so the link survives only if
    // the answers keep restarting the wait.
    peer->SetDisconnectTimeout(3000);
    peer->SetTrafficStatsEnabled(true);
    ConnectPlain();
    for (int round = 0; round < 6; ++round) {
        clock.Advance(1.0);
        peer->Service();  // a Ping is due and goes out stamped with this time
        clock.Advance(0.040);
        // Read after the Ping has gone out, so one more frame means its answer has come. The clock
        // stood 0.040 s past the stamp by then, which gives the round trip of 40 ms. The count
        // moves only because traffic statistics were switched on above.
        const auto before = peer->Traffic().framesReceived;
        ASSERT_TRUE(PumpUntil([&] { return peer->Traffic().framesReceived > before; }));
    }
    EXPECT_EQ(client.LastStatus(), status::Connected);
    EXPECT_EQ(peer->RoundTripTime(), 40);
}

TEST_F(PeerLink, TrafficStatisticsCountBothWays) {
    // Switched on before connecting, otherwise the Hello would be missing from the counts.
    peer->SetTrafficStatsEnabled(true);
    ConnectPlain();
    peer->SendOperation(200, Params{{0, 1}}, false);
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 1; }));
    const auto t = peer->Traffic();
    EXPECT_EQ(t.framesSent, 2u);      // Hello, Request
    EXPECT_EQ(t.framesReceived, 1u);  // Welcome
    // The expected size comes from encoding the same Welcome here, so the test holds no byte count
    // that a change of format would make stale.
    EXPECT_EQ(t.bytesReceived, Frame([] {
                                   wire::Message m;
                                   m.kind = wire::Kind::Welcome;
                                   m.number = 1;
                                   return m;
                               }())
                                   .size());
    // Both ends must agree on the bytes. The wait for the request above matters: before it arrives
    // the server's count could still be behind.
    EXPECT_EQ(t.bytesSent, server.Traffic(TheClient()).bytesReceived);
}

TEST_F(PeerLink, ServerByeGives1029) {
    ConnectPlain();
    server.SendBye(TheClient(), 7);
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 2; }));
    EXPECT_EQ(client.LastStatus(), status::DisconnectedByServer);
}

TEST_F(PeerLink, ServerDroppingTheSocketGives1029) {
    ConnectEncrypted();
    server.Drop(TheClient());
    // The third status, after the two of the encrypted connect. A socket closed without a Bye is
    // reported with the same code as one closed with it.
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 3; }));
    EXPECT_EQ(client.LastStatus(), status::DisconnectedByServer);
}

TEST_F(PeerLink, UnknownApplicationIsToldByeAndGives1029) {
    // Connect returning true only means the attempt has begun; the refusal comes later as a
    // status. The exact comparison below also shows that Connected was not reported first.
    ASSERT_TRUE(peer->Connect(Address(), "not-served"));
    ASSERT_TRUE(PumpUntil([&] { return !client.statuses.empty(); }));
    EXPECT_EQ(client.statuses, std::vector<int>{status::DisconnectedByServer});
    EXPECT_TRUE(app.joined.empty());
}

TEST_F(PeerLink, NothingListeningGives1026) {
    // Port 0 asks the system for a free port. The acceptor is destroyed when the lambda returns,
    // which leaves a port number with no listener behind it.
    const uint16_t closedPort = [] {
        asio::io_context io;
        asio::ip::tcp::acceptor a(io, {asio::ip::address_v4::loopback(), 0});
        return a.local_endpoint().port();
    }();
    ASSERT_TRUE(peer->Connect("127.0.0.1:" + std::to_string(closedPort), kApp));
    ASSERT_TRUE(PumpUntil([&] { return !client.statuses.empty(); }));
    EXPECT_EQ(client.statuses, std::vector<int>{status::ConnectFailed});
}

TEST_F(PeerLink, MalformedAddressGives1026) {
    for (const char* address : {"", "localhost", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:70000", "::1:80"}) {
        // Each address must produce its own single status, so those of the previous one are
        // removed first.
        client.statuses.clear();
        // Refused at once by the return value, and still reported to the listener by the next
        // Service, so code that watches only statuses learns of it too. 70000 is beyond the
        // highest port, 65535, and port 0 cannot be connected to.
        EXPECT_FALSE(peer->Connect(address, kApp)) << address;
        peer->Service();
        EXPECT_EQ(client.statuses, std::vector<int>{status::ConnectFailed}) << address;
    }
}

TEST_F(PeerLink, DisconnectGives1025AndTheServerSeesTheClientLeave) {
    ConnectEncrypted();
    peer->Disconnect();
    peer->Service();
    EXPECT_EQ(client.LastStatus(), status::Disconnected);
    // The peer's own status needs one Service call, but the server learns of the departure over
    // the network, hence the pump.
    ASSERT_TRUE(PumpUntil([&] { return app.left.size() == 1; }));
}

TEST_F(PeerLink, APeerReconnectsAfterADrop) {
    ConnectPlain();
    server.Drop(TheClient());
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 2; }));
    // Emptied so that what the first connection recorded cannot be taken for the second one's.
    client.statuses.clear();
    app.joined.clear();
    ConnectEncrypted();
}

TEST_F(PeerLink, ListenerMayReplaceThePeerFromInsideACallback) {
    // The callback runs inside the old peer's Service, so that call must not touch its own object
    // once the listener returns.
    client.onStatus = [&](int code) {
        if (code == status::DisconnectedByServer) peer = MakePeer(client);  // frees the peer being serviced
    };
    ConnectPlain();
    server.SendBye(TheClient(), 0);
    server.SendEvent(TheClient(), 200, Params{});
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 2; }));
    // Asks the replacement, which has never been connected.
    EXPECT_EQ(peer->State(), linklib::PeerState::Disconnected);
}

// A named run of raw bytes for the server to send. In the parameterized suite the name becomes
// part of the test name, where googletest allows no spaces; the truncation test uses it only as a
// trace text and may have them.
struct BadStream {
    const char* name;
    Bytes bytes;
};

// Googletest finds this by argument type and prints the name in failure messages instead of the
// bytes of the struct.
void PrintTo(const BadStream& s, std::ostream* os) {
    *os << s.name;
}

// Adds the parameter to the fixture; a class of its own is needed because TEST_P takes its
// parameter from the fixture.
class PeerBadInput : public LinkFixture, public ::testing::WithParamInterface<BadStream> {};

TEST_P(PeerBadInput, ClosesWith1028AndDeliversNothingHalfParsed) {
    ConnectPlain();
    const auto id = TheClient();
    server.SendEvent(id, 200, Params{{0, 1}});  // a good event before the bad bytes still arrives
    server.SendRaw(id, GetParam().bytes);
    // A sound frame right behind the bad one. If the peer skipped the bad bytes and read on, this
    // would become a second event and break the count below.
    server.SendEvent(id, 200, Params{{0, 2}});
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 2; }));
    EXPECT_EQ(client.LastStatus(), status::ProtocolError);
    ASSERT_EQ(client.events.size(), 1u);
    EXPECT_EQ(client.events[0].parameters.GetInt(0), 1);
}

// The first two entries are broken in the length itself, which is read high byte first; the others
// have a correct length and fail in the body or by coming at the wrong moment. BodyTwoValues and
// SecondWelcome share the bytes 0x92 0x02 0x01, a complete two-element array; the extra 0x01 of
// the former is a second value left over after it. In TruncatedBody, 0xcc announces a byte that
// never follows.
INSTANTIATE_TEST_SUITE_P(
    Streams, PeerBadInput,
    ::testing::Values(BadStream{"ZeroLength", {0, 0, 0, 0}},
                      BadStream{"OversizedLength", {0, 0x10, 0, 1, 0x91, 0x02}},
                      BadStream{"BodyNotAnArray", RawFrame({0xa3, 'a', 'b', 'c'})},
                      BadStream{"BodyTwoValues", RawFrame({0x92, 0x02, 0x01, 0x01})},
                      BadStream{"TruncatedBody", RawFrame({0x93, 0x07, 0xcc})},
                      BadStream{"UnknownKind", RawFrame({0x91, 0x2a})},
                      BadStream{"WrongFieldType", RawFrame({0x93, 0x07, 0xa1, 'x', 0x80})},
                      BadStream{"SecondWelcome", RawFrame({0x92, 0x02, 0x01})},
                      BadStream{"RequestToAClient", RawFrame({0x93, 0x05, 0x01, 0x80})},
                      BadStream{"KeyReplyUnasked", FillerFrame(wire::Kind::KeyReply, 32, 64)},
                      BadStream{"SealedBeforeKeyExchange", FillerFrame(wire::Kind::Sealed, 24, 40)}),
    [](const auto& info) { return std::string(info.param.name); });

// The stream ending inside a frame is a broken frame, not a server that left cleanly.
TEST_F(PeerLink, TruncatedFrameAtCloseGives1028NotADelivery) {
    // Cut at three points: 2 bytes of a body announced as 10, 2 of the 4 length bytes, and a full
    // length of 3 with no body at all.
    const std::vector<BadStream> cuts = {
        {"inside the body", {0, 0, 0, 10, 0x93, 0x07}},
        {"inside the length", {0, 0}},
        {"after the length", {0, 0, 0, 3}},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        // Recorders start afresh for each cut, since the wait below counts exactly two statuses:
        // the connect and the failure.
        client = ClientRecorder{};
        app.joined.clear();
        ConnectPlain();
        server.SendRaw(TheClient(), cut.bytes);
        // Lets the cut bytes reach the peer before the connection goes.
        PumpFor(std::chrono::milliseconds(20));
        server.Drop(TheClient());
        ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 2; }));
        EXPECT_EQ(client.LastStatus(), status::ProtocolError);
        EXPECT_TRUE(client.events.empty());
    }
}

TEST_F(PeerLink, SealedBoxThatDoesNotOpenGives1028) {
    ConnectEncrypted();
    // Unlike the SealedBeforeKeyExchange stream, this arrives when keys exist, so the peer does
    // try to open it; the filler was not sealed with those keys and fails authentication.
    server.SendRaw(TheClient(), FillerFrame(wire::Kind::Sealed, 24, 40));
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 3; }));
    EXPECT_EQ(client.LastStatus(), status::ProtocolError);
}

// Service stays on the test's thread while SendAcksOnly, and later Disconnect, are called from
// another. The client recorder needs no lock, because its callbacks run inside Service, on the
// thread that also reads it.
TEST_F(PeerLink, AcknowledgementsFromAnotherThreadWhileServicing) {
    ConnectPlain();
    std::atomic<bool> done{false};
    std::thread acks([&] {
        for (int i = 0; i < 500; ++i) {
            peer->SendAcksOnly();
            if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Set after the last acknowledgement and releases the servicing loop, so servicing
        // overlaps all 500 calls.
        done = true;
    });
    while (!done) {
        clock.Advance(0.25);  // pings fall due now and then, from either thread
        server.Service();
        peer->Service();
    }
    acks.join();
    EXPECT_EQ(client.LastStatus(), status::Connected);
    // Disconnect comes from the other thread, but its status is seen only through Service, so this
    // thread keeps servicing until it appears.
    std::thread closer([&] { peer->Disconnect(); });
    while (client.LastStatus() != status::Disconnected) peer->Service();
    closer.join();
}

// A client that speaks the wire by hand, for what the library's own peer never sends.
class RawClient {
  public:
    explicit RawClient(uint16_t port) : socket_(io_) {
        // A blocking connect, which the listening socket's backlog completes before the server is
        // serviced.
        socket_.connect({asio::ip::address_v4::loopback(), port});
    }
    void Send(const wire::Message& m) { asio::write(socket_, asio::buffer(Frame(m))); }
    void SendBytes(const Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
    // The next frame from the server, servicing it meanwhile; false when none came.
    bool Receive(linklib::Server& server, wire::Message& out) {
        // Client and server share this thread. A blocking read would wait for bytes that only
        // server.Service() can send.
        socket_.non_blocking(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::array<uint8_t, 4096> buf;
        while (std::chrono::steady_clock::now() < deadline) {
            const uint8_t* body = nullptr;
            size_t size = 0;
            std::string why;
            // Asked before the socket is read, because one read may bring several frames. If
            // Welcome and KeyReply arrive together, the second call finds the KeyReply here
            // without reading again.
            const auto r = decoder_.Next(body, size, why);
            if (r == wire::FrameDecoder::Result::Error) return false;
            if (r == wire::FrameDecoder::Result::Frame) return wire::DecodeBody(body, size, out, why);
            server.Service();
            asio::error_code ec;
            const size_t n = socket_.read_some(asio::buffer(buf), ec);
            // Having nothing to read yet is reported as an error as well; the loop then just tries
            // again until the deadline.
            if (!ec) decoder_.Feed(buf.data(), n);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // True when the server closed the connection (after reading what it sent first).
    bool ClosedByServer(linklib::Server& server) {
        socket_.non_blocking(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::array<uint8_t, 4096> buf;
        while (std::chrono::steady_clock::now() < deadline) {
            server.Service();
            asio::error_code ec;
            // What arrives is thrown away, past the decoder, so Receive cannot be used after this.
            // A close shows as end of stream, or as a reset when the server still had unread
            // bytes.
            socket_.read_some(asio::buffer(buf), ec);
            if (ec == asio::error::eof || ec == asio::error::connection_reset) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

  private:
    // Declared before the socket, which is built on it and must be destroyed first.
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    // Keeps bytes left over from one Receive for the next.
    wire::FrameDecoder decoder_;
};

TEST_F(PeerLink, ServerClosesOnASecondKeyRequest) {
    RawClient raw(port);
    wire::Message hello;
    hello.kind = wire::Kind::Hello;
    hello.number = 1;
    hello.text = kApp;
    wire::Message key;
    key.kind = wire::Kind::KeyRequest;
    linklib::crypto::KxKeyPair pair;
    key.first.assign(pair.publicKey.begin(), pair.publicKey.end());
    raw.Send(hello);
    raw.Send(key);
    // The same valid key again, so the repetition is the only thing to object to. All three frames
    // are written before the server is serviced.
    raw.Send(key);
    EXPECT_TRUE(raw.ClosedByServer(server));
}

TEST_F(PeerLink, ServerClosesOnARequestBeforeHello) {
    RawClient raw(port);
    wire::Message request;
    request.kind = wire::Kind::Request;
    raw.Send(request);
    EXPECT_TRUE(raw.ClosedByServer(server));
    EXPECT_TRUE(app.requests.empty());
}

TEST_F(PeerLink, OperationTooLargeForOneFrameIsRefusedAndTheLinkStaysUp) {
    ConnectEncrypted();
    // The bytes alone fill a frame to its limit, so with the rest of the message around them the
    // body is too large, sealed or not.
    const Params huge{{1, Bytes(linklib::wire::kMaxFrameSize, 0)}};
    EXPECT_FALSE(peer->SendOperation(200, huge, false));
    EXPECT_FALSE(peer->SendOperation(200, huge, true));
    EXPECT_TRUE(peer->SendOperation(200, Params{{0, 1}}, false));
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 1; }));
    // No status came after encryption was established, so the refusals cost only the two
    // operations.
    EXPECT_EQ(client.LastStatus(), status::EncryptionEstablished);
}

// The server keeps the count of the boxes a client sealed, as the client does of the server's.
TEST_F(PeerLink, ServerTakesSealedRequestsOnlyInTheirCountedOrder) {
    // The server expects counts 0, 1, 2 and so on without gaps, and closes at the first that
    // differs. For {0, 1, 0} it takes two boxes, then wants 2, gets 0 and closes, so taken is 2.
    struct Case {
        const char* name;
        std::vector<uint64_t> counts;  // of the boxes sent, in order
        size_t taken;
        bool closed;
    };
    const std::vector<Case> cases = {
        {"in order", {0, 1, 2}, 3, false},
        {"the first replayed", {0, 0}, 1, true},
        {"one skipped", {0, 2}, 1, true},
        {"starting past zero", {1}, 0, true},
        {"an old one after newer", {0, 1, 0}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.requests.clear();
        // A new connection for each case, so the expected count starts again at zero under new
        // keys.
        RawClient raw(port);
        wire::Message hello;
        hello.kind = wire::Kind::Hello;
        hello.number = 1;
        hello.text = kApp;
        raw.Send(hello);
        linklib::crypto::KxKeyPair pair;
        wire::Message key;
        key.kind = wire::Kind::KeyRequest;
        key.first.assign(pair.publicKey.begin(), pair.publicKey.end());
        raw.Send(key);
        wire::Message reply;
        ASSERT_TRUE(raw.Receive(server, reply));  // the Welcome
        ASSERT_TRUE(raw.Receive(server, reply));
        ASSERT_EQ(reply.kind, wire::Kind::KeyReply);
        linklib::crypto::SessionKeys keys;
        // Derives the same keys as the server from this side's pair and the public key in the
        // reply's first field.
        ASSERT_TRUE(linklib::crypto::ClientSessionKeys(pair, reply.first.data(), keys));
        for (size_t i = 0; i < c.counts.size(); ++i) {
            wire::Message request;
            request.kind = wire::Kind::Request;
            request.code = 200;
            // Carries the position in the list, not the count, so the check at the end shows which
            // boxes were taken and in what order.
            request.params = Params{{0, static_cast<int64_t>(i)}};
            Bytes plain;
            wire::EncodeBody(request, plain);
            wire::Message sealed;
            sealed.kind = wire::Kind::Sealed;
            // The count is handed in by the caller, which is how a repeated or skipped one can be
            // sealed correctly and still be refused.
            linklib::crypto::Seal(keys, c.counts[i], plain.data(), plain.size(), sealed.first, sealed.second);
            raw.Send(sealed);
        }
        if (c.closed) {
            EXPECT_TRUE(raw.ClosedByServer(server));
        } else {
            // An open connection gives no closing to wait for, so the server is serviced until the
            // requests are in, for at most 2000 rounds of about 1 ms.
            for (int i = 0; i < 2000 && app.requests.size() < c.taken; ++i) {
                server.Service();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_EQ(app.requests.size(), c.taken);
        for (size_t i = 0; i < c.taken; ++i) {
            EXPECT_TRUE(app.requests[i].sealed);
            EXPECT_EQ(app.requests[i].parameters.GetLong(0), static_cast<int64_t>(i));
        }
    }
}
