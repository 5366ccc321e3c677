/*
 * Shows one top player's details from a single server answer, after which the popup only waits to
 * be closed. LayThongTinTop binds the parts if Awake has not, fills them and takes the loading
 * sign off; closing hides the node, and OnDisable then drops the avatar load and destroys the
 * popup.
 */
#include "services/social/Panel_ThongTinTop.h"

#include <string>

#include "core/avatar/AvatarImage.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "services/social/SocialParts.h"

namespace social {

// Defined here because the header only forward-declares net::PictureHandle, which the unique_ptr
// must see complete to delete.
Panel_ThongTinTop::Panel_ThongTinTop() = default;
Panel_ThongTinTop::~Panel_ThongTinTop() = default;

void Panel_ThongTinTop::Awake() {
    Bind();
}

// bound_ makes a second call harmless; without it the close handler would be added twice.
void Panel_ThongTinTop::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    auto label = [&n](const char* path) { return engine::RequireChild<ui::Label>(n, path, "Label"); };
    lblUID = label("lblUID");
    lblPhuongTien = label("lblPhuongTien");
    lblUsername = label("lblUsername");
    lblLua = label("lblLua");
    sprLevel = engine::RequireChild<ui::Sprite>(n, "sprLevel", "Sprite");
    anhavarta = engine::RequireChild<ui::Texture>(n, "anhavarta", "Texture");
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnClose", "Button"))
        b->onClick.Add([this] { Close(); });
}

void Panel_ThongTinTop::LayThongTinTop(const core::Response& response) {
    Bind();
    const linklib::Params& p = response.parameters;
    idplayer = p.GetInt(1);
    const int32_t level = p.GetInt(4);
    // The level number builds two names: level 3 takes the text "Level3" here and the sprite
    // "LevelTB3" below.
    SetText(lblPhuongTien, L(("Level" + std::to_string(level)).c_str()));
    SetPlayerText(lblUsername, core::ToolFormat::ShowUserName(p.GetString(2), kDoDaiTen));
    SetText(lblUID, "UID: " + std::to_string(idplayer));
    SetText(lblLua, core::ToolFormat::Format_MoneyKMB(p.GetLong(3)));
    if (sprLevel) {
        sprLevel->SetSpriteName("LevelTB" + std::to_string(level));
        // Comes after the name is set, so that the size is taken from the new sprite.
        sprLevel->MakePixelPerfect();
    }
    if (anhavarta) core::ShowAvatar(*anhavarta, p.GetString(5), p.GetString(2), avatarLoading_);
    ShowLoading(false);
}

void Panel_ThongTinTop::Close() {
    node().SetActive(false);
}

void Panel_ThongTinTop::OnDisable() {
    avatarLoading_.reset();
    DestroyWhenHidden(node());
}

}  // namespace social
