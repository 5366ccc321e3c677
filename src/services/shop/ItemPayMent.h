// One top-up method of the shop: its icon and title; a tap shows its denominations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace net {
class PictureHandle;
}
namespace ui {
class Label;
class Texture;
}  // namespace ui

namespace shop {

class Panel_BuyCoins;

class ItemPayMent : public engine::Component {
  public:
    ui::Texture* TexturePay = nullptr;
    ui::Label* TitPay = nullptr;
    std::string IdPay;
    // Parallel arrays: element i here and in the six lists below describes denomination i. This
    // one decides how many prices Panel_BuyCoins::IntPrice makes; a shorter list is filled up
    // there with 0, empty text or false.
    std::vector<float> MenhGiaNaps;
    std::vector<std::string> TenMenhGias;
    std::vector<int64_t> SoXuNhans;
    // The former amounts: 0, or the same value as in SoXuNhans, keeps the struck-through text
    // hidden.
    std::vector<int64_t> SoXuCus;
    std::vector<int32_t> PhantramBonus;
    // 2 gives the best-price look, 1 the most-popular look, other values the plain one.
    std::vector<uint8_t> LoaiMenhGias;
    std::vector<bool> Luckys;
    std::shared_ptr<net::PictureHandle> anhLoading;
    engine::Ref<Panel_BuyCoins> shop;

    static void Register();
    void Init(const std::string& title, const std::string& icon, const std::string& id,
              std::vector<float> menhGiaNaps, std::vector<std::string> tenMenhGias,
              std::vector<int64_t> soXuNhans, std::vector<int64_t> soXuCus,
              std::vector<int32_t> phantramBonus, std::vector<uint8_t> loaiMenhGias,
              std::vector<bool> luckys);
    void LoadIcon(const std::string& icon);
    void OnClick();

  protected:
    void Awake() override;
};

}  // namespace shop
