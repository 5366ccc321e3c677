// The general guide from the lobby bar; its content is fixed in its template.
#pragma once

#include "platform/engine/Component.h"

namespace ui {
class Label;
}

namespace lobby {

class Panel_HuongDanGame : public engine::Component {
  public:
    ui::Label* lblTTLienHe = nullptr;

    static void Register();
    void ClickDong();

  protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace lobby
