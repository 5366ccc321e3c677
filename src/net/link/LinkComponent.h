// What the game link and the master link share: the peer and its servicing every 100 ms, the connected
// flag (connected and encrypted), the status handling, the debug lines and the reconnect routine. Each
// link says what a connection attempt is, what happens once connected and what a lost connection starts.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/Peer.h"
#include "net/link/DebugBuffer.h"
#include "platform/engine/Component.h"
#include "platform/link/PeerListener.h"

namespace engine {
class TimeSource;
}

namespace net {

class LinkComponent : public engine::Component, public linklib::PeerListener {
  public:
    using OnConnectDelegate = std::function<void()>;

    static constexpr int64_t kServiceIntervalMs = 100;

    ~LinkComponent() override;

    bool IsConnected() const { return bConnected.load(); }
    void Disconnect();
    void SetChuyenServer(bool allowed);
    void AutoConnect();
    std::string DebugOutput() const { return debug_.Text(); }
    bool Landauketnoi() const { return landauketnoi; }
    // The current peer; shared, so that a caller on another thread keeps it alive while it uses it.
    std::shared_ptr<Peer> CurrentPeer() const;

    // Invoked once at the next connection (connected and encrypted), then cleared.
    OnConnectDelegate onConnectCallBack;
    OnConnectDelegate onConnectFailCallBack;
    bool forceDisconnect = false;
    bool onReconnect = false;
    int solanketnoilai = 0;
    std::vector<std::string> domain;
    int indexdomain = 0;
    bool chophepchuyendomain = false;
    bool landauketnoi = true;
    engine::RoutineHandle hieuungketnoilai;

  protected:
    LinkComponent() = default;

    // One connection attempt of this link.
    virtual void AttemptConnect() = 0;
    // Once the link is connected and encrypted (after the shared first steps).
    virtual void Connected() = 0;
    // A status other than 1024 and 1048 (after the connected flag is cleared).
    virtual void Lost(int status) = 0;
    // The endpoint at `indexdomain` becomes the next one, where the link connects to its list.
    virtual void TakeEndpoint() {}
    // The title of the question after the attempts are used up.
    virtual std::string ReconnectTitle() const;

    void Update() override;
    void OnDestroy() override;

    void OnStatusChanged(int status) override;
    void OnEvent(const linklib::EventData& event) override;
    void OnOperationResponse(const linklib::OperationResponse& response) override;
    void DebugReturn(linklib::DebugLevel level, const std::string& text) override;
    virtual void HandleEvent(const linklib::EventData&) {}
    virtual void HandleResponse(const linklib::OperationResponse&) {}

    // The last steps of both links once connected: the connect callback runs once, and a store purchase that
    // waits for its confirmation is sent again.
    void RunConnectCallback();

    // Replaces the peer with a new one reporting here: traffic statistics on, the trusted keys set.
    std::shared_ptr<Peer> NewPeer(int disconnectTimeoutMs);
    void DropPeer();
    void Send(int32_t code, linklib::Params parameters, bool encrypt);
    const engine::TimeSource& Time() const;

    void StopReconnect();
    engine::Routine ReconnectRoutine();
    void NextEndpoint();
    void ShowConnectFailed();
    void RetryConnect();
    // Hides the loading panel, or shows it with its reconnect label set to the text of `key`; a wait with a
    // label is the link connecting, which has no answer limit.
    static void ShowLoading(bool show, const char* key = nullptr);
    static void SetReconnectLabel(const char* key);
    // Dismisses the shared popup with its callbacks: a question about the lost link has no answer left.
    static void HidePopup();
    // The remote-picture loader's stored pictures, dropped when the application ends.
    static void ClearAssetCache();

    std::atomic<bool> bConnected{false};
    DebugBuffer debug_;

  private:
    mutable std::mutex peerMutex_;  // only the pointer; the peer guards itself
    std::shared_ptr<Peer> mPeer;
    int64_t sendTickCount = 0;  // the next service, in milliseconds of the steady time source
};

}  // namespace net
