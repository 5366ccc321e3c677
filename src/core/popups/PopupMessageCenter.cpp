// The toast's queue and timing.
#include "core/popups/PopupMessageCenter.h"

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace core {

void PopupMessageCenter::Awake() {
    box_ = engine::RequireNode(node(), "Toast");
    lblContent = engine::RequireChild<ui::Label>(node(), "Toast/lblContent", "Label");
    background = engine::RequireChild<ui::Sprite>(node(), "Toast/background", "Sprite");
}

bool PopupMessageCenter::Showing() const {
    return box_ && box_->ActiveSelf();
}
std::string PopupMessageCenter::Text() const {
    return lblContent ? lblContent->Text() : std::string();
}

void PopupMessageCenter::ShowMessage(std::optional<std::string> text, float seconds, engine::Vec3 position) {
    node().localPosition = position;
    queue.push_back(std::move(text));
    if (canShow) {
        canShow = false;
        SetTime(seconds);
    }
}

void PopupMessageCenter::SetTime(float seconds) {
    Invoke("disablePopupToast", seconds, [this] { disablePopupToast(); });
    if (queue.empty()) return;
    std::optional<std::string> head = std::move(queue.front());
    queue.pop_front();
    if (!head) return;
    if (box_) box_->SetActive(true);
    if (lblContent) {
        lblContent->SetText(*head);
        lblContent->Relayout();
    }
}

void PopupMessageCenter::disablePopupToast() {
    if (box_) box_->SetActive(false);
    if (!queue.empty()) {
        canShow = false;
        SetTime(1);
    } else {
        canShow = true;
    }
}

}  // namespace core
