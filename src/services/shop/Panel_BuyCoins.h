// The shop: the top-up methods (outside payment channels, on a Myanmar network only), the denominations
// of the chosen method, and the store's products. One panel under the global controller, shown and
// hidden by GlobalController::ActivePanelShop; its content comes from the template "PanelShopContent".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ports/HallPanels.h"
#include "platform/services/Store.h"
#include "services/shop/IAPController.h"

namespace engine {
class Node;
}
namespace ui {
class Grid;
class Label;
}  // namespace ui

namespace shop {

class ItemPayMent;

// One consumable product of the store as the shop keeps it.
struct MyStoreProducts {
    std::string name;
    std::string ID;
    int64_t price = 0;
    bool bought = false;
    std::string localizedDescription;
};

class Panel_BuyCoins : public IAPController, public core::Panel_BuyCoinsPort {
  public:
    static constexpr const char* kNoProducts = "No Consumable Products";
    static constexpr double kLayoutDelay = 0.01;
    static constexpr double kIapLayoutDelay = 0.02;

    engine::Node* contentIap = nullptr;
    engine::Node* contentPayMent = nullptr;
    engine::Node* contentMenhGiaNap = nullptr;
    ui::Grid* gridPayment = nullptr;
    ui::Label* labelTitle = nullptr;
    ui::Label* labelNonProduct = nullptr;
    engine::Node* listMuaXu = nullptr;
    engine::Node* buttonMoNapIap = nullptr;
    engine::Node* btnBack = nullptr;
    std::vector<engine::Node*> listItemIap;
    std::vector<MyStoreProducts> _consumableProducts;
    std::string idPayment;
    ui::Grid* GridMenhGiaNap = nullptr;
    // The products on sale and their price texts, by store product name.
    std::map<std::string, std::string> enumConsumable;

    static void Register();

    // core::Panel_BuyCoinsPort
    bool Shown() const override;
    void IntPayment(const core::TopUpPackageInfo& methods) override;
    void ThongBaoNapThe(int32_t code, int64_t gold, int32_t wheelTurns, int32_t wrongValue,
                        bool pending) override;

    // True when the card top-up is open to this player (rounds played, or the server's permission).
    static bool IsCardTopUpOpen();
    void ShowPaymentMethods();
    void clickBack() { ShowPaymentMethods(); }
    void ClickMoIAP();
    void Close();
    void ResetGrid();
    void Messenger();
    void ClickHuongDanNap();
    void SetNoProductText(const std::string& text);
    // A method was chosen: its denominations.
    void ShowPrices(const ItemPayMent& method);
    void IntPrice(const std::vector<float>& menhGiaNap, const std::vector<std::string>& tenMenhGia,
                  const std::vector<int64_t>& soXuNhan, const std::vector<int64_t>& soXuCu,
                  const std::vector<int32_t>& phanTramBonus, const std::vector<uint8_t>& kieuMenhGia,
                  const std::vector<bool>& isLucky);

    // The store.
    void InitIap();
    void OnIapInitialized(services::StoreStatus status, const std::string& message,
                          const std::vector<services::StoreProduct>& products);
    void BuildIapList();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void FindParts();
    engine::Routine LayOutLater(double seconds, bool iapList);
};

}  // namespace shop
