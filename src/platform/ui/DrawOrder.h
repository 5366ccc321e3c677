// The order in which widgets draw, which is also the order in which they catch the pointer (last is topmost).
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace ui {

struct DrawKey {
    int panelDepth = 0;  // depth of the node's panel (Panel::Of), 0 without one
    int depth = 0;       // the node's own depth
    int treeIndex = 0;   // position in a depth-first walk: scene first, then the nodes kept across scenes
};

// Lower keys draw first; the highest key is on top.
bool DrawsBefore(const DrawKey& a, const DrawKey& b);

// Every active node of the running tree (inactive subtrees are skipped), sorted so that the last is on top.
std::vector<engine::Node*> NodesInDrawOrder(engine::Engine& engine);
// The same with each node's key.
std::vector<std::pair<DrawKey, engine::Node*>> KeyedNodesInDrawOrder(engine::Engine& engine);

// True when the world point lies in the node's rectangle (node.size centred on it; scale and rotation count).
bool ContainsWorldPoint(const engine::Node& node, engine::Vec2 world);

// The nodes outside `node`'s own subtree that draw something (a sprite or picture, or a label with text,
// not fully transparent) over its centre, bottom first. Empty when a person sees the centre, whatever the
// pointer's hit test says: a covering picture with no collider does not stop a click, yet hides the node.
std::vector<engine::Node*> NodesCovering(engine::Engine& engine, const engine::Node& node);
// The same over another world point of the node (a text's ends).
std::vector<engine::Node*> NodesCovering(engine::Engine& engine, const engine::Node& node, engine::Vec2 at);

}  // namespace ui
