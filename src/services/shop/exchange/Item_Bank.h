// One channel of the exchange's second step (a bank or a wallet): its icon and name, and whether it asks
// for a phone number.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace net {
class PictureHandle;
struct PictureResult;
}  // namespace net
namespace ui {
class Label;
class Sprite;
class Texture;
class Toggle;
}  // namespace ui

namespace shop {

class ExchangeMoneyController;

class Item_Bank : public engine::Component {
  public:
    static constexpr const char* kChosenSprite = "bg-iten-vang";
    static constexpr const char* kNormalSprite = "bg-item-xephang";

    ui::Texture* Texture = nullptr;
    ui::Label* Label = nullptr;
    ui::Toggle* Toggle = nullptr;
    ui::Sprite* BgSprite = nullptr;
    std::string Id;
    bool YCNhapSDT = false;
    // The icon's download while it runs; dropping it cancels it.
    std::shared_ptr<net::PictureHandle> anhLoading;
    engine::Ref<ExchangeMoneyController> owner;

    static void Register();
    void Init(const std::string& id, const std::string& name, const std::string& iconLink,
              bool requiresPhone);
    // The toggle's change handler.
    void SetId();

  protected:
    void Awake() override;

  private:
    void Bind();
    void LoadIcon(const std::string& link);
    bool bound_ = false;
};

}  // namespace shop
