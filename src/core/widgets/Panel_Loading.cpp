#include "core/widgets/Panel_Loading.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

namespace core {

void Panel_Loading::Awake() {
    bgLoading = engine::RequireNode(node(), "spinner");
    // Not every loading panel has a reconnect line.
    if (engine::Node* label = node().Find("lblReconnect")) lblReconnect = label->GetComponent<ui::Label>();
}

void Panel_Loading::OnEnable() {
    time = DEFAULT_TIME;
    if (lblReconnect) lblReconnect->node().SetActive(false);
}

void Panel_Loading::Update() {
    time -= static_cast<float>(engine()->clock().DeltaTime());
    if (time >= 0) return;
    angle -= DEFAULT_ANGLE;
    if (bgLoading) bgLoading->localRotation = angle;
    time = DEFAULT_TIME;
}

}  // namespace core
