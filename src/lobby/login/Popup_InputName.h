// The display-name popup for a player who must choose one: checks the name, asks to confirm it (it cannot
// be changed afterwards), sends it.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Input;
}

namespace lobby {

class Popup_InputName : public engine::Component {
  public:
    ui::Input* inputTen = nullptr;

    static void Register();
    // True when accepted; a refusal shows its reason as a toast.
    static bool ValidateName(const std::string& text);

    void ClickXacNhan();
    void SendNewName();
    void DongBangDoiTen();

  protected:
    void Awake() override;
};

}  // namespace lobby
