/*
 * Fills one chat history entry and works out its height. SetNoiDung sets avatar and time, then
 * XuLyChat shows either the label or the animation, hiding the other, and sizes the background to
 * match. The list can read sizelb once XuLyChat has returned.
 */
#include "table/chat/ItemChatText.h"

#include <algorithm>
#include <cmath>

#include "core/app/InfoMain.h"
#include "core/avatar/AvatarImage.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/Url.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Texture.h"

namespace table {

// Defined here because the header only forward-declares net::PictureHandle, and the unique_ptr
// that owns it needs the full type to delete it.
ItemChatText::ItemChatText() = default;
ItemChatText::~ItemChatText() = default;

void ItemChatText::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    txtAvarta = engine::RequireChild<ui::Texture>(n, "txtAvarta", "Texture");
    lbnND = engine::RequireChild<ui::Label>(n, "lbnND", "Label");
    lblThoiGian = engine::RequireChild<ui::Label>(n, "lblThoiGian", "Label");
    background = engine::RequireChild<ui::Sprite>(n, "background", "Sprite");
    anhdong = engine::RequireChild<ui::SpriteAnimation>(n, "anhdong", "SpriteAnimation");
}

void ItemChatText::SetNoiDung(const std::string& avatar, int32_t senderId, const std::string& sender,
                              const std::string& time, const std::string& text) {
    // The entry may be filled before it wakes, so the parts are fetched here if they have not been
    // yet.
    Bind();
    const bool own = senderId == core::InfoMain::Uid;
    TaiAnhDaiDien(own ? core::InfoMain::LinkAnhDaiDien : avatar, own ? core::InfoMain::TenHienThi : sender);
    if (lblThoiGian) lblThoiGian->SetText(ui::EscapeMarkup(time));
    XuLyChat(text);
}

void ItemChatText::TaiAnhDaiDien(const std::string& avatar, const std::string& owner) {
    Bind();
    if (txtAvarta) {
        core::ShowAvatar(*txtAvarta, avatar, owner,
                         anhLoading);  // replaces, and so cancels, an earlier download
    } else {
        // With no texture to draw on, a download still under way is dropped.
        anhLoading.reset();
    }
}

void ItemChatText::XuLyChat(const std::string& text) {
    Bind();
    const std::string_view prefix = ChuyenMatCuoiVIP(text);
    if (prefix.empty()) {
        if (anhdong) anhdong->node().SetActive(false);
        if (!lbnND) return;
        // Switched on again because an emoticon shown earlier in this entry hid the label.
        lbnND->node().SetActive(true);
        // Cut first, on whole characters, then escape: an escape is never cut in half and the player's
        // brackets print as typed.
        lbnND->SetText(
            ui::EscapeMarkup(core::ToolFormat::ShowUserName(text.empty() ? " " : text, kGioiHanChu)));
        // Measured after the text is set, since the height depends on how it wraps. With a printed
        // height of 40 and a scale of 1, the entry takes 120 and the background 75, leaving 45
        // between them.
        const float h = lbnND->PrintedSize().y;
        const float s = lbnND->node().localScale.y;
        sizelb = h * s + 80;
        if (background) background->node().size = {kRongNen, std::floor(s * h + 35)};
        return;
    }
    // For ":VIP2:" the prefix is "chem": the sprite shows "chem0" at once and the animation takes
    // its frames from the same prefix.
    if (anhdong) {
        if (auto* sprite = anhdong->node().GetComponent<ui::Sprite>())
            sprite->SetSpriteName(std::string(prefix) + "0");
        anhdong->namePrefix = std::string(prefix);
        anhdong->SetFrames({});  // the frames are found again under the new prefix
    }
    if (lbnND) lbnND->node().SetActive(false);
    if (anhdong) anhdong->node().SetActive(true);
    if (background) background->node().size = {kRongNen, 100};
    // An animation has a fixed size, so nothing is measured: 100 for the background and 50 of
    // spacing.
    sizelb = 150;
}

}  // namespace table
