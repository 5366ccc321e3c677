/*
 * Places effects among interface widgets by render queue number and turns them into simple shapes.
 * Both effect types read a material from their properties, pass its queue to DrawKeyOfRenderQueue
 * for their place in the draw order, and emit one shape sized by their node.
 */
#include "core/widgets/EffectRenderers.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Props.h"

namespace core {

int StartingRenderQueue(const ui::Panel& panel) {
    // A panel of depth 2 starts at 3000 + 2 * 100 = 3200.
    return kDefaultRenderQueue + panel.Depth() * kRenderQueuesPerPanel;
}

ui::DrawKey DrawKeyOfRenderQueue(int renderQueue) {
    const int offset = renderQueue - kDefaultRenderQueue;
    // Floor division, so that queues below the first panel still order below it.
    int panel = offset / kRenderQueuesPerPanel;
    int depth = offset % kRenderQueuesPerPanel;
    // The remainder takes the sign of the offset. Queue 2950 has offset -50, giving panel 0 and
    // depth -50, which becomes panel -1 and depth 50.
    if (depth < 0) {
        depth += kRenderQueuesPerPanel;
        --panel;
    }
    return ui::DrawKey{panel, depth, 0};
}

namespace {
void ReadMaterial(const nlohmann::json& properties, Material& material) {
    ui::props::Read(properties, "material", material.name);
    ui::props::Read(properties, "color", material.color);
    ui::props::Read(properties, "renderQueue", material.renderQueue);
}
}  // namespace

std::unique_ptr<engine::Component> ParticleEffect::Clone() const {
    // The private material is not carried over: the copy draws with the shared one until its own
    // OwnMaterial is called.
    auto copy = std::make_unique<ParticleEffect>();
    copy->sharedMaterial = sharedMaterial;
    copy->count = count;
    copy->pointSize = pointSize;
    return copy;
}

void ParticleEffect::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ReadMaterial(properties, sharedMaterial);
    ui::props::Read(properties, "count", count);
    ui::props::Read(properties, "pointSize", pointSize);
    // A count from a file is drawn every frame: a typo must not mean millions of points.
    count = std::clamp(count, 0, 4096);
}

Material& ParticleEffect::OwnMaterial() {
    // Copied once; later changes to sharedMaterial no longer reach this effect.
    if (!instance) instance = sharedMaterial;
    return *instance;
}

ui::DrawKey ParticleEffect::DrawPlace() const {
    return DrawKeyOfRenderQueue(DrawnMaterial().renderQueue);
}

void ParticleEffect::Shapes(std::vector<ui::Shape>& out) const {
    ui::Shape points;
    points.kind = ui::Shape::Kind::Points;
    points.color = DrawnMaterial().color;
    points.pointSize = pointSize;
    // A sunflower spiral: even cover of the node's ellipse, the same every frame.
    const engine::Vec2 half{node().size.x / 2, node().size.y / 2};
    constexpr float kGoldenAngle = 2.39996323f;
    for (int i = 0; i < count; ++i) {
        // The square root spreads the points evenly by area instead of crowding the centre. The
        // half step keeps them inside the rim: with 24 points r runs from about 0.14 to 0.99. A
        // count of zero never reaches the division.
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const float a = static_cast<float>(i) * kGoldenAngle;
        points.points.push_back({half.x * r * std::cos(a), half.y * r * std::sin(a)});
    }
    out.push_back(std::move(points));
}

std::unique_ptr<engine::Component> MeshEffect::Clone() const {
    auto copy = std::make_unique<MeshEffect>();
    copy->materials = materials;
    return copy;
}

void MeshEffect::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    Material material;
    ReadMaterial(properties, material);
    // Replaces the whole list, so after reading there is exactly one material.
    materials = {material};
}

ui::DrawKey MeshEffect::DrawPlace() const {
    // Without materials the mesh falls back to the default queue, and Shapes likewise to white.
    return DrawKeyOfRenderQueue(materials.empty() ? kDefaultRenderQueue : materials.front().renderQueue);
}

void MeshEffect::Shapes(std::vector<ui::Shape>& out) const {
    ui::Shape quad;
    quad.kind = ui::Shape::Kind::Quad;
    quad.color = materials.empty() ? engine::Color{1, 1, 1, 1} : materials.front().color;
    quad.size = node().size;
    out.push_back(quad);
}

}  // namespace core
