/*
 * Snaps a scroll view to one of its items. The end of a drag leads to Recenter, which picks the
 * nearest child and hands it to CenterOn; that starts a spring on the content and passes its end
 * on through onFinished. The ScrollView is looked up on the same node at each use, and without it
 * or its content nothing happens.
 */
#include "platform/ui/CenterOnChild.h"

#include <limits>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"

namespace ui {

std::unique_ptr<engine::Component> CenterOnChild::Clone() const {
    return std::unique_ptr<CenterOnChild>(new CenterOnChild(*this));
}

void CenterOnChild::ReadProperties(const nlohmann::json& properties) {
    props::Read(properties, "springStrength", springStrength);
}

void CenterOnChild::Awake() {
    if (ScrollView* view = View())
        dragHook_ = view->onDragFinished.Add([this] {
            // The hook stays registered while this component is switched off, so the state is
            // checked at each drag.
            if (IsActiveAndEnabled()) Recenter();
        });
}

void CenterOnChild::OnDestroy() {
    // Callback ids start at 1, so a dragHook_ still at 0 removes nothing.
    if (ScrollView* view = View()) view->onDragFinished.Remove(dragHook_);
}

ScrollView* CenterOnChild::View() const {
    return node().GetComponent<ScrollView>();
}

void CenterOnChild::Recenter() {
    ScrollView* view = View();
    engine::Node* content = view ? view->Content() : nullptr;
    if (!content) return;
    engine::Node* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& child : content->Children()) {
        if (child->PendingDestroy() || !child->ActiveSelf()) continue;
        // In this node's own space its origin is the point measured from, so `at` is already the
        // offset to it.
        const engine::Vec3 at = node().WorldToLocal(child->WorldPosition());
        // Only the axes the view scrolls count: a strip picks by its length alone.
        const float dx = view->Movement() == ScrollMovement::Vertical ? 0 : at.x;
        const float dy = view->Movement() == ScrollMovement::Horizontal ? 0 : at.y;
        // The square is enough for comparing. In a horizontal view a child at (30, 400) counts 900
        // and beats one at (-40, 0) with 1600. On a tie the earlier child stays.
        const float distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            nearest = child.get();
        }
    }
    if (nearest) CenterOn(*nearest);
}

void CenterOnChild::CenterOn(engine::Node& child) {
    ScrollView* view = View();
    engine::Node* content = view ? view->Content() : nullptr;
    if (!content) return;
    centered_ = &child;
    const engine::Vec3 target = view->ContentPositionCentring(child);
    SpringPosition& spring = SpringPosition::Begin(*content, target, springStrength);
    // Set replaces the callback of an earlier call, so onFinished does not run twice when the same
    // spring is reused. The spring belongs to the content and may finish after this component is
    // gone, hence the life token.
    spring.onFinished.Set([this, alive = LifeToken()] {
        if (!alive.expired()) onFinished.Invoke();
    });
}

}  // namespace ui
