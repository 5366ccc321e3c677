#include "services/shop/InstallShop.h"

#include "services/shop/exchange/ExchangeMoneyController.h"
#include "services/shop/exchange/ItemHistoryExchange.h"
#include "services/shop/exchange/ItemNguoiDoiThuong.h"
#include "services/shop/exchange/Item_Bank.h"
#include "services/shop/exchange/Item_PriceExchange.h"

namespace shop {

void InstallShop() {
    ExchangeMoneyController::Register();
    Item_PriceExchange::Register();
    Item_Bank::Register();
    ItemHistoryExchange::Register();
    ItemNguoiDoiThuong::Register();
}

}  // namespace shop
