/*
 * Lets the player choose a display name: the confirm button checks the text, a shared popup asks
 * once more, and agreeing sends the name to the server. ClickXacNhan leads to SendNewName through
 * that popup, while the close button only hides the panel.
 */
#include "lobby/login/Popup_InputName.h"

#include "core/app/GlobalController.h"
#include "core/app/RememberedLogin.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Localization.h"

namespace lobby {

void Popup_InputName::Register() {
    engine::ComponentFactory::Register<Popup_InputName>("Popup_InputName");
}

// The remembered username goes along with the text, so the format rules can take the account name
// into account.
bool Popup_InputName::ValidateName(const std::string& text) {
    return core::Tool::Accepted(core::ToolFormat::ValidateName(text, core::RememberedLogin::Username()));
}

void Popup_InputName::Awake() {
    inputTen = engine::RequireChild<ui::Input>(node(), "inputTen", "Input");
    if (auto* ok = engine::RequireChild<ui::Button>(node(), "btnXacNhan", "Button"))
        ok->onClick.Add([this] { ClickXacNhan(); });
    if (auto* close = engine::RequireChild<ui::Button>(node(), "btnClose", "Button"))
        close->onClick.Add([this] { DongBangDoiTen(); });
}

void Popup_InputName::ClickXacNhan() {
    // A missing input or a refused name ends here, before the player is asked to confirm.
    if (!inputTen || !ValidateName(inputTen->Value())) return;
    auto life = LifeToken();
    core::PopupController::Ask({.content = ui::Localization::Get("luuydatten"),
                                .title = ui::Localization::Get("nhacnho"),
                                .showClose = true,
                                .textOk = ui::Localization::Get("Xacnhan"),
                                .textCancel = ui::Localization::Get("HUYBO"),
                                .onOk =
                                    [this, life] {
                                        // The shared popup can outlive this panel, so the life
                                        // token is tested before the captured pointer is used.
                                        if (!life.expired()) SendNewName();
                                    },
                                .onCancel = nullptr});
}

void Popup_InputName::SendNewName() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    // The field is read when the player agrees, not when the question was opened.
    net::SendToServer::DoiTenHienThi(inputTen ? inputTen->Value() : std::string());
}

void Popup_InputName::DongBangDoiTen() {
    node().SetActive(false);
}

}  // namespace lobby
