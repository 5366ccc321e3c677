// Where a floating launcher may rest on the screen's left or right edge without hiding what lies there.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Node;
}

namespace core {

class EdgeRest {
  public:
    // Steps between the heights tried along an edge.
    static constexpr float kStep = 10;
    // A launcher's limits are its layout anchor's place less this margin on each axis.
    static constexpr float kMargin = 80;

    // Whether what the item shows (its own art and its shown children) lies over anything the player
    // reads or uses under the given roots. The roots' backgrounds (a table's felt, a full-screen frame:
    // half the screen wide or high and more) do not count: everything lies on them.
    static bool LiesOverAny(const engine::Node& item, const std::vector<const engine::Node*>& roots);

    // The nearest free place for the item in its parent: on its own side first, at the height nearest
    // its own within `yMax` up or down, then on the other side (at `xMax` from the centre); with both
    // sides taken, against the screen's top edge and then its bottom one, from its own side across. None
    // when every edge is taken.
    static std::optional<engine::Vec3> FreePlace(const engine::Node& item, float xMax, float yMax,
                                                 const std::vector<const engine::Node*>& roots);

    // The game screen's floating buttons, which rest on its sides: the mini-game ring's button, the
    // Big/Small launcher and the mini Bau Cua indicator.
    static constexpr std::array<std::string_view, 3> kFloatingButtons{"NutDiChuyenMiniGame",
                                                                      "PanelDragTaiXiu", "IndicatorBauCua"};
    // Where a floating button let go of comes to rest: on the nearer side at its own height within the
    // limits, or, when another floating button of its parent rests there, at the nearest height clear of it.
    static engine::Vec3 RestApart(const engine::Node& item, float xMax, float yMax);
};

}  // namespace core
