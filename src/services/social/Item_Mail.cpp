/*
 * Shows one mail and sends the server its id when the player reads or deletes it. SetContent
 * stores that id and fills the three labels; the two button handlers, attached once in Bind, use
 * whatever id was stored last.
 */
#include "services/social/Item_Mail.h"

#include "core/format/ToolFormat.h"
#include "core/widgets/ToolReplaceFont.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "services/social/SocialParts.h"

namespace social {

void Item_Mail::Awake() {
    Bind();
}

void Item_Mail::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblTieuDe = engine::RequireChild<ui::Label>(n, "lblTieuDe", "Label");
    lblChuThich = engine::RequireChild<ui::Label>(n, "lblChuThich", "Label");
    lblNoiDung = engine::RequireChild<ui::Label>(n, "lblNoiDung", "Label");
    btnXemTraThuong = n.Find("btnXemTraThuong");
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnDocThu", "Button"))
        b->onClick.Add([this] { ClickDocThu(); });
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnXoa", "Button"))
        b->onClick.Add([this] { ClickXoa(); });
}

void Item_Mail::SetContent(const std::string& mailId, const std::string& title, const std::string& a,
                           const std::string& b, const std::string& c, const std::string& text) {
    using core::ToolReplaceFont;
    Bind();
    id = mailId;
    // The title is shortened with the limit of 40 first and goes through the font replacement
    // afterwards, so the limit applies to the title as it was sent.
    SetPlayerText(lblTieuDe,
                  ToolReplaceFont::replaceFontString(core::ToolFormat::ShowUserName(title, kDoDaiTieuDe)));
    // The values fill a localized text that may colour itself; they themselves print as sent.
    const bool markup = lblChuThich && lblChuThich->SupportMarkup();
    auto value = [markup](const std::string& v) { return markup ? ui::EscapeMarkup(v) : v; };
    SetText(lblChuThich, ui::Localization::Format(L("chuthichthu"), value(a), value(b), value(c)));
    SetPlayerText(lblNoiDung, ToolReplaceFont::replaceFontString(text));
}

void Item_Mail::ClickDocThu() {
    // Only the request is sent; the row stays as it is.
    net::SendToServer::DocThu(id);
}

void Item_Mail::ClickXoa() {
    // The id belongs to this row, so it is sent before the row is destroyed.
    net::SendToServer::XoaThu(id);
    node().Destroy();
}

}  // namespace social
