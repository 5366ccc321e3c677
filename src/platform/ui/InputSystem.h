// Pointer and key input of one engine: hit-tests the topmost collider and delivers press, release, click and
// drag.
//
// One per engine, kept as a component on the engine's kept root (InputSystem::For makes it on first use).
// Hit-testing: among active, enabled PointerTargets whose collider is on and whose rectangle holds the
// point (and no clipping panel hides it there), the one that draws last (DrawOrder.h) takes the pointer.
// A target that is there but does not accept the pointer (a button that is not interactable) still blocks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerTarget.h"

namespace engine {
class Engine;
}

namespace ui {

class Input;

enum class Key { Back, Backspace, Enter, Tab };

class InputSystem : public engine::Component {
  public:
    // Pointer movement (design pixels) after which a press becomes a drag.
    static constexpr float kDragThreshold = 8;

    static InputSystem& For(engine::Engine& engine);

    // Pointer, in design coordinates (1280 x 720, origin at the centre, y up).
    void PointerDown(engine::Vec2 position);
    void PointerMove(engine::Vec2 position);
    void PointerUp(engine::Vec2 position);
    // The mouse wheel turned by `notches` (y up, x right) with the pointer at `position`: the topmost
    // collider there, or the nearest one above it in the tree that takes the wheel, scrolls.
    void Wheel(engine::Vec2 position, engine::Vec2 notches);
    // Text typed on the keyboard goes to the selected input.
    void TextEntered(std::string_view utf8);
    // Back goes to the back listeners; the others to the selected input.
    void KeyPressed(Key key);

    // The back key (Escape): first the topmost shown close button (a button with one of the names given
    // here, that a click would reach) is clicked, as a person closes the top popup or panel; when there
    // is none, listeners run newest first until one returns true (it handled the key).
    // `allowed`, when given, may hold the key back from the close buttons (a screen that says "wait").
    void SetCloseButtonNames(std::vector<std::string> names, std::function<bool()> allowed = {}) {
        closeNames_ = std::move(names);
        closeAllowed_ = std::move(allowed);
    }
    int AddBackListener(std::function<bool()> listener);
    // A listener for a screen (a table): while `screen` is shown, the close buttons of its own layer (its
    // panel's depth or lower, as the lobby's bar beside it) are left alone and the key comes to the
    // listener; a popup or panel drawn in a higher layer still closes first.
    int AddBackListener(std::function<bool()> listener, engine::Node& screen);
    void RemoveBackListener(int id);

    // The topmost collider at a point, or null.
    engine::Node* HitTest(engine::Vec2 position, const engine::Node* ignoreTree = nullptr) const;

    // For the automation driver. Clicks the node as a person would: only when it is active in the tree,
    // not fully transparent, takes the pointer and is not covered by another collider at its centre.
    // False (with a log line saying why) otherwise.
    bool Click(engine::Node& node);
    // Selects the node's Input and types the text into it; false when it is not there or not usable.
    bool Type(engine::Node& node, std::string_view text);

    // The input that receives typed text; clicking an input selects it, clicking elsewhere deselects.
    Input* Selected() const { return selected_.Get(); }
    void Select(Input* input);
    // The node being pressed, while a press lasts.
    engine::Node* Pressed() const { return pressed_.Get(); }
    bool Dragging() const { return dragging_; }

  private:
    void EndDragHover();
    struct BackListener {
        int id;
        std::function<bool()> fn;
        engine::Ref<engine::Node> screen;
    };
    bool ClickTopCloseButton();
    std::vector<BackListener> backListeners_;
    std::vector<std::string> closeNames_;
    std::function<bool()> closeAllowed_;
    int nextBack_ = 1;
    engine::Ref<engine::Node> pressed_;   // what the press hit
    engine::Ref<engine::Node> dragged_;   // what took the drag
    engine::Ref<engine::Node> hovered_;   // hover without a press
    engine::Ref<engine::Node> dragOver_;  // the target under a drag
    engine::Ref<Input> selected_;
    engine::Vec2 pressPosition_;
    engine::Vec2 lastPosition_;
    bool dragging_ = false;
};

// Every PointerTarget component of a node that is active and enabled.
std::vector<PointerTarget*> TargetsOf(const engine::Node& node);

}  // namespace ui
