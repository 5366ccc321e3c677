// The base of every behaviour attached to a node, with the lifecycle the frame loop drives.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {

class Engine;
class Node;

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // A fresh copy for a cloned node: properties, not lifecycle state. Types that cannot be copied
    // return null (the default) and the clone goes without them, with a log line.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    Node& node() const { return *node_; }
    Engine* engine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node in the running tree, and not destroyed.
    bool IsActiveAndEnabled() const { return enableCalled_; }
    bool Destroyed() const { return destroyed_; }
    // Removes this component at the end of the frame.
    void Destroy();

    // Properties from a scene or template file; unknown ones are ignored.
    virtual void ReadProperties(const nlohmann::json& properties);

    // Timed routines; they stop when this component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Calls `action` after `seconds` of game time, under a name that CancelInvoke can stop.
    void Invoke(const std::string& name, double seconds, std::function<void()> action);
    // The same, then every `repeatSeconds` until cancelled.
    void InvokeRepeating(const std::string& name, double seconds, double repeatSeconds,
                         std::function<void()> action);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    std::weak_ptr<const void> LifeToken() const { return life_.Token(); }

  protected:
    // For Clone(): copies what the component was set to, never its lifecycle state or timers.
    Component(const Component& other) : enabled_(other.enabled_) {}

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

  private:
    friend class Node;
    friend class Engine;
    friend class Lifecycle;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    std::multimap<std::string, RoutineHandle> invokes_;
    Lifetime life_;
};

}  // namespace engine
