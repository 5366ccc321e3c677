// A link server and a client peer on loopback and a manual clock, with recorders for both ends.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/link/Peer.h"
#include "platform/link/Server.h"

namespace link_testing {

// Everything the client's listener heard, in order.
struct ClientRecorder : linklib::PeerListener {
    std::vector<int> statuses;
    std::vector<linklib::EventData> events;
    std::vector<linklib::OperationResponse> responses;
    std::vector<std::string> debug;
    std::function<void(int)> onStatus;

    void OnStatusChanged(int code) override {
        statuses.push_back(code);
        if (onStatus) onStatus(code);
    }
    void OnEvent(const linklib::EventData& e) override { events.push_back(e); }
    void OnOperationResponse(const linklib::OperationResponse& r) override { responses.push_back(r); }
    void DebugReturn(linklib::DebugLevel, const std::string& text) override { debug.push_back(text); }
    int LastStatus() const { return statuses.empty() ? 0 : statuses.back(); }
};

struct ServerRecorder : linklib::ServerApplication {
    std::vector<linklib::ClientId> joined;
    std::vector<linklib::ClientId> left;
    std::vector<linklib::ServerRequest> requests;
    void OnClientJoined(linklib::ClientId id) override { joined.push_back(id); }
    void OnRequest(const linklib::ServerRequest& r) override { requests.push_back(r); }
    void OnClientLeft(linklib::ClientId id) override { left.push_back(id); }
};

inline constexpr const char* kApp = "hall";

class LinkFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        server.AddApplication(kApp, app);
        port = server.Listen(0);
        ASSERT_NE(port, 0);
        peer = MakePeer(client);
    }

    virtual std::unique_ptr<linklib::Peer> MakePeer(linklib::PeerListener& listener) {
        auto p = std::make_unique<linklib::Peer>(listener, clock);
        p->SetTrustedServerKeys({server.PublicKeyBase64()});
        return p;
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

    // Services both ends until `done` holds; the sockets are real, so this waits a little real time.
    bool PumpUntil(const std::function<bool()>& done, bool serviceServer = true) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (serviceServer) server.Service();
            peer->Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    // Services both ends for a short while, for checks that nothing (more) happens.
    void PumpFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            server.Service();
            peer->Service();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    bool StatusSeen(int code) const {
        return std::find(client.statuses.begin(), client.statuses.end(), code) != client.statuses.end();
    }

    void ConnectPlain() {
        ASSERT_TRUE(peer->Connect(Address(), kApp));
        ASSERT_TRUE(PumpUntil([&] { return !client.statuses.empty() && !app.joined.empty(); }));
        ASSERT_EQ(client.statuses, std::vector<int>{linklib::status::Connected});
    }

    void ConnectEncrypted() {
        ConnectPlain();
        ASSERT_TRUE(peer->EstablishEncryption());
        ASSERT_TRUE(PumpUntil([&] { return client.statuses.size() >= 2; }));
        ASSERT_EQ(client.statuses,
                  (std::vector<int>{linklib::status::Connected, linklib::status::EncryptionEstablished}));
    }

    linklib::ClientId TheClient() const { return app.joined.at(0); }

    engine::ManualTimeSource clock;
    linklib::Server server{clock};
    ServerRecorder app;
    ClientRecorder client;
    std::unique_ptr<linklib::Peer> peer;
    uint16_t port = 0;
};

}  // namespace link_testing
