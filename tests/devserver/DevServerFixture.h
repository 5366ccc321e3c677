// A local server on free loopback ports over a fresh data folder and a manual clock, and client peers that
// talk to it as the client does.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServer.h"
#include "net/Peer.h"
#include "platform/engine/Clock.h"
#include "platform/link/LinkFixture.h"
#include "platform/net/TempDir.h"

namespace devserver_testing {

using linklib::Params;

// One client link: a peer and what it heard.
struct Client {
    link_testing::ClientRecorder heard;
    std::unique_ptr<net::Peer> peer;

    // The responses and events of the game envelope with this message code, in arrival order.
    std::vector<linklib::OperationResponse> Responses(int32_t code) const {
        std::vector<linklib::OperationResponse> out;
        for (const auto& r : heard.responses) {
            if (net::CodeOf(r.parameters) == code) out.push_back(r);
        }
        return out;
    }
    std::vector<linklib::EventData> Events(int32_t code) const {
        std::vector<linklib::EventData> out;
        for (const auto& e : heard.events) {
            if (net::CodeOf(e.parameters) == code) out.push_back(e);
        }
        return out;
    }
    bool Closed() const {
        for (int s : heard.statuses) {
            if (s != linklib::status::Connected && s != linklib::status::EncryptionEstablished) return true;
        }
        return false;
    }
};

class DevServerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = testing_support::FreshTestDir("devserver");
        StartServer();
    }
    void TearDown() override {
        clients.clear();
        server.reset();
        std::filesystem::remove_all(dataDir);
    }

    void StartServer() {
        devserver::DevServerOptions options;
        options.port = 0;
        options.httpPort = 0;
        options.dataDir = dataDir;
        options.hashCost = devserver::HashCost::Minimum();
        options.panels = panelOptions;
        options.seed = seed;
        server = std::make_unique<devserver::DevServer>(clock, options);
        std::string why;
        ASSERT_TRUE(server->Start(why)) << why;
    }

    Client& NewClient() {
        auto c = std::make_unique<Client>();
        c->peer = std::make_unique<net::Peer>(c->heard, clock);
        c->peer->SetTrustedServerKeys({server->PublicKey()});
        clients.push_back(std::move(c));
        return *clients.back();
    }

    // Services the server and every client until `done` holds (real sockets: a little real time passes).
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            PumpOnce();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    void PumpFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            PumpOnce();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void PumpOnce() {
        server->Service();
        for (auto& c : clients) c->peer->Service();
    }

    std::string LinkAddress() const { return "127.0.0.1:" + std::to_string(server->LinkPort()); }

    // Connects to `app` and establishes encryption.
    Client& Connected(const std::string& app) {
        Client& c = NewClient();
        EXPECT_TRUE(c.peer->Connect(LinkAddress(), app));
        EXPECT_TRUE(PumpUntil([&] { return !c.heard.statuses.empty(); }));
        EXPECT_TRUE(c.peer->EstablishEncryption());
        EXPECT_TRUE(PumpUntil([&] { return c.heard.statuses.size() >= 2; }));
        EXPECT_EQ(c.heard.LastStatus(), linklib::status::EncryptionEstablished);
        return c;
    }

    // Sends a request and waits for the first response with the same code that came after it.
    linklib::OperationResponse Ask(Client& c, int32_t code, Params p, bool sealed) {
        const size_t before = c.Responses(code).size();
        if (sealed)
            c.peer->SendMsgEncry(code, std::move(p));
        else
            c.peer->SendMsg(code, std::move(p));
        const bool answered = PumpUntil([&] { return c.Responses(code).size() > before; });
        EXPECT_TRUE(answered) << "no answer to code " << code;
        return answered ? c.Responses(code)[before] : linklib::OperationResponse{};
    }

    // A master login of a guest on a device; its answer.
    linklib::OperationResponse GuestMasterLogin(const std::string& device) {
        Client& master = Connected("MASTER");
        return Ask(master, 1, Params{{6, uint8_t{2}}, {12, device}, {5, "1.2"}, {7, "MolraAndroid3"}}, true);
    }

    // A game login with `token`; the game client and its login answer.
    std::pair<Client*, linklib::OperationResponse> GameLogin(const std::string& token) {
        Client& game = Connected("Tarn");
        auto answer = Ask(game, 2, Params{{17, token}, {6, uint8_t{2}}, {5, "1.2"}}, true);
        return {&game, answer};
    }

    // A guest all the way into the lobby.
    Client& LoggedInGuest(const std::string& device) {
        const auto handover = GuestMasterLogin(device);
        auto [game, answer] = GameLogin(handover.parameters.GetString(4));
        EXPECT_EQ(answer.parameters.GetInt(1, -1), 0);
        return *game;
    }

    engine::ManualTimeSource clock;
    // The day's login reward would pay gold at every fixture's first login; its own tests turn it on.
    devserver::PanelOptions panelOptions{.loginReward = false};
    std::optional<uint64_t> seed;  // the dealers' random source
    std::filesystem::path dataDir;
    std::unique_ptr<devserver::DevServer> server;
    std::vector<std::unique_ptr<Client>> clients;
};

}  // namespace devserver_testing
