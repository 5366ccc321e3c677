/*
 * Places one card cell in its column, slides it from slot to slot and changes its face. The moves
 * turn a slot number into a local height and stop the cell's running move before they begin. Start
 * and end are computed from the slot, not from where the cell stands, so small errors do not add
 * up over many steps.
 */
#include "slots/minigames/ItemMiniPoker.h"

#include "core/setup/SpriteNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"

namespace slots {

std::unique_ptr<engine::Component> ItemMiniPoker::Clone() const {
    return std::make_unique<ItemMiniPoker>();
}

const std::vector<std::string>& ItemMiniPoker::SpriteNames() {
    // The list is built on the first call and then reused. Rank is the outer loop and suit the
    // inner one, so face 6 is rank index 1 with "_ro".
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        out.reserve(kFaces);
        for (int r = 0; r < 13; ++r)
            for (const char* suit : _chat)
                out.push_back(std::string(core::SpriteNames::tenCard(static_cast<core::SoBai>(r))) + suit);
        return out;
    }();
    return names;
}

void ItemMiniPoker::Awake() {
    if (!ShapeRenderer) ShapeRenderer = node().GetComponent<ui::Sprite>();
}

// A step may come while the last one's move runs: two moves on one cell would fight.
void ItemMiniPoker::StopMoves() {
    if (engine::Engine* e = engine()) e->tweens().KillTweensOf(node());
}

void ItemMiniPoker::MoveTo(int p) {
    StopMoves();
    node().localPosition = {0, At(static_cast<float>(p)), 0};
}

// Every step comes from the slot above: the last step's move may still be a frame short of it.
void ItemMiniPoker::TweenMoveTo(int p, bool linear) {
    // With Height 205 and p = 3 the cell starts at 820 and ends at 615; the bouncing step first
    // goes down to 533.
    const float from = At(static_cast<float>(p + 1));
    if (linear)
        MoveLinear(from, At(static_cast<float>(p)), kStepSeconds);
    else
        MoveWithBounce(from, At(static_cast<float>(p) - kBounce), At(static_cast<float>(p)), kStepSeconds);
}

void ItemMiniPoker::TweenMoveTo(int p, float seconds) {
    MoveLinear(At(static_cast<float>(p + 1)), At(static_cast<float>(p)), seconds);
}

// This one dips below the slot and comes back, unlike the TweenMoveTo that takes seconds, which
// runs straight to it.
void ItemMiniPoker::TweenMoveisLinear(int p, float seconds) {
    MoveWithBounce(At(static_cast<float>(p + 1)), At(static_cast<float>(p) - kBounce),
                   At(static_cast<float>(p)), seconds);
}

void ItemMiniPoker::SetSpriteName(int face) {
    _type = face;
    if (!ShapeRenderer) ShapeRenderer = node().GetComponent<ui::Sprite>();
    const auto& names = SpriteNames();
    // A face outside 0 to 51 is kept in _type but leaves the picture as it was.
    if (ShapeRenderer && face >= 0 && face < kFaces) ShapeRenderer->SetSpriteName(names[face]);
}

void ItemMiniPoker::MoveLinear(float from, float to, float seconds) {
    engine::Node& n = node();
    StopMoves();
    n.localPosition = {0, from, 0};
    engine::Tween::MoveLocal(n, {0, to, 0}, seconds).SetEase(engine::Ease::Linear);
}

void ItemMiniPoker::MoveWithBounce(float from, float via, float to, float seconds) {
    engine::Node& n = node();
    StopMoves();
    n.localPosition = {0, from, 0};
    // The way back starts only when the way down is complete, so the whole move lasts twice
    // `seconds`: 0.2 s for a step of 0.1 s.
    engine::Tween::MoveLocal(n, {0, via, 0}, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([&n, to, seconds] {
            engine::Tween::MoveLocal(n, {0, to, 0}, seconds).SetEase(engine::Ease::Linear);
        });
}

}  // namespace slots
