/*
 * Keeps the node tree: ownership, lookup by name, transforms and the hand-over of nodes between
 * engines. Each parent owns its children, while parent_ and engine_ are plain back pointers that
 * must be updated with every move. Structural changes first bring those pointers up to date and
 * then call Lifecycle::Refresh, which compares each component with its node's new state and runs
 * the callbacks that are due. Destruction is queued with the engine for a node in its tree and
 * happens at once for a detached one.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {
std::atomic<int> gMissingReferences{0};

// Turns anticlockwise about z: (1, 0) by 90 degrees gives (0, 1), up to rounding. z passes through
// unchanged.
Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// An axis scaled to 0 has no inverse; giving 0 keeps infinities and NaN out of positions.
float SafeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}
}  // namespace

void ReportMissingReference(const Node& from, std::string_view path, std::string_view type) {
    ++gMissingReferences;
    log::Error("missing reference: {} '{}' under '{}'", type, path, from.Path());
}

int MissingReferenceCount() {
    return gMissingReferences.load();
}

Node* RequireNode(const Node& from, std::string_view path) {
    Node* n = from.Find(path);
    if (!n) ReportMissingReference(from, path, "node");
    return n;
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Refresh tests the whole parent chain, so switching on a node below an inactive parent
    // enables nothing yet.
    Lifecycle::Refresh(*this);
}

Node& Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    if (child->parent_) {
        log::Error("AddChild: '{}' already has a parent", child->name_);
    }
    child->parent_ = this;
    children_.push_back(std::move(child));
    // Parent and engine are both set before Refresh, because a component only wakes when its node
    // has an engine and every ancestor is active.
    ref.SetEngine(engine_);
    Lifecycle::Refresh(ref);
    return ref;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    // Remembered before SetEngine clears it: Refresh needs the old engine to stop the routines of
    // the components it disables.
    Engine* left = engine_;
    SetEngine(nullptr);
    Lifecycle::Refresh(*this, left);
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        log::Error("SetParent: '{}' cannot go under its own descendant", name_);
        return;
    }
    if (!parent_) {
        log::Error("SetParent: '{}' is a top node; adopt it with AddChild", name_);
        return;
    }
    // Taken while the old parent is still linked, since the result depends on the whole chain
    // above.
    const Vec3 world = WorldPosition();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // From here self owns the node; erasing the emptied slot would otherwise destroy it.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    if (!parent) {
        // Nobody would own the node: keep it for destruction at the end of the frame.
        Engine* e = engine_;
        SetEngine(nullptr);
        Lifecycle::Refresh(*this, e);
        Lifecycle::Teardown(*this);
        // The graveyard keeps the node alive after this call. Without an engine, self frees it on
        // return, so the caller must not use the node again.
        if (e) e->graveyard_.push_back(std::move(self));
        return;
    }
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    // Set only when the engine changes. Within one engine the routines are still reached through
    // the node, and a component that was enabled and stays so gets no callback.
    Engine* left = engine_ != parent->engine_ ? engine_ : nullptr;
    SetEngine(parent->engine_);
    // Placed before Refresh so that Awake and OnEnable see the final position.
    if (keepWorldPosition) SetWorldPosition(world);
    Lifecycle::Refresh(*this, left);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = SiblingIndex();
    // Clamping is what lets SetAsLastSibling pass a huge index.
    int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    auto owned = std::move(s[from]);
    s.erase(s.begin() + from);
    // The index is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    s.insert(s.begin() + to, std::move(owned));
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_) {
        if (n == &ancestor) return true;
    }
    return false;
}

// In an engine's tree the recursion ends one level below the root. In a detached tree it runs to
// the top node, whose name is included.
std::string Node::Path() const {
    // The engine's invisible roots are not part of a path.
    if (!parent_ || (engine_ && !parent_->parent_)) return name_;
    return parent_->Path() + "/" + name_;
}

// Empty segments are skipped, so "a//b" equals "a/b" and an empty path gives this node. The first
// matching child is taken without backtracking: if it lacks the rest of the path, a later child of
// the same name is not tried.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Node* next = nullptr;
        for (auto& c : current->children_) {
            if (c->name_ == segment && !c->pendingDestroy_) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Node*>(current);
}

// Direct children are all checked before any branch is entered, so a direct child wins over a
// deeper match under an earlier sibling.
Node* Node::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name && !c->pendingDestroy_) return c.get();
    }
    for (auto& c : children_) {
        if (Node* n = c->FindDeep(name)) return n;
    }
    return nullptr;
}

// Scales, rotates, then shifts, and repeats this in each parent. With scale 2, rotation 90 and
// position (100, 0), the point (10, 0) becomes (20, 0), (0, 20) and finally (100, 20).
Vec3 Node::LocalToWorld(Vec3 p) const {
    Vec3 q =
        localPosition + Rotate({p.x * localScale.x, p.y * localScale.y, p.z * localScale.z}, localRotation);
    return parent_ ? parent_->LocalToWorld(q) : q;
}

// Undoes LocalToWorld in reverse, outermost ancestor first. In the same example (100, 20) becomes
// (0, 20), (20, 0) and then (10, 0).
Vec3 Node::WorldToLocal(Vec3 w) const {
    if (parent_) w = parent_->WorldToLocal(w);
    Vec3 r = Rotate(w - localPosition, -localRotation);
    return {SafeDiv(r.x, localScale.x), SafeDiv(r.y, localScale.y), SafeDiv(r.z, localScale.z)};
}

Vec3 Node::WorldPosition() const {
    // localPosition is already in the parent's space, so the node's own scale and rotation must
    // not be applied to it.
    return parent_ ? parent_->LocalToWorld(localPosition) : localPosition;
}

void Node::SetWorldPosition(Vec3 world) {
    localPosition = parent_ ? parent_->WorldToLocal(world) : world;
}

Vec3 Node::WorldScale() const {
    Vec3 s = localScale;
    for (const Node* n = parent_; n; n = n->parent_) {
        s = {s.x * n->localScale.x, s.y * n->localScale.y, s.z * n->localScale.z};
    }
    return s;
}

float Node::WorldRotation() const {
    float r = 0;
    for (const Node* n = this; n; n = n->parent_) r += n->localRotation;
    return r;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.node_ = this;
    components_.push_back(std::move(component));
    // The node link must be set by now, as RefreshComponent ignores a component without one. Awake
    // and OnEnable may run inside this call, before AddComponent returns.
    Lifecycle::RefreshComponent(ref);
    return ref;
}

// Runs no callbacks itself; callers refresh afterwards, when the whole subtree has switched.
void Node::SetEngine(Engine* engine) {
    engine_ = engine;
    for (auto& c : children_) c->SetEngine(engine);
}

void Node::Destroy() {
    if (pendingDestroy_) return;
    if (engine_) {
        pendingDestroy_ = true;
        // Until the engine handles its queue the node stays among its siblings, though Find and
        // FindDeep no longer return it.
        engine_->QueueDestroy(*this);
        return;
    }
    // A detached tree has no frame to wait for.
    Lifecycle::Teardown(*this);
    if (parent_) {
        auto& s = parent_->children_;
        auto it = std::find_if(s.begin(), s.end(), [this](auto& c) { return c.get() == this; });
        // doomed frees this node at the end of the block, so no member may be touched after that.
        auto doomed = std::move(*it);
        s.erase(it);
    } else {
        log::Warn("Destroy: detached top node '{}' stays with its owner", name_);
    }
}

void Node::DestroyChildren() {
    // Copy first: destroying a detached child removes it from the list at once.
    std::vector<Node*> copy;
    for (auto& c : children_) copy.push_back(c.get());
    for (Node* c : copy) c->Destroy();
}

}  // namespace engine
