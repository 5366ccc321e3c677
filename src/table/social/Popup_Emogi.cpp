/*
 * Connects the popup's buttons to server requests about one player. SetIdPlayer stores the
 * player's id in idnc and shows the panel; the information and item buttons later send that stored
 * id, while the emoticon buttons send only a chat text. Showing and hiding go through the game
 * screen, which owns the panel, and do nothing when there is no current screen.
 */
#include "table/social/Popup_Emogi.h"

#include <utility>

#include "core/app/SaveData.h"
#include "core/ports/GameScreenPort.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"

namespace table {

namespace {
using D = DaoCuGiaoLuu;

// The item buttons, under "DaoCu". No button throws ThuKB.
constexpr std::pair<const char*, DaoCuGiaoLuu> kItemButtons[] = {
    {"NemBanh", D::Banh},  {"Bua", D::Bua},   {"CaChua", D::CaChua}, {"Bia", D::Bia},
    {"Boom", D::Boom},     {"Kiss", D::Kiss}, {"Cho", D::Cho},       {"TenLua", D::TenLua},
    {"Chai", D::Chai},     {"But", D::But},   {"Dep", D::Dep},       {"Trung", D::Trung},
    {"Hoa", D::Hoa},       {"Like", D::Like}, {"NemDa", D::NemDa},   {"NemShit", D::NemShit},
    {"BatTay", D::BatTay},
};

void ShowPanel(bool shown) {
    if (auto* screen = core::GameScreenPort::Current()) screen->ActivePanelNemDaoCu(shown);
}
}  // namespace

Popup_Emogi* Popup_Emogi::Current() {
    auto* screen = core::GameScreenPort::Current();
    engine::Node* panel = screen ? screen->PanelNemDaoCu() : nullptr;
    return panel ? panel->GetComponent<Popup_Emogi>() : nullptr;
}

void Popup_Emogi::Bind() {
    if (bound_) return;
    // Handlers are added to onClick, not replaced, so a second pass would make one click send its
    // request twice.
    bound_ = true;
    const engine::Node& n = node();
    btnInFo = engine::RequireNode(n, "btnInFo");
    EMO = engine::RequireNode(n, "EMO");
    // Holds the node by reference, which is fine because the helper is used only inside Bind; the
    // click handlers outlive it and capture `this` and copies instead.
    auto wire = [&n](const std::string& path, std::function<void()> click) {
        if (auto* button = engine::RequireChild<ui::Button>(n, path, "Button"))
            button->onClick.Add(std::move(click));
    };
    wire("btnInFo", [this] { ClickXemThongTin(); });
    wire("btnClose", [this] { Close(); });
    // The names are paths below this node: "NemBanh" is looked up as "DaoCu/NemBanh", and its
    // handler keeps its own copy of the item.
    for (const auto& [name, item] : kItemButtons)
        wire(std::string("DaoCu/") + name, [this, item = item] { NemDaoCu(item); });
    const std::pair<const char*, void (Popup_Emogi::*)()> emoticons[] = {
        {"ClickChatNheRang", &Popup_Emogi::ClickChatNheRang},
        {"ClickChatChatChem", &Popup_Emogi::ClickChatChatChem},
        {"ClickChatKhoc", &Popup_Emogi::ClickChatKhoc},
        {"ClickNgacNhien", &Popup_Emogi::ClickNgacNhien},
        {"ClickPhanNo", &Popup_Emogi::ClickPhanNo},
        {"ClickThapHuong", &Popup_Emogi::ClickThapHuong},
        {"ClickLike", &Popup_Emogi::ClickLike},
        {"ClickMoHoi", &Popup_Emogi::ClickMoHoi},
    };
    // The copied member pointer is called on this popup, so each button reaches its own Click
    // method.
    for (const auto& [name, click] : emoticons)
        wire(std::string("EMO/") + name, [this, click = click] { (this->*click)(); });
}

void Popup_Emogi::SetIdPlayer(int32_t id, engine::Vec3 position) {
    // Needed before the two pointers below are used, as they stay null until the parts are found.
    Bind();
    idnc = id;
    node().localPosition = position;
    // Runs on each opening in both directions, so a button hidden for -1 comes back for the next
    // real player.
    if (btnInFo) btnInFo->SetActive(id != -1);
    if (EMO) EMO->SetActive(true);
    ShowPanel(true);
}

void Popup_Emogi::ClickXemThongTin() {
    net::SendToServer::MXemThongTinNCCungBan(idnc);
    Close();
}

void Popup_Emogi::Close() {
    ShowPanel(false);
}

void Popup_Emogi::NemDaoCu(DaoCuGiaoLuu item) {
    net::SendToServer::SuDungDaoCuGiaoLuu(static_cast<int32_t>(item), idnc);
}

void Popup_Emogi::GuiMatCuoi(size_t entry, bool closeFirst) {
    if (closeFirst) Close();
    // The entry indexes the saved shortcut list, and at() throws when the list has no such entry.
    // With closeFirst the panel is already hidden by then; without it, the closing below would not
    // be reached.
    net::SendToServer::MChat(core::SaveData::GetInstance().EMOTICON_SHORTCUT.at(entry));
    if (!closeFirst) Close();
}

void Popup_Emogi::ClickChatNheRang() {
    GuiMatCuoi(23, false);
}
void Popup_Emogi::ClickChatChatChem() {
    // The one emoticon that closes the popup before it sends; the others send first.
    GuiMatCuoi(2, true);
}
void Popup_Emogi::ClickChatKhoc() {
    GuiMatCuoi(6, false);
}
void Popup_Emogi::ClickNgacNhien() {
    GuiMatCuoi(8, false);
}
void Popup_Emogi::ClickPhanNo() {
    GuiMatCuoi(11, false);
}
void Popup_Emogi::ClickThapHuong() {
    GuiMatCuoi(18, false);
}
void Popup_Emogi::ClickLike() {
    GuiMatCuoi(9, false);
}
void Popup_Emogi::ClickMoHoi() {
    GuiMatCuoi(20, false);
}

// Runs when the popup is disabled, a moment when the resources it used may no longer be needed.
void Popup_Emogi::OnDisable() {
    engine::Resources::UnloadUnused();
}

}  // namespace table
