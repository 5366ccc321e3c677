/*
 * Runs the client end of the link: it makes the TCP connection, exchanges Hello and Welcome, sets
 * up encryption when asked, and keeps an idle link alive with Pings. Public calls take one mutex
 * and mostly change state or queue frames, while Service() reads, checks the time-outs and
 * flushes. What the listener should hear is collected in `pending` and delivered by Service() once
 * the mutex is released, so the owner has to keep calling it. The usual order is Connect, the
 * Connected status, EstablishEncryption if wanted, then SendOperation.
 */
#include "platform/link/Peer.h"

#include <asio.hpp>

#include <charconv>
#include <cmath>
#include <deque>
#include <mutex>
#include <variant>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/link/Address.h"
#include "platform/link/Connection.h"
#include "platform/link/Crypto.h"

namespace linklib {

namespace {

std::string_view StateName(PeerState s) {
    switch (s) {
        case PeerState::Disconnected:
            return "disconnected";
        case PeerState::Connecting:
            return "connecting";
        case PeerState::AwaitingWelcome:
            return "awaiting welcome";
        case PeerState::Connected:
            return "connected";
        case PeerState::Encrypting:
            return "encrypting";
        case PeerState::Encrypted:
            return "encrypted";
    }
    // Reached only by a value that matches none of the cases above.
    return "?";
}

// Text for the listener's DebugReturn. In the Delivery variant a plain int stands for a status
// code.
struct DebugLine {
    DebugLevel level;
    std::string text;
};
using Delivery = std::variant<int, EventData, OperationResponse, DebugLine>;

// Bounds the list when Pongs do not come back: the 17th Ping pushes out the oldest, and a late
// Pong for that one is then ignored.
constexpr size_t kMaxPingsInFlight = 16;

}  // namespace

// Everything below is guarded by `mutex`: the service thread and the acknowledgement thread share it.
// Listener calls are made with the mutex released, from the batch collected under it.
struct Peer::Impl {
    Impl(PeerListener& l, const engine::TimeSource& t) : listener(l), time(t) {}

    PeerListener& listener;
    const engine::TimeSource& time;
    std::mutex mutex;
    // Cleared by ~Peer. Service() may still be running on its own reference to this object and
    // reads the flag to know when to stop.
    bool alive = true;

    // Declared before the resolver, the socket and the connection, which are built on it: members
    // are destroyed in reverse order, so it outlives them.
    asio::io_context io;
    std::unique_ptr<asio::ip::tcp::resolver> resolver;
    std::unique_ptr<asio::ip::tcp::socket> pendingSocket;
    std::unique_ptr<Connection> conn;
    uint64_t attempt = 0;  // async completions of an older attempt are ignored

    PeerState state = PeerState::Disconnected;
    std::string appName;
    int disconnectTimeoutMs = kDefaultDisconnectTimeoutMs;
    int64_t connectStartMs = 0;
    int64_t lastReceiveMs = 0;  // of the last whole frame: bytes of one that never completes do not count
    int64_t lastSendMs = 0;
    // While this is set, AcksOnly sends nothing more.
    std::string ackWriteError;  // met by the acknowledgement call, reported by the next Service()

    std::vector<crypto::PublicKey> trusted;
    // Exists from EstablishEncryption until the key reply is accepted or the link closes.
    std::unique_ptr<crypto::KxKeyPair> kx;

    // The clientTime of each Ping not yet answered, oldest first.
    std::deque<uint32_t> pingsInFlight;
    bool haveRtt = false;
    double rtt = 0;
    double rttVariance = 0;

    TrafficStats closedTotals;  // of connections already gone
    TrafficStats baseline;      // totals when statistics were last switched on
    bool statsEnabled = false;

    std::vector<Delivery> pending;

    int64_t Now() const { return time.NowMilliseconds(); }

    // Changes and logs the state only. Telling the listener is the caller's part, by pushing a
    // status code to `pending`.
    void SetState(PeerState next, std::string_view reason) {
        if (next == state) return;
        // A person at the console follows the link by where it goes and where it ends; the handshake's
        // steps between are the developer's.
        const bool milestone =
            next == PeerState::Connecting || next == PeerState::Encrypted || next == PeerState::Disconnected;
        engine::log::Write(milestone ? engine::log::Level::Info : engine::log::Level::Debug,
                           fmt::format("link: {} -> {} ({})", StateName(state), StateName(next), reason));
        state = next;
    }

    void Debug(DebugLevel level, std::string text) { pending.push_back(DebugLine{level, std::move(text)}); }

    // Sums the closed connections and the current one, so the figures keep rising across
    // reconnects.
    TrafficStats Totals() const {
        TrafficStats t = closedTotals;
        if (conn) {
            const TrafficStats& c = conn->Stats();
            t.bytesSent += c.bytesSent;
            t.bytesReceived += c.bytesReceived;
            t.framesSent += c.framesSent;
            t.framesReceived += c.framesReceived;
        }
        return t;
    }

    // Needs a live `conn`. A queued frame counts as sent for the Ping timer, so Pings go out only
    // when nothing else has been queued for a whole interval.
    bool Queue(const wire::Message& m, bool sealed = false) {
        const bool queued = sealed ? conn->QueueSealed(m) : conn->Queue(m);
        if (queued) lastSendMs = Now();
        return queued;
    }

    // Leaves the peer disconnected and reports `statusCode` once.
    void Close(int statusCode, std::string_view reason) {
        // Makes a second Close harmless: a failure found after the link has ended adds no second
        // status.
        if (state == PeerState::Disconnected) return;
        // Bye is sent only when this side ends the link, and in one attempt: an error while
        // flushing it is dropped, as the link is closing anyway. It calls conn->Flush directly
        // because Impl::Flush would call Close again on failure, with the state not yet
        // Disconnected.
        if (statusCode == status::Disconnected || statusCode == status::EncryptionFailed) {
            if (conn && conn->IsOpen()) {
                wire::Message bye;
                bye.kind = wire::Kind::Bye;
                Queue(bye);
                std::string ignored;
                conn->Flush(ignored);
            }
        }
        if (statusCode == status::Disconnected) {
            engine::log::Debug("link: closing with status {}: {}", statusCode, reason);
        } else {
            engine::log::Warn("link: closing with status {}: {}", statusCode, reason);
        }
        // Cancelling does not take back a completion: its handler still runs in a later poll, with
        // an error or even with success if it had already finished. The new number makes that
        // handler return at once.
        ++attempt;
        if (resolver) resolver->cancel();
        if (pendingSocket) {
            asio::error_code ec;
            pendingSocket->close(ec);
        }
        if (conn) {
            // Totals() includes the live connection, so the sum is stored before `conn` goes and
            // `conn` is reset right after; otherwise its bytes would be lost or counted twice.
            closedTotals = Totals();
            conn->Close();
            conn.reset();
        }
        kx.reset();
        pingsInFlight.clear();
        ackWriteError.clear();
        SetState(PeerState::Disconnected, reason);
        pending.push_back(statusCode);
    }

    void OnConnected(uint64_t forAttempt, const asio::error_code& ec) {
        // Has to come before `pendingSocket` is touched, which may be gone or belong to a newer
        // attempt.
        if (forAttempt != attempt) return;
        if (ec) {
            Close(status::ConnectFailed, ec.message());
            return;
        }
        conn = std::make_unique<Connection>(std::move(*pendingSocket));
        pendingSocket.reset();
        // Starts the silence time-out, so a server that accepts the socket but sends no Welcome is
        // also given up.
        lastReceiveMs = Now();
        SetState(PeerState::AwaitingWelcome, "socket connected");
        wire::Message hello;
        hello.kind = wire::Kind::Hello;
        hello.number = wire::kProtocolVersion;
        hello.text = appName;
        Queue(hello);
    }

    // The socket stays in `pendingSocket` until OnConnected moves it into a Connection. The
    // attempt number is copied into the handler so that it can be compared with the current one
    // later.
    void StartConnect(const asio::ip::tcp::endpoint& endpoint) {
        pendingSocket = std::make_unique<asio::ip::tcp::socket>(io);
        const uint64_t forAttempt = attempt;
        pendingSocket->async_connect(
            endpoint, [this, forAttempt](const asio::error_code& ec) { OnConnected(forAttempt, ec); });
    }

    void OnPong(const wire::Message& m) {
        auto it = std::find(pingsInFlight.begin(), pingsInFlight.end(), m.clientTime);
        if (it == pingsInFlight.end()) {
            engine::log::Debug("link: Pong for a time not sent ({}), ignored", m.clientTime);
            return;
        }
        // Drops the answered Ping and the older ones before it, whose Pongs would be out of order
        // by now.
        pingsInFlight.erase(pingsInFlight.begin(), it + 1);
        // Both times are cut to 32 bits and subtracted modulo 2^32, so a clock that wraps in
        // between does no harm: sent at 4294967290 and answered at 5 gives 11 ms.
        const double sample = static_cast<uint32_t>(static_cast<uint32_t>(Now()) - m.clientTime);
        if (!haveRtt) {
            rtt = sample;
            rttVariance = sample / 2;
            haveRtt = true;
        } else {
            // Smoothing as TCP does it. The variance goes first because it needs the old rtt: a
            // first sample of 100 gives rtt 100 and variance 50, then a sample of 140 gives
            // variance 37.5 + 10 = 47.5 and rtt 87.5 + 17.5 = 105.
            rttVariance = 0.75 * rttVariance + 0.25 * std::fabs(rtt - sample);
            rtt = 0.875 * rtt + 0.125 * sample;
        }
    }

    // Checks the signature before deriving any keys; each failure closes the link, with no fall
    // back to plain traffic. `first` holds the server's public key and `second` the signature.
    void OnKeyReply(const wire::Message& m) {
        // Verify gets a bare pointer without a length, so the size has to be right before the
        // call.
        if (m.second.size() != crypto::kSignatureSize) {
            Close(status::EncryptionFailed, "the key reply's signature is missing or malformed");
            return;
        }
        if (trusted.empty()) {
            Close(status::EncryptionFailed, "no trusted server key is set");
            return;
        }
        // The signed message is our public key followed by the server's, 64 bytes in this order.
        // With our key in it, a signature made for another client key does not verify.
        uint8_t signedBytes[2 * crypto::kPublicKeySize];
        std::copy(kx->publicKey.begin(), kx->publicKey.end(), signedBytes);
        std::copy(m.first.begin(), m.first.end(), signedBytes + crypto::kPublicKeySize);
        bool verified = false;
        // One matching key is enough, so several can be trusted at the same time, for instance
        // while a server changes its key.
        for (const auto& key : trusted) {
            if (crypto::Verify(key.data(), m.second.data(), signedBytes, sizeof signedBytes)) {
                verified = true;
                break;
            }
        }
        if (!verified) {
            Close(status::EncryptionFailed, "the key reply is not signed by a trusted server key");
            return;
        }
        auto keys = std::make_unique<crypto::SessionKeys>();
        if (!crypto::ClientSessionKeys(*kx, m.first.data(), *keys)) {
            Close(status::EncryptionFailed, "the server's public key is unusable");
            return;
        }
        // The key pair has done its work once the session keys exist; resetting it wipes the
        // secret.
        kx.reset();
        conn->SetKeys(std::move(keys));
        SetState(PeerState::Encrypted, "key reply verified");
        pending.push_back(status::EncryptionEstablished);
    }

    // What each state accepts; anything else closes the link as a protocol error.
    void Handle(Incoming& in) {
        const wire::Message& m = in.message;
        // Bye and Pong are handled ahead of the state check, so they are accepted even before
        // Welcome.
        if (m.kind == wire::Kind::Bye) {
            Close(status::DisconnectedByServer, fmt::format("the server said Bye (reason {})", m.number));
            return;
        }
        // No Ping is sent before Connected, so an earlier Pong matches nothing and is only logged.
        if (m.kind == wire::Kind::Pong) {
            OnPong(m);
            return;
        }
        if (state == PeerState::AwaitingWelcome) {
            if (m.kind != wire::Kind::Welcome) {
                Close(status::ProtocolError, fmt::format("{} before Welcome", wire::KindName(m.kind)));
            } else if (m.number != wire::kProtocolVersion) {
                Close(status::ProtocolError, fmt::format("the server speaks protocol version {}", m.number));
            } else {
                SetState(PeerState::Connected, "Welcome received");
                pending.push_back(status::Connected);
            }
            return;
        }
        switch (m.kind) {
            case wire::Kind::KeyReply:
                // A KeyReply is taken once: after the first the state is Encrypted, and another
                // one closes the link.
                if (state != PeerState::Encrypting) {
                    Close(status::ProtocolError, "KeyReply without a KeyRequest");
                    return;
                }
                OnKeyReply(m);
                return;
            case wire::Kind::Event:
                // `sealed` is passed on so that the listener can tell whether the frame came
                // encrypted; plain frames are still delivered after encryption is established.
                pending.push_back(EventData{m.code, std::move(in.message.params), in.sealed});
                return;
            case wire::Kind::Response:
                pending.push_back(OperationResponse{m.code, m.returnCode, std::move(in.message.text),
                                                    std::move(in.message.params), in.sealed});
                return;
            // A second Welcome ends up here too.
            default:
                Close(status::ProtocolError,
                      fmt::format("a client does not accept {}", wire::KindName(m.kind)));
                return;
        }
    }

    bool PingDue(int64_t now) const {
        // The comparison relies on the order of the PeerState values: Connected, Encrypting and
        // Encrypted have to come after the handshake states.
        return conn && state >= PeerState::Connected && now - lastSendMs >= kPingIntervalMs;
    }

    static wire::Message Ping(int64_t now) {
        wire::Message ping;
        ping.kind = wire::Kind::Ping;
        ping.clientTime = static_cast<uint32_t>(now);
        return ping;
    }

    // Called by both ways of sending a Ping, so that the list for OnPong and the Ping timer stay
    // in step.
    void PingSent(const wire::Message& ping, int64_t now) {
        pingsInFlight.push_back(ping.clientTime);
        if (pingsInFlight.size() > kMaxPingsInFlight) pingsInFlight.pop_front();
        lastSendMs = now;
    }

    void PingIfDue() {
        const int64_t now = Now();
        if (!PingDue(now)) return;
        const auto ping = Ping(now);
        conn->Queue(ping);
        PingSent(ping, now);
    }

    // The acknowledgement call's whole work: a due Ping goes out ahead of whatever the service thread has
    // queued, and none of that goes with it. Behind a half-written frame it waits for the next Service().
    // A write error leaves the connection as it is, so that the link closes (and says so) on the thread
    // that services it.
    void AcksOnly() {
        const int64_t now = Now();
        if (!ackWriteError.empty() || !PingDue(now)) return;
        const auto ping = Ping(now);
        // On Busy nothing is recorded, so the Ping stays due and PingIfDue queues it. A write
        // error does count as sent, and the stored text closes the link in the next ServiceLocked.
        if (conn->SendAhead(ping, ackWriteError) != Connection::Ahead::Busy) PingSent(ping, now);
    }

    void Flush() {
        std::string why;
        if (conn && !conn->Flush(why)) Close(status::DisconnectedByServer, why);
    }

    void ServiceLocked() {
        // An io_context that has run out of work stays stopped, and poll would then do nothing
        // until restart is called.
        io.restart();
        io.poll();
        const int64_t now = Now();
        // Covers name lookup and connecting together, as both happen in the Connecting state.
        if (state == PeerState::Connecting && now - connectStartMs > disconnectTimeoutMs) {
            Close(status::ConnectFailed, "the connection was not made within the time-out");
            return;
        }
        if (!conn) return;
        if (!ackWriteError.empty()) {
            Close(status::DisconnectedByServer, "sending a Ping: " + ackWriteError);
            return;
        }
        // A second read follows a key reply, for Sealed frames that came right behind it.
        for (int read = 0; read < 2; ++read) {
            std::vector<Incoming> incoming;
            std::string why;
            const uint64_t before = conn->Stats().framesReceived;
            const auto readState = conn->Read(incoming, why);
            // Compares frame counts and not handled messages, which is what keeps a half-received
            // frame from resetting the time-out.
            if (conn->Stats().framesReceived != before) lastReceiveMs = now;
            // Messages come before the read result, so what arrived ahead of a closed or broken
            // stream is still handled, and a Bye gives its own reason for the end.
            for (Incoming& in : incoming) {
                Handle(in);
                // Handle may have closed the link and freed `conn`, which the code below still
                // uses.
                if (state == PeerState::Disconnected) return;
            }
            if (readState == Connection::ReadState::Broken) {
                Close(status::ProtocolError, why);
                return;
            }
            if (readState == Connection::ReadState::Closed) {
                Close(status::DisconnectedByServer, why);
                return;
            }
            // Only Paused asks for the second read, once OnKeyReply has had its chance to set the
            // keys.
            if (readState != Connection::ReadState::Paused) break;
        }
        if (now - lastReceiveMs >= disconnectTimeoutMs) {
            Close(status::TimedOut, fmt::format("nothing received for {} ms", now - lastReceiveMs));
            return;
        }
        // Before the flush, so that a due Ping leaves in this same call.
        PingIfDue();
        Flush();
    }

    void Deliver(const Delivery& d) {
        if (auto* code = std::get_if<int>(&d)) {
            listener.OnStatusChanged(*code);
        } else if (auto* event = std::get_if<EventData>(&d)) {
            listener.OnEvent(*event);
        } else if (auto* response = std::get_if<OperationResponse>(&d)) {
            listener.OnOperationResponse(*response);
        } else {
            const auto& line = std::get<DebugLine>(d);
            listener.DebugReturn(line.level, line.text);
        }
    }
};

Peer::Peer(PeerListener& listener, const engine::TimeSource& time)
    : impl_(std::make_shared<Impl>(listener, time)) {}

// Closes the connection without going through Impl::Close, so no status is queued. Clearing
// `alive` stops a Service() that is still working through its batch.
Peer::~Peer() {
    std::lock_guard lock(impl_->mutex);
    impl_->alive = false;
    if (impl_->conn) impl_->conn->Close();
}

// Replaces the whole list. Entries that do not decode are left out, and with an empty list every
// key reply is refused. Decoding is done before the lock is taken, to hold it only for the swap.
void Peer::SetTrustedServerKeys(const std::vector<std::string>& base64Keys) {
    std::vector<crypto::PublicKey> keys;
    for (const std::string& text : base64Keys) {
        auto bytes = crypto::FromBase64(text);
        if (!bytes || bytes->size() != crypto::kPublicKeySize) {
            engine::log::Warn("link: a trusted server key is not 32 bytes of base64, skipped");
            continue;
        }
        crypto::PublicKey key;
        std::copy(bytes->begin(), bytes->end(), key.begin());
        keys.push_back(key);
    }
    std::lock_guard lock(impl_->mutex);
    impl_->trusted = std::move(keys);
}

// Returns whether an attempt has started, not whether it succeeded; the outcome arrives as a
// status through Service().
bool Peer::Connect(const std::string& address, const std::string& appName) {
    Impl& d = *impl_;
    std::lock_guard lock(d.mutex);
    if (d.state != PeerState::Disconnected) {
        engine::log::Warn("link: Connect while {}, ignored", StateName(d.state));
        return false;
    }
    ++d.attempt;
    d.appName = appName;
    d.connectStartMs = d.Now();
    d.haveRtt = false;
    d.rtt = d.rttVariance = 0;
    // Set before the address is checked, because Close does nothing while Disconnected and a
    // malformed address would then report no ConnectFailed.
    d.SetState(PeerState::Connecting, address);
    auto hostPort = SplitHostPort(address);
    if (!hostPort) {
        d.Close(status::ConnectFailed, fmt::format("\"{}\" is not host:port", address));
        return false;
    }
    asio::error_code ec;
    // A numeric address skips the resolver; any other host leaves an error in `ec` and is looked
    // up below.
    const auto ip = asio::ip::make_address(hostPort->host, ec);
    if (!ec) {
        d.StartConnect(asio::ip::tcp::endpoint(ip, hostPort->port));
        return true;
    }
    d.resolver = std::make_unique<asio::ip::tcp::resolver>(d.io);
    const uint64_t forAttempt = d.attempt;
    d.resolver->async_resolve(
        hostPort->host, std::to_string(hostPort->port),
        [&d, forAttempt](const asio::error_code& rec, asio::ip::tcp::resolver::results_type results) {
            if (forAttempt != d.attempt) return;
            if (rec || results.empty()) {
                d.Close(status::ConnectFailed, rec ? rec.message() : "no address");
                return;
            }
            // Only the first address found is tried.
            d.StartConnect(results.begin()->endpoint());
        });
    return true;
}

void Peer::Disconnect() {
    std::lock_guard lock(impl_->mutex);
    impl_->Close(status::Disconnected, "disconnect asked");
}

void Peer::Service() {
    // Held so that a listener replacing this peer from inside a callback does not free what is running.
    std::shared_ptr<Impl> self = impl_;
    std::vector<Delivery> batch;
    {
        std::lock_guard lock(self->mutex);
        if (!self->alive) return;
        self->ServiceLocked();
        // Takes all that is pending, including what other calls added since the last Service().
        // Things queued by a listener during delivery wait for the next call.
        batch.swap(self->pending);
    }
    // Callbacks run without the mutex, since a listener may call back into the peer and std::mutex
    // cannot be locked twice by one thread. `alive` is checked before each one, so destroying the
    // peer in a callback drops the rest of the batch.
    for (const Delivery& d : batch) {
        {
            std::lock_guard lock(self->mutex);
            if (!self->alive) return;
        }
        self->Deliver(d);
    }
}

void Peer::SendAcksOnly() {
    std::lock_guard lock(impl_->mutex);
    impl_->AcksOnly();
}

// True means the request was queued, not that it has been sent or answered. Each refusal also
// leaves a debug line for the listener.
bool Peer::SendOperation(uint8_t opCode, const Params& parameters, bool encrypt) {
    Impl& d = *impl_;
    std::lock_guard lock(d.mutex);
    if (!d.conn || d.state < PeerState::Connected) {
        d.Debug(DebugLevel::Warning,
                fmt::format("operation {} not sent: the link is {}", opCode, StateName(d.state)));
        return false;
    }
    // An encrypted operation is never sent in plain instead; this includes the Encrypting state,
    // where the reply is still awaited.
    if (encrypt && d.state != PeerState::Encrypted) {
        engine::log::Warn("link: encrypted operation {} refused before encryption is established", opCode);
        d.Debug(DebugLevel::Error,
                fmt::format("operation {} not sent: encryption is not established", opCode));
        return false;
    }
    wire::Message request;
    request.kind = wire::Kind::Request;
    request.code = opCode;
    request.params = parameters;
    if (!d.Queue(request, encrypt)) {
        engine::log::Warn("link: operation {} not sent: it does not fit in one frame", opCode);
        d.Debug(DebugLevel::Error, fmt::format("operation {} not sent: too large for one frame", opCode));
        return false;
    }
    return true;
}

bool Peer::EstablishEncryption() {
    Impl& d = *impl_;
    std::lock_guard lock(d.mutex);
    // Only from Connected, so a second request cannot replace the key pair while a reply is
    // awaited, and an encrypted link is not keyed again.
    if (d.state != PeerState::Connected) {
        engine::log::Warn("link: EstablishEncryption while {}, ignored", StateName(d.state));
        return false;
    }
    d.kx = std::make_unique<crypto::KxKeyPair>();
    wire::Message request;
    request.kind = wire::Kind::KeyRequest;
    request.first.assign(d.kx->publicKey.begin(), d.kx->publicKey.end());
    d.Queue(request);
    d.SetState(PeerState::Encrypting, "key request sent");
    return true;
}

PeerState Peer::State() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->state;
}

// Zero or a negative value brings back the default. The limit serves both for making the
// connection and for silence on it.
void Peer::SetDisconnectTimeout(int milliseconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->disconnectTimeoutMs = milliseconds > 0 ? milliseconds : kDefaultDisconnectTimeoutMs;
}

int Peer::DisconnectTimeout() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->disconnectTimeoutMs;
}

// In milliseconds, and 0 until the first Pong. The last value survives a close and is reset by the
// next Connect.
int Peer::RoundTripTime() const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(std::lround(impl_->rtt));
}

int Peer::RoundTripTimeVariance() const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(std::lround(impl_->rttVariance));
}

void Peer::SetTrafficStatsEnabled(bool enabled) {
    std::lock_guard lock(impl_->mutex);
    // Only switching from off to on takes a new baseline; enabling twice does not restart the
    // count.
    if (enabled && !impl_->statsEnabled) impl_->baseline = impl_->Totals();
    impl_->statsEnabled = enabled;
}

bool Peer::TrafficStatsEnabled() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->statsEnabled;
}

// With statistics off the result is empty. Otherwise it is the growth since they were switched on:
// 1500 bytes sent in all against a baseline of 1000 gives 500.
TrafficStats Peer::Traffic() const {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->statsEnabled) return {};
    TrafficStats t = impl_->Totals();
    const TrafficStats& b = impl_->baseline;
    return {t.bytesSent - b.bytesSent, t.bytesReceived - b.bytesReceived, t.framesSent - b.framesSent,
            t.framesReceived - b.framesReceived};
}

std::string EventData::ToString() const {
    return fmt::format("event {} {}", code, parameters.ToString());
}

std::string OperationResponse::ToString() const {
    return fmt::format("response {} return {} \"{}\" {}", operationCode, returnCode, debugMessage,
                       parameters.ToString());
}

}  // namespace linklib
