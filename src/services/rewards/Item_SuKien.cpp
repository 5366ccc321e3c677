/*
 * Lays out one notice and wires its button. SetContent binds the child nodes, measures the text,
 * sizes the notice from it, then picks the picture and the button's action by tab and kind. The
 * button leads to ClickXem, OpenVQMM or OpenGiftCode; the last two first look up the parents for
 * the popup that holds the notice. Layout runs before the button is placed, because its position
 * depends on the text height.
 */
#include "services/rewards/Item_SuKien.h"

#include <string>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/ports/HallPanels.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Texture.h"
#include "services/rewards/Popup_EventGame.h"
#include "services/rewards/WebPage.h"

namespace rewards {

namespace {
// The notice's parts hang from its top anchor, this far below the notice's top edge.
constexpr float kNeoDuoiDinh = 70;
// The room the notice takes beyond its printed text.
constexpr float kPhanThem = 160;

// Starts at the parent and returns the nearest popup, or null when the notice hangs outside one;
// callers then skip that step.
Popup_EventGame* PopupOf(engine::Node& item) {
    for (engine::Node* n = item.Parent(); n; n = n->Parent())
        if (auto* popup = n->GetComponent<Popup_EventGame>()) return popup;
    return nullptr;
}
}  // namespace

void Item_SuKien::Register() {
    engine::ComponentFactory::Register<Item_SuKien>("Item_SuKien");
}

void Item_SuKien::Awake() {
    Bind();
}

// Called by Awake and by SetContent, so filling a notice before Awake still finds its parts. The
// lookups run once, even if one of them fails.
void Item_SuKien::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    lblTieuDe = engine::RequireChild<ui::Label>(self, "Top/lblTieuDe", "Label");
    lblNoiDung = engine::RequireChild<ui::Label>(self, "Top/lblNoiDung", "Label");
    linemo = engine::RequireNode(self, "Top/linemo");
    ImageSk = engine::RequireChild<ui::Texture>(self, "Top/ImageSk", "Texture");
    btnSuDung = engine::RequireChild<ui::Button>(self, "Top/btnSuDung", "Button");
    tenbutton = engine::RequireChild<ui::Label>(self, "Top/btnSuDung/tenbutton", "Label");
}

void Item_SuKien::SetContent(LoaiThongBao kind, const std::string& title, const std::string& text,
                             const std::string& address, core::KieuXemThongBaoSK tab, const std::string& data,
                             ui::ScrollView* /*scroll*/) {
    Bind();
    link = address;
    if (lblTieuDe) lblTieuDe->SetText(core::ToolFormat::ShowUserName(title, kTieuDeToiDa));
    // Stays 0 without a text label, and sizelb then keeps its earlier value.
    float h = 0;
    if (lblNoiDung) {
        lblNoiDung->SetText(text);
        engine::Node& label = lblNoiDung->node();
        // Measured after SetText, since the height has to be that of the new text.
        h = lblNoiDung->PrintedSize().y;
        // The text grows downwards from under the title.
        label.size.y = h;
        // Half the height down: a text 200 high is put at -100.
        label.localPosition.y = -h / 2;
        // For a text 200 high at scale 1 this gives 360.
        sizelb = h * label.localScale.y + kPhanThem;
    }
    engine::Node& self = node();
    self.size.y = sizelb;
    // Positions are measured from the notice's centre: at height 360 the upper edge is at 180 and
    // Top goes to 110, which is 70 below it.
    if (engine::Node* top = self.Find("Top")) top->localPosition.y = sizelb / 2 - kNeoDuoiDinh;

    // Set on every path through the switch, so the texture name passed on at the end is not null.
    const char* picture = nullptr;
    // A notice can be filled again; without this the action of the earlier content would run along
    // with the new one.
    if (btnSuDung) btnSuDung->onClick.Clear();
    switch (tab) {
        case core::KieuXemThongBaoSK::QuaTang:
            ShowButton("sudung", h);
            if (kind == LoaiThongBao::VQMM) {
                picture = "Avatar/sk5";
                if (btnSuDung) btnSuDung->onClick.Add([this] { OpenVQMM(); });
            } else {
                picture = "Avatar/sk2";
                // The code is captured by value, because the parameter is gone by the time of the
                // tap.
                if (btnSuDung) btnSuDung->onClick.Add([this, data] { OpenGiftCode(data); });
            }
            break;
        case core::KieuXemThongBaoSK::CaNhan:
            picture = "Avatar/sk4";
            HideButton(h);
            break;
        default:
            // The remaining tabs show the button only when there is an address to open.
            if (address.empty()) {
                HideButton(h);
            } else {
                ShowButton("chitiet", h);
                if (btnSuDung) btnSuDung->onClick.Add([this, address] { ClickXem(address); });
            }
            picture = kind == LoaiThongBao::Admin ? "Avatar/sk1" : "Avatar/sk3";
            break;
    }
    if (ImageSk) {
        ImageSk->SetPicture(nullptr);
        ImageSk->SetTextureName(picture);
    }
}

// Offsets go down from the text's height: for 200 the button sits at -240 and the separator at
// -300.
void Item_SuKien::ShowButton(const char* caption, float textHeight) {
    if (btnSuDung) {
        btnSuDung->node().SetActive(true);
        btnSuDung->node().localPosition = {216, -textHeight - 40, 0};
    }
    if (tenbutton) tenbutton->SetKey(caption);
    if (linemo) linemo->localPosition = {-115, -textHeight - 100, 0};
}

// With no button to clear, the separator moves up by 40: for a text of 200 it sits at -260 instead
// of -300.
void Item_SuKien::HideButton(float textHeight) {
    if (btnSuDung) btnSuDung->node().SetActive(false);
    if (linemo) linemo->localPosition = {-115, -textHeight - 60, 0};
}

void Item_SuKien::ClickXem(const std::string& address) {
    core::Tool::LogEvent("ClickViewNotification");
    OpenWebPage(address, "notice");
}

// Deals with the popup first, then sets showVqmm and the loading screen before the request goes
// out, so both are in place when the answer comes.
void Item_SuKien::OpenVQMM() {
    if (auto* popup = PopupOf(node())) popup->ActivePanelEventGame(false);
    // As the lobby menu opens the wheel: the server is asked to enter it.
    core::SaveData::GetInstance().showVqmm = true;
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    core::Tool::LogEventWithParame("VQMM_ONE", "TotalCoin", std::to_string(core::InfoMain::SoTien));
    net::SendToServer::VaoGame(core::EnumGameId::GVQMM);
}

// The code goes to the lobby screen, which opens its own gift-code view; with no lobby present
// nothing is passed on.
void Item_SuKien::OpenGiftCode(const std::string& code) {
    if (auto* popup = PopupOf(node())) popup->ActivePanelEventGame(false);
    if (auto* hall = core::HallScreenPort::Current()) hall->ClickGiftCodeWithParam(code);
}

}  // namespace rewards
