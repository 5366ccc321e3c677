/*
 * Puts the server together and runs it by polling. Start prepares the data folder, loads the
 * accounts, lobby, levels and scenario, opens the HTTP and link ports, and writes the public key
 * and endpoint files, stopping at the first step that fails. Both roles work on the same accounts,
 * tokens and web content, which Impl owns. Each Service call then serves the link, the game role
 * and HTTP in turn, and saves changed accounts last.
 */
#include "devserver/DevServer.h"

#include "devserver/DataFolder.h"
#include "devserver/GameRole.h"
#include "devserver/HttpServer.h"
#include "devserver/Levels.h"
#include "devserver/Lobby.h"
#include "devserver/MasterRole.h"
#include "devserver/Scenario.h"
#include "devserver/Tokens.h"
#include "devserver/WebContent.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/link/Server.h"

namespace devserver {

// Members are built in the order declared: options before folder, and folder before accounts and
// web, which are made from it. They are destroyed in reverse, so the roles go before the link they
// were given by reference.
struct DevServer::Impl {
    Impl(const engine::TimeSource& t, DevServerOptions o)
        : time(t),
          options(std::move(o)),
          folder{options.dataDir},
          accounts(folder.Accounts(), options.hashCost),
          tokens(t, options.tokenLifeSeconds),
          web(folder),
          http(t, [this](const HttpRequest& r) { return web.Serve(r); }) {}

    const engine::TimeSource& time;
    DevServerOptions options;
    DataFolder folder;
    Accounts accounts;
    OneTimeTokens tokens;
    WebContent web;
    HttpServer http;
    std::unique_ptr<linklib::Server> link;
    std::unique_ptr<MasterRole> master;
    std::unique_ptr<GameRole> game;
};

DevServer::DevServer(const engine::TimeSource& time, DevServerOptions options)
    : impl_(std::make_unique<Impl>(time, std::move(options))) {}

DevServer::~DevServer() {
    // Runs while Impl still exists, so changes made since the last Service call reach the file.
    Flush();
}

bool DevServer::Start(std::string& why) {
    Impl& d = *impl_;
    std::error_code ec;
    std::filesystem::create_directories(d.folder.root, ec);
    if (ec) {
        why = "cannot make the data folder " + d.folder.root.string() + ": " + ec.message();
        return false;
    }
    // A file left by an earlier run would give waiting tools old ports. The error code is ignored,
    // as the file is often not there.
    std::filesystem::remove(d.folder.Endpoints(), ec);
    if (!d.accounts.Load()) {
        why = d.folder.Accounts().string() + " cannot be read (see the log); it was left as it is";
        return false;
    }
    auto lobby = LoadOrWriteLobby(d.folder.Lobby());
    if (!lobby) {
        why = d.folder.Lobby().string() + " is not a lobby (see the log)";
        return false;
    }
    auto levels = LoadOrWriteLevels(d.folder.Levels());
    if (!levels) {
        why = d.folder.Levels().string() + " is not a level table (see the log)";
        return false;
    }
    std::optional<Scenario> scenario;
    // Without a scenario file the optional stays empty and is passed on to the game role like
    // that.
    if (d.options.scenarioFile) {
        scenario = Scenario::Load(*d.options.scenarioFile, why);
        if (!scenario) return false;
    }
    if (!d.web.Prepare(why)) return false;

    d.link = std::make_unique<linklib::Server>(d.time, d.folder.SigningKey());
    if (!d.link->KeyReady()) {
        why = "the signing key " + d.folder.SigningKey().string() + " cannot be read or made";
        return false;
    }
    const uint16_t httpPort = d.http.Listen(d.options.httpPort);
    if (!httpPort) {
        why = "cannot listen for HTTP on 127.0.0.1:" + std::to_string(d.options.httpPort);
        return false;
    }
    // Built from the port Listen returned, not from the one in the options.
    d.web.SetBaseUrl("http://127.0.0.1:" + std::to_string(httpPort));
    // The link isn't listening yet, so its port is looked up when the function is called rather
    // than stored now. Capturing this is sound because a DevServer can't be copied or moved.
    d.master = std::make_unique<MasterRole>(*d.link, d.accounts, d.tokens, d.web, [this] {
        return Handover{"127.0.0.1", LinkPort(), GameRole::kAppName};
    });
    d.game = std::make_unique<GameRole>(*d.link, d.accounts, d.tokens, std::move(*lobby), d.web, d.time);
    d.game->SetScenario(std::move(scenario));
    d.game->SetPanelOptions(d.options.panels);
    d.game->SetLevels(std::move(*levels));
    d.game->SetDealerSeed(d.options.seed);
    if (!d.game->LoadPanels(d.folder.Panels(), why)) return false;
    // Both applications are added before the link listens, so a client that connects finds them in
    // place.
    d.link->AddApplication(MasterRole::kAppName, *d.master);
    d.link->AddApplication(GameRole::kAppName, *d.game);
    if (!d.link->Listen(d.options.port)) {
        why = "cannot listen for the link on 127.0.0.1:" + std::to_string(d.options.port);
        return false;
    }
    // The endpoints file is written last, after both ports listen, because its presence tells
    // waiting tools that the server is up. If the public key can't be written, the endpoints file
    // isn't written either.
    const std::string key = PublicKey();
    if (!engine::WriteFileAtomically(d.folder.PublicKey(), key + "\n") ||
        !engine::WriteFileAtomically(d.folder.Endpoints(), "LINK_PORT=" + std::to_string(LinkPort()) +
                                                               "\nHTTP_PORT=" + std::to_string(httpPort) +
                                                               "\nTRUST_KEY=" + key + "\n")) {
        why = "cannot write the key and endpoint files into " + d.folder.root.string();
        return false;
    }
    engine::log::Info("devserver: link on 127.0.0.1:{} (applications {} and {}), http on {}", LinkPort(),
                      MasterRole::kAppName, GameRole::kAppName, d.web.BaseUrl());
    return true;
}

void DevServer::Service() {
    Impl& d = *impl_;
    if (!d.link) return;
    d.link->Service();
    d.game->Service();
    d.http.Service();
    // Comes last so that changes made earlier in this round are written in the same round. A
    // failed write is tried again on the next one.
    d.accounts.SaveIfChanged();
}

void DevServer::Flush() {
    impl_->accounts.SaveIfChanged();
}

bool DevServer::SetScenario(const std::string& text, std::string& why) {
    // Parsed in full before the swap, so bad text leaves the running scenario in place. The call
    // also returns false until Start has made the game role.
    auto scenario = Scenario::Parse(text, why);
    if (!scenario || !impl_->game) return false;
    impl_->game->SetScenario(std::move(scenario));
    return true;
}

uint16_t DevServer::LinkPort() const {
    // Gives 0 until Start has made the link; the key and the login count likewise have empty
    // answers before their objects exist.
    return impl_->link ? impl_->link->Port() : 0;
}

uint16_t DevServer::HttpPort() const {
    return impl_->http.Port();
}

std::string DevServer::PublicKey() const {
    return impl_->link ? impl_->link->PublicKeyBase64() : std::string();
}

size_t DevServer::LoggedIn() const {
    return impl_->game ? impl_->game->LoggedIn() : 0;
}

}  // namespace devserver
