#include "core/widgets/SetRenderQueue.h"

#include "core/widgets/EffectRenderers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Props.h"

namespace core {

SetRenderQueue::SetRenderQueue(const SetRenderQueue& other)
    : engine::Component(other),
      renderQueue(other.renderQueue),
      depth(other.depth),
      panelPath_(other.panelPath_) {}

std::unique_ptr<engine::Component> SetRenderQueue::Clone() const {
    return std::unique_ptr<SetRenderQueue>(new SetRenderQueue(*this));
}

void SetRenderQueue::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    int queue = renderQueue;
    int offset = depth;
    ui::props::Read(properties, "renderQueue", queue);
    ui::props::Read(properties, "depth", offset);
    ui::props::Read(properties, "panelParent", panelPath_);
    renderQueue = queue;
    depth = offset;
}

void SetRenderQueue::Awake() {
    if (panelParent || panelPath_.empty()) return;
    // An effect usually sits inside the panel it belongs to; "^" names that panel without a path.
    if (panelPath_ == "^") {
        panelParent = node().Parent() ? ui::Panel::Of(*node().Parent()) : nullptr;
        if (!panelParent) engine::ReportMissingReference(node(), panelPath_, "Panel");
        return;
    }
    engine::Node* owner = engine() ? engine()->Find(panelPath_) : nullptr;
    panelParent = owner ? owner->GetComponent<ui::Panel>() : nullptr;
    if (!panelParent) engine::ReportMissingReference(node(), panelPath_, "Panel");
}

void SetRenderQueue::OnEnable() {
    if (!ren) ren = node().GetComponent<ParticleEffect>();
    if (!meshrender) meshrender = node().GetComponent<MeshEffect>();
}

void SetRenderQueue::LateUpdate() {
    if (const ui::Panel* panel = panelParent.Get()) {
        renderQueue = StartingRenderQueue(*panel);
    } else {
        depth = 0;
    }
    const int queue = renderQueue + depth;
    if (ParticleEffect* particles = ren.Get()) {
        mMat = &particles->OwnMaterial();
        mMat->renderQueue = queue;
    } else {
        mMat = nullptr;
    }
    if (MeshEffect* mesh = meshrender.Get()) {
        for (Material& material : mesh->materials) material.renderQueue = queue;
    }
}

}  // namespace core
