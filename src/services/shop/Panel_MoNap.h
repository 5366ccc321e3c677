// The small promotion of the top-up bonus; it opens the shop. Made for one showing, gone when hidden.
#pragma once

#include "platform/engine/Component.h"

namespace ui {
class Label;
}

namespace shop {

class Panel_MoNap : public engine::Component {
  public:
    ui::Label* lblPhanTramKM = nullptr;

    static void Register();
    void ClickMoNap();
    void ClickDong();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace shop
