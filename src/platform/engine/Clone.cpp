/*
 * Builds a copy of a node tree while it is detached, then hands it over whole. CopyNode recurses
 * through components and children, CloneTree adjusts the scale of the top node, and Clone attaches
 * the result to a parent.
 */
#include "platform/engine/Clone.h"

#include <typeinfo>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace engine {
namespace {
std::unique_ptr<Node> CopyNode(const Node& source) {
    auto copy = std::make_unique<Node>(source.Name());
    copy->SetActive(source.ActiveSelf());
    copy->localPosition = source.localPosition;
    copy->localScale = source.localScale;
    copy->localRotation = source.localRotation;
    copy->size = source.size;
    copy->depth = source.depth;
    for (const auto& c : source.Components()) {
        const Component& original = *c;
        if (original.Destroyed()) continue;
        std::unique_ptr<Component> twin = original.Clone();
        if (!twin) {
            log::Info("clone of '{}': a component of type {} cannot be copied; left out", source.Path(),
                      typeid(original).name());
            continue;
        }
        copy->AddComponent(std::move(twin));
    }
    for (const auto& child : source.Children()) {
        // A child waiting for the end-of-frame destruction is skipped together with its whole
        // subtree.
        if (child->PendingDestroy()) continue;
        copy->AddChild(CopyNode(*child));
    }
    return copy;
}
}  // namespace

std::unique_ptr<Node> CloneTree(const Node& source, CloneOptions options) {
    auto copy = CopyNode(source);
    // Done after the recursion and on the top node alone, so children at scale zero stay at zero.
    if (options.zeroScaleToUnit && source.localScale == Vec3{}) copy->localScale = Vec3::One();
    return copy;
}

Node* Clone(const Node& source, Node& parent, CloneOptions options) {
    // Built whole while detached, so a copy under its own source never copies itself.
    return &parent.AddChild(CloneTree(source, options));
}

}  // namespace engine
