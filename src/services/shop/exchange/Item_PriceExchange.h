// One denomination of the exchange's first step: the prize and its gold price. One the player cannot
// afford is drawn faded and takes no tap.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Label;
class Toggle;
}  // namespace ui

namespace shop {

class ExchangeMoneyController;

class Item_PriceExchange : public engine::Component {
  public:
    ui::Label* LabelTien = nullptr;
    ui::Label* LabelXu = nullptr;
    ui::Toggle* ToggleDoi = nullptr;
    std::string Id;
    // The panel whose choice this item sets.
    engine::Ref<ExchangeMoneyController> owner;

    static void Register();
    void Init(const std::string& id, const std::string& text, int64_t price, bool selectFirst);
    // The toggle's change handler.
    void SetId();
    bool Available() const { return available_; }

  protected:
    void Awake() override;

  private:
    void Bind();
    bool bound_ = false;
    bool available_ = true;
};

}  // namespace shop
