/*
 * Buys one store product and passes a finished purchase on for delivery to the server. ThietLap
 * has to fill in the product before a tap, since ClickMua buys by the stored `name`. The flag
 * purchaseInProgress spans the whole store call, from ClickMua to OnPurchaseFinished. The result
 * arrives in a callback that copes with the item being gone by then.
 */
#include "services/shop/MucThanhToanIAP.h"

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/send/PurchaseDelivery.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "services/shop/Panel_BuyCoins.h"

namespace shop {

namespace {
// Decides whether events go to the social service as well; core::Tool::LogEventWithParams gets
// them whatever the login kind.
bool SocialLogin() {
    return core::SaveData::GetInstance().kieuDangNhap == core::KieuDangNhap::Facebook;
}
}  // namespace

void MucThanhToanIAP::Register() {
    engine::ComponentFactory::Register<MucThanhToanIAP>("MucThanhToanIAP");
}

void MucThanhToanIAP::Awake() {
    FindParts(node());
    if (auto* button = engine::RequireChild<ui::Button>(node(), "btnMua", "Button"))
        button->onClick.Add([this] { ClickMua(); });
}

void MucThanhToanIAP::ThietLap(int index, const std::string& priceText, const MyStoreProducts& product,
                               int64_t gold, int64_t goldFake, int32_t bonus, uint8_t kind, bool lucky) {
    IdStore = product.ID;
    name = product.name;
    giathe = product.price;
    soxunhanthe = gold;
    if (LabelMenhGiaNap) LabelMenhGiaNap->SetText(priceText);
    ShowLook(gold, goldFake, bonus, kind, lucky, index, kGoldWithFormer, kGoldAlone);
}

void MucThanhToanIAP::ClickMua() {
    if (purchaseInProgress) return;
    // Set before Buy: if the callback ran inside that call, setting the flag afterwards would
    // leave the item locked.
    purchaseInProgress = true;
    // The callback can outlive the item, so it holds a Ref instead of `this` and asks it again
    // when the store answers.
    engine::Ref<MucThanhToanIAP> self(this);
    services::Registry::Get().store().Buy(
        name,
        [self](services::StoreStatus status, const std::string& message, const services::StoreProduct& p) {
            if (MucThanhToanIAP* item = self.Get()) {
                item->OnPurchaseFinished(status, message, p);
            } else if (status == services::StoreStatus::Success && p.type == 0) {
                // The shop closed meanwhile: the charged purchase is still the player's.
                net::purchases::Purchased(
                    {true, p.receipt, p.storeId, core::InfoMain::Uid, core::ProductType::Consumable});
            }
        });
    // The store's purchase screen takes the game to the background.
    net::SendToServer::MPause();
}

void MucThanhToanIAP::OnPurchaseFinished(services::StoreStatus status, const std::string& message,
                                         const services::StoreProduct& product) {
    // Cleared ahead of the early returns below, so that a refused purchase can be tried again.
    purchaseInProgress = false;
    if (status != services::StoreStatus::Success) {
        // The player tapped Buy and nothing was charged: the store's own words say why.
        const std::string why = ui::Localization::Get("cuahang_khongthanhcong");
        // With the message "cancelled" the player reads the localized text followed by "
        // (cancelled)"; an empty message adds no brackets.
        core::Tool::SetMessage(message.empty() ? why : why + " (" + message + ")", kStoreAnswerSeconds);
        return;
    }
    const std::string gold = std::to_string(core::InfoMain::SoTien);
    // The id in the store's answer comes first; the one kept by ThietLap fills in when the answer
    // has none.
    const std::string storeId = product.storeId.empty() ? IdStore : product.storeId;
    auto& social = services::Registry::Get().social();
    // Only type 0 is delivered, the same rule the callback in ClickMua applies when the item is
    // gone.
    if (product.type != 0) {
        if (SocialLogin()) social.LogAppEvent("PURCHASE_FAIL", {{"TotalCoin", gold}, {"PackageID", IdStore}});
        core::Tool::LogEventWithParams("PURCHASE_FAIL", {{"TotalCoin", gold}, {"PackageID", IdStore}});
        return;
    }
    // Handed over before the success events are logged, so delivery does not wait for them.
    net::purchases::Purchased(
        {true, product.receipt, storeId, core::InfoMain::Uid, core::ProductType::Consumable});
    if (SocialLogin()) {
        social.LogAppEvent("PURCHASE_SUCCESS", {{"TotalCoin", gold}, {"PackageID", storeId}});
        social.LogPurchase(static_cast<double>(giathe), "USD", {});
    }
    core::Tool::LogEventWithParams("PURCHASE_SUCCESS", {{"TotalCoin", gold}, {"PackageID", storeId}});
}

}  // namespace shop
