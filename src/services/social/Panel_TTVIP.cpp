/*
 * Fills the VIP popup's two pages, the privileges and the rebate history, each from its own server
 * answer. ThietLapThongTinVIP writes the privileges and opens that page; ClickXemHoanPhe asks for
 * the rebates, and SetTTHoanPhe changes the page when they arrive. ShowPage is the one place that
 * switches pages, so the title stays in step with what is shown.
 */
#include "services/social/Panel_TTVIP.h"

#include <vector>

#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "services/social/SocialParts.h"

namespace social {

std::string SoXu(int64_t amount) {
    return core::ToolFormat::Format_MoneyKMB(amount) + " " + L("coins");
}

void Panel_TTVIP::Register() {
    engine::ComponentFactory::Register<Panel_TTVIP>("Panel_TTVIP");
}

void Panel_TTVIP::Awake() {
    Bind();
}

// Also called by ThietLapThongTinVIP and ShowPage, so an answer that comes before Awake finds its
// labels. bound_ keeps the click handlers from being added twice.
void Panel_TTVIP::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    auto label = [&n](const char* path) { return engine::RequireChild<ui::Label>(n, path, "Label"); };
    auto click = [&n](const char* path, auto action) {
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button")) b->onClick.Add(action);
    };
    lblTitle = label("lblTitle");
    panelTTVIP = engine::RequireNode(n, "panelTTVIP");
    panelHoanPhe = engine::RequireNode(n, "panelHoanPhe");
    ListHoanPhe = engine::RequireNode(n, "panelHoanPhe/ListHoanPhe");
    lblLoaiVIP = label("panelTTVIP/lblLoaiVIP");
    lblUngXuMax = label("panelTTVIP/lblUngXuMax");
    lblSoTheDoiMax = label("panelTTVIP/lblSoTheDoiMax");
    lblHoanPhe = label("panelTTVIP/lblHoanPhe");
    click("panelTTVIP/btnXemHoanPhe", [this] { ClickXemHoanPhe(); });
    click("panelHoanPhe/btnQuayLai", [this] { ClickQuayLaiTT(); });
    click("btnClose", [this] { ClickClose(); });
}

void Panel_TTVIP::ThietLapThongTinVIP(const core::Response& response) {
    Bind();
    const linklib::Params& p = response.parameters;
    const bool markup = lblLoaiVIP && lblLoaiVIP->SupportMarkup();
    const std::string name = p.GetString(1);
    // The name is set into a translated text. Where the label reads markup, the name is escaped so
    // that its characters show as written while the markup of the text around it still works.
    SetText(lblLoaiVIP, ui::Localization::Format(L("loaivip"), markup ? ui::EscapeMarkup(name) : name));
    const int64_t advance = p.GetLong(4);
    // Only -1 means that no advance is allowed; an amount of 0 is written as a number.
    SetText(lblUngXuMax, advance == kKhongDuocUng ? L("khongduocung") : SoXu(advance));
    const int32_t cards = p.GetInt(6);
    // The sign carries the meaning: -1 reads as unlimited, 0 as not allowed, and 5 is put into the
    // text as the highest number of cards.
    if (cards < 0)
        SetText(lblSoTheDoiMax, L("khonggioihan"));
    else if (cards == 0)
        SetText(lblSoTheDoiMax, L("khongduocdoi"));
    else
        SetText(lblSoTheDoiMax, ui::Localization::Format(L("sothedoimax"), cards));
    SetPlayerText(lblHoanPhe, p.GetString(7) + "%");
    node().SetActive(true);
    // Returns to the privileges even if the rebate page was open when this answer came.
    ShowPage(true);
    ShowLoading(false);
}

void Panel_TTVIP::ShowPage(bool privileges) {
    Bind();
    Show(panelTTVIP, privileges);
    Show(panelHoanPhe, !privileges);
    SetText(lblTitle, L(privileges ? "quyenloivip" : "lichsuhoanphe"));
}

// The page does not change yet. The loading sign stays up until SetTTHoanPhe has filled the rows.
void Panel_TTVIP::ClickXemHoanPhe() {
    net::SendToServer::XemHoanPhe();
    ShowLoading(true);
}

// The old rows go first, so asking again does not pile up a second set. The texts decide the
// number of rows, and the amounts are fetched with that count.
void Panel_TTVIP::SetTTHoanPhe(const core::Response& response) {
    ShowPage(false);
    if (ListHoanPhe) core::Tool::DestroyAllChild(*ListHoanPhe);
    const linklib::Params& p = response.parameters;
    const auto texts = p.GetArray<std::string>(1);
    const auto amounts = Companion<int64_t>(p, 2, texts.size(), "rebates");
    for (size_t i = 0; i < texts.size() && ListHoanPhe; ++i) {
        // Rows go down from the first: y is 83, 43, 3 and so on, with x fixed at -190.
        const engine::Vec3 at{kHangDauX, kHangDauY - kKhoangCach * static_cast<float>(i), 0};
        engine::Node* row = AddRow(*ListHoanPhe, "ItemHoanPhe", at);
        if (!row) break;
        SetPlayerText(row->GetComponent<ui::Label>(), texts[i]);
        // The row's own label holds the text and its first child the amount; a row without
        // children shows the text alone.
        if (!row->Children().empty())
            SetText(row->Children().front()->GetComponent<ui::Label>(), SoXu(amounts[i]));
    }
    ShowLoading(false);
}

// The rows are dropped on the way back, as the next visit asks the server for them again.
void Panel_TTVIP::ClickQuayLaiTT() {
    if (ListHoanPhe) core::Tool::DestroyAllChild(*ListHoanPhe);
    ShowPage(true);
}

void Panel_TTVIP::ClickClose() {
    node().SetActive(false);
}

void Panel_TTVIP::OnDisable() {
    DestroyWhenHidden(node());
}

}  // namespace social
