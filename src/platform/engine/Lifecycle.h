// Internal: brings components' lifecycle calls in line with their node's state. Not for game code.
#pragma once

namespace engine {

class Component;
class Node;

class Lifecycle {
  public:
    // Awake, OnEnable or OnDisable for every component of the subtree whose state changed.
    static void Refresh(Node& node);
    static void RefreshComponent(Component& component);
    // OnDisable and OnDestroy for every component of the subtree, children first.
    static void Teardown(Node& node);
    static void TeardownComponent(Component& component);
};

}  // namespace engine
