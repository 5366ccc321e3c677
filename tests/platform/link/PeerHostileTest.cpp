// A client against servers that flood, replay, drip, split or fill its socket, and the acknowledgement call
// that keeps a link alive while the servicing thread is busy.
#include <gtest/gtest.h>

#include <asio.hpp>

#include <atomic>
#include <random>
#include <thread>

#include "HostileServer.h"
#include "platform/link/Crypto.h"
#include "platform/link/LinkFixture.h"
#include "platform/link/Wire.h"

using namespace link_testing;
using linklib::Bytes;
using linklib::Params;
namespace status = linklib::status;
namespace wire = linklib::wire;
namespace crypto = linklib::crypto;

namespace {

Bytes EventFrame(int64_t counter, size_t filler) {
    wire::Message m;
    m.kind = wire::Kind::Event;
    m.code = 200;
    m.params.Set(0, counter);
    if (filler > 0) m.params.Set(1, Bytes(filler, 0x33));
    Bytes out;
    wire::EncodeFrame(m, out);
    return out;
}

}  // namespace

class PeerHostile : public LinkFixture {
  protected:
    // Services the server and then the peer until the peer has taken in everything the server wrote.
    bool DeliverWritten() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            server.Service();
            peer->Service();
            if (peer->Traffic().bytesReceived == server.Traffic(TheClient()).bytesSent) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return false;
    }

    // Connects the fixture's peer to `hostile`, which speaks the handshake properly, up to encryption.
    void ConnectTo(linkhostile::HostileServer& hostile) {
        peer->SetTrustedServerKeys({hostile.PublicKeyBase64()});
        ASSERT_TRUE(peer->Connect("127.0.0.1:" + std::to_string(hostile.Port()), kApp));
        ASSERT_TRUE(PumpUntil([&] { return client.LastStatus() == status::Connected; }, false));
        ASSERT_TRUE(peer->EstablishEncryption());
        ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() >= 2; }, false));
        ASSERT_EQ(client.statuses[1], status::EncryptionEstablished);
    }
};

TEST_F(PeerHostile, OneServiceCallDeliversAtMost500MessagesTheRestFollowInOrder) {
    ConnectPlain();
    const auto id = TheClient();
    for (int i = 0; i < 1200; ++i) server.SendEvent(id, 200, Params{{0, i}});
    for (int i = 0; i < 20; ++i) {
        server.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::vector<size_t> deliveredAfterCall;
    while (client.events.size() < 1200 && deliveredAfterCall.size() < 100) {
        peer->Service();
        deliveredAfterCall.push_back(client.events.size());
    }
    EXPECT_EQ(deliveredAfterCall, (std::vector<size_t>{500, 1000, 1200}));
    for (int i = 0; i < static_cast<int>(client.events.size()); ++i)
        ASSERT_EQ(client.events[static_cast<size_t>(i)].parameters.GetInt(0), i);
}

TEST_F(PeerHostile, OneServiceCallReadsAtMost256KiB) {
    peer->SetTrafficStatsEnabled(true);
    ConnectPlain();
    const auto id = TheClient();
    constexpr int kEvents = 300;  // 8 KiB each, 2.4 MB in all
    for (int i = 0; i < kEvents; ++i) server.SendEvent(id, 200, Params{{0, i}, {1, Bytes(8192, 7)}});
    uint64_t most = 0;
    int calls = 0;
    while (client.events.size() < kEvents && calls < 2000) {
        // Lets the socket fill up between two reads, as a busy frame would.
        for (int i = 0; i < 5; ++i) {
            server.Service();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        const uint64_t before = peer->Traffic().bytesReceived;
        peer->Service();
        most = std::max(most, peer->Traffic().bytesReceived - before);
        ++calls;
    }
    ASSERT_EQ(client.events.size(), size_t{kEvents});
    EXPECT_LE(most, uint64_t{256 * 1024});
    EXPECT_GT(most, uint64_t{128 * 1024}) << "the socket never held more than one call's worth";
    for (int i = 0; i < kEvents; ++i)
        ASSERT_EQ(client.events[static_cast<size_t>(i)].parameters.GetInt(0), i);
}

// Bytes of a frame that never completes are not a sign of life; only whole frames reset the time-out.
TEST_F(PeerHostile, FrameDrippedAByteAtATimeTimesOutWith1027) {
    linkhostile::HostileServer hostile(linkhostile::Mode::Drip, std::chrono::milliseconds(5));
    peer->SetTrafficStatsEnabled(true);
    peer->SetDisconnectTimeout(3000);
    ConnectTo(hostile);
    const uint64_t start = peer->Traffic().bytesReceived;
    int steps = 0;
    while (steps < 100 && peer->State() != linklib::PeerState::Disconnected) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        clock.Advance(0.1);
        peer->Service();
        ++steps;
    }
    EXPECT_EQ(client.statuses,
              (std::vector<int>{status::Connected, status::EncryptionEstablished, status::TimedOut}));
    EXPECT_LE(steps, 32);  // 3 s of the clock after the last whole frame, the key reply
    EXPECT_GT(peer->Traffic().bytesReceived - start, 10u) << "the server did not drip";
    EXPECT_TRUE(client.events.empty());
}

TEST_F(PeerHostile, ReplayedSealedEventIsRefusedWith1028AfterTheFirstIsDelivered) {
    linkhostile::HostileServer hostile(linkhostile::Mode::Replay);
    ConnectTo(hostile);
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 3; }, false));
    EXPECT_EQ(client.LastStatus(), status::ProtocolError);
    ASSERT_EQ(client.events.size(), 1u);
    EXPECT_TRUE(client.events[0].sealed);
}

TEST_F(PeerHostile, FrameOfAMegabyteOfNilsGives1028) {
    linkhostile::HostileServer hostile(linkhostile::Mode::Nils);
    ConnectTo(hostile);
    ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() == 3; }, false));
    EXPECT_EQ(client.LastStatus(), status::ProtocolError);
    EXPECT_TRUE(client.events.empty());
}

// A server may seal an event right behind its key reply; both arrive in one read.
TEST_F(PeerHostile, SealedEventRightBehindTheKeyReplyIsDelivered) {
    ConnectPlain();
    ASSERT_TRUE(peer->EstablishEncryption());
    peer->Service();  // sends the key request
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.IsEncrypted(TheClient()) && std::chrono::steady_clock::now() < deadline) server.Service();
    ASSERT_TRUE(server.SendEvent(TheClient(), 200, Params{{0, 77}}, true));
    server.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(PumpUntil([&] { return client.events.size() == 1 || client.statuses.size() > 2; }));
    EXPECT_EQ(client.statuses, (std::vector<int>{status::Connected, status::EncryptionEstablished}));
    ASSERT_EQ(client.events.size(), 1u);
    EXPECT_EQ(client.events[0].parameters.GetInt(0), 77);
}

// Each cut of the stream reaches the peer on its own before the next is written.
TEST_F(PeerHostile, FramesWrittenAByteAtATimeAndInRandomCutsAreDeliveredWholeAndOnce) {
    peer->SetTrafficStatsEnabled(true);
    ConnectPlain();
    const auto id = TheClient();
    Bytes stream = EventFrame(0, 40);
    const size_t firstFrame = stream.size();
    for (int64_t i = 1; i < 30; ++i) {
        const Bytes frame = EventFrame(i, static_cast<size_t>(i * 37 % 300));
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    std::mt19937 random(84);
    for (size_t at = 0; at < stream.size();) {
        const size_t cut = at < firstFrame ? 1 : std::uniform_int_distribution<size_t>(1, 90)(random);
        const size_t end = std::min(stream.size(), at + cut);
        server.SendRaw(id, Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                 stream.begin() + static_cast<std::ptrdiff_t>(end)));
        ASSERT_TRUE(DeliverWritten()) << "the peer did not take in the bytes up to " << end;
        at = end;
    }
    PumpFor(std::chrono::milliseconds(20));
    ASSERT_EQ(client.events.size(), 30u);
    for (int64_t i = 0; i < 30; ++i) {
        const auto& e = client.events[static_cast<size_t>(i)];
        EXPECT_EQ(e.parameters.GetLong(0), i);
        const size_t filler = i == 0 ? 40 : static_cast<size_t>(i * 37 % 300);
        EXPECT_EQ(e.parameters.TryGet<Bytes>(1).value_or(Bytes{}), Bytes(filler, 0x33)) << i;
    }
    EXPECT_EQ(client.statuses, std::vector<int>{status::Connected});
}

// The main thread stalls for more than twice the disconnect time-out; only the background acknowledgement
// call's Pings get the server to answer, and their Pongs wait in the socket for the next Service().
TEST_F(PeerHostile, BackgroundAcknowledgementsKeepTheLinkThroughAStall) {
    peer->SetDisconnectTimeout(3000);
    ConnectPlain();
    std::atomic<bool> stalled{true};
    std::thread background([&] {
        for (int i = 0; i < 14; ++i) {
            clock.Advance(0.5);
            peer->SendAcksOnly();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        stalled = false;
    });
    while (stalled) server.Service();  // the server answers; the peer is not serviced
    background.join();
    PumpFor(std::chrono::milliseconds(10));
    EXPECT_EQ(client.statuses, std::vector<int>{status::Connected});
    EXPECT_EQ(peer->State(), linklib::PeerState::Connected);
}

TEST_F(PeerHostile, AcknowledgementCallSendsAPingButNotTheQueuedOperation) {
    ConnectPlain();
    const auto id = TheClient();
    const auto framesBefore = server.Traffic(id).framesReceived;  // the Hello
    ASSERT_TRUE(peer->SendOperation(200, Params{{0, 5}}, false));
    clock.Advance(1.5);
    peer->SendAcksOnly();
    for (int i = 0; i < 30; ++i) {
        server.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(server.Traffic(id).framesReceived, framesBefore + 1);  // the Ping alone
    EXPECT_TRUE(app.requests.empty());
    ASSERT_TRUE(PumpUntil([&] { return app.requests.size() == 1; }));
    EXPECT_EQ(app.requests[0].parameters.GetInt(0), 5);
}

TEST_F(PeerHostile, WriteErrorOfTheAcknowledgementCallIsReportedByTheNextService) {
    ConnectPlain();
    server.Drop(TheClient());
    server.Service();
    // The first Ping meets the closed socket and draws a reset; the next ones fail to write.
    for (int i = 0; i < 4; ++i) {
        clock.Advance(1.1);
        peer->SendAcksOnly();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(peer->State(), linklib::PeerState::Connected);
    peer->Service();
    EXPECT_EQ(client.statuses, (std::vector<int>{status::Connected, status::DisconnectedByServer}));
    EXPECT_EQ(peer->State(), linklib::PeerState::Disconnected);
}
