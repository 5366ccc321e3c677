/*
 * Keeps the price rows of one payment method and hands them to the shop panel on a tap. The panel
 * sets `shop` and calls Init right after it creates the item. Init stores the arrays, and OnClick
 * passes the whole item to Panel_BuyCoins::ShowPrices, which reads them back.
 */
#include "services/shop/ItemPayMent.h"

#include "core/app/Tool.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "services/shop/Panel_BuyCoins.h"
#include "services/shop/ShopIcon.h"

namespace shop {

void ItemPayMent::Register() {
    engine::ComponentFactory::Register<ItemPayMent>("ItemPayMent");
}

void ItemPayMent::Awake() {
    TexturePay = engine::RequireChild<ui::Texture>(node(), "TexturePay", "Texture");
    TitPay = engine::RequireChild<ui::Label>(node(), "TitPay", "Label");
    if (auto* button = node().GetComponent<ui::Button>()) button->onClick.Add([this] { OnClick(); });
}

void ItemPayMent::Init(const std::string& title, const std::string& icon, const std::string& id,
                       std::vector<float> menhGiaNaps, std::vector<std::string> tenMenhGias,
                       std::vector<int64_t> soXuNhans, std::vector<int64_t> soXuCus,
                       std::vector<int32_t> phantramBonus, std::vector<uint8_t> loaiMenhGias,
                       std::vector<bool> luckys) {
    // Set before LoadIcon, which builds the id into the text it passes along with the icon.
    IdPay = id;
    MenhGiaNaps = std::move(menhGiaNaps);
    TenMenhGias = std::move(tenMenhGias);
    SoXuNhans = std::move(soXuNhans);
    SoXuCus = std::move(soXuCus);
    PhantramBonus = std::move(phantramBonus);
    LoaiMenhGias = std::move(loaiMenhGias);
    Luckys = std::move(luckys);
    if (TitPay) TitPay->SetText(title);
    LoadIcon(icon);
}

void ItemPayMent::LoadIcon(const std::string& icon) {
    if (TexturePay) TexturePay->node().SetActive(true);
    LoadShopIcon(TexturePay, icon, anhLoading, "method '" + IdPay + "'");
}

void ItemPayMent::OnClick() {
    core::Tool::ShowLog("OnClick PayMent " + IdPay);
    // The reference yields null when there is no panel, and the tap then does nothing beyond the
    // log line.
    if (Panel_BuyCoins* panel = shop.Get()) panel->ShowPrices(*this);
}

}  // namespace shop
