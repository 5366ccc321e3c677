/*
 * Finds places for a floating item by comparing rectangles in world space. Collect walks a node
 * tree and gathers the boxes of what is visible; run on the item it gives the footprint, run on
 * the other roots it gives the obstacles. FreePlace then tries shifts of the footprint in a fixed
 * order and returns the first that Clear accepts, converted back to the parent's space. RestApart
 * uses the same search with sibling buttons as the only obstacles.
 */
#include "core/widgets/EdgeRest.h"

#include <algorithm>
#include <cmath>

#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "platform/render/DesignSpace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

namespace core {

namespace {

struct Box {
    float left, bottom, right, top;
};

// Touching edges and the fonts' rounding are no cover a player sees.
constexpr float kSlack = 2;

// Accepts null, so the result of GetComponent can be passed straight in.
bool Drawn(const ui::Widget* w) {
    return w && w->Enabled() && w->GetColor().a > 0;
}

// What the node shows a player: a text, a picture or a button; an empty label or a bare frame shows nothing.
bool Shows(const engine::Node& n) {
    if (n.size.x <= 0 || n.size.y <= 0) return false;
    // A drawn label decides alone: with blank text the node shows nothing, even if it also carries
    // a sprite.
    if (const auto* label = n.GetComponent<ui::Label>(); Drawn(label))
        return label->PlainText().find_first_not_of(" \t\n") != std::string::npos;
    if (const auto* sprite = n.GetComponent<ui::Sprite>(); Drawn(sprite) && !sprite->SpriteName().empty())
        return true;
    if (Drawn(n.GetComponent<ui::Texture>())) return true;
    const auto* button = n.GetComponent<ui::Button>();
    return button && button->Enabled();
}

// Takes the node's position as the centre of its size and ignores rotation. The absolute scale
// keeps left below right on mirrored nodes: 100 wide at x 200 with scale -1 still spans 150 to
// 250.
Box BoxOf(const engine::Node& n) {
    const engine::Vec3 c = n.WorldPosition();
    const engine::Vec3 s = n.WorldScale();
    const float w = n.size.x * std::fabs(s.x) / 2, h = n.size.y * std::fabs(s.y) / 2;
    return {c.x - w, c.y - h, c.x + w, c.y + h};
}

bool Overlap(const Box& a, const Box& b) {
    // Both axes must overlap by more than the slack, so boxes sharing a strip exactly 2 wide do
    // not count as overlapping.
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kSlack;
}

bool Background(const Box& b) {
    return b.right - b.left >= render::kDesignWidth / 2 || b.top - b.bottom >= render::kDesignHeight / 2;
}

void Collect(const engine::Node& n, const engine::Node* skip, std::vector<Box>& out) {
    // Skipping a node drops its whole subtree. A background, by contrast, loses only its own box
    // and its children are still visited.
    if (&n == skip || !n.ActiveSelf()) return;
    if (Shows(n)) {
        const Box b = BoxOf(n);
        if (!Background(b)) out.push_back(b);
    }
    for (const auto& c : n.Children()) Collect(*c, skip, out);
}

// The boxes of what the item shows, itself and its shown children.
std::vector<Box> Footprint(const engine::Node& item) {
    std::vector<Box> boxes;
    Collect(item, nullptr, boxes);
    return boxes;
}

std::vector<Box> Obstacles(const engine::Node& item, const std::vector<const engine::Node*>& roots) {
    std::vector<Box> boxes;
    // Collect looks only at each node's own active flag, so a root under an inactive parent has to
    // be ruled out here.
    for (const engine::Node* root : roots)
        if (root && root->ActiveInHierarchy()) Collect(*root, &item, boxes);
    return boxes;
}

// An empty footprint is clear everywhere, which is why FreePlace tests for that case itself.
bool Clear(const std::vector<Box>& footprint, engine::Vec2 shift, const std::vector<Box>& obstacles) {
    for (Box f : footprint) {
        f = {f.left + shift.x, f.bottom + shift.y, f.right + shift.x, f.top + shift.y};
        for (const Box& o : obstacles)
            if (Overlap(f, o)) return false;
    }
    return true;
}

}  // namespace

bool EdgeRest::LiesOverAny(const engine::Node& item, const std::vector<const engine::Node*>& roots) {
    return !Clear(Footprint(item), {0, 0}, Obstacles(item, roots));
}

std::optional<engine::Vec3> EdgeRest::FreePlace(const engine::Node& item, float xMax, float yMax,
                                                const std::vector<const engine::Node*>& roots) {
    const std::vector<Box> footprint = Footprint(item);
    const std::vector<Box> obstacles = Obstacles(item, roots);
    if (footprint.empty()) return std::nullopt;
    const engine::Node* parent = item.Parent();
    const engine::Vec3 at = item.localPosition;
    const engine::Vec3 here = item.WorldPosition();
    const engine::Vec3 scale = parent ? parent->WorldScale() : engine::Vec3::One();
    // Turns a world shift into a local position by dividing by the parent's scale: 30 world units
    // under a scale of 1.5 are 20 local ones. A zero scale is replaced by 1 to avoid the division.
    auto local = [&](engine::Vec2 shift) {
        return engine::Vec3{at.x + shift.x / (scale.x ? scale.x : 1),
                            at.y + shift.y / (scale.y ? scale.y : 1), at.z};
    };
    auto free = [&](engine::Vec2 shift) { return Clear(footprint, shift, obstacles); };

    // The sides first, where a drag lets it rest.
    const float limit = std::abs(yMax);
    const float y0 = std::clamp(at.y, -limit, limit);
    // An item at exactly x = 0 counts as being on the right.
    const float own = at.x < 0 ? -std::abs(xMax) : std::abs(xMax);
    for (const float x : {own, -own}) {
        // The heights by their distance from the item's own: its own, a step up, a step down, ...
        for (int i = 0;; ++i) {
            // Integer division pairs the steps: i = 0, 1, 2, 3 gives offsets 0, +10, -10, +20.
            const float d = kStep * static_cast<float>((i + 1) / 2);
            // No two heights within the limits are further apart than 2 * limit, so this ends the
            // otherwise open loop. Heights outside the limits are only skipped, as the opposite
            // direction may still have room.
            if (d > 2 * limit) break;
            const float y = i % 2 ? y0 + d : y0 - d;
            if (y > limit + 0.01f || y < -limit - 0.01f) continue;
            const engine::Vec3 world = parent ? parent->LocalToWorld({x, y, at.z}) : engine::Vec3{x, y, at.z};
            const engine::Vec2 shift{world.x - here.x, world.y - here.y};
            if (free(shift)) return local(shift);
        }
    }

    // A table whose seats line both sides: the top edge, then the bottom one, from its own side across.
    Box all = footprint.front();
    // One box around all parts, so that the item as a whole stays on the screen along the top and
    // bottom edges.
    for (const Box& b : footprint)
        all = {std::min(all.left, b.left), std::min(all.bottom, b.bottom), std::max(all.right, b.right),
               std::max(all.top, b.top)};
    const float halfW = render::kDesignWidth / 2, halfH = render::kDesignHeight / 2;
    const float fromLeft = -halfW - all.left, fromRight = halfW - all.right;  // shifts to either side's edge
    const bool leftFirst = at.x < 0;
    for (const float dy : {halfH - all.top, -halfH - all.bottom}) {
        // The span is the screen width less the footprint's width. For an item wider than the
        // screen it is negative and the loop tries nothing.
        const float span = fromRight - fromLeft;
        for (float d = 0; d <= span + 0.01f; d += kStep) {
            const float dx = leftFirst ? fromLeft + d : fromRight - d;
            if (free({dx, dy})) return local({dx, dy});
        }
    }
    return std::nullopt;
}

engine::Vec3 EdgeRest::RestApart(const engine::Node& item, float xMax, float yMax) {
    // Worked out first as the fallback, which also serves when every edge is taken.
    const engine::Vec3 rest = ToolTranform::RestOnNearerSide(item.localPosition, xMax, yMax);
    std::vector<const engine::Node*> others;
    if (const engine::Node* parent = item.Parent())
        for (const auto& sibling : parent->Children())
            if (sibling.get() != &item && std::find(kFloatingButtons.begin(), kFloatingButtons.end(),
                                                    sibling->Name()) != kFloatingButtons.end())
                others.push_back(sibling.get());
    // Let go of where it shows nothing, it rests as it would alone.
    return FreePlace(item, xMax, yMax, others).value_or(rest);
}

}  // namespace core
