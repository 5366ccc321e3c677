// The shop's store content: the store's consumable products, priced from the configuration of this store.
#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/records/ParallelArrays.h"
#include "net/send/PurchaseDelivery.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/services/Services.h"
#include "platform/ui/Grid.h"
#include "services/shop/MucThanhToanIAP.h"
#include "services/shop/Panel_BuyCoins.h"

namespace shop {

namespace {
// Does nothing when there is no GlobalController, so callers need no check of their own.
void ShowLoading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}
}  // namespace

// Builds the list at once when the store is ready, from the products kept by the last answer;
// otherwise starts the store and leaves the list to OnIapInitialized. A call made while the store
// is starting shows the indicator again but starts nothing twice.
void Panel_BuyCoins::InitIap() {
    auto& store = services::Registry::Get().store();
    if (store.Initialized()) return BuildIapList();
    ShowLoading(true);
    if (initializationInProgress) return;
    initializationInProgress = true;
    // The store may answer after the panel is gone, so the callback holds a Ref and does nothing
    // when Get() gives null.
    engine::Ref<Panel_BuyCoins> self(this);
    store.Initialize([self](services::StoreStatus status, const std::string& message,
                            const std::vector<services::StoreProduct>& products) {
        if (Panel_BuyCoins* panel = self.Get()) panel->OnIapInitialized(status, message, products);
    });
}

void Panel_BuyCoins::OnIapInitialized(services::StoreStatus status, const std::string& /*message*/,
                                      const std::vector<services::StoreProduct>& products) {
    // Cleared for a failure as well as a success, or a later InitIap would return early and the
    // store could never be tried again.
    initializationInProgress = false;
    _consumableProducts.clear();
    if (status != services::StoreStatus::Success) {
        SetNoProductText(kNoProducts);
    } else {
        // Rows are later matched to the configuration by position, so the order in which the store
        // lists its products of type 0 is kept.
        for (const services::StoreProduct& p : products)
            if (p.type == 0)
                _consumableProducts.push_back({p.name, p.storeId, p.price, p.active, p.description});
        // Purchases the store still holds (one that completed after the game last ran, or whose queue entry
        // was lost) are the player's: they join the queue, which knows the receipts it already has, those
        // credited included.
        auto& queue = core::SaveData::GetInstance().Purchases();
        queue.ConsumeSettled();
        for (const services::StoreProduct& held : services::Registry::Get().store().Unconsumed())
            if (held.type == 0 && !queue.Contains(held.receipt))
                net::purchases::Purchased(
                    {true, held.receipt, held.storeId, core::InfoMain::Uid, core::ProductType::Consumable});
        BuildIapList();
    }
    // BuildIapList has early returns that leave the indicator up, and the failure branch does not
    // touch it, so it is taken down here for every outcome.
    ShowLoading(false);
}

void Panel_BuyCoins::BuildIapList() {
    // The rows on screen stay as they are while a purchase runs; a rebuild would destroy them
    // under it.
    if (purchaseInProgress) return;
    if (_consumableProducts.empty()) return SetNoProductText(kNoProducts);
    ShowLoading(false);
    const auto& save = core::SaveData::GetInstance();
    const core::NapIapConfig* config =
        save.clientConfig ? save.clientConfig->NapIapFor(static_cast<uint8_t>(save.StoreTT)) : nullptr;
    // Checked before anything is destroyed: without a configuration, or without gold amounts, the
    // earlier rows remain.
    if (!config || config->SoGold.empty() || !listMuaXu) return;
    listMuaXu->DestroyChildren();
    listItemIap.clear();
    for (size_t i = 0; i < _consumableProducts.size(); ++i) {
        // Product i takes its gold from SoGold[i]. With 5 products and 3 amounts, rows 0, 1 and 2
        // are made and the last two products are not shown.
        if (i >= config->SoGold.size()) break;
        const MyStoreProducts& product = _consumableProducts[i];
        engine::Node* made = engine::Resources::Instantiate("ItemIap", *listMuaXu);
        auto* item = made ? made->GetComponent<MucThanhToanIAP>() : nullptr;
        // A row that cannot be made is skipped without shifting the others, since i still pairs
        // the next product with its own amounts. listItemIap can then be shorter than the product
        // list, so its positions need not equal i.
        if (!item) continue;
        made->localScale = {1, 1, 1};
        // Named by place, so that a script or a test can pick one.
        made->SetName("ItemIap" + std::to_string(i));
        // The price text is looked up by product name; a name that enumConsumable lacks gives an
        // empty text, and the row is still made.
        const auto price = enumConsumable.find(product.name);
        item->ThietLap(static_cast<int>(i), price != enumConsumable.end() ? price->second : std::string(),
                       product, config->SoGold[i], core::ValueAt(config->SoGoldFake, i),
                       core::ValueAt(config->Bonus, i), core::ValueAt(config->KieuMenhGia, i),
                       core::ValueAt(config->IsLucky, i));
        listItemIap.push_back(made);
    }
    StartRoutine(LayOutLater(kIapLayoutDelay, true));
}

}  // namespace shop
