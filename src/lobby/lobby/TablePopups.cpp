// The game screen's part of the table's popups: it hands them the server's answers, makes the two that
// live only while shown, and says when an invitation may not cover what is on the screen.
#include "core/app/GlobalController.h"
#include "lobby/lobby/MainGameController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "table/BackGroundBoard.h"
#include "table/invite/Popup_InvitePlayer.h"
#include "table/invite/Popup_Invited.h"
#include "table/players/PopUp_PlayersInBoard.h"
#include "table/players/Popup_PlayerTrongBan.h"
#include "table/social/Popup_Emogi.h"

namespace lobby {

namespace {
// Finds the popup that is to receive an answer. A node marked for destruction counts as missing,
// and a missing popup is logged under the given name, so callers simply skip the answer on null.
template <class T>
T* On(engine::Node* node, const char* what) {
    T* popup = node && !node->PendingDestroy() ? node->GetComponent<T>() : nullptr;
    if (!popup) engine::log::Warn("lobby: no {} for the server's answer", what);
    return popup;
}
// Reads the node's own switch, not its parents': a panel left on under a hidden parent still
// counts as shown.
bool Shown(const engine::Node* node) {
    return node && node->ActiveSelf();
}
}  // namespace

void MainGameController::OpenSeatPopup(int32_t uid, const engine::Vec3& position) {
    if (auto* popup = table::Popup_Emogi::Current()) {
        popup->SetIdPlayer(uid, position);
    } else {
        engine::log::Warn("lobby: no seat popup on the props panel");
    }
}

void MainGameController::DongChat() {
    if (auto* board = BackGround()) board->DongChat();
}

void MainGameController::InvitePlayerResponse(const linklib::OperationResponse& response) {
    if (auto* popup = On<table::Popup_InvitePlayer>(panelMoiChoi, "invite popup"))
        popup->InvitePlayerResponse(response);
}

// One shown panel is enough. An invitation already on the screen is among them, so a second one
// counts as covered too.
bool MainGameController::InvitationCovered() const {
    const auto* g = core::GlobalController::instance;
    return Shown(panelTaiXiu_) || Shown(panelDuocMoiChoi) || Shown(panelDoiTen) || Shown(panelSuKien) ||
           (g && Shown(g->panelShop)) || Shown(panelDoiThuong);
}

// The popup reads the answer first and is made visible only if it returns true, so a refused
// answer opens nothing. CheckGame is handed over for the popup to call.
void MainGameController::InviteResponse(const linklib::OperationResponse& response) {
    if (auto* popup = On<table::Popup_Invited>(panelDuocMoiChoi, "invited popup"))
        if (popup->InviteResponse(response, &MainGameController::CheckGame)) ActivePanelInvited(true);
}

void MainGameController::SetPlayersInBoard(const linklib::OperationResponse& response) {
    // Must come before the lookup, since it may put a new node in the field. That node starts
    // hidden, and filling it here does not show it.
    LoadPanelPlayerSameTable();
    if (auto* popup = On<table::PopUp_PlayersInBoard>(panelDSNguoiChoiTrongBan.Get(), "players list"))
        popup->SetContent(response);
}

void MainGameController::XemThongTinNguoiChoiCungBan(const linklib::OperationResponse& response) {
    // Unlike the players list, a new card is active as soon as it is made, so it is already
    // showing when the answer fills it.
    LoadPopupPlayerInTable();
    if (auto* popup = On<table::Popup_PlayerTrongBan>(panelThongTinTrongBan.Get(), "player card"))
        popup->XemThongTinNguoiChoiCungBan(response);
}

}  // namespace lobby
