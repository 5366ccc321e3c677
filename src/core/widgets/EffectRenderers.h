// Stand-ins for what draws particle effects and meshes: materials that carry a render queue number.
//
// Interface panels draw in queue ranges: a panel starts at StartingRenderQueue(panel) and its widgets take
// the numbers above it in the order of their node depth. A renderer that draws these effects puts an
// effect whose material queue is q where DrawKeyOfRenderQueue(q) says, among the widgets of
// ui::NodesInDrawOrder, so the effect shows above the widgets of lower depth and below the others.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/DrawOrder.h"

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
};

// The renderer of a particle system: a shared material, and a private copy once something needs its own.
class ParticleRenderer : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override;
    Material sharedMaterial;
    std::optional<Material> instance;
    // The copy this renderer draws with, made from the shared material on first use.
    Material& OwnMaterial();
    const Material& DrawnMaterial() const { return instance ? *instance : sharedMaterial; }
};

class MeshRenderer : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override;
    std::vector<Material> materials;
};

}  // namespace core
