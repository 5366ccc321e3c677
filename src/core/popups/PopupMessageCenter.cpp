// The toast's queue and timing.
#include "core/popups/PopupMessageCenter.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace core {

void PopupMessageCenter::Awake() {
    box_ = engine::RequireNode(node(), "Toast");
    lblContent = engine::RequireChild<ui::Label>(node(), "Toast/lblContent", "Label");
    background = engine::RequireChild<ui::Sprite>(node(), "Toast/background", "Sprite");
    // Both sizes are taken before FitToText first changes them; later fits use them as upper
    // limits.
    if (lblContent) labelSize_ = lblContent->node().size;
    if (background) bandSize_ = background->node().size;
}

// Measures at the template's size first, since the size left by the previous toast would limit the
// new text. A printed text of 100 by 20 gives a label of 102 by 22 and a band of 122 by 34, where
// the template allows that much.
void PopupMessageCenter::FitToText() {
    if (!lblContent) return;
    engine::Node& label = lblContent->node();
    label.size = labelSize_;  // wrapped and shrunk as the template lays it out
    lblContent->Relayout();
    // A text shrunk to fit keeps the whole box: narrowed, it would wrap and shrink anew.
    const bool shrunk = lblContent->ContentScale() < 1;
    const engine::Vec2 printed = lblContent->PrintedSize();
    // A pixel to spare, so that the fitted label never shrinks its text.
    label.size =
        shrunk ? labelSize_
               : engine::Vec2{std::min(labelSize_.x, printed.x + 2), std::min(labelSize_.y, printed.y + 2)};
    if (background)
        background->node().size = {std::min(bandSize_.x, label.size.x + 2 * kPadding.x),
                                   std::min(bandSize_.y, label.size.y + 2 * kPadding.y)};
}

bool PopupMessageCenter::Showing() const {
    return box_ && box_->ActiveSelf();
}
std::string PopupMessageCenter::Text() const {
    return lblContent ? lblContent->Text() : std::string();
}

// The position applies at once, even to a toast already showing. The seconds count only when
// nothing is running; a message that has to wait gets 1 second from disablePopupToast.
void PopupMessageCenter::ShowMessage(std::optional<std::string> text, float seconds, engine::Vec3 position) {
    node().localPosition = position;
    queue.push_back(std::move(text));
    if (canShow) {
        canShow = false;
        SetTime(seconds);
    }
}

void PopupMessageCenter::SetTime(float seconds) {
    // The timer starts before the queue is looked at, so a none entry, which returns early below,
    // still leads to disablePopupToast and the next message.
    Invoke("disablePopupToast", seconds, [this] { disablePopupToast(); });
    if (queue.empty()) return;
    std::optional<std::string> head = std::move(queue.front());
    queue.pop_front();
    if (!head) return;
    if (box_) box_->SetActive(true);
    if (lblContent) {
        lblContent->SetText(*head);
        FitToText();
    }
}

// Ends one turn and starts the next; canShow turns true only once the queue is empty, which lets
// ShowMessage start a turn itself again.
void PopupMessageCenter::disablePopupToast() {
    if (box_) box_->SetActive(false);
    if (!queue.empty()) {
        canShow = false;
        SetTime(1);
    } else {
        canShow = true;
    }
}

void PopupMessageCenter::Dismiss() {
    // Left running, the old timer would cut short a toast shown after this call.
    CancelInvoke("disablePopupToast");
    queue.clear();
    if (box_) box_->SetActive(false);
    canShow = true;
}

}  // namespace core
