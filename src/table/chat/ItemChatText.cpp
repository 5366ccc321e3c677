#include "table/chat/ItemChatText.h"

#include <algorithm>
#include <cmath>

#include "core/app/InfoMain.h"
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

namespace {
constexpr double kAvatarLifeSeconds = 3600;
constexpr const char* kDefaultAvatar = "Avatar/ava0";

bool IsBuiltInNumber(const std::string& text) {
    return !text.empty() && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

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

void ItemChatText::SetNoiDung(const std::string& avatar, int32_t senderId, const std::string& time,
                              const std::string& text) {
    Bind();
    TaiAnhDaiDien(senderId == core::InfoMain::Uid ? core::InfoMain::LinkAnhDaiDien : avatar);
    if (lblThoiGian) lblThoiGian->SetText(ui::EscapeMarkup(time));
    XuLyChat(text);
}

void ItemChatText::ShowBuiltIn(const std::string& name) {
    if (!txtAvarta) return;
    txtAvarta->SetPicture(nullptr);
    txtAvarta->SetTextureName(name);
}

void ItemChatText::TaiAnhDaiDien(const std::string& avatar) {
    Bind();
    anhLoading.reset();  // an earlier avatar must not arrive over this one
    if (net::ParseWebUrl(avatar)) {
        auto* pictures = net::RemotePictures::Current();
        if (!pictures) {
            engine::log::Warn("chat entry: no picture loader; showing the default avatar");
            ShowBuiltIn(kDefaultAvatar);
            return;
        }
        anhLoading = std::make_unique<net::PictureHandle>(
            pictures->Load(avatar, kAvatarLifeSeconds,
                           [this](const net::PictureResult& result) { OnAvatarLoaded(result); }));
        return;
    }
    ShowBuiltIn(IsBuiltInNumber(avatar) ? "Avatar/ava" + avatar : kDefaultAvatar);
}

void ItemChatText::OnAvatarLoaded(const net::PictureResult& result) {
    // 8 x 8 is what the loader gives for a failed download.
    const bool usable =
        result.Ok() && !result.picture.Empty() && !(result.picture.width == 8 && result.picture.height == 8);
    if (!usable) {
        ShowBuiltIn(kDefaultAvatar);
        return;
    }
    if (txtAvarta) {
        txtAvarta->SetTextureName({});
        txtAvarta->SetPicture(std::make_shared<const engine::Picture>(result.picture));
    }
}

void ItemChatText::XuLyChat(const std::string& text) {
    Bind();
    const std::string_view prefix = ChuyenMatCuoiVIP(text);
    if (prefix.empty()) {
        if (anhdong) anhdong->node().SetActive(false);
        if (!lbnND) return;
        lbnND->node().SetActive(true);
        // Cut first, on whole characters, then escape: an escape is never cut in half and the player's
        // brackets print as typed.
        lbnND->SetText(
            ui::EscapeMarkup(core::ToolFormat::ShowUserName(text.empty() ? " " : text, kGioiHanChu)));
        const float h = lbnND->PrintedSize().y;
        const float s = lbnND->node().localScale.y;
        sizelb = h * s + 80;
        if (background) background->node().size = {kRongNen, std::floor(s * h + 35)};
        return;
    }
    if (anhdong) {
        if (auto* sprite = anhdong->node().GetComponent<ui::Sprite>())
            sprite->SetSpriteName(std::string(prefix) + "0");
        anhdong->namePrefix = std::string(prefix);
        anhdong->SetFrames({});  // the frames are found again under the new prefix
    }
    if (lbnND) lbnND->node().SetActive(false);
    if (anhdong) anhdong->node().SetActive(true);
    if (background) background->node().size = {kRongNen, 100};
    sizelb = 150;
}

}  // namespace table
