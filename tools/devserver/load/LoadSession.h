// One simulated player of the load tool: a guest login on the master role, the handover to the game role,
// then one chat line a second, each timed from its sending to its echo.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Peer.h"

namespace engine {
class TimeSource;
}

namespace devserver_load {

struct LoadPlan {
    std::string address;  // of the master role; the game role's comes with the handover
    std::string trustKey;
    int requests = 60;
    double interval = 1.0;
    double answerWait = 5.0;  // after the last request, how long its echo may take
};

struct SessionResult {
    bool loggedIn = false;
    bool dropped = false;  // the game link went down while it was still needed
    std::string why;       // of a failure
    int sent = 0;
    int answered = 0;
    std::vector<double> roundTripsMs;
};

class LoadSession {
  public:
    LoadSession(int index, const LoadPlan& plan, const engine::TimeSource& time);
    ~LoadSession();
    LoadSession(const LoadSession&) = delete;
    LoadSession& operator=(const LoadSession&) = delete;

    void Start();
    // Services the links and sends what is due.
    void Step();
    bool Finished() const { return state_ == State::Finished; }
    const SessionResult& Result() const { return result_; }

  private:
    enum class State { Idle, Master, Game, Active, Draining, Finished };
    struct Listener;

    void OnMasterStatus(int status);
    void OnMasterResponse(const linklib::OperationResponse& r);
    void OnGameStatus(int status);
    void OnGameResponse(const linklib::OperationResponse& r);
    void OnGameEvent(const linklib::EventData& e);
    void Fail(const std::string& why);

    int index_;
    LoadPlan plan_;
    const engine::TimeSource& time_;
    State state_ = State::Idle;
    std::unique_ptr<Listener> masterListener_, gameListener_;
    std::unique_ptr<net::Peer> master_, game_;
    std::string gameAddress_, gameApp_, token_;
    double nextSend_ = 0;
    double drainUntil_ = 0;
    std::map<int, double> inFlight_;  // request number to the time it was sent
    SessionResult result_;
};

}  // namespace devserver_load
