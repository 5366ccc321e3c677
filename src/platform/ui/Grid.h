// Lays out the active children of its node in cells of one size, row by row or column by column.
#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/Widget.h"

namespace ui {

class Grid : public Layout {
  public:
    enum class Arrangement { Horizontal, Vertical };

    Grid() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: those of Layout, "arrangement" ("horizontal": fills rows of `maxPerLine` columns;
    // "vertical": fills columns of `maxPerLine` rows), "cellWidth", "cellHeight", "maxPerLine" (0 = one
    // line), "pivot" (where the block sits; default topLeft: first cell at the node's origin, rows going
    // down).
    void ReadProperties(const nlohmann::json& properties) override;

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    Pivot pivot = Pivot::TopLeft;

  protected:
    Grid(const Grid&) = default;
    void Place(const std::vector<engine::Node*>& children) override;
};

}  // namespace ui
