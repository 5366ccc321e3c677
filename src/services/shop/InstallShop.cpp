/*
 * Registers the shop's component types, those of the money exchange included, through each type's
 * own Register. It has to run before a template holding these components is instantiated, because
 * code such as Panel_BuyCoins::IntPayment looks for the component on the new node and skips the
 * item without it.
 */
#include "services/shop/InstallShop.h"

#include "services/shop/ItemPayMent.h"
#include "services/shop/Item_PriceBuyCoin.h"
#include "services/shop/MucThanhToanIAP.h"
#include "services/shop/Panel_BuyCoins.h"
#include "services/shop/Panel_MoNap.h"
#include "services/shop/exchange/ExchangeMoneyController.h"
#include "services/shop/exchange/ItemHistoryExchange.h"
#include "services/shop/exchange/ItemNguoiDoiThuong.h"
#include "services/shop/exchange/Item_Bank.h"
#include "services/shop/exchange/Item_PriceExchange.h"

namespace shop {

void InstallShop() {
    Panel_BuyCoins::Register();
    ItemPayMent::Register();
    Item_PriceBuyCoin::Register();
    MucThanhToanIAP::Register();
    Panel_MoNap::Register();
    ExchangeMoneyController::Register();
    Item_PriceExchange::Register();
    Item_Bank::Register();
    ItemHistoryExchange::Register();
    ItemNguoiDoiThuong::Register();
}

}  // namespace shop
