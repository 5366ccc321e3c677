/*
 * Lets the launcher be dragged and slides it to a resting place when it is dropped on a plain
 * surface. Start derives the limits from the anchor, and the release handler uses them.
 */
#include "games/quick/NutKeoTaiXiu.h"

#include "core/setup/EnumGameId.h"
#include "core/widgets/EdgeRest.h"
#include "core/widgets/ToolTranform.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"

namespace quick {

void NutKeoTaiXiu::Register() {
    engine::ComponentFactory::Register<NutKeoTaiXiu>("NutKeoTaiXiu");
}

std::unique_ptr<engine::Component> NutKeoTaiXiu::Clone() const {
    // The copy takes over the limits and the Anchor pointer of its source; its own Start looks the
    // anchor up again.
    return std::unique_ptr<engine::Component>(new NutKeoTaiXiu(*this));
}

void NutKeoTaiXiu::Start() {
    DragDropItem::Start();
    Anchor = engine::RequireNode(node(), "Anchor");
    // Without an anchor both limits stay at their initial 0.
    if (!Anchor) return;
    xMax = Anchor->localPosition.x - kMargin;
    yMax = Anchor->localPosition.y - kMargin;
}

void NutKeoTaiXiu::OnDragDropRelease(engine::Node* surface) {
    // Let go onto nothing it stays; onto a surface that takes items the toolkit moves it there.
    const auto* target = surface ? surface->GetComponent<ui::DragDropSurface>() : nullptr;
    // A surface counts as plain when it has no DragDropSurface or one without a container.
    if (surface && !(target && target->Container())) {
        const engine::Vec3 rest = core::EdgeRest::RestApart(node(), xMax, yMax);
        core::ToolTranform::TweenObjectTo(node(), rest, kSlideSeconds);
    }
    DragDropItem::OnDragDropRelease(surface);
}

void NutKeoTaiXiu::ClickMoTaiXiu() {
    net::SendToServer::MoPanelMiniGame(core::EnumGameId::GTaiXiuMoi);
}

}  // namespace quick
