#include "core/widgets/EffectRenderers.h"

#include "platform/ui/Panel.h"

namespace core {

int StartingRenderQueue(const ui::Panel& panel) {
    return kDefaultRenderQueue + panel.Depth() * kRenderQueuesPerPanel;
}

ui::DrawKey DrawKeyOfRenderQueue(int renderQueue) {
    const int offset = renderQueue - kDefaultRenderQueue;
    // Floor division, so that queues below the first panel still order below it.
    int panel = offset / kRenderQueuesPerPanel;
    int depth = offset % kRenderQueuesPerPanel;
    if (depth < 0) {
        depth += kRenderQueuesPerPanel;
        --panel;
    }
    return ui::DrawKey{panel, depth, 0};
}

std::unique_ptr<engine::Component> ParticleRenderer::Clone() const {
    auto copy = std::make_unique<ParticleRenderer>();
    copy->sharedMaterial = sharedMaterial;
    return copy;
}

Material& ParticleRenderer::OwnMaterial() {
    if (!instance) instance = sharedMaterial;
    return *instance;
}

std::unique_ptr<engine::Component> MeshRenderer::Clone() const {
    auto copy = std::make_unique<MeshRenderer>();
    copy->materials = materials;
    return copy;
}

}  // namespace core
