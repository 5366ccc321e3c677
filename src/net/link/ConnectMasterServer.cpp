/*
 * Connects to the master, reports a connection to whoever waits for it and ends the wait of a
 * login when the link is lost. Connect dials serverSocket, which chooseServer copies from the
 * endpoint list; the shared status handling then calls Connected or Lost. The static senders work
 * through Instance, set in Awake and cleared on destruction. awaitingAnswer_ decides whether a
 * loss is reported to the login screen or passes in silence.
 */
#include "net/link/ConnectMasterServer.h"

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupController.h"
#include "net/link/LinkSettings.h"
#include "net/link/ReceiveFromMasterServer.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace net {

ConnectMasterServer::ConnectMasterServer() {
    domain = LinkSettings::MasterEndpoints(engine::Settings::Current());
    landauketnoi = true;
}

ConnectMasterServer::~ConnectMasterServer() {
    // Cleared only when it still points here, so the end of an older link does not unset a newer
    // one.
    if (Instance == this) Instance = nullptr;
}

void ConnectMasterServer::Awake() {
    Instance = this;
    NewPeer(kCreationTimeoutMs);
    onConnectCallBack = nullptr;
    bConnected = false;
    landauketnoi = true;
}

void ConnectMasterServer::Start() {
    onConnectCallBack = nullptr;
}

void ConnectMasterServer::OnDestroy() {
    LinkComponent::OnDestroy();
    if (Instance == this) Instance = nullptr;
}

void ConnectMasterServer::OnApplicationQuit() {
    forceDisconnect = true;
    Disconnect();
    ClearAssetCache();
}

void ConnectMasterServer::SendMsg(HanhDongMasterServer code, linklib::Params parameters) {
    if (!Instance) {
        engine::log::Warn("link: master {} not sent: there is no master link",
                          HanhDongMasterServerName(static_cast<int32_t>(code)));
        return;
    }
    Instance->Send(static_cast<int32_t>(code), std::move(parameters), false);
}

void ConnectMasterServer::SendMsgEncry(HanhDongMasterServer code, linklib::Params parameters) {
    if (!Instance) {
        engine::log::Warn("link: master {} not sent: there is no master link",
                          HanhDongMasterServerName(static_cast<int32_t>(code)));
        return;
    }
    // Set before the send, so that a loss from this point on counts as a failed login. Other
    // messages leave the flag as it is.
    if (code == HanhDongMasterServer::DangNhap || code == HanhDongMasterServer::DangKy)
        Instance->awaitingAnswer_ = true;
    Instance->Send(static_cast<int32_t>(code), std::move(parameters), true);
}

void ConnectMasterServer::chooseServer(const std::string&) {
    // An index outside the list keeps the previous endpoint: with two entries, index 2 changes
    // nothing.
    if (indexdomain >= 0 && indexdomain < static_cast<int>(domain.size())) serverSocket = domain[indexdomain];
}

void ConnectMasterServer::Connect() {
    if (IsConnected()) return;
    // A waiting callback stands for a login that needs this connection, so a failure to connect
    // must reach the login screen too.
    if (onConnectCallBack) awaitingAnswer_ = true;
    if (auto peer = CurrentPeer()) peer->Connect(serverSocket, kAppName);
    ShowLoading(true, "dangketnoi");
    SetEnabled(true);
    // Counts attempts for ReconnectRoutine; the count returns to zero once encryption is
    // established.
    ++solanketnoilai;
}

void ConnectMasterServer::DoFirstConnect() {
    StartRoutine(FirstConnectRoutine());
}

engine::Routine ConnectMasterServer::FirstConnectRoutine() {
    co_await engine::Wait(3.0);
    Connect();
}

void ConnectMasterServer::TaoPeerMoi() {
    // Replaces the peer and dials the same serverSocket, now under kGameAppName and with the
    // longer timeout. The flag is cleared by hand, so IsConnected stays false until the new peer
    // is encrypted.
    if (auto old = CurrentPeer()) old->Disconnect();
    bConnected = false;
    auto peer = NewPeer(kNewPeerTimeoutMs);
    peer->Connect(serverSocket, kGameAppName);
    SetReconnectLabel("dangdangnhap");
}

void ConnectMasterServer::Connected() {
    HidePopup();
    // The device is reported on the first connection after Awake; later ones skip this.
    if (landauketnoi) {
        SendToServer::GuiThongTinThietBiMaster();
        landauketnoi = false;
    }
    if (onReconnect && engine() && engine()->SceneName() == "Scene_MainGame") SendToServer::MKetNoiLai();
    // Runs last, so the callback's own messages follow the ones sent above.
    RunConnectCallback();
}

void ConnectMasterServer::Lost(int status) {
    if (!awaitingAnswer_) return;
    // A login that lost its link would otherwise leave the loading panel up for good: the login screen
    // hears of it and shows that it cannot connect.
    awaitingAnswer_ = false;
    // Dropped so that a later connection does not run the callback of a login already reported as
    // failed.
    onConnectCallBack = nullptr;
    engine::log::Warn("master link: lost during a login (status {})", status);
    ShowLoading(false);
    if (onConnectFailCallBack) onConnectFailCallBack();
}

void ConnectMasterServer::HandleEvent(const linklib::EventData& event) {
    if (event.code == kGameOperation) (void)CodeOf(event.parameters);
}

void ConnectMasterServer::HandleResponse(const linklib::OperationResponse& response) {
    ReceiveFromMasterServer::parse(response);
}

}  // namespace net
