/*
 * Runs the server end of the link by polling. Service() accepts waiting clients, reads and handles
 * their messages, flushes what was queued, then erases the clients that are closed. Sending calls
 * queue on the client's connection, and the flush pass writes the bytes; SendBye alone flushes at
 * once. Closing a client only marks it, and the map entry goes in the last pass of Service(), so
 * an application may send to or drop any client from inside a callback without upsetting the loops
 * over the map.
 */
#include "platform/link/Server.h"

#include <fcntl.h>
#include <unistd.h>
#include <asio.hpp>

#include <fstream>
#include <sstream>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/link/Connection.h"
#include "platform/link/Crypto.h"
#include "platform/link/LoopbackListen.h"

namespace linklib {

namespace {

// A client passes through these states: accepted (app null), joined (app set), perhaps saying its
// last Bye (closeWhenFlushed, input no longer handled), then closed, when Find() hides it until
// Service() erases it.
struct Client {
    std::unique_ptr<Connection> conn;
    ServerApplication* app = nullptr;  // set once its Hello named a served application
    bool keyExchanged = false;
    bool closeWhenFlushed = false;
    bool closed = false;
};

// An existing file that does not yield a key is an error and is left as it is; a new key is made
// only when no file is found. An empty result leaves the server without a key, and Listen() then
// refuses to start.
std::optional<crypto::SigningKey> LoadOrMakeKey(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::string text;
        std::getline(in, text);
        // Only the first line counts; getline drops the newline that the writing branch below puts
        // after the base64 text.
        auto seed = crypto::FromBase64(text);
        if (!seed) {
            engine::log::Error("link server: the key file {} does not hold a base64 key", file.string());
            return std::nullopt;
        }
        auto key = crypto::SigningKey::FromSeed(seed->data(), seed->size());
        if (!key)
            engine::log::Error("link server: the key in {} is not {} bytes", file.string(),
                               crypto::kSeedSize);
        return key;
    }
    crypto::SigningKey key;
    const auto seed = key.Seed();
    const std::string text = crypto::ToBase64(seed.data(), seed.size()) + "\n";
    // The signing key is a secret: the file is made readable by its owner only, and never overwritten.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The order of the test matters: a failed open stops it before write() sees a negative
    // descriptor. A short write counts as a failure too, so a key that was not stored whole is
    // never used.
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        if (fd >= 0) ::close(fd);
        engine::log::Error("link server: cannot write the key file {}", file.string());
        return std::nullopt;
    }
    ::close(fd);
    engine::log::Info("link server: made a new signing key in {}", file.string());
    return key;
}

}  // namespace

struct Server::Impl {
    explicit Impl(const engine::TimeSource& t) : time(t), acceptor(io) {}

    // Held by reference, so the time source must outlive the server.
    const engine::TimeSource& time;
    std::optional<crypto::SigningKey> key;
    // Declared before the acceptor and the clients, so it is destroyed after them: their sockets
    // must not outlive the context they were made with.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    // Not owned: a registered application must stay alive for as long as Service() can call it.
    std::map<std::string, ServerApplication*> applications;
    std::map<ClientId, Client> clients;
    // Ids start at 1 and are not handed out twice, so an id an application kept after its client
    // left finds nothing instead of reaching a newer client.
    ClientId nextId = 1;

    Client* Find(ClientId id) {
        auto it = clients.find(id);
        return it == clients.end() || it->second.closed ? nullptr : &it->second;
    }

    // The client, when it is connected and (for a sealed message) has exchanged keys.
    Client* Sendable(ClientId id, bool sealed) {
        Client* c = Find(id);
        return c && (!sealed || c->conn->HasKeys()) ? c : nullptr;
    }

    // The first call wins: later ones return early, so one client logs one reason. The entry stays
    // in the map and OnClientLeft is not called from here; both wait for the last pass of
    // Service(). protocolError only picks the log level.
    void CloseClient(ClientId id, Client& c, std::string_view reason, bool protocolError) {
        if (c.closed) return;
        if (protocolError) {
            engine::log::Warn("link server: client {} closed: {}", id, reason);
        } else {
            engine::log::Info("link server: client {} closed: {}", id, reason);
        }
        c.conn->Close();
        c.closed = true;
    }

    // True means queued, not delivered. A message too large for a frame is dropped with a warning
    // and the client stays connected.
    bool Send(Client& c, const wire::Message& m, bool sealed) {
        const bool queued = sealed ? c.conn->QueueSealed(m) : c.conn->Queue(m);
        if (!queued)
            engine::log::Warn("link server: a {} does not fit in one frame, not sent",
                              wire::KindName(m.kind));
        return queued;
    }

    void OnHello(ClientId id, Client& c, const wire::Message& m) {
        if (m.number != wire::kProtocolVersion) {
            CloseClient(id, c, fmt::format("protocol version {} is not spoken here", m.number), true);
            return;
        }
        auto it = applications.find(m.text);
        if (it == applications.end()) {
            wire::Message bye;
            bye.kind = wire::Kind::Bye;
            bye.number = 1;
            c.conn->Queue(bye);
            // Closing here would lose the Bye just queued, so the client stays open until Flush()
            // finds nothing unsent.
            c.closeWhenFlushed = true;
            engine::log::Info("link server: client {} asked for an unknown application", id);
            return;
        }
        // Set before OnClientJoined, so the application already finds the new client in Clients().
        // The Welcome is queued before that call too, so whatever the application sends from it
        // comes after the Welcome.
        c.app = it->second;
        wire::Message welcome;
        welcome.kind = wire::Kind::Welcome;
        welcome.number = wire::kProtocolVersion;
        c.conn->Queue(welcome);
        c.app->OnClientJoined(id);
    }

    // One exchange per client: it makes a fresh key pair, derives the session keys from it and the
    // client's public key, and answers with the server's public key and a signature.
    void OnKeyRequest(ClientId id, Client& c, const wire::Message& m) {
        if (c.keyExchanged) {
            CloseClient(id, c, "a second KeyRequest", true);
            return;
        }
        crypto::KxKeyPair pair;
        auto keys = std::make_unique<crypto::SessionKeys>();
        if (!crypto::ServerSessionKeys(pair, m.first.data(), *keys)) {
            CloseClient(id, c, "the client's public key is unusable", true);
            return;
        }
        // The signature covers the client's public key followed by the server's. Covering the
        // client's key ties the reply to this one request, and both ends must join the two in the
        // same order or the check fails.
        uint8_t signedBytes[2 * crypto::kPublicKeySize];
        std::copy(m.first.begin(), m.first.end(), signedBytes);
        std::copy(pair.publicKey.begin(), pair.publicKey.end(), signedBytes + crypto::kPublicKeySize);
        const auto signature = key->Sign(signedBytes, sizeof signedBytes);
        wire::Message reply;
        reply.kind = wire::Kind::KeyReply;
        reply.first.assign(pair.publicKey.begin(), pair.publicKey.end());
        reply.second.assign(signature.begin(), signature.end());
        // The reply must go out unsealed and before the keys are set: the client needs the public
        // key in it to derive the same session keys.
        c.conn->Queue(reply);
        c.conn->SetKeys(std::move(keys));
        c.keyExchanged = true;
    }

    // What a server accepts from a client, by kind; the rest is a protocol error.
    void Handle(ClientId id, Client& c, Incoming& in) {
        const wire::Message& m = in.message;
        if (m.kind == wire::Kind::Ping) {
            wire::Message pong;
            pong.kind = wire::Kind::Pong;
            // The client's own time goes back unchanged, so the client can measure the round trip
            // without the two clocks agreeing.
            pong.clientTime = m.clientTime;
            pong.serverTime = static_cast<uint32_t>(time.NowMilliseconds());
            c.conn->Queue(pong);
            return;
        }
        if (m.kind == wire::Kind::Bye) {
            CloseClient(id, c, fmt::format("the client said Bye (reason {})", m.number), false);
            return;
        }
        // Tells the phases apart. A second Hello, or a KeyRequest or Request before the first,
        // matches no branch below and ends as a protocol error; Ping and Bye were handled above
        // and are accepted in either phase.
        const bool welcomed = c.app != nullptr;
        if (m.kind == wire::Kind::Hello && !welcomed && !c.closeWhenFlushed) {
            OnHello(id, c, m);
        } else if (m.kind == wire::Kind::KeyRequest && welcomed) {
            OnKeyRequest(id, c, m);
        } else if (m.kind == wire::Kind::Request && welcomed) {
            // The parameters are moved out of the message, so nothing may read them from it
            // afterwards. The application may close this very client during the call, which is why
            // Service() checks again before the next message.
            c.app->OnRequest(ServerRequest{id, m.code, std::move(in.message.params), in.sealed});
        } else {
            CloseClient(id, c, fmt::format("{} is not accepted here", wire::KindName(m.kind)), true);
        }
    }

    void Accept() {
        for (;;) {
            asio::ip::tcp::socket socket(io);
            asio::error_code ec;
            acceptor.accept(socket, ec);
            if (ec) return;  // would_block when no client waits
            const ClientId id = nextId++;
            // The client has no application yet, so Clients() leaves it out and its leaving is not
            // reported until a Hello succeeds.
            clients.emplace(id, Client{std::make_unique<Connection>(std::move(socket))});
        }
    }

    // Called for every open client in each Service(). When the socket takes only part of a Bye,
    // HasUnsent() keeps the client open and a later call finishes the job.
    void Flush(ClientId id, Client& c) {
        std::string why;
        if (!c.conn->Flush(why)) {
            CloseClient(id, c, why, false);
        } else if (c.closeWhenFlushed && !c.conn->HasUnsent()) {
            CloseClient(id, c, "said Bye", false);
        }
    }
};

Server::Server(const engine::TimeSource& time, std::optional<std::filesystem::path> keyFile)
    : impl_(std::make_unique<Impl>(time)) {
    if (keyFile) {
        // A failure is not thrown: the key stays empty, KeyReady() is false and Listen() returns
        // 0.
        impl_->key = LoadOrMakeKey(*keyFile);
    } else {
        impl_->key.emplace();
    }
}

// Clients are closed without a Bye, and OnClientLeft is not called, so the applications are not
// touched here.
Server::~Server() {
    for (auto& [id, c] : impl_->clients) impl_->CloseClient(id, c, "server shut down", false);
}

bool Server::KeyReady() const {
    return impl_->key.has_value();
}

std::string Server::PublicKeyBase64() const {
    if (!impl_->key) return {};
    return crypto::ToBase64(impl_->key->Public().data(), impl_->key->Public().size());
}

// Adding a name again replaces the application for later Hellos; clients already joined keep the
// one they got.
void Server::AddApplication(const std::string& appName, ServerApplication& application) {
    impl_->applications[appName] = &application;
}

uint16_t Server::Listen(uint16_t port) {
    // Without this, a client could reach OnKeyRequest, which uses the key without checking that
    // there is one.
    if (!impl_->key) return 0;
    if (std::string why; !ListenOnLoopback(impl_->acceptor, port, why)) {
        engine::log::Error("link server: cannot listen on port {}: {}", port, why);
        return 0;
    }
    return Port();
}

uint16_t Server::Port() const {
    return ListeningPort(impl_->acceptor);
}

void Server::Service() {
    Impl& d = *impl_;
    if (d.acceptor.is_open()) d.Accept();
    for (auto& [id, c] : d.clients) {
        if (c.closed) continue;
        std::vector<Incoming> incoming;
        std::string why;
        const auto state = c.conn->Read(incoming, why);
        for (Incoming& in : incoming) {
            // A handler may have closed the client or queued its Bye; the remaining messages of
            // this read are then discarded.
            if (c.closed || c.closeWhenFlushed) break;
            d.Handle(id, c, in);
        }
        // Checked after the loop, so the messages that arrived before the stream broke or ended
        // are still handled. If a handler has closed the client already, these calls do nothing.
        if (state == Connection::ReadState::Broken) d.CloseClient(id, c, why, true);
        if (state == Connection::ReadState::Closed) d.CloseClient(id, c, why, false);
    }
    // A separate pass, so that what one client's request made an application send to another goes
    // out in this same call, whichever of the two was read first.
    for (auto& [id, c] : d.clients) {
        if (!c.closed) d.Flush(id, c);
    }
    for (auto it = d.clients.begin(); it != d.clients.end();) {
        if (it->second.closed) {
            // Find() already hides the client, so a send to it from this callback returns false.
            // If the callback drops a client this loop has passed, say 2 while 5 is leaving,
            // client 2 is erased and reported at the next Service().
            if (it->second.app) it->second.app->OnClientLeft(it->first);
            it = d.clients.erase(it);
        } else {
            ++it;
        }
    }
}

bool Server::SendResponse(ClientId client, uint8_t opCode, int16_t returnCode, const Params& parameters,
                          bool sealed, std::optional<std::string> debugMessage) {
    Client* c = impl_->Sendable(client, sealed);
    if (!c) return false;
    wire::Message m;
    m.kind = wire::Kind::Response;
    m.code = opCode;
    m.returnCode = returnCode;
    // Keeps a missing debug message distinct from an empty one.
    m.hasText = debugMessage.has_value();
    if (debugMessage) m.text = std::move(*debugMessage);
    m.params = parameters;
    return impl_->Send(*c, m, sealed);
}

bool Server::SendEvent(ClientId client, uint8_t code, const Params& parameters, bool sealed) {
    Client* c = impl_->Sendable(client, sealed);
    if (!c) return false;
    wire::Message m;
    m.kind = wire::Kind::Event;
    m.code = code;
    m.params = parameters;
    return impl_->Send(*c, m, sealed);
}

void Server::SendBye(ClientId client, int64_t reason) {
    Client* c = impl_->Find(client);
    if (!c) return;
    wire::Message bye;
    bye.kind = wire::Kind::Bye;
    bye.number = reason;
    c->conn->Queue(bye);
    c->closeWhenFlushed = true;
    // Flushes now instead of waiting for Service(). If all bytes go out the client is closed on
    // return, but OnClientLeft still comes from the next Service().
    impl_->Flush(client, *c);
}

void Server::Drop(ClientId client) {
    // No flush comes first, so messages queued since the last one are not written.
    if (Client* c = impl_->Find(client)) impl_->CloseClient(client, *c, "dropped", false);
}

bool Server::SendRaw(ClientId client, const Bytes& bytes) {
    Client* c = impl_->Find(client);
    if (!c) return false;
    c->conn->QueueRaw(bytes);
    return true;
}

std::vector<ClientId> Server::Clients() const {
    std::vector<ClientId> out;
    for (const auto& [id, c] : impl_->clients) {
        if (!c.closed && c.app) out.push_back(id);
    }
    return out;
}

bool Server::IsEncrypted(ClientId client) const {
    Client* c = impl_->Find(client);
    // True once the reply is queued on this side; it does not show that the client has received or
    // accepted it.
    return c && c->keyExchanged;
}

TrafficStats Server::Traffic(ClientId client) const {
    Client* c = impl_->Find(client);
    // The counts read as zero once the client is closed, even before its entry is erased.
    return c ? c->conn->Stats() : TrafficStats{};
}

}  // namespace linklib
