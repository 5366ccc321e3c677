// Broken and hostile input: the offending client is closed or refused, everyone else carries on.
#include <gtest/gtest.h>

#include <asio.hpp>

#include "DevServerFixture.h"
#include "platform/link/Wire.h"

using namespace devserver_testing;
namespace wire = linklib::wire;

namespace {

using HostileInput = DevServerFixture;

// A plain socket that writes whatever a test gives it.
class RawClient {
  public:
    explicit RawClient(uint16_t port) : socket_(io_) {
        socket_.connect({asio::ip::address_v4::loopback(), port});
        socket_.non_blocking(true);
    }
    void Write(const linklib::Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
    void Hello(const std::string& app) {
        wire::Message hello;
        hello.kind = wire::Kind::Hello;
        hello.number = wire::kProtocolVersion;
        hello.text = app;
        linklib::Bytes frame;
        wire::EncodeFrame(hello, frame);
        Write(frame);
    }
    // True once the server has closed the connection (what it sent before is read and dropped).
    bool ClosedByServer() {
        char buffer[512];
        asio::error_code ec;
        for (;;) {
            socket_.read_some(asio::buffer(buffer), ec);
            if (ec == asio::error::would_block) return false;
            if (ec) return true;
        }
    }

  private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
};

linklib::Bytes Framed(const linklib::Bytes& body) {
    linklib::Bytes out;
    wire::AppendFrame(body.data(), body.size(), out);
    return out;
}

}  // namespace

TEST_F(HostileInput, MalformedFrameClosesThatClientOnly) {
    Client& good = LoggedInGuest("device-good");
    struct Case {
        const char* what;
        linklib::Bytes bytes;
    } cases[] = {
        {"zero length", {0, 0, 0, 0}},
        {"oversized length", {0x7f, 0xff, 0xff, 0xff}},
        {"not an array", Framed({0xa3, 'a', 'b', 'c'})},
        {"unknown kind", Framed({0x92, 0x63, 0x01})},
        {"request with a string op code", Framed({0x93, 0x05, 0xa1, 'x', 0x80})},
        {"sealed before keys", Framed({0x93, 0x08, 0xc4, 0x01, 0x00, 0xc4, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        RawClient bad(server->LinkPort());
        bad.Hello("Tarn");
        bad.Write(c.bytes);
        EXPECT_TRUE(PumpUntil([&] { return bad.ClosedByServer(); })) << c.what;
    }
    // The well-behaved client is still served.
    good.peer->SendMsg(13, Params{{3, "still here"}});
    ASSERT_TRUE(PumpUntil([&] { return !good.Events(13).empty(); }));
    EXPECT_FALSE(good.Closed());
}

TEST_F(HostileInput, GameRequestsBeforeLoginCloseTheLink) {
    Client& c = Connected("Tarn");
    c.peer->SendMsg(9, Params{{1, uint8_t{2}}, {3, int32_t{101}}});
    ASSERT_TRUE(PumpUntil([&] { return c.Closed(); }));
    EXPECT_EQ(c.heard.LastStatus(), linklib::status::DisconnectedByServer);
    EXPECT_TRUE(c.heard.responses.empty());
}

TEST_F(HostileInput, RequestsOutsideTheEnvelopeCloseTheLink) {
    struct Case {
        const char* app;
        uint8_t op;
        Params params;
    } cases[] = {
        {"MASTER", 7, Params{{0, 1}}},      // not operation 200
        {"MASTER", 200, Params{{0, "1"}}},  // a code that is not an integer
        {"MASTER", 200, Params{{0, 99}}},   // not a master code
        {"Tarn", 200, Params{}},            // no code at all
    };
    for (const Case& k : cases) {
        Client& c = Connected(k.app);
        ASSERT_TRUE(c.peer->SendOperation(k.op, k.params, false));
        EXPECT_TRUE(PumpUntil([&] { return c.Closed(); })) << k.app << " op " << int{k.op};
        EXPECT_TRUE(c.heard.responses.empty());
    }
}

TEST_F(HostileInput, UnknownApplicationIsSaidByeAndWrongTypedKeysGetDefaults) {
    Client& stranger = NewClient();
    ASSERT_TRUE(stranger.peer->Connect(LinkAddress(), "SOMETHING"));
    ASSERT_TRUE(PumpUntil([&] { return stranger.Closed(); }));
    EXPECT_EQ(stranger.heard.LastStatus(), linklib::status::DisconnectedByServer);

    Client& c = LoggedInGuest("device-1");
    // Keys of the wrong type are read as their defaults: game 0 is the lobby, which has no answer, and a
    // login kind that is text is refused.
    c.peer->SendMsg(14, Params{{1, "poker"}});
    c.peer->SendMsg(6, Params{{1, std::vector<int32_t>{1, 2}}});
    ASSERT_TRUE(PumpUntil([&] { return !c.Responses(6).empty(); }));
    EXPECT_TRUE(c.Responses(14).empty());
    EXPECT_FALSE(c.Closed());
    Client& master = Connected("MASTER");
    const auto r = Ask(master, 1, Params{{6, "guest"}, {12, "device-1"}}, true);
    EXPECT_EQ(r.returnCode, 4);
    EXPECT_FALSE(r.parameters.Has(4));
}
