// Internal: brings components' lifecycle calls in line with their node's state. Not for game code.
#pragma once

namespace engine {

class Component;
class Engine;
class Node;

class Lifecycle {
  public:
    // Awake, OnEnable or OnDisable for every component of the subtree whose state changed. `left` is
    // the engine whose tree the subtree has just left: the routines of what is disabled stop there.
    static void Refresh(Node& node, Engine* left = nullptr);
    static void RefreshComponent(Component& component, Engine* left = nullptr);
    // OnDisable and OnDestroy for every component of the subtree, children first.
    static void Teardown(Node& node);
    static void TeardownComponent(Component& component);
};

}  // namespace engine
