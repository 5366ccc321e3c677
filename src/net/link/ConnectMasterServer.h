// The master link: logs in and registers, reports the device on its first connection, and hands the game
// server's address to the game link. It never reconnects by itself; a login that finds it down connects it.
#pragma once

#include <string>

#include "net/link/LinkComponent.h"

namespace net {

class ConnectMasterServer : public LinkComponent {
  public:
    inline static ConnectMasterServer* Instance = nullptr;
    static constexpr const char* kAppName = "MASTER";
    static constexpr const char* kGameAppName = "Tarn";
    static constexpr int kCreationTimeoutMs = 10000;
    static constexpr int kNewPeerTimeoutMs = 30000;

    ConnectMasterServer();
    ~ConnectMasterServer() override;

    // On the instance's peer; dropped with a log line when there is no master link.
    static void SendMsg(HanhDongMasterServer code, linklib::Params parameters);
    static void SendMsgEncry(HanhDongMasterServer code, linklib::Params parameters);

    // The endpoint at `indexdomain` becomes the next one; the text is not used.
    void chooseServer(const std::string& text = {});
    virtual void Connect();
    void setForceDisconnect(bool flag) { forceDisconnect = flag; }
    void DoFirstConnect();
    void TaoPeerMoi();
    // A login or registration was sent and its answer has not come yet.
    bool AwaitingAnswer() const { return awaitingAnswer_; }
    void AnswerArrived() { awaitingAnswer_ = false; }

    std::string serverSocket;

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void AttemptConnect() override { Connect(); }
    void Connected() override;
    void Lost(int status) override;
    void TakeEndpoint() override { chooseServer(); }
    void HandleEvent(const linklib::EventData& event) override;
    void HandleResponse(const linklib::OperationResponse& response) override;

  private:
    engine::Routine FirstConnectRoutine();

    // From Connect with a login waiting in the connect callback, or from sending a login, until the
    // master answers or the link is lost.
    bool awaitingAnswer_ = false;
};

}  // namespace net
