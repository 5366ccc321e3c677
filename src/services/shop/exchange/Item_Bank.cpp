/*
 * Shows one payment channel and reports it to the owning panel when its toggle goes on. Init
 * stores the id and the phone flag, and SetId later copies both into the panel. The panel is
 * reached through owner, which must be set before the toggle is used, or the choice changes only
 * the row's look.
 */
#include "services/shop/exchange/Item_Bank.h"

#include "core/widgets/ToolReplaceFont.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/Url.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "services/shop/ShopIcon.h"
#include "services/shop/exchange/ExchangeMoneyController.h"

namespace shop {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
}  // namespace

void Item_Bank::Register() {
    engine::ComponentFactory::Register<Item_Bank>("Item_Bank");
}

void Item_Bank::Awake() {
    Bind();
}

void Item_Bank::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    Texture = engine::RequireChild<ui::Texture>(n, "Texture", "Texture");
    Label = engine::RequireChild<ui::Label>(n, "Label", "Label");
    BgSprite = engine::RequireChild<ui::Sprite>(n, "BgSprite", "Sprite");
    // The empty path asks for the toggle on this row's own node rather than on a child.
    Toggle = engine::RequireChild<ui::Toggle>(n, "", "Toggle");
    if (Toggle) Toggle->onChange.Add([this](bool) { SetId(); });
}

void Item_Bank::Init(const std::string& id, const std::string& name, const std::string& iconLink,
                     bool requiresPhone) {
    Bind();
    YCNhapSDT = requiresPhone;
    // The id is stored before LoadIcon runs, because LoadIcon builds the channel's description
    // from it.
    Id = id;
    if (Label) Label->SetText(core::ToolReplaceFont::replaceFontString(name));
    LoadIcon(iconLink);
}

void Item_Bank::LoadIcon(const std::string& link) {
    LoadShopIcon(Texture, link, anhLoading, "channel '" + Id + "'");
}

void Item_Bank::SetId() {
    // A row already marked for destruction may still see its toggle change; it must not write its
    // id into the panel.
    if (node().PendingDestroy() || !Toggle) return;
    if (Toggle->Value()) {
        if (ExchangeMoneyController* panel = owner.Get()) {
            panel->IdBank = Id;
            panel->YCNhapSDT = YCNhapSDT;
        }
        if (BgSprite) BgSprite->SetSpriteName(kChosenSprite);
        if (Label) Label->SetColor(kBlack);
        return;
    }
    // Switching off restores only the look; the panel keeps its IdBank until another channel
    // overwrites it.
    if (BgSprite) BgSprite->SetSpriteName(kNormalSprite);
    if (Label) Label->SetColor(kWhite);
}

}  // namespace shop
