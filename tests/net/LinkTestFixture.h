// The login scene's shell on the manual clock with both links, against a link server on loopback that
// plays the master ("MASTER") and the game server ("game").
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "core/shell/ShellFixture.h"
#include "net/HanhDong.h"
#include "net/link/ConnectMasterServer.h"
#include "net/link/LinkSettings.h"
#include "net/link/NetworkConnection.h"
#include "net/send/PurchaseDelivery.h"
#include "platform/link/Server.h"

namespace link_test {

// One application of the server: what it heard, when (manual seconds), and what it does at a join.
struct ServerSide : linklib::ServerApplication {
    explicit ServerSide(const engine::ManualTimeSource& t) : time(t) {}
    const engine::ManualTimeSource& time;
    std::vector<linklib::ClientId> joined, left;
    std::vector<double> joinTimes;
    std::vector<linklib::ServerRequest> requests;
    std::function<void(linklib::ClientId)> onJoin;

    void OnClientJoined(linklib::ClientId id) override {
        joined.push_back(id);
        joinTimes.push_back(time.NowSeconds());
        if (onJoin) onJoin(id);
    }
    void OnRequest(const linklib::ServerRequest& r) override { requests.push_back(r); }
    void OnClientLeft(linklib::ClientId id) override { left.push_back(id); }

    std::vector<linklib::ServerRequest> WithCode(int32_t code) const {
        std::vector<linklib::ServerRequest> out;
        for (const auto& r : requests)
            if (r.parameters.TryGetInt(0) == code) out.push_back(r);
        return out;
    }
    linklib::ClientId Last() const { return joined.empty() ? 0 : joined.back(); }
};

class LinkTestFixture : public shell_test::ShellFixture {
  protected:
    static constexpr const char* kGameApp = "game";

    linklib::Server server{time};
    ServerSide master{time};
    ServerSide game{time};
    uint16_t port = 0;
    net::NetworkConnection* gameLink = nullptr;
    net::ConnectMasterServer* masterLink = nullptr;

    void SetUp() override {
        ShellFixture::SetUp();
        server.AddApplication("MASTER", master);
        server.AddApplication(kGameApp, game);
        port = server.Listen(0);
        ASSERT_NE(port, 0);
        settings->SetString(net::LinkSettings::kTrustedKeys, server.PublicKeyBase64());
        settings->SetString(net::LinkSettings::kMasterEndpoints, Address());
        auto& save = core::SaveData::GetInstance();
        save.GameServerAddress = Address();
        save.GameServerAppId = kGameApp;
        save.LoginToken.clear();
        save.Purchases() = {};
        net::purchases::ConnectionStarted();
        core::InfoMain::GUID = "guid-7";
        engine::Node& node = Top("Links");
        gameLink = &node.AddComponent<net::NetworkConnection>();
        masterLink = &node.AddComponent<net::ConnectMasterServer>();
        Step();
        ASSERT_EQ(net::NetworkConnection::instance, gameLink);
    }

    void TearDown() override {
        ShellFixture::TearDown();
        net::LinkSettings::ClearOverrides();
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

    // Frames of `frame` manual seconds with the server serviced between them, until `done` holds (five
    // real seconds at most: the sockets are real).
    bool PumpUntil(const std::function<bool()>& done, double frame = 0.101) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            server.Service();
            Step(frame);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return false;
    }
    // Runs `seconds` of manual time in frames, servicing the server between them.
    void PumpFor(double seconds, double frame = 0.101) {
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            server.Service();
            Step(frame);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // Sends one request and gives what the server received.
    linklib::ServerRequest Received(ServerSide& side, const std::function<void()>& send) {
        const size_t before = side.requests.size();
        send();
        EXPECT_TRUE(PumpUntil([&] { return side.requests.size() > before; }));
        return side.requests.size() > before ? side.requests.back() : linklib::ServerRequest{};
    }

    void ConnectGame() {
        gameLink->ConnectGameServer();
        ASSERT_TRUE(PumpUntil([&] { return gameLink->IsConnected(); }));
    }
    // The game server drops the client and the link comes back on its own.
    void DropAndReconnect() {
        const size_t joins = game.joined.size();
        server.Drop(game.Last());
        ASSERT_TRUE(PumpUntil([&] { return !gameLink->IsConnected(); }));
        ASSERT_TRUE(PumpUntil([&] { return gameLink->IsConnected() && game.joined.size() == joins + 1; }));
        PumpFor(0.5);
    }
    // The master link connected as a login finds it: switching allowed, the first endpoint, `onConnected`
    // run once it is up.
    void ConnectMaster(std::function<void()> onConnected = nullptr) {
        masterLink->SetChuyenServer(true);
        masterLink->chooseServer();
        masterLink->onConnectCallBack = std::move(onConnected);
        masterLink->Connect();
        ASSERT_TRUE(PumpUntil([&] { return masterLink->IsConnected(); }));
        PumpFor(0.3);
    }
    void EnterScene(const std::string& name) {
        engine.ReplaceScene(std::make_unique<engine::Node>(name), name);
    }
};

}  // namespace link_test
