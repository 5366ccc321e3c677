// Places a particle effect or mesh in the interface's drawing order: the render queue of a chosen panel
// plus a depth, applied to its materials after every frame's updates.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Panel;
}

namespace core {

class MeshEffect;
class ParticleEffect;
struct Material;

class SetRenderQueue : public engine::Component {
  public:
    SetRenderQueue() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "renderQueue" (3000), "depth", "panelParent" (path of the panel's node from the
    // top of the tree, "^" for the nearest panel above, empty for none).
    void ReadProperties(const nlohmann::json& properties) override;

    int32_t renderQueue = 3000;
    int32_t depth = 0;
    engine::Ref<ui::Panel> panelParent;
    Material* mMat = nullptr;
    engine::Ref<ParticleEffect> ren;
    engine::Ref<MeshEffect> meshrender;

  protected:
    SetRenderQueue(const SetRenderQueue& other);
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    std::string panelPath_;
};

}  // namespace core
