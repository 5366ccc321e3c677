/*
 * Runs the mail popup: two tabs that list a mailbox and a third for writing a letter. A list tab
 * goes through AskBox, which sends the request and shows the list page; XemHopThu then rebuilds
 * the rows from the answer and activates the popup. settingTabs_ separates the tabs set by
 * OnEnable from those the player picks, so that opening the popup sends no request of its own.
 */
#include "services/social/Popup_Mail.h"

#include <string>
#include <vector>

#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "services/social/Item_Mail.h"
#include "services/social/SocialParts.h"

namespace social {

namespace {
// Box numbers as AskBox sends them to the server, one for each list tab.
constexpr uint8_t kThuDaNhan = 0;
constexpr uint8_t kThuDaGui = 1;
}  // namespace

void Popup_Mail::Register() {
    engine::ComponentFactory::Register<Popup_Mail>("Popup_Mail");
    engine::ComponentFactory::Register<Item_Mail>("Item_Mail");
}

void Popup_Mail::Awake() {
    Bind();
}

// Runs its body once, from Awake, OnEnable or the first answer, whichever is earliest; a repeat
// would add each handler again and send letters twice.
void Popup_Mail::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    auto tab = [this, &n](const char* path, void (Popup_Mail::*click)()) {
        auto* toggle = engine::RequireChild<ui::Toggle>(n, path, "Toggle");
        if (toggle)
            toggle->onChange.Add([this, click](bool on) {
                // A tab change also reports the tab that goes off, so only the one going on
                // counts, and only when the popup is not setting the tabs itself.
                if (on && !settingTabs_) (this->*click)();
            });
        return toggle;
    };
    auto click = [&n](const char* path, auto action) {
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button")) b->onClick.Add(action);
    };
    tabThuDaNhan = tab("tabThuDaNhan", &Popup_Mail::ClickThuDaNhan);
    tabThuDaGui = tab("tabThuDaGui", &Popup_Mail::ClickThuDaGui);
    tabSoanThu = tab("tabSoanThu", &Popup_Mail::CLickSoanThu);
    PanelThu = engine::RequireNode(n, "PanelThu");
    contentThu = engine::RequireNode(n, "PanelThu/contentThu");
    ListThu = engine::RequireNode(n, "PanelThu/contentThu/Content/ListThu");
    lblKhongcothu = engine::RequireNode(n, "PanelThu/lblKhongcothu");
    contentSoanThu = engine::RequireNode(n, "contentSoanThu");
    inputTieuDe = engine::RequireChild<ui::Input>(n, "contentSoanThu/inputTieuDe", "Input");
    inputNoiDung = engine::RequireChild<ui::Input>(n, "contentSoanThu/inputNoiDung", "Input");
    click("contentSoanThu/btnGuiThu", [this] { ClickGuiThu(); });
    click("contentSoanThu/btnHuyBo", [this] { HuyBo(); });
    click("btnBanBe", [this] { ClickBanBe(); });
    click("btnClose", [this] { Close(); });
}

void Popup_Mail::OnEnable() {
    Bind();
    // Without the flag, Set(true) could run ClickThuDaNhan and ask for a box although nobody chose
    // it.
    settingTabs_ = true;
    if (tabThuDaNhan) tabThuDaNhan->Set(true);
    if (tabThuDaGui) tabThuDaGui->Set(false);
    if (tabSoanThu) tabSoanThu->Set(false);
    settingTabs_ = false;
    core::Tool::LogEvent("ClickMailPopup");
    ShowList();
    // Opening the popup counts as having seen the mail, so the hall's count of new mail goes to 0.
    if (auto* hall = core::HallScreenPort::Current()) hall->UpdateNewMail(0);
}

// Leaves ListThu and the "no mail" node as they are; which of those two shows is decided by
// XemHopThu.
void Popup_Mail::ShowList() {
    Show(contentSoanThu, false);
    Show(PanelThu, true);
    Show(contentThu, true);
}

void Popup_Mail::XemHopThu(const core::Response& response) {
    Bind();
    const auto& save = core::SaveData::GetInstance();
    // Mail is offered only to players of the home zone on its network; anyone else has none to read.
    if (!save.VNZone || !save.MangVn) {
        Show(lblKhongcothu, true);
        Show(ListThu, false);
    } else {
        const linklib::Params& p = response.parameters;
        // The ids decide the number of letters; the five other arrays are fetched with that count
        // because the loop reads them by the same index.
        const auto ids = p.GetArray<std::string>(1);
        const auto titles = Companion<std::string>(p, 2, ids.size(), "mail");
        const auto a = Companion<std::string>(p, 3, ids.size(), "mail");
        const auto b = Companion<std::string>(p, 4, ids.size(), "mail");
        const auto c = Companion<std::string>(p, 5, ids.size(), "mail");
        const auto texts = Companion<std::string>(p, 6, ids.size(), "mail");
        if (ListThu) core::Tool::DestroyAllChild(*ListThu);
        // Counts the rows really made, not the ids: if three ids came but the first row failed,
        // made stays 0 and the "no mail" node is shown.
        size_t made = 0;
        for (size_t i = 0; i < ids.size() && ListThu; ++i) {
            // All rows start at the same place; the grid spreads them out when it is repositioned
            // below.
            auto* item = AddRow<Item_Mail>(*ListThu, "ItemThu", {0, 0, 0});
            if (!item) break;
            item->SetContent(ids[i], titles[i], a[i], b[i], c[i], texts[i]);
            ++made;
        }
        if (made > 0) {
            if (ListThu) ListThu->localPosition = {0, kListThuY, 0};
            Show(lblKhongcothu, false);
            Show(contentThu, true);
            Show(ListThu, true);
        } else {
            Show(lblKhongcothu, true);
            Show(ListThu, false);
        }
        if (auto* grid = ListThu ? ListThu->GetComponent<ui::Grid>() : nullptr) grid->RepositionLater();
        if (auto* view = contentThu ? contentThu->GetComponent<ui::ScrollView>() : nullptr)
            view->ResetPosition();
    }
    // Done after the rows are filled, so a popup that was hidden appears with its list ready.
    node().SetActive(true);
    ShowLoading(false);
}

// The loading sign put up here is taken off at the end of XemHopThu.
void Popup_Mail::AskBox(uint8_t box) {
    ShowLoading(true);
    net::SendToServer::XemHopThu(box);
    ShowList();
}

void Popup_Mail::ClickThuDaNhan() {
    AskBox(kThuDaNhan);
}

void Popup_Mail::ClickThuDaGui() {
    AskBox(kThuDaGui);
}

// Needs nothing from the server, so unlike the list tabs it only switches the pages.
void Popup_Mail::CLickSoanThu() {
    Show(contentThu, false);
    Show(PanelThu, false);
    Show(contentSoanThu, true);
}

// Checks the title before the text and stops at the first empty one, leaving both fields as typed.
// An input that was not found counts as empty, so nothing is sent without it.
void Popup_Mail::ClickGuiThu() {
    const std::string title = inputTieuDe ? inputTieuDe->Value() : std::string();
    const std::string text = inputNoiDung ? inputNoiDung->Value() : std::string();
    if (title.empty()) return core::Tool::SetMessage(L("tieudetrong"), 1);
    if (text.empty()) return core::Tool::SetMessage(L("Noidungtrong"), 1);
    net::SendToServer::GuiThu(title, text);
    // Clears the fields right after sending, without waiting for an answer.
    HuyBo();
    core::Tool::LogEvent("SentMailPopup");
}

// Only empties the two fields; the writing page stays open.
void Popup_Mail::HuyBo() {
    for (ui::Input* input : {inputTieuDe, inputNoiDung})
        if (input) input->SetValue("");
}

// The loading sign stays until the friends answer is handled; Panel_Friendlist::ThietLapDSBanBe
// takes it off.
void Popup_Mail::ClickBanBe() {
    net::SendToServer::LayDSBanBe();
    ShowLoading(true);
}

void Popup_Mail::Close() {
    node().SetActive(false);
}

// Hiding ends the popup's life, so a letter typed but not sent is lost with it.
void Popup_Mail::OnDisable() {
    DestroyWhenHidden(node());
}

}  // namespace social
