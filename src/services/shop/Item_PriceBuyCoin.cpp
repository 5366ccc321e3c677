/*
 * Fills one price entry through the shared DenominationParts look and, on a tap, sends its value
 * together with the method id. The id is not stored here: it is read at the tap from
 * Panel_BuyCoins::idPayment, which ShowPrices sets before these items are built.
 */
#include "services/shop/Item_PriceBuyCoin.h"

#include "core/setup/MessageEnums.h"
#include "core/widgets/ToolReplaceFont.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/shop/Panel_BuyCoins.h"

namespace shop {

void Item_PriceBuyCoin::Register() {
    engine::ComponentFactory::Register<Item_PriceBuyCoin>("Item_PriceBuyCoin");
}

void Item_PriceBuyCoin::Awake() {
    FindParts(node());
    if (auto* button = node().GetComponent<ui::Button>()) button->onClick.Add([this] { OnClick(); });
}

void Item_PriceBuyCoin::Init(float menhGia, const std::string& tenMenhGia, int64_t soXuNhan, int64_t soXuCu,
                             int32_t bonus, uint8_t kieu, bool lucky, int index) {
    // The number is kept for the request; what the player reads is the separate text.
    MenhGiaNap = menhGia;
    if (LabelMenhGiaNap) LabelMenhGiaNap->SetText(core::ToolReplaceFont::replaceFontString(tenMenhGia));
    ShowLook(soXuNhan, soXuCu, bonus, kieu, lucky, index, kGoldWithFormer, kGoldAlone);
}

void Item_PriceBuyCoin::OnClick() {
    // Without a panel the method id is an empty text.
    const std::string method = shop ? shop->idPayment : std::string();
    net::SendToServer::LayPhuongThucNap(core::KieuXemPhuongThucNap::LayUrl, method, MenhGiaNap);
}

}  // namespace shop
