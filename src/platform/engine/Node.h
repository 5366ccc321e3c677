// A node of the object tree: name, active flag, transform, size, depth, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Engine;

class Node {
  public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- activity
    bool ActiveSelf() const { return active_; }
    // Active itself and every parent active (a detached tree counts from its own top).
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // The node belongs to a running engine's tree (its components get their lifecycle).
    bool InWorld() const { return engine_ != nullptr; }
    Engine* engine() const { return engine_; }

    // --- tree
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Makes a new child at the end of the children.
    Node& CreateChild(std::string name);
    // Adopts a detached node as the last child.
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves this node under another parent (or none: the node is then owned by the caller's result).
    // With keepWorldPosition the node stays where it is on screen.
    void SetParent(Node* parent, bool keepWorldPosition = false);
    std::unique_ptr<Node> Detach();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Node& ancestor) const;
    // The path from the top of the tree, "Global/PanelPopup/lblTitle".
    std::string Path() const;

    // A descendant by a relative path of child names, "PanelPopup/lblTitle"; null when absent.
    Node* Find(std::string_view path) const;
    // The first descendant with this name, depth first.
    Node* FindDeep(std::string_view name) const;

    // --- transform (local values are relative to the parent's centre, x right, y up)
    Vec3 localPosition;
    Vec3 localScale = Vec3::One();
    float localRotation = 0;  // degrees about z, anticlockwise
    Vec2 size;                // width and height in design pixels
    int depth = 0;            // draw order among siblings and across panels

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 WorldScale() const;
    float WorldRotation() const;
    // Maps a point between this node's local space and world space.
    Vec3 LocalToWorld(Vec3 local) const;
    Vec3 WorldToLocal(Vec3 world) const;

    // --- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (!includeInactive && !child->active_) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (auto* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Removes this node and its subtree at the end of the frame (at once for a detached tree).
    void Destroy();
    bool PendingDestroy() const { return pendingDestroy_; }
    // Destroy() on every child.
    void DestroyChildren();

    std::weak_ptr<const void> LifeToken() const { return life_.Token(); }

  private:
    friend class Engine;
    friend class Component;
    friend class Lifecycle;

    Component& Attach(std::unique_ptr<Component> component);
    void SetEngine(Engine* engine);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !active_) return;
        for (auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    bool active_ = true;
    bool pendingDestroy_ = false;
    Node* parent_ = nullptr;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime life_;
};

// Logs a reference a controller could not find; the count lets a test prove every file resolves.
void ReportMissingReference(const Node& from, std::string_view path, std::string_view type);
int MissingReferenceCount();

// Finds a component a controller needs on a child path of its node ("" is the node itself);
// a missing one is logged as an error and gives null.
template <class T>
T* RequireChild(const Node& from, std::string_view path, std::string_view type = "component") {
    Node* n = path.empty() ? const_cast<Node*>(&from) : from.Find(path);
    T* t = n ? n->GetComponent<T>() : nullptr;
    if (!t) ReportMissingReference(from, path, type);
    return t;
}
// The same for a plain child node.
Node* RequireNode(const Node& from, std::string_view path);

}  // namespace engine
