// The shared popup's buttons and content; the static calls act on the global controller's popup.
#include "core/popups/PopupController.h"

#include "core/app/GlobalController.h"
#include "core/app/SupportPage.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/widgets/ToolReplaceFont.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace core {

namespace {
// The popup starts hidden, so a caller may reach it before its first Awake.
PopupController* Shared() {
    auto* p = GlobalController::instance ? GlobalController::instance->panelPopup : nullptr;
    if (p) p->EnsureBound();
    return p;
}

void Show(ui::Button* button, bool show) {
    if (button) button->node().SetActive(show);
}
void Place(ui::Button* button, engine::Vec3 position) {
    if (button) button->node().localPosition = position;
}
}  // namespace

void PopupController::Awake() {
    EnsureBound();
}

void PopupController::EnsureBound() {
    if (bound_) return;
    bound_ = true;
    labelHeader = engine::RequireChild<ui::Label>(node(), "lblTitle", "Label");
    lblContent = engine::RequireChild<ui::Label>(node(), "lblContent", "Label");
    buttonOk = engine::RequireChild<ui::Button>(node(), "btnOk", "Button");
    buttonCancel = engine::RequireChild<ui::Button>(node(), "btnCancel", "Button");
    buttonMessenger = engine::RequireChild<ui::Button>(node(), "btnMessenger", "Button");
    btnX = engine::RequireChild<ui::Button>(node(), "btnX", "Button");
    labelOk = engine::RequireChild<ui::Label>(node(), "btnOk/lblOk", "Label");
    labelCancel = engine::RequireChild<ui::Label>(node(), "btnCancel/lblCancel", "Label");
    if (buttonOk) buttonOk->onClick.Add([this] { clickOk(); });
    if (buttonCancel) buttonCancel->onClick.Add([this] { clickCancel(); });
    if (buttonMessenger) buttonMessenger->onClick.Add([this] { Messenger(); });
    if (btnX) btnX->onClick.Add([this] { ClickTat(); });
}

void PopupController::OnClickOk(Callback callback) {
    if (auto* p = Shared()) p->SetEventEndClickOk(std::move(callback));
}

void PopupController::OnClickCancel(Callback callback) {
    if (auto* p = Shared()) p->SetEventEndClickCancel(std::move(callback));
}

void PopupController::SetContent(const std::string& text, const std::string& title, bool showClose,
                                 ui::Pivot pivot) {
    if (auto* p = Shared()) p->SetContentOn(text, title, showClose, pivot);
}

void PopupController::SetContentOn(const std::string& text, const std::string& title, bool showClose,
                                   ui::Pivot pivot) {
    // A refusal toasted just before would lie on the question's text, which the player must read to answer;
    // what it said belonged to the screen the question now covers.
    if (auto* global = GlobalController::instance; global && global->panelPopupToast)
        global->panelPopupToast->Dismiss();
    Show(btnX, showClose);
    if (labelHeader) labelHeader->SetText(title);
    if (lblContent) {
        lblContent->SetPivot(pivot);
        lblContent->SetText(ToolReplaceFont::replaceFontString(text));
    }
    Show(buttonOk, true);
    Place(buttonOk, kOkPosition);
    Show(buttonCancel, true);
    Place(buttonCancel, kCancelPosition);
    Show(buttonMessenger, false);
}

void PopupController::SetTextOk(const std::string& text) {
    if (auto* p = Shared(); p && p->labelOk) p->labelOk->SetText(text);
}

void PopupController::SetTextCancel(const std::string& text) {
    if (auto* p = Shared(); p && p->labelCancel) p->labelCancel->SetText(text);
}

void PopupController::ActiveMessenger(bool show) {
    if (auto* p = Shared()) {
        Show(p->buttonMessenger, show);
        Show(p->buttonCancel, !show);
    }
}

void PopupController::Ask(Question q) {
    auto* p = Shared();
    if (!p) return;
    p->SetEventEndClickOk(std::move(q.onOk));
    p->SetEventEndClickCancel(std::move(q.onCancel));
    p->node().SetActive(true);
    p->SetContentOn(q.content, q.title, q.showClose, ui::Pivot::Center);
    SetTextCancel(q.textCancel);
    SetTextOk(q.textOk);
}

void PopupController::clickOk() {
    node().SetActive(false);
    // Taken out first: the callback may ask the next question, which stores new callbacks.
    Callback run = std::move(endClickOk);
    endClickOk = nullptr;
    if (run) run();
}

void PopupController::clickCancel() {
    node().SetActive(false);
    Callback run = std::move(endClickCancel);
    endClickCancel = nullptr;
    if (run) run();
}

void PopupController::ClickTat() {
    node().SetActive(false);
    // A dismissed question must not leave its "quit" or "log out" behind for the next one's OK.
    endClickOk = nullptr;
    endClickCancel = nullptr;
}

void PopupController::Messenger() {
    const bool exchangeOpen = checkConfig && checkConfig();
    OpenSupportConversation(SupportPage(exchangeOpen, kPopupFallbackSupportPage));
}

}  // namespace core
