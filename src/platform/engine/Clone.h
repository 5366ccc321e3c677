// Copies of live nodes: the node, its subtree and every component that can copy itself.
#pragma once

#include <memory>

namespace engine {

class Node;

struct CloneOptions {
    // The game's copying rule: a template kept at scale zero (hidden) gives copies at unit scale.
    // Applies to the copied top node only.
    bool zeroScaleToUnit = false;
};

// A detached copy: name, active flag, transform, size, depth, children and components (through
// Component::Clone(); a component that returns null is left out with a log line). Nodes on their way out
// are not copied. Nothing of the copy runs until it is attached.
std::unique_ptr<Node> CloneTree(const Node& source, CloneOptions options = {});
// The same, attached as the last child of `parent`: every component gets Awake once the whole copy exists.
Node* Clone(const Node& source, Node& parent, CloneOptions options = {});

}  // namespace engine
