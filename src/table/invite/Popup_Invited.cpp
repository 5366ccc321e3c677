/*
 * Turns an invitation message into label text and stored join data, and the player's answer into
 * requests to the server. InviteResponse only fills the popup and reports whether it may be shown;
 * showing it is left to the caller. Accepting sends the stored game, table and password. Both
 * buttons end by hiding the node, and it is OnDisable, not the buttons, that reports the refusal
 * toggle.
 */
#include "table/invite/Popup_Invited.h"

#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Toggle.h"

namespace table {

void Popup_Invited::Register() {
    engine::ComponentFactory::Register<Popup_Invited>("Popup_Invited");
}

void Popup_Invited::Awake() {
    Bind();
}

// The guard must hold: a second pass would add the click handlers again, and one tap on accept
// would then send two joins.
void Popup_Invited::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblNguoiMoi = engine::RequireChild<ui::Label>(n, "lblNguoiMoi", "Label");
    lblInfoRoom = engine::RequireChild<ui::Label>(n, "lblInfoRoom", "Label");
    lblMucCuoc = engine::RequireChild<ui::Label>(n, "lblMucCuoc", "Label");
    togTuChoi = engine::RequireChild<ui::Toggle>(n, "togTuChoi", "Toggle");
    const std::pair<const char*, void (Popup_Invited::*)()> buttons[] = {
        {"btnDongY", &Popup_Invited::ClickDongY}, {"btnDongLai", &Popup_Invited::ClickDongLai}};
    for (const auto& [path, click] : buttons)
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button"))
            b->onClick.Add([this, click = click] { (this->*click)(); });
}

bool Popup_Invited::InviteResponse(const linklib::OperationResponse& message,
                                   const std::function<bool(core::EnumGameId)>& checkGame) {
    Bind();
    const linklib::Params& p = message.parameters;
    const auto table = p.TryGetInt(2);
    const auto game = p.TryGet<uint8_t>(5);
    if (!table || !game) {
        engine::log::Warn(
            "invite: an invitation without a 32-bit table id (key 2) or a game id (key 5) is dropped");
        return false;
    }
    // The password is read without the accessor's log line: a wrong type would print the value.
    gameid = static_cast<core::EnumGameId>(*game);
    id = *table;
    mkban = p.TryGet<std::string>(6).value_or(std::string{});
    // An empty checkGame counts as a refusal, because calling an empty std::function throws.
    if (!checkGame || !checkGame(gameid)) return false;
    const std::string inviter = p.GetString(1);
    const int64_t bet = p.GetLong(3);
    if (lblNguoiMoi)
        lblNguoiMoi->SetText(ui::EscapeMarkup(core::ToolFormat::ShowUserName(inviter, 15)) + ":");
    if (lblInfoRoom) lblInfoRoom->SetKey(std::string(core::EnumGameIdName(gameid)));
    if (lblMucCuoc)
        lblMucCuoc->SetText(core::ToolFormat::Format_MoneyKMB(bet) + " " + ui::Localization::Get("coins"));
    return true;
}

void Popup_Invited::OnEnable() {
    Bind();
    // Cleared on each show, so a refusal ticked for one invitation is not reported again for the
    // next.
    if (togTuChoi) togTuChoi->Set(false);
}

void Popup_Invited::OnDisable() {
    // Only a hide of the popup itself: a popup taken down with its scene or the engine says nothing.
    if (node().ActiveSelf() || node().PendingDestroy()) return;
    net::SendToServer::TuChoiMoiChoi(togTuChoi && togTuChoi->Value());
}

void Popup_Invited::ClickDongY() {
    // The join goes out before the hide, because hiding brings on OnDisable, which sends a message
    // of its own with the toggle's value.
    net::SendToServer::VaoBanTheoID(gameid, id, mkban);
    node().SetActive(false);
}

void Popup_Invited::ClickDongLai() {
    node().SetActive(false);
}

}  // namespace table
