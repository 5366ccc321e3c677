// Stand-ins for particle effects and meshes: materials that carry a render queue number, drawn as simple
// shapes (a particle effect as points, a mesh as a tinted quad over its node).
//
// Interface panels draw in queue ranges: a panel starts at StartingRenderQueue(panel) and its widgets take
// the numbers above it in the order of their node depth. An effect whose material queue is q draws where
// DrawKeyOfRenderQueue(q) says among the widgets of ui::NodesInDrawOrder, so it shows above the widgets
// of lower depth and below the others.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Drawable.h"

namespace ui {
class Panel;
}

namespace core {

inline constexpr int kDefaultRenderQueue = 3000;
// Room for the widget depths of one panel before the next panel's range starts.
inline constexpr int kRenderQueuesPerPanel = 100;

int StartingRenderQueue(const ui::Panel& panel);
ui::DrawKey DrawKeyOfRenderQueue(int renderQueue);

struct Material {
    std::string name;
    int renderQueue = kDefaultRenderQueue;
    engine::Color color{1, 1, 1, 1};
};

// A particle effect: a shared material, and a private copy once something needs its own. Drawn as
// `count` points spread over its node's rectangle.
class ParticleEffect : public engine::Component, public ui::Drawable {
  public:
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "material", "color", "renderQueue", "count" (24), "pointSize" (4).
    void ReadProperties(const nlohmann::json& properties) override;
    Material sharedMaterial;
    std::optional<Material> instance;
    int count = 24;
    float pointSize = 4;
    // The copy this effect draws with, made from the shared material on first use.
    Material& OwnMaterial();
    const Material& DrawnMaterial() const { return instance ? *instance : sharedMaterial; }

    ui::DrawKey DrawPlace() const override;
    void Shapes(std::vector<ui::Shape>& out) const override;
};

// A mesh: drawn as its node's rectangle in the first material's colour, where that material's queue says.
class MeshEffect : public engine::Component, public ui::Drawable {
  public:
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "material", "color", "renderQueue" (one material).
    void ReadProperties(const nlohmann::json& properties) override;
    std::vector<Material> materials;

    ui::DrawKey DrawPlace() const override;
    void Shapes(std::vector<ui::Shape>& out) const override;
};

}  // namespace core
