/*
 * Ends the session step by step and returns to the login scene; a missing link or controller just
 * skips its own step.
 */
#include "net/LogOut.h"

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "net/link/NetworkConnection.h"
#include "net/send/SendToServer.h"
#include "platform/services/Services.h"

namespace net {

void LogOut() {
    // Goes out first, because the next step replaces the link's peer.
    SendToServer::MLogout();
    if (auto* link = NetworkConnection::instance) link->CreateNewPeer();
    auto& social = services::Registry::Get().social();
    if (core::SaveData::GetInstance().kieuDangNhap == core::KieuDangNhap::Facebook && social.IsLoggedIn())
        social.LogOut();
    if (auto* g = core::GlobalController::instance) {
        g->DeactiveAllPanel();
        g->ChangeScene("Scene_Login");
    }
    core::SoundController::StopBackground();
    core::SaveData::GetInstance().Logged = false;
}

}  // namespace net
