/*
 * Shows one friend and asks the server for his details when the row is selected. Both a tap and
 * Select go through the toggle, whose change handler sends the request with the id stored by
 * SetContent. The name's colour is not set by that handler but follows the toggle in Update.
 */
#include "services/social/ItemFriend.h"

#include "core/avatar/ListAvatars.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "services/social/SocialParts.h"

namespace social {

namespace {
constexpr engine::Color kChon{0, 0, 0, 1};
constexpr engine::Color kThuong{1, 1, 1, 1};
}  // namespace

void ItemFriend::Awake() {
    Bind();
}

void ItemFriend::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblUsernane = engine::RequireChild<ui::Label>(n, "lblUsernane", "Label");
    anhavarta = engine::RequireChild<ui::Texture>(n, "anhavarta", "Texture");
    togBB = engine::RequireChild<ui::Toggle>(n, "", "Toggle");
    sprOn = n.Find("sprOn");
    if (togBB)
        togBB->onChange.Add([this](bool on) {
            // Only switching on asks; the row that loses the selection sends nothing.
            if (on) OnClick();
        });
}

void ItemFriend::SetContent(int32_t uid, const std::string& name, const std::string& link,
                            core::ListAvatars& avatars) {
    Bind();
    id = uid;
    urlavar = link;
    SetPlayerText(lblUsernane, core::ToolFormat::ShowUserName(name, kDoDaiTen));
    if (anhavarta) avatars.Show(*anhavarta, link, name);
}

void ItemFriend::OnClick() {
    net::SendToServer::XemThongTinBanBe(id);
}

void ItemFriend::Select() {
    Bind();
    if (!togBB) return OnClick();
    // A toggle that is already on would see no change, so the request is sent directly. Otherwise
    // Set(true) fires the handler, which sends it once.
    if (togBB->Value())
        OnClick();
    else
        togBB->Set(true);
}

void ItemFriend::Update() {
    // Read from the toggle on every update, so the colour is right whoever changed it.
    if (lblUsernane && togBB) lblUsernane->SetColor(togBB->Value() ? kChon : kThuong);
}

}  // namespace social
