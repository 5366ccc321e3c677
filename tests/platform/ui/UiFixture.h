// An engine with the widgets registered and helpers to build boxes with colliders at given places.
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace ui_test {

// A press and release in one place.
inline void Tap(ui::InputSystem& input, engine::Vec2 at) {
    input.PointerDown(at);
    input.PointerUp(at);
}
// A press, `steps` moves along the straight line, and the release at its end.
inline void Drag(ui::InputSystem& input, engine::Vec2 from, engine::Vec2 to, int steps = 4) {
    input.PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    input.PointerUp(to);
}

class UiFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override { ui::RegisterWidgets(); }

    ui::InputSystem& input() { return ui::InputSystem::For(engine); }

    engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                      int depth = 0) {
        engine::Node& n = parent.CreateChild(name);
        n.localPosition = {at.x, at.y, 0};
        n.size = size;
        n.depth = depth;
        return n;
    }
    engine::Node& PanelNode(const std::string& name, int panelDepth) {
        engine::Node& n = Top(name);
        n.AddComponent<ui::Panel>().SetDepth(panelDepth);
        return n;
    }
    // A button that appends its name to `clicks` when clicked.
    ui::Button& ClickRecorder(engine::Node& n) {
        auto& b = n.AddComponent<ui::Button>();
        b.onClick.Add([this, name = n.Name()] { clicks += name + ";"; });
        return b;
    }
    void Tap(engine::Vec2 at) { ui_test::Tap(input(), at); }
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) { ui_test::Drag(input(), from, to, steps); }

    std::string clicks;
};

}  // namespace ui_test
