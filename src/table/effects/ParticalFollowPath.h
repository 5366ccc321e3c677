// Shown, its object travels along a named path over `time` seconds, easing in and out.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace table {

class ParticalFollowPath : public engine::Component {
  public:
    std::string pathName;
    float time = 1;

    // The points of a path: the world positions of the children of the node named `name` in the running
    // tree, in order. Empty (with a warning) when there is no such node.
    static std::vector<engine::Vec3> PathPoints(const engine::Node& from, const std::string& name);

  protected:
    void OnEnable() override;
};

}  // namespace table
