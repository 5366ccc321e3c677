// The notice bar's show and its timed slide out.
#include "core/popups/Popup_OnTop.h"

#include "core/widgets/ToolTranform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

namespace core {

void Popup_OnTop::Awake() {
    panelThongBao = engine::RequireNode(node(), "panelThongBao");
    lblContent = engine::RequireChild<ui::Label>(node(), "panelThongBao/lblContent", "Label");
    Anchor = engine::RequireNode(node(), "panelThongBao/Anchor");
    background = engine::RequireNode(node(), "background");
}

void Popup_OnTop::SetContentShow(const std::string& text) {
    // active is set only past this check, and Update relies on that when it dereferences the
    // panel.
    if (!panelThongBao) return;
    if (background) background->SetActive(true);
    panelThongBao->SetActive(true);
    if (Anchor) Anchor->DestroyChildren();
    if (lblContent) {
        lblContent->node().SetActive(true);
        lblContent->SetText(text);
        lblContent->Relayout();
    }
    ToolTranform::TweenObjectTo(*panelThongBao, {0, kShownY, 0}, 1);
    // The five seconds count from the start of the slide in, so the notice rests in place for
    // about four.
    time = engine() ? engine()->clock().Time() : 0;
    active = true;
}

void Popup_OnTop::Update() {
    if (!active || !engine() || engine()->clock().Time() - time <= kShowSeconds) return;
    // Cleared before the slide out starts, or each following frame would start it again.
    active = false;
    // The panel and background are hidden in the end callback, so that they stay visible while
    // sliding.
    ToolTranform::TweenObject(*panelThongBao, {0, kShownY, 0}, {0, kHiddenY, 0}, 1, [this] {
        if (Anchor) Anchor->DestroyChildren();
        panelThongBao->SetActive(false);
        if (background) background->SetActive(false);
    });
}

}  // namespace core
