// One product of the store in the shop: its price and the gold it gives; a tap buys it through the store,
// and the store's success queues the purchase for the server before anything is sent.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/Store.h"
#include "services/shop/DenominationParts.h"
#include "services/shop/IAPController.h"

namespace shop {

struct MyStoreProducts;

class MucThanhToanIAP : public IAPController, public DenominationParts {
  public:
    static constexpr engine::Vec3 kGoldWithFormer{-200, 145, 0};
    static constexpr engine::Vec3 kGoldAlone{-200, 125, 0};
    // How long the store's refusal of a purchase shows.
    static constexpr float kStoreAnswerSeconds = 4;

    int64_t giathe = 0;
    int64_t soxunhanthe = 0;
    std::string name;
    std::string IdStore;

    static void Register();
    void ThietLap(int index, const std::string& priceText, const MyStoreProducts& product, int64_t gold,
                  int64_t goldFake, int32_t bonus, uint8_t kind, bool lucky);
    // A second tap while this item's purchase runs starts nothing.
    void ClickMua();
    void OnPurchaseFinished(services::StoreStatus status, const std::string& message,
                            const services::StoreProduct& product);

  protected:
    void Awake() override;
};

}  // namespace shop
