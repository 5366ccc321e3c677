// One denomination of a top-up method: what it costs, the gold it gives; a tap asks the server for the
// payment page of that amount.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "services/shop/DenominationParts.h"

namespace shop {

class Panel_BuyCoins;

class Item_PriceBuyCoin : public engine::Component, public DenominationParts {
  public:
    static constexpr engine::Vec3 kGoldWithFormer{-200, 19, 0};
    static constexpr engine::Vec3 kGoldAlone{-200, 0, 0};

    float MenhGiaNap = 0;
    engine::Ref<Panel_BuyCoins> shop;

    static void Register();
    void Init(float menhGia, const std::string& tenMenhGia, int64_t soXuNhan, int64_t soXuCu, int32_t bonus,
              uint8_t kieu, bool lucky, int index);
    void OnClick();

  protected:
    void Awake() override;
};

}  // namespace shop
