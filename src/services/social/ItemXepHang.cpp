/*
 * Fills one ranking row with a place, a name and a score. The place decides which of two badges is
 * seen, and both are set on every call because the list refills the same row for other entries.
 * The avatar is left to Panel_DSXepHang, which shows it right after SetContent.
 */
#include "services/social/ItemXepHang.h"

#include "core/format/ToolFormat.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "services/social/SocialParts.h"

namespace social {

void ItemXepHang::Awake() {
    Bind();
}

void ItemXepHang::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblUsername = engine::RequireChild<ui::Label>(n, "lblUsername", "Label");
    lblthanhtich = engine::RequireChild<ui::Label>(n, "lblthanhtich", "Label");
    anhavatar = engine::RequireChild<ui::Texture>(n, "anhavatar", "Texture");
    sprXepHangTo = engine::RequireChild<ui::Sprite>(n, "sprXepHangTo", "Sprite");
    sprXepHangNho = engine::RequireNode(n, "sprXepHangNho");
    // The number sits under the small badge, so hiding the badge hides the number too.
    lblXepHang = engine::RequireChild<ui::Label>(n, "sprXepHangNho/lblXepHang", "Label");
}

void ItemXepHang::SetContent(int32_t place, const std::string& link, const std::string& name, int64_t score) {
    Bind();
    urlava = link;
    // Place 2 shows the sprite "cuptx2" and hides the small badge; place 4 hides the cup and
    // prints "4".
    const bool cup = place >= 1 && place <= 3;
    if (sprXepHangTo) {
        sprXepHangTo->node().SetActive(cup);
        if (cup) {
            sprXepHangTo->SetSpriteName("cuptx" + std::to_string(place));
            sprXepHangTo->MakePixelPerfect();
        }
    }
    Show(sprXepHangNho, !cup);
    if (!cup) SetText(lblXepHang, std::to_string(place));
    SetPlayerText(lblUsername, core::ToolFormat::ShowUserName(name, kDoDaiTen));
    SetText(lblthanhtich, core::ToolFormat::Format_MoneyKMB(score));
}

}  // namespace social
