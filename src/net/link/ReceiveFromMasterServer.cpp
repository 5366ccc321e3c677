/*
 * Sorts the master server's answers by the code under key 0 and acts on three of them. A good
 * login stores the game server's address, app id and token and then starts the game link; a good
 * registration sends a login, whose answer comes back through the same parse. Login and
 * registration answers first tell ConnectMasterServer that the wait is over. They also take the
 * loading panel down, except when a login goes on to the game server, where the panel is left up
 * for the connection that follows.
 */
#include "net/link/ReceiveFromMasterServer.h"

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/RememberedLogin.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/popups/PopupController.h"
#include "core/ports/LoginScreenPort.h"
#include "net/HanhDong.h"
#include "net/Peer.h"
#include "net/link/ConnectMasterServer.h"
#include "net/link/NetworkConnection.h"
#include "net/link/Placeholder.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"

namespace net {

namespace {

void HideLoading() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}

void AnswerArrived() {
    if (auto* master = ConnectMasterServer::Instance) master->AnswerArrived();
}

const char* KieuDangNhapName(core::KieuDangNhap kind) {
    switch (kind) {
        case core::KieuDangNhap::TaiKhoan:
            return "TaiKhoan";
        case core::KieuDangNhap::Facebook:
            return "Facebook";
        case core::KieuDangNhap::Guest:
            return "Guest";
    }
    // Reached only by a value outside the three kinds above, which is then named as an account
    // login.
    return "TaiKhoan";
}

}  // namespace

int32_t ReceiveFromMasterServer::getTag(const linklib::OperationResponse& response) {
    return response.parameters.GetInt(kKeyCode);
}

// An answer under another operation code is dropped before its parameters are read, since key 0
// holds a master code only within the game operation.
void ReceiveFromMasterServer::parse(const linklib::OperationResponse& response) {
    if (response.operationCode != kGameOperation) return;
    const int32_t code = getTag(response);
    switch (static_cast<HanhDongMasterServer>(code)) {
        case HanhDongMasterServer::DangNhap:
            DangNhap(response);
            return;
        case HanhDongMasterServer::DangKy:
            DangKy(response);
            return;
        case HanhDongMasterServer::GuiThongTinThietBi:
            GuiThongTinThietBi(response);
            return;
        default:
            engine::log::Debug("master: answer {} ignored", HanhDongMasterServerName(code));
            return;
    }
}

void ReceiveFromMasterServer::DangNhap(const linklib::OperationResponse& response) {
    AnswerArrived();
    const auto& p = response.parameters;
    auto& save = core::SaveData::GetInstance();
    switch (response.returnCode) {
        case 0: {
            const std::string host = p.GetString(1);
            const int32_t port = p.GetInt(2);
            // A port missing from the answer reads as 0 and fails here, as 70000 would, being
            // above the 16-bit limit.
            if (host.empty() || port <= 0 || port > 65535) {
                // Following it would try a game server that cannot exist three times and then speak of a
                // lost connection: this login failed, and the login screen says so.
                engine::log::Error("master: the login answer names no game server (host '{}', port {})", host,
                                   port);
                HideLoading();
                // The callback is optional and the master connection may be gone, so both are
                // tested before the call.
                if (auto* master = ConnectMasterServer::Instance; master && master->onConnectFailCallBack)
                    master->onConnectFailCallBack();
                return;
            }
            // Host "game1" with port 7000 is kept as "game1:7000". Address, app id and token are
            // all stored before ConnectGameServer is called, so the link never starts with the
            // values of an earlier login.
            save.GameServerAddress = host + ":" + std::to_string(port);
            save.GameServerAppId = p.GetString(3);
            save.LoginToken = p.GetString(4);
            auto* game = NetworkConnection::instance;
            if (!game) {
                engine::log::Error("master: the login answer found no game link");
                HideLoading();
                return;
            }
            // Clearing the flag comes before connecting, so a forced disconnect from an earlier
            // session does not carry over to the new link.
            game->SetForceDisconnect(false);
            game->ConnectGameServer();
            return;
        }
        case 1:
            HideLoading();
            save.SaiTenTKMK(p.GetString(32), p.GetString(33));
            return;
        // Takes the same path as code 1, but this answer's parameters are not read for texts.
        case 2:
            HideLoading();
            save.SaiTenTKMK("", "");
            return;
        case 4:
            // The server's own text from key 5 is shown. Both handlers are null, so neither button
            // starts another request.
            HideLoading();
            core::PopupController::Ask({.content = p.GetString(5),
                                        .title = ui::Localization::Get("thongbao"),
                                        .showClose = true,
                                        .textOk = ui::Localization::Get("xacnhan"),
                                        .textCancel = ui::Localization::Get("Donglai"),
                                        .onOk = nullptr,
                                        .onCancel = nullptr});
            return;
        default:
            // Nothing else answers this login: a panel left up would wait for ever.
            engine::log::Warn("master: login answer with return code {} not understood", response.returnCode);
            HideLoading();
            return;
    }
}

void ReceiveFromMasterServer::DangKy(const linklib::OperationResponse& response) {
    // Both steps come before the return code is looked at, so each branch below, the default
    // included, ends the wait and frees the screen.
    AnswerArrived();
    HideLoading();
    const auto& p = response.parameters;
    switch (response.returnCode) {
        case 0: {
            // The answer does not repeat the account, so name and password are read back from the
            // login screen. It must still be open, or there is nothing to log in with.
            auto* screen = core::LoginScreenPort::Current();
            if (!screen) {
                engine::log::Error(
                    "master: registered, but no login screen holds the account to log in with");
                return;
            }
            const std::string ten = screen->ten();
            const std::string pass = screen->pass();
            core::Tool::SetMessage(ui::Localization::Get("TXT_DKTC") + ten, 1);
            core::Tool::LogEventWithParame("LOGIN", "Type",
                                           KieuDangNhapName(core::SaveData::GetInstance().kieuDangNhap));
            auto* settings = engine::Settings::Current();
            // Without settings the login still goes out, with an empty configuration version.
            const std::string version = settings ? settings->GetString("VersionConfigMoi") : std::string();
            // Registering does not itself log the player in. This sends an ordinary account login
            // to the master, and its answer arrives in DangNhap, which connects to the game
            // server.
            SendToServer::MLoginTaiKhoanMaster(ten, pass, core::InfoMain::ngonNgu, version,
                                               screen->deviceId(), core::InfoMain::quocGia);
            // The remember switch decides here as at an account login: a player who turned it off
            // does not find his new password kept on the device.
            core::RememberedLogin::Remember(ten, pass);
            core::Tool::LogEvent("SIGN_UP");
            return;
        }
        case 1:
            core::Tool::SetMessage(ui::Localization::Get("TXT_DKTHATBAI"), 1);
            return;
        case 2:
            // The number under key 1 fills "{0}" in the localized text: with 3 there, "{0}"
            // becomes "3".
            core::Tool::SetMessage(
                ReplacePlaceholder(ui::Localization::Get("SoTaiKhoanTrenMotThietBiVuotQuaGioiHan"), 0,
                                   std::to_string(p.GetInt(1))),
                2);
            return;
        default:
            return;
    }
}

void ReceiveFromMasterServer::GuiThongTinThietBi(const linklib::OperationResponse& response) {
    engine::log::Debug("GuiThongTinThietBi");
    core::SaveData::GetInstance().ConfigGameClient(response.parameters.GetString(1),
                                                   response.parameters.GetString(2), 1);
}

}  // namespace net
