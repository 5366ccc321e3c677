#include "core/widgets/Panel_Loading.h"

#include "core/app/Tool.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Panel.h"

namespace core {

void Panel_Loading::Awake() {
    bgLoading = engine::RequireNode(node(), "spinner");
    // Not every loading panel has a reconnect line.
    if (engine::Node* label = node().Find("lblReconnect")) lblReconnect = label->GetComponent<ui::Label>();
}

void Panel_Loading::OnEnable() {
    time = DEFAULT_TIME;
    waited_ = 0;
    limited_ = true;
    renew_ = true;
    if (lblReconnect) lblReconnect->node().SetActive(false);
}

void Panel_Loading::Update() {
    // What opened in the frame that showed the spinner opened with it (a panel whose opening asks for its
    // data, and that panel's own sub-panels): the spinner is over them from its first update.
    if (renew_) {
        renew_ = false;
        if (auto* own = node().GetComponent<ui::Panel>()) own->MarkShown();
    } else if (PanelOpenedBeneath()) {
        node().SetActive(false);
        return;
    }
    const double delta = engine()->clock().DeltaTime();
    waited_ += delta;
    if (limited_ && waited_ >= kNoAnswerSeconds) {
        node().SetActive(false);
        Tool::SetMessage(ui::Localization::Get(kNoAnswerKey), 2);
        return;
    }
    time -= static_cast<float>(delta);
    if (time >= 0) return;
    angle -= DEFAULT_ANGLE;
    if (bgLoading) bgLoading->localRotation = angle;
    time = DEFAULT_TIME;
}

bool Panel_Loading::PanelOpenedBeneath() const {
    const auto* own = node().GetComponent<ui::Panel>();
    if (!own) return false;
    const auto keyed = ui::KeyedNodesInDrawOrder(*engine());
    for (const auto& [key, n] : keyed) {
        if (n == &node()) return false;  // the rest draws over the spinner
        const auto* panel = n->GetComponent<ui::Panel>();
        if (panel && panel->Enabled() && panel->ShownOrder() > own->ShownOrder()) return true;
    }
    return false;
}

}  // namespace core
