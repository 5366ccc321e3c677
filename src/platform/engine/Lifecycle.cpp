#include "platform/engine/Lifecycle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {
bool Live(const Node& node) {
    return node.InWorld() && node.ActiveInHierarchy();
}

// A subtree that left an engine's tree no longer reaches that engine through its node, yet its routines
// are still in that engine's scheduler.
void StopTimers(Component& c, Engine* left = nullptr) {
    if (Engine* e = left ? left : c.engine()) e->routines().StopAll(&c);
}
}  // namespace

void Lifecycle::RefreshComponent(Component& c, Engine* left) {
    if (c.destroyed_ || !c.node_) return;
    if (!c.awoken_ && Live(*c.node_)) {
        c.awoken_ = true;
        c.Awake();
    }
    bool should = !c.destroyed_ && c.enabled_ && Live(*c.node_);
    if (should && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    } else if (!should && c.enableCalled_) {
        c.enableCalled_ = false;
        StopTimers(c, left);
        c.invokes_.clear();
        c.OnDisable();
    }
}

void Lifecycle::Refresh(Node& node, Engine* left) {
    // Indexes, not iterators: a callback may add components or children while we walk.
    for (size_t i = 0; i < node.components_.size(); ++i) RefreshComponent(*node.components_[i], left);
    for (size_t i = 0; i < node.children_.size(); ++i) Refresh(*node.children_[i], left);
}

void Lifecycle::TeardownComponent(Component& c) {
    if (c.destroyed_) return;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        StopTimers(c);
        c.invokes_.clear();
        c.OnDisable();
    }
    c.destroyed_ = true;
    StopTimers(c);
    if (c.awoken_) c.OnDestroy();
}

void Lifecycle::Teardown(Node& node) {
    for (size_t i = 0; i < node.children_.size(); ++i) Teardown(*node.children_[i]);
    for (size_t i = 0; i < node.components_.size(); ++i) TeardownComponent(*node.components_[i]);
}

}  // namespace engine
