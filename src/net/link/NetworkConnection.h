// The game link: connects to the game server the master handed over, reconnects three times 3 s apart
// when the connection drops, re-sends what a reconnect needs, keeps the link alive with acknowledgements
// while the application is in the background, drops it after a pause of more than 500 s, and hands
// events and responses to the dispatch.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/ports/GameLinkPort.h"
#include "net/link/AckThread.h"
#include "net/link/LinkComponent.h"
#include "net/link/PauseStopwatch.h"

namespace net {

class NetworkConnection : public LinkComponent, public core::GameLinkPort {
  public:
    inline static NetworkConnection* instance = nullptr;
    static constexpr int PauseTimeout = 500;  // seconds
    static constexpr int kCreationTimeoutMs = 15000;
    static constexpr int kNewPeerTimeoutMs = 10000;
    static constexpr int kAckIntervalMs = 200;

    NetworkConnection();
    ~NetworkConnection() override;

    // On the instance's current peer; dropped with a log line when there is no link.
    static void SendMsg(int32_t code, linklib::Params parameters);
    static void SendMsgEncry(int32_t code, linklib::Params parameters);
    static void SendMsg(HanhDong code, linklib::Params parameters) {
        SendMsg(static_cast<int32_t>(code), std::move(parameters));
    }
    static void SendMsgEncry(HanhDong code, linklib::Params parameters) {
        SendMsgEncry(static_cast<int32_t>(code), std::move(parameters));
    }

    void SetForceDisconnect(bool flag) { forceDisconnect = flag; }
    void CreateNewPeer();
    void ConnectGameServer();
    void DoFirstConnect();

    // The background call: drops the link after a long pause, else sends acknowledgements while in the
    // background. False once the call should stop.
    bool BackgroundStep();
    // How many background calls have ended (tests wait on it).
    uint64_t BackgroundCalls() const { return ackThread_.Calls(); }

    // core::GameLinkPort
    bool IsConnected() const override { return LinkComponent::IsConnected(); }
    void MPause() override;
    void MResume() override;
    void GuiDangKyNoti(const std::string& pushUserId) override;
    void VaoBanTheoID(core::EnumGameId game, int32_t tableId, const std::string& password) override;
    void BDGame(bool force) override;

    bool chonserver = false;
    std::atomic<bool> sendThreadShouldRun{false};
    std::atomic<bool> isRunningInBackground{false};

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void AttemptConnect() override { ConnectGameServer(); }
    void Connected() override;
    void Lost(int status) override;
    std::string ReconnectTitle() const override;
    void HandleEvent(const linklib::EventData& event) override;
    void HandleResponse(const linklib::OperationResponse& response) override;

  private:
    engine::Routine FirstConnectRoutine();
    void StopBackground();

    std::unique_ptr<PauseStopwatch> sendThreadTimeoutTimer;
    AckThread ackThread_;
    bool duplicate_ = false;
};

}  // namespace net
