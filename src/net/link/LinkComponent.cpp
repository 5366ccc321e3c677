/*
 * Owns the peer and turns its status reports into the connection state that both links share.
 * Update services the peer, and OnStatusChanged either starts encryption, marks the link connected
 * and calls Connected, or clears the flag and calls Lost. A link that calls AutoConnect gets one
 * delayed attempt per loss, until the attempt count leads to another endpoint or a question to the
 * player. The peer pointer is read and replaced under peerMutex_, because other threads may ask
 * for it.
 */
#include "net/link/LinkComponent.h"

#include <algorithm>
#include <cctype>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupController.h"
#include "core/widgets/Panel_Loading.h"
#include "net/link/LinkSettings.h"
#include "net/link/Placeholder.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Settings.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace net {

namespace {
constexpr const char* kMainScene = "Scene_MainGame";

bool InMainScene(const engine::Engine* e) {
    return e && e->SceneName() == kMainScene;
}

void QuitApplication() {
    if (auto* e = engine::Engine::Current()) e->Quit();
}
}  // namespace

void LinkComponent::ClearAssetCache() {
    if (auto* pictures = net::RemotePictures::Current()) pictures->ClearCache();
}

LinkComponent::~LinkComponent() = default;

std::shared_ptr<Peer> LinkComponent::CurrentPeer() const {
    std::lock_guard lock(peerMutex_);
    return mPeer;
}

const engine::TimeSource& LinkComponent::Time() const {
    // Needs engine() to be set, and NewPeer depends on this, so peers are made from Awake on and
    // not in a constructor.
    return engine()->clock().Source();
}

std::shared_ptr<Peer> LinkComponent::NewPeer(int disconnectTimeoutMs) {
    auto peer = std::make_shared<Peer>(*this, Time());
    peer->SetTrafficStatsEnabled(true);
    peer->SetDisconnectTimeout(disconnectTimeoutMs);
    peer->SetTrustedServerKeys(LinkSettings::TrustedKeys(engine::Settings::Current()));
    // The new peer is fully set up before the swap, so another thread never gets one without its
    // keys. The old pointer is declared outside the locked block, so the old peer is released
    // after the mutex is free.
    std::shared_ptr<Peer> old;
    {
        std::lock_guard lock(peerMutex_);
        old = std::move(mPeer);
        mPeer = peer;
    }
    return peer;
}

void LinkComponent::DropPeer() {
    // Declared before the lock and therefore destroyed after it: the peer's destructor does not
    // run under the mutex.
    std::shared_ptr<Peer> old;
    std::lock_guard lock(peerMutex_);
    old = std::move(mPeer);
}

void LinkComponent::Disconnect() {
    if (auto peer = CurrentPeer()) peer->Disconnect();
}

void LinkComponent::SetChuyenServer(bool allowed) {
    chophepchuyendomain = allowed;
    // Moving through the list starts again from its first entry.
    indexdomain = 0;
}

void LinkComponent::Send(int32_t code, linklib::Params parameters, bool encrypt) {
    auto peer = CurrentPeer();
    if (!peer) {
        engine::log::Warn("link: message {} not sent: the link has no peer", code);
        return;
    }
    if (encrypt)
        peer->SendMsgEncry(code, std::move(parameters));
    else
        peer->SendMsg(code, std::move(parameters));
}

void LinkComponent::Update() {
    auto* e = engine();
    const int64_t now = Time().NowMilliseconds();
    // The next time is counted from now, so a long frame causes one service and no burst to catch
    // up. Serviced at 1000, the peer is next due in the first update after 1100.
    if (now > sendTickCount) {
        if (auto peer = CurrentPeer()) {
            peer->Service();
        } else {
            // A link must have called NewPeer before its first update, or the application ends
            // here.
            engine::log::Error("link: no peer to service; the application ends");
            ClearAssetCache();
            QuitApplication();
        }
        sendTickCount = now + kServiceIntervalMs;
    }
    if (InMainScene(e)) {
        if (auto peer = CurrentPeer()) core::SaveData::GetInstance().DoManhMang = peer->RoundTripTime();
    }
}

void LinkComponent::OnDestroy() {
    if (IsConnected()) Disconnect();
}

void LinkComponent::OnStatusChanged(int status) {
    debug_.AppendLine("OnStatusChanged: " + std::to_string(status));
    if (status == linklib::status::Connected) {
        forceDisconnect = false;
        // The transport is up, but bConnected stays false until encryption is established too.
        if (auto peer = CurrentPeer()) peer->EstablishEncryption();
        return;
    }
    if (status == linklib::status::EncryptionEstablished) {
        forceDisconnect = false;
        bConnected = true;
        // The reconnect state is reset before Connected runs, so the link's own steps find it
        // settled. This endpoint has worked, so later losses retry it until SetChuyenServer allows
        // moving again.
        StopReconnect();
        chophepchuyendomain = false;
        solanketnoilai = 0;
        Connected();
        return;
    }
    // Cleared before Lost, because a connection attempt checks IsConnected and would take the link
    // for a live one.
    bConnected = false;
    if (InMainScene(engine())) core::SaveData::GetInstance().DoManhMang = -1;
    Lost(status);
}

void LinkComponent::OnEvent(const linklib::EventData& event) {
    debug_.AppendLine("OnEvent: " + event.ToString());
    HandleEvent(event);
}

void LinkComponent::OnOperationResponse(const linklib::OperationResponse& response) {
    HandleResponse(response);
}

void LinkComponent::DebugReturn(linklib::DebugLevel, const std::string& text) {
    debug_.AppendLine(text);
}

// --- reconnecting

void LinkComponent::StopReconnect() {
    StopRoutine(hieuungketnoilai);
    hieuungketnoilai = {};
}

void LinkComponent::AutoConnect() {
    // Several losses in a row leave one pending attempt, the latest.
    StopReconnect();
    hieuungketnoilai = StartRoutine(ReconnectRoutine());
}

std::string LinkComponent::ReconnectTitle() const {
    return ui::Localization::Get("LoiKetNoi");
}

engine::Routine LinkComponent::ReconnectRoutine() {
    co_await engine::Wait(3.0);
    // Each attempt adds one to solanketnoilai. With moving allowed, an endpoint gets two attempts:
    // the count is 1 after the first, which permits another, and at 2 the next endpoint is taken.
    // Otherwise a count of 3 brings up the question.
    if (chophepchuyendomain) {
        if (solanketnoilai > 1) {
            NextEndpoint();
            co_return;
        }
    } else if (solanketnoilai > 2) {
        core::PopupController::Ask({.content = ui::Localization::Get("loiketnoi"),
                                    .title = ReconnectTitle(),
                                    .showClose = false,
                                    .textOk = ui::Localization::Get("ketnoilai"),
                                    .textCancel = ui::Localization::Get("thoatgame"),
                                    .onOk = [this] { NextEndpoint(); },
                                    .onCancel = [] { QuitApplication(); }});
        co_return;
    }
    AttemptConnect();
    // Connected reads this flag to decide whether to send MKetNoiLai.
    onReconnect = true;
}

void LinkComponent::NextEndpoint() {
    if (chophepchuyendomain) {
        ++indexdomain;
        // With three entries, index 2 becomes 3 and the list is used up. RetryConnect later raises
        // it to 4 and wraps to 0, so a retry begins at the first entry.
        if (indexdomain >= static_cast<int>(domain.size())) {
            ShowConnectFailed();
            // Ten lies above both limits in ReconnectRoutine, so a reconnect started meanwhile
            // leads back to a question and does not dial. RetryConnect sets the count to zero
            // again.
            solanketnoilai = 10;
            return;
        }
        TakeEndpoint();
    }
    // Without permission to move, the same endpoint simply gets a fresh set of attempts.
    solanketnoilai = 0;
    AttemptConnect();
}

void LinkComponent::ShowConnectFailed() {
    StopReconnect();
    ShowLoading(false);
    const auto* settings = engine::Settings::Current();
    const std::string phone = settings ? settings->GetString("sdtHoTroMoi") : std::string();
    core::PopupController::Ask(
        {.content = ReplacePlaceholder(ui::Localization::Get("goihotrolayip"), 0, phone),
         .title = ui::Localization::Get("nhacnho"),
         .showClose = true,
         .textOk = ui::Localization::Get("thulai"),
         .textCancel = ui::Localization::Get("thoatgame"),
         .onOk = [this] { RetryConnect(); },
         .onCancel = [] { QuitApplication(); }});
}

void LinkComponent::RetryConnect() {
    if (chophepchuyendomain) {
        ++indexdomain;
        if (indexdomain >= static_cast<int>(domain.size())) indexdomain = 0;
        TakeEndpoint();
    }
    solanketnoilai = 0;
    AttemptConnect();
}

void LinkComponent::ShowLoading(bool show, const char* key) {
    auto* g = core::GlobalController::instance;
    if (!g) return;
    g->ActiveLoading(show);
    if (!show || !key) return;
    SetReconnectLabel(key);
    if (auto* spinner = g->panelLoading ? g->panelLoading->GetComponent<core::Panel_Loading>() : nullptr)
        spinner->WaitWithoutLimit();
}

void LinkComponent::HidePopup() {
    auto* g = core::GlobalController::instance;
    if (g && g->panelPopup) g->panelPopup->ClickTat();
}

void LinkComponent::SetReconnectLabel(const char* key) {
    auto* g = core::GlobalController::instance;
    if (!g || !g->panelLoading) return;
    if (auto* n = g->panelLoading->Find("lblReconnect")) {
        n->SetActive(true);
        if (auto* label = n->GetComponent<ui::Label>()) label->SetKey(key);
    }
}

void LinkComponent::RunConnectCallback() {
    if (onConnectCallBack) {
        // Moved out and cleared before the call, so a callback that sets a new one for the next
        // connection does not have it wiped afterwards. The explicit null is needed because a
        // moved-from std::function has an unspecified state.
        OnConnectDelegate run = std::move(onConnectCallBack);
        onConnectCallBack = nullptr;
        run();
    }
}

}  // namespace net
