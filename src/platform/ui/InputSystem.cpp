/*
 * Turns pointer, wheel and key calls into callbacks on the PointerTarget components of the node
 * under the pointer. PointerDown records the hit node, PointerMove either tracks hover or turns
 * the press into a drag, and PointerUp ends the drag, releases, clicks if the press stayed put,
 * and clears the state. These three share the press, drag and position fields, so they depend on
 * being called in that order. Text and editing keys go to the selected Input, while Back tries
 * close buttons and then listeners. Click and Type act on a given node without touching the press
 * state.
 */
#include "platform/ui/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Input.h"
#include "platform/ui/Panel.h"

namespace ui {

namespace {

// A null node gives an empty list, so callers can pass a missed HitTest or an empty Ref straight
// in.
std::vector<PointerTarget*> Accepting(const engine::Node* node) {
    std::vector<PointerTarget*> out;
    if (!node) return out;
    for (PointerTarget* t : TargetsOf(*node)) {
        if (t->AcceptsPointer()) out.push_back(t);
    }
    return out;
}

// The list is built before the first callback: a target that stops accepting midway is still
// called this round, but not by the next Deliver.
template <class F>
void Deliver(const engine::Node* node, F&& f) {
    for (PointerTarget* t : Accepting(node)) f(*t);
}

// A node is within itself; null on either side is false, so HitTest without an ignoreTree skips
// nothing.
bool Within(const engine::Node* node, const engine::Node* tree) {
    return node && tree && (node == tree || node->IsChildOf(*tree));
}

}  // namespace

// AcceptsPointer is left to Accepting; Click needs both lists to tell "nothing takes clicks" from
// "not interactable".
std::vector<PointerTarget*> TargetsOf(const engine::Node& node) {
    std::vector<PointerTarget*> out;
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->ColliderEnabled()) out.push_back(t);
    }
    return out;
}

InputSystem& InputSystem::For(engine::Engine& engine) {
    engine::Node& kept = engine.KeptRoot();
    if (auto* existing = kept.GetComponent<InputSystem>()) return *existing;
    return kept.AddComponent<InputSystem>();
}

// Walks the draw order backwards, so the first node that passes is the topmost. A drag passes its
// own node as ignoreTree to find what lies beneath it.
engine::Node* InputSystem::HitTest(engine::Vec2 position, const engine::Node* ignoreTree) const {
    engine::Engine* e = engine();
    if (!e) return nullptr;
    const auto nodes = NodesInDrawOrder(*e);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        engine::Node* node = *it;
        if (Within(node, ignoreTree) || TargetsOf(*node).empty()) continue;
        if (ContainsWorldPoint(*node, position) && Panel::VisibleThroughClipping(*node, position))
            return node;
    }
    return nullptr;
}

void InputSystem::Wheel(engine::Vec2 position, engine::Vec2 notches) {
    PointerEvent ev;
    ev.position = ev.pressPosition = position;
    ev.delta = notches;
    for (engine::Node* n = HitTest(position); n; n = n->Parent()) {
        for (PointerTarget* t : TargetsOf(*n))
            if (t->AcceptsPointer() && t->OnWheel(ev)) return;
    }
}

void InputSystem::PointerDown(engine::Vec2 position) {
    // Must come before the positions are overwritten: given lastPosition_, PointerUp sends no
    // extra move, and its events still carry the old press position.
    if (pressed_) PointerUp(lastPosition_);  // a second pointer is not a thing here: end the first press
    pressPosition_ = lastPosition_ = position;
    dragging_ = false;
    dragged_.Reset();
    engine::Node* hit = HitTest(position);
    pressed_ = hit;
    Input* input = hit ? hit->GetComponent<Input>() : nullptr;
    // Done before the press is delivered, so OnPointerPress already sees the new selection. Null,
    // for a miss or an input that does not accept, deselects.
    Select(input && input->AcceptsPointer() ? input : nullptr);
    PointerEvent ev{position, {0, 0}, position, nullptr};
    Deliver(hit, [&](PointerTarget& t) { t.OnPointerPress(ev); });
}

void InputSystem::PointerMove(engine::Vec2 position) {
    // The step since the last call, not since the press: a press at x 0 moved to 5 and then 9
    // starts its drag with a delta of 4.
    const engine::Vec2 delta = position - lastPosition_;
    lastPosition_ = position;
    PointerEvent ev{position, delta, pressPosition_, nullptr};
    // A press that hit nothing also leaves pressed_ empty, so its moves count as hover and never
    // start a drag.
    if (!pressed_) {
        engine::Node* over = HitTest(position);
        if (over != hovered_.Get()) {
            Deliver(hovered_.Get(), [](PointerTarget& t) { t.OnHover(false); });
            hovered_ = over;
            Deliver(over, [](PointerTarget& t) { t.OnHover(true); });
        }
        return;
    }
    if (!dragging_) {
        const engine::Vec2 moved = position - pressPosition_;
        // Straight distance from the press point, not path length: (5, 6) is about 7.8 and stays a
        // press, (6, 6) is about 8.5 and drags.
        if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
        dragging_ = true;  // from here on the press is no click, whether anything takes the drag or not
        // The pressed node is asked first, then its ancestors. The first target to return true
        // makes its node the dragged one, and from then on every accepting target on that node
        // gets OnDrag. If none does, the offer is not repeated during this press.
        for (engine::Node* n = pressed_.Get(); n && !dragged_; n = n->Parent()) {
            for (PointerTarget* t : Accepting(n)) {
                if (t->OnDragStart(ev)) {
                    dragged_ = n;
                    break;
                }
            }
        }
    }
    engine::Node* dragged = dragged_.Get();
    if (!dragged) return;
    Deliver(dragged, [&](PointerTarget& t) { t.OnDrag(ev); });
    // Tested after OnDrag, so it sees wherever the handlers have moved things.
    engine::Node* over = HitTest(position, dragged);
    if (over != dragOver_.Get()) {
        Deliver(dragOver_.Get(), [&](PointerTarget& t) { t.OnDragOut(*dragged); });
        dragOver_ = over;
        Deliver(over, [&](PointerTarget& t) { t.OnDragOver(*dragged); });
    }
}

// Tells the surface that the drag finished over it, where OnDragOut means the drag moved off it.
void InputSystem::EndDragHover() {
    if (engine::Node* dragged = dragged_.Get()) {
        Deliver(dragOver_.Get(), [&](PointerTarget& t) { t.OnDragEndOver(*dragged); });
    }
    dragOver_.Reset();
}

void InputSystem::PointerUp(engine::Vec2 position) {
    // Catches up first, so a press released 20 pixels away without any move in between still
    // becomes a drag and not a click.
    if (!(position == lastPosition_)) PointerMove(position);
    engine::Node* pressed = pressed_.Get();
    PointerEvent ev{position, {0, 0}, pressPosition_, nullptr};
    if (dragging_) {
        if (engine::Node* dragged = dragged_.Get()) {
            ev.surface = HitTest(position, dragged);
            EndDragHover();
            Deliver(dragged, [&](PointerTarget& t) { t.OnDragEnd(ev); });
            // Asked again because OnDragEnd handlers may have left dragged_ empty; then there is
            // nothing to drop.
            if (dragged_) Deliver(ev.surface, [&](PointerTarget& t) { t.OnDrop(*dragged); });
        }
    }
    Deliver(pressed, [&](PointerTarget& t) { t.OnPointerRelease(ev); });
    // The release must hit the very node that was pressed; a child with its own collider does not
    // count.
    if (pressed && !dragging_ && HitTest(position) == pressed) {
        Deliver(pressed, [&](PointerTarget& t) { t.OnPointerClick(ev); });
    }
    // Cleared last, so the callbacks above still see Pressed() and Dragging() as they were.
    pressed_.Reset();
    dragged_.Reset();
    dragging_ = false;
}

void InputSystem::TextEntered(std::string_view utf8) {
    if (Input* input = Selected()) input->Insert(utf8);
}

void InputSystem::KeyPressed(Key key) {
    switch (key) {
        case Key::Back: {
            if (ClickTopCloseButton()) break;
            // A copy, since a listener may add or remove listeners while it runs; one removed this
            // way still gets its turn in this round. The listener's screen is not looked at here,
            // only in ClickTopCloseButton.
            const auto listeners = backListeners_;
            for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
                if (it->fn && it->fn()) break;
            }
            break;
        }
        case Key::Backspace:
            if (Input* input = Selected()) input->Backspace();
            break;
        case Key::Enter:
            if (Input* input = Selected()) input->Submit();
            break;
        case Key::Tab:
            break;
    }
}

bool InputSystem::ClickTopCloseButton() {
    // False passes the key on to the listeners, also when closeAllowed_ holds the buttons back.
    if (closeNames_.empty() || !engine() || (closeAllowed_ && !closeAllowed_())) return false;
    // The highest layer a shown screen holds: close buttons there or below are the screen's business.
    std::optional<int> screenLayer;
    for (const BackListener& l : backListeners_) {
        const engine::Node* screen = l.screen.Get();
        if (!screen || !screen->ActiveInHierarchy()) continue;
        const Panel* panel = Panel::Of(*screen);
        const int depth = panel ? panel->Depth() : 0;
        // The first shown screen sets the value whatever its sign; starting from 0 would lose a
        // negative depth. Depths -5 and 3 give 3.
        screenLayer = std::max(screenLayer.value_or(depth), depth);
    }
    const auto order = NodesInDrawOrder(*engine());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        engine::Node& n = **it;
        if (std::find(closeNames_.begin(), closeNames_.end(), n.Name()) == closeNames_.end()) continue;
        if (screenLayer) {
            const Panel* panel = Panel::Of(n);
            // With a screen layer of 3, a button at depth 3 is skipped and one at 4 is considered;
            // no panel counts as depth 0.
            if ((panel ? panel->Depth() : 0) <= *screenLayer) continue;
        }
        if (!n.ActiveInHierarchy() || Panel::FinalAlpha(n) <= 0 || Accepting(&n).empty()) continue;
        // Only what a click would reach: a close button under another popup's backdrop is not the top one.
        const engine::Vec3 c = n.WorldPosition();
        if (n.size.x > 0 && n.size.y > 0 && !Within(HitTest({c.x, c.y}), &n)) continue;
        // Nor one a person cannot see: under the loading panel nothing is closed.
        if (!NodesCovering(*engine(), n).empty()) continue;
        // Ends the search even if Click refuses, in which case the listeners get the key, not a
        // lower button.
        return Click(n);
    }
    return false;
}

// Ids count up from 1 and are not reused after a removal; appending keeps the list oldest first,
// which KeyPressed relies on.
int InputSystem::AddBackListener(std::function<bool()> listener) {
    backListeners_.push_back({nextBack_, std::move(listener), {}});
    return nextBack_++;
}

int InputSystem::AddBackListener(std::function<bool()> listener, engine::Node& screen) {
    backListeners_.push_back({nextBack_, std::move(listener), engine::Ref<engine::Node>(&screen)});
    return nextBack_++;
}

void InputSystem::RemoveBackListener(int id) {
    std::erase_if(backListeners_, [id](const BackListener& l) { return l.id == id; });
}

void InputSystem::Select(Input* input) {
    selected_ = input;
}

bool InputSystem::Click(engine::Node& node) {
    const std::string path = node.Path();
    if (!node.InWorld() || !node.ActiveInHierarchy()) {
        engine::log::Warn("click {}: the node is not shown", path);
        return false;
    }
    if (Panel::FinalAlpha(node) <= 0) {
        engine::log::Warn("click {}: the node is fully transparent", path);
        return false;
    }
    if (TargetsOf(node).empty()) {
        engine::log::Warn("click {}: nothing on the node takes clicks", path);
        return false;
    }
    if (Accepting(&node).empty()) {
        engine::log::Warn("click {}: the node is not interactable", path);
        return false;
    }
    const engine::Vec3 centre = node.WorldPosition();
    // A node without a size has no area to hit, so it is clicked without the cover test.
    if (node.size.x > 0 && node.size.y > 0) {
        engine::Node* top = HitTest({centre.x, centre.y});
        // A child's collider over the centre still counts as the node; a null hit fails here too.
        if (!Within(top, &node)) {
            engine::log::Warn("click {}: covered by {}", path,
                              top ? top->Path() : std::string("its clipping panel"));
            return false;
        }
    }
    const engine::Vec2 at{centre.x, centre.y};
    PointerEvent ev{at, {0, 0}, at, nullptr};
    Input* input = node.GetComponent<Input>();
    Select(input);
    // Each Deliver asks again who accepts, so a target that turns itself off on press gets no
    // release or click.
    Deliver(&node, [&](PointerTarget& t) { t.OnPointerPress(ev); });
    Deliver(&node, [&](PointerTarget& t) { t.OnPointerRelease(ev); });
    Deliver(&node, [&](PointerTarget& t) { t.OnPointerClick(ev); });
    return true;
}

// Unlike Click, does not test for transparency or covering. The input stays selected afterwards,
// so a following Enter submits it.
bool InputSystem::Type(engine::Node& node, std::string_view text) {
    Input* input = node.GetComponent<Input>();
    if (!input || !input->IsActiveAndEnabled() || !node.ActiveInHierarchy()) {
        engine::log::Warn("type {}: no input shown there", node.Path());
        return false;
    }
    if (!input->Interactable()) {
        engine::log::Warn("type {}: the input is not interactable", node.Path());
        return false;
    }
    Select(input);
    input->Insert(text);
    return true;
}

}  // namespace ui
