/*
 * Runs an account activation in two steps that share one server call, ActiveTaiKhoan. Switching
 * tabs sets _loaiHanhDong, and the send handlers pass that value along with the typed text, so the
 * tab must be chosen before its button sends. Enabling the popup starts it on the phone tab.
 * Closing only deactivates the node; OnDisable then destroys it and drops the controller's
 * reference.
 */
#include "lobby/login/Popup_OTP.h"

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"

namespace lobby {

void Popup_OTP::Register() {
    engine::ComponentFactory::Register<Popup_OTP>("Popup_OTP");
}

void Popup_OTP::Awake() {
    const engine::Node& n = node();
    InputSdt = engine::RequireChild<ui::Input>(n, "TabLayMa/inputSdt", "Input");
    InputMaOtp = engine::RequireChild<ui::Input>(n, "TabNhapMa/inputMaOtp", "Input");
    TogLayMa = engine::RequireChild<ui::Toggle>(n, "togLayMa", "Toggle");
    TogNhapMa = engine::RequireChild<ui::Toggle>(n, "togNhapMa", "Toggle");
    const std::pair<const char*, void (Popup_OTP::*)()> buttons[] = {
        {"togLayMa", &Popup_OTP::ClickTogLayMa},
        {"togNhapMa", &Popup_OTP::ClickTogNhapMa},
        {"TabLayMa/btnLayMa", &Popup_OTP::ClickLayMa},
        {"TabNhapMa/btnNhapMa", &Popup_OTP::ClickNhapMa},
        {"btnClose", &Popup_OTP::Close}};
    for (const auto& [path, handler] : buttons) {
        // The init-capture copies the member pointer, because the table it comes from is gone once
        // Awake returns while the click callback lives on.
        if (auto* button = engine::RequireChild<ui::Button>(n, path, "Button"))
            button->onClick.Add([this, handler = handler] { (this->*handler)(); });
    }
}

void Popup_OTP::OnEnable() {
    ClickTogLayMa();
}

// Toggles, tabs, field and action change together; the phone field is emptied, so a number typed
// earlier does not survive a return to this tab.
void Popup_OTP::ClickTogLayMa() {
    if (TogLayMa) TogLayMa->Set(true);
    if (TogNhapMa) TogNhapMa->Set(false);
    if (auto* tab = node().Find("TabLayMa")) tab->SetActive(true);
    if (auto* tab = node().Find("TabNhapMa")) tab->SetActive(false);
    if (InputSdt) InputSdt->SetValue("");
    _loaiHanhDong = core::KieuActionActiveTK::LayMaOTP;
}

void Popup_OTP::ClickTogNhapMa() {
    if (TogNhapMa) TogNhapMa->Set(true);
    if (TogLayMa) TogLayMa->Set(false);
    if (auto* tab = node().Find("TabLayMa")) tab->SetActive(false);
    if (auto* tab = node().Find("TabNhapMa")) tab->SetActive(true);
    if (InputMaOtp) InputMaOtp->SetValue("");
    _loaiHanhDong = core::KieuActionActiveTK::NhapMaOTP;
}

// An empty field, or a missing one, ends in a toast and sends nothing; other text goes out as
// typed.
void Popup_OTP::ClickLayMa() {
    const std::string phone = InputSdt ? InputSdt->Value() : std::string();
    if (phone.empty()) {
        core::Tool::SetMessage(ui::Localization::Get("banchuanhapsdt"), 1);
        return;
    }
    net::SendToServer::ActiveTaiKhoan(_loaiHanhDong, phone);
}

void Popup_OTP::ClickNhapMa() {
    const std::string code = InputMaOtp ? InputMaOtp->Value() : std::string();
    if (code.empty()) {
        core::Tool::SetMessage(ui::Localization::Get("banchuanhapmaotp"), 1);
        return;
    }
    net::SendToServer::ActiveTaiKhoan(_loaiHanhDong, code);
}

void Popup_OTP::Close() {
    node().SetActive(false);
}

void Popup_OTP::OnDisable() {
    node().Destroy();
    // Cleared only while it still points at this node, so a reference to another popup is left
    // alone.
    if (auto* g = core::GlobalController::instance; g && g->popupOtp.Get() == &node()) g->popupOtp = nullptr;
    engine::Resources::UnloadUnused();
}

}  // namespace lobby
