/*
 * Runs the game link: dials the address held in SaveData, passes what arrives to the installed
 * GameDispatch and reconnects after a loss unless forceDisconnect is set. Awake keeps a single
 * instance and starts ackThread_, which repeats BackgroundStep beside the main loop.
 * OnApplicationPause steers that step through isRunningInBackground and a stopwatch:
 * acknowledgements go out during a pause, and too long a pause ends the connection. The thread
 * works on this object's members, so it must be stopped before they are destroyed.
 */
#include "net/link/NetworkConnection.h"
#include "net/send/PurchaseDelivery.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupController.h"
#include "core/ports/SlotPorts.h"
#include "net/link/GameDispatch.h"
#include "net/link/LinkSettings.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Localization.h"

namespace net {

namespace {
constexpr std::array<const char*, 5> kSlotScenes = {"GameHoaQua", "GameTayDuKy", "GameTamQuoc", "GameThanTai",
                                                    "GameBauCua"};

bool IsSlotScene(const std::string& scene) {
    return std::find(kSlotScenes.begin(), kSlotScenes.end(), scene) != kSlotScenes.end();
}
}  // namespace

NetworkConnection::NetworkConnection() {
    domain = {LinkSettings::GameServerDefault(engine::Settings::Current())};
    landauketnoi = true;
}

NetworkConnection::~NetworkConnection() {
    // The thread's step holds this pointer, so it is joined before the members go. After OnDestroy
    // has already stopped it, the call finds nothing to join.
    StopBackground();
    if (instance == this) instance = nullptr;
}

void NetworkConnection::Awake() {
    if (instance && instance != this) {
        // One game link for the whole run: a scene that brings another keeps the first.
        duplicate_ = true;
        // This link never gets a peer, and an Update without one would end the application.
        SetEnabled(false);
        Destroy();
        return;
    }
    instance = this;
    NewPeer(kCreationTimeoutMs);
    bConnected = false;
    onConnectCallBack = nullptr;
    // Only a node directly under the scene root is handed over to be kept.
    if (engine() && node().Parent() == &engine()->SceneRoot()) engine()->KeepAcrossScenes(node());
    landauketnoi = true;
    chonserver = false;
    core::GameLinkPort::Install(this);
    // Made before the thread starts and never replaced, so the thread may read it without a lock.
    sendThreadTimeoutTimer = std::make_unique<PauseStopwatch>(Time());
    sendThreadShouldRun = true;
    // Comes last, because the step reads the stopwatch, the peer and the flag set above.
    ackThread_.Start(std::chrono::milliseconds(kAckIntervalMs), [this] { return BackgroundStep(); });
}

void NetworkConnection::StopBackground() {
    // The cleared flag makes the current step return false, and Stop ends the wait and joins; once
    // this returns, no step is running.
    sendThreadShouldRun = false;
    ackThread_.Stop();
}

void NetworkConnection::OnDestroy() {
    // A duplicate started no thread and installed nothing, so it must leave the first link's state
    // alone.
    if (duplicate_) return;
    StopBackground();
    // Uninstalled only while this link is the one in place, so a successor's installation
    // survives.
    if (&core::GameLinkPort::Current() == this) core::GameLinkPort::Install(nullptr);
    if (instance == this) instance = nullptr;
}

void NetworkConnection::SendMsg(int32_t code, linklib::Params parameters) {
    if (!instance) {
        engine::log::Warn("link: {} not sent: there is no game link", HanhDongName(code));
        return;
    }
    instance->Send(code, std::move(parameters), false);
}

void NetworkConnection::SendMsgEncry(int32_t code, linklib::Params parameters) {
    if (!instance) {
        engine::log::Warn("link: {} not sent: there is no game link", HanhDongName(code));
        return;
    }
    instance->Send(code, std::move(parameters), true);
}

void NetworkConnection::MPause() {
    SendToServer::MPause();
}

void NetworkConnection::MResume() {
    SendToServer::MResume();
}

void NetworkConnection::GuiDangKyNoti(const std::string& pushUserId) {
    SendToServer::GuiDangKyNoti(pushUserId);
}

void NetworkConnection::VaoBanTheoID(core::EnumGameId game, int32_t tableId, const std::string& password) {
    SendToServer::VaoBanTheoID(game, tableId, password);
}

void NetworkConnection::BDGame(bool force) {
    SendToServer::BDGame(force);
}

// --- connecting

void NetworkConnection::ConnectGameServer() {
    if (IsConnected()) {
        // On a live link the call means a move to the address now in SaveData, made with a new
        // peer. It is not counted as a reconnect attempt.
        CreateNewPeer();
        return;
    }
    const auto& save = core::SaveData::GetInstance();
    if (auto peer = CurrentPeer()) peer->Connect(save.GameServerAddress, save.GameServerAppId);
    ShowLoading(true, "dangketnoi");
    SetEnabled(true);
    ++solanketnoilai;
}

void NetworkConnection::CreateNewPeer() {
    if (auto old = CurrentPeer()) old->Disconnect();
    bConnected = false;
    // The old peer is no longer serviced, so its own disconnection never reaches this link.
    auto peer = NewPeer(kNewPeerTimeoutMs);
    const auto& save = core::SaveData::GetInstance();
    peer->Connect(save.GameServerAddress, save.GameServerAppId);
    SetReconnectLabel("dangdangnhap");
}

void NetworkConnection::DoFirstConnect() {
    StartRoutine(FirstConnectRoutine());
}

engine::Routine NetworkConnection::FirstConnectRoutine() {
    ConnectGameServer();
    co_await engine::Wait(3.0);
}

std::string NetworkConnection::ReconnectTitle() const {
    std::string title = ui::Localization::Get("LoiKetNoi");
    // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
    // of accented letters would give where char is signed.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return title;
}

void NetworkConnection::Connected() {
    ShowLoading(false);
    HidePopup();
    landauketnoi = false;
    // Store purchases wait for the session of this connection (a login or a resumed session).
    purchases::ConnectionStarted();
    // Set by the reconnect routine, so a plain first connection skips this. In a slot scene, a
    // machine still spinning gets Dungcmndi before MKetNoiLai is sent; scenes outside these send
    // nothing here.
    if (onReconnect && engine()) {
        const std::string& scene = engine()->SceneName();
        if (scene == "Scene_MainGame") {
            SendToServer::MKetNoiLai();
        } else if (IsSlotScene(scene)) {
            auto* slot = core::SlotControllerPort::Instance();
            auto* g = core::GlobalController::instance;
            if (slot && slot->isSpinning() && g && g->slotMachine) g->slotMachine->Dungcmndi();
            SendToServer::MKetNoiLai();
        }
    }
    RunConnectCallback();
}

void NetworkConnection::Lost(int) {
    // The flag holds back reconnecting until the next connection, where OnStatusChanged clears it.
    if (!forceDisconnect) AutoConnect();
}

// --- events and responses

void NetworkConnection::HandleEvent(const linklib::EventData& event) {
    // Without a dispatch the event goes no further than the debug line already written by OnEvent.
    if (auto* d = GameDispatch::Current()) d->parse(event);
}

void NetworkConnection::HandleResponse(const linklib::OperationResponse& response) {
    if (auto* d = GameDispatch::Current())
        d->parse(response);
    else
        engine::log::Debug("link: response {} with no dispatch installed", response.operationCode);
}

// --- the background

bool NetworkConnection::BackgroundStep() {
    // Runs on ackThread_, not on the main thread; the peer is taken through CurrentPeer, which
    // keeps it alive if it is replaced meanwhile.
    PauseStopwatch& pause = *sendThreadTimeoutTimer;
    // The stopwatch does not exist before the first pause or resume. PauseTimeout is in seconds
    // and is widened before the multiplication: 60 would give 60000 ms.
    if (pause.Exists() && pause.ElapsedMilliseconds() > int64_t{PauseTimeout} * 1000) {
        if (IsConnected()) {
            if (auto peer = CurrentPeer()) peer->Disconnect();
        }
        // Back to zero, so one long pause disconnects once and later steps do not enter this
        // branch again.
        pause.Stop();
        pause.Reset();
        return sendThreadShouldRun;
    }
    // Acknowledgements are sent from here during a pause only; otherwise servicing the peer is
    // left to Update.
    if (IsConnected() && isRunningInBackground) {
        if (auto peer = CurrentPeer()) peer->SendAcksOnly();
    }
    return sendThreadShouldRun;
}

void NetworkConnection::OnApplicationPause(bool paused) {
    isRunningInBackground = paused;
    // Made in Awake, which must have run before a pause is reported.
    PauseStopwatch& pause = *sendThreadTimeoutTimer;
    pause.Create();
    // Each pause is timed from zero, so short pauses do not add up to the limit; a resume leaves
    // the watch stopped at zero.
    pause.Reset();
    if (paused)
        pause.Start();
    else
        pause.Stop();
}

void NetworkConnection::OnApplicationQuit() {
    // Set before disconnecting, so that Lost does not start a reconnect while the application
    // ends.
    forceDisconnect = true;
    if (auto peer = CurrentPeer()) peer->Disconnect();
    ClearAssetCache();
    // Only asks the thread to end after its next step; StopBackground is what joins it.
    sendThreadShouldRun = false;
}

}  // namespace net
