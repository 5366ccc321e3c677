// The one-time-code popup that activates an account: one tab asks for a code for a phone number, the
// other sends the code back. Made on demand by the global controller; hidden, it goes.
#pragma once

#include "core/setup/MessageEnums.h"
#include "platform/engine/Component.h"

namespace ui {
class Input;
class Toggle;
}  // namespace ui

namespace lobby {

class Popup_OTP : public engine::Component {
  public:
    ui::Input* InputSdt = nullptr;
    ui::Input* InputMaOtp = nullptr;
    ui::Toggle* TogLayMa = nullptr;
    ui::Toggle* TogNhapMa = nullptr;
    core::KieuActionActiveTK _loaiHanhDong = core::KieuActionActiveTK::LayMaOTP;

    static void Register();

    void ClickTogLayMa();
    void ClickTogNhapMa();
    void ClickLayMa();
    void ClickNhapMa();
    void Close();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lobby
