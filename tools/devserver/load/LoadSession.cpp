/*
 * Plays one guest client that logs in, sends numbered chat messages at a set interval and measures
 * how long each takes to come back. Step has to be called repeatedly: it services the links, sends
 * what is due and ends the run. The listeners' callbacks move state_ from the master login to the
 * game login and on to sending, after which Step drains the last answers and finishes. inFlight_
 * ties the two sides together, holding the send time of each message not yet answered.
 */
#include "LoadSession.h"

#include <charconv>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Clock.h"

namespace devserver_load {

namespace {

constexpr int32_t kMasterLogin = 1;
constexpr int32_t kGameLogin = 2;
constexpr int32_t kChat = 13;
constexpr auto kGuest = static_cast<uint8_t>(core::KieuDangNhap::Guest);

}  // namespace

// Serves both links, with the flag choosing the session's handler; events on the master link are
// ignored. It keeps a reference to the session, which must therefore stay at its address while a
// peer can call back.
struct LoadSession::Listener : linklib::PeerListener {
    LoadSession& session;
    bool master;
    Listener(LoadSession& s, bool m) : session(s), master(m) {}
    void OnStatusChanged(int status) override {
        master ? session.OnMasterStatus(status) : session.OnGameStatus(status);
    }
    void OnEvent(const linklib::EventData& e) override {
        if (!master) session.OnGameEvent(e);
    }
    void OnOperationResponse(const linklib::OperationResponse& r) override {
        master ? session.OnMasterResponse(r) : session.OnGameResponse(r);
    }
    void DebugReturn(linklib::DebugLevel, const std::string&) override {}
};

LoadSession::LoadSession(int index, const LoadPlan& plan, const engine::TimeSource& time)
    : index_(index), plan_(plan), time_(time) {
    masterListener_ = std::make_unique<Listener>(*this, true);
    gameListener_ = std::make_unique<Listener>(*this, false);
}

// Defined here because destroying the listeners' unique_ptrs needs the complete Listener type.
LoadSession::~LoadSession() = default;

void LoadSession::Start() {
    master_ = std::make_unique<net::Peer>(*masterListener_, time_);
    master_->SetTrustedServerKeys({plan_.trustKey});
    state_ = State::Master;
    if (!master_->Connect(plan_.address, "MASTER")) Fail("cannot start the master connection");
}

void LoadSession::Step() {
    if (master_) master_->Service();
    if (game_) game_->Service();
    const double now = time_.NowSeconds();
    // Sends at most one message a call. The due time advances by the interval and not from now, so
    // a late call is made up for by the next ones: due at 10.0 with interval 0.5 but run at 11.2,
    // it sends one, and the one due at 10.5 goes on the next call.
    if (state_ == State::Active && now >= nextSend_) {
        const int n = result_.sent++;
        inFlight_[n] = now;
        game_->SendMsg(kChat, linklib::Params{{3, "load " + std::to_string(n)}});
        nextSend_ += plan_.interval;
        if (result_.sent == plan_.requests) {
            state_ = State::Draining;
            drainUntil_ = now + plan_.answerWait;
        }
    }
    // Ends early when every answer is in; otherwise messages still open at the deadline stay out
    // of answered.
    if (state_ == State::Draining && (inFlight_.empty() || now >= drainUntil_)) {
        // Set before disconnecting, so that OnGameStatus does not take the closing of the link for
        // a drop.
        state_ = State::Finished;
        game_->Disconnect();
        game_->Service();
    }
}

void LoadSession::OnMasterStatus(int status) {
    if (state_ != State::Master) return;  // the master link is let go once the token is in
    if (status == linklib::status::Connected) {
        master_->EstablishEncryption();
    } else if (status == linklib::status::EncryptionEstablished) {
        // The index gives each session its own device name, such as load-device-7 for index 7.
        master_->SendMsgEncry(
            kMasterLogin,
            linklib::Params{{6, kGuest}, {12, "load-device-" + std::to_string(index_)}, {5, "1.2"}});
    } else {
        Fail("master link: status " + std::to_string(status));
    }
}

void LoadSession::OnMasterResponse(const linklib::OperationResponse& r) {
    if (state_ != State::Master || net::CodeOf(r.parameters) != kMasterLogin) return;
    if (r.returnCode != 0) {
        Fail("master login refused: " + std::to_string(r.returnCode));
        return;
    }
    gameAddress_ = r.parameters.GetString(1) + ":" + std::to_string(r.parameters.GetInt(2));
    gameApp_ = r.parameters.GetString(3);
    token_ = r.parameters.GetString(4);
    // The state changes before Disconnect so that OnMasterStatus ignores the closing link instead
    // of failing the session.
    state_ = State::Game;
    master_->Disconnect();
    game_ = std::make_unique<net::Peer>(*gameListener_, time_);
    game_->SetTrustedServerKeys({plan_.trustKey});
    if (!game_->Connect(gameAddress_, gameApp_)) Fail("cannot start the game connection");
}

void LoadSession::OnGameStatus(int status) {
    if (status == linklib::status::Connected) {
        game_->EstablishEncryption();
    } else if (status == linklib::status::EncryptionEstablished) {
        game_->SendMsgEncry(kGameLogin, linklib::Params{{17, token_}, {6, kGuest}, {5, "1.2"}});
    } else if (state_ != State::Finished) {
        // Must be read before Fail overwrites the state. Only a link lost after the login counts
        // as dropped; an earlier loss is just a failure.
        result_.dropped = state_ == State::Active || state_ == State::Draining;
        Fail("game link: status " + std::to_string(status));
    }
}

void LoadSession::OnGameResponse(const linklib::OperationResponse& r) {
    if (state_ != State::Game || net::CodeOf(r.parameters) != kGameLogin) return;
    // The game server's verdict is read from parameter 1, not from returnCode as at the master; a
    // missing one reads as -1 and counts as a refusal.
    if (r.parameters.GetInt(1, -1) != 0) {
        Fail("game login refused: " + std::to_string(r.parameters.GetInt(1, -1)));
        return;
    }
    result_.loggedIn = true;
    state_ = State::Active;
    nextSend_ = time_.NowSeconds();
}

void LoadSession::OnGameEvent(const linklib::EventData& e) {
    if (net::CodeOf(e.parameters) != kChat) return;
    const std::string text = e.parameters.GetString(3);
    int n = -1;
    // "load 12" gives 12. Text that does not parse leaves n at -1, which is never in flight
    // because the numbering starts at 0.
    if (text.rfind("load ", 0) == 0) std::from_chars(text.data() + 5, text.data() + text.size(), n);
    const auto it = inFlight_.find(n);
    if (it == inFlight_.end()) return;
    result_.roundTripsMs.push_back((time_.NowSeconds() - it->second) * 1000.0);
    ++result_.answered;
    // Erasing the entry makes a repeated answer count once, and lets Step see when nothing is
    // open.
    inFlight_.erase(it);
}

// Keeps the first reason, since later failures are often only its consequences. Finished stops the
// sending, but the links are not closed here.
void LoadSession::Fail(const std::string& why) {
    if (result_.why.empty()) result_.why = why;
    state_ = State::Finished;
}

}  // namespace devserver_load
