/*
 * Fills one top-player row and, on a tap, asks for that player's details by the UID last stored.
 * SetContent binds the parts first, then sets badge, name, avatar and gold, so it can be called
 * before the row wakes.
 */
#include "services/social/ItemTop.h"

#include "core/avatar/AvatarImage.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "services/social/SocialParts.h"

namespace social {

// Constructor and destructor are defined here because the header only forward-declares
// net::PictureHandle, and the unique_ptr member needs the complete type to delete it.
ItemTop::ItemTop() = default;
ItemTop::~ItemTop() = default;

void ItemTop::Awake() {
    Bind();
}

void ItemTop::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblUsername = engine::RequireChild<ui::Label>(n, "lblUsername", "Label");
    lblsoxu = engine::RequireChild<ui::Label>(n, "lblsoxu", "Label");
    sprLevel = engine::RequireChild<ui::Sprite>(n, "sprLevel", "Sprite");
    anhavatar = engine::RequireChild<ui::Texture>(n, "anhavatar", "Texture");
    if (auto* button = n.GetComponent<ui::Button>()) button->onClick.Add([this] { OnClick(); });
}

void ItemTop::SetContent(int32_t uid, int32_t level, const std::string& link, const std::string& name,
                         int64_t gold) {
    Bind();
    UID = uid;
    urlava = link;
    if (sprLevel) {
        // The level is part of the sprite's name: level 7 shows "Level7". The sprite is sized to
        // that picture before the node is scaled to 0.3.
        sprLevel->SetSpriteName("Level" + std::to_string(level));
        sprLevel->MakePixelPerfect();
        sprLevel->node().localScale = {kTiLeLevel, kTiLeLevel, kTiLeLevel};
    }
    SetPlayerText(lblUsername, core::ToolFormat::ShowUserName(name, kDoDaiTen));
    if (anhavatar) core::ShowAvatar(*anhavatar, link, name, avatarLoading_);
    // Zero and negative amounts count as no gold: the gold label is hidden and the name moves to
    // kTenKhongXuX.
    const bool hasGold = gold >= 1;
    if (lblsoxu) {
        lblsoxu->node().SetActive(hasGold);
        if (hasGold) lblsoxu->SetText(core::ToolFormat::Format_MoneyKMB(gold));
    }
    if (!hasGold && lblUsername) lblUsername->node().localPosition = {kTenKhongXuX, 0, 0};
}

void ItemTop::OnClick() {
    ShowLoading(true);
    net::SendToServer::XemThongTinTop(UID);
}

}  // namespace social
