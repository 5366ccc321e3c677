/*
 * Places children in two passes: the first gives each a column and row and finds the largest of
 * both, the second turns cells into local positions shifted by the pivot.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

std::unique_ptr<engine::Component> Grid::Clone() const {
    return std::unique_ptr<Grid>(new Grid(*this));
}

void Grid::ReadProperties(const nlohmann::json& properties) {
    Layout::ReadProperties(properties);
    props::ReadEnum(properties, "arrangement", {"horizontal", "vertical"}, arrangement);
    props::Read(properties, "cellWidth", cellWidth);
    props::Read(properties, "cellHeight", cellHeight);
    props::Read(properties, "maxPerLine", maxPerLine);
    maxPerLine = std::max(maxPerLine, 0);
    ReadPivot(properties, "pivot", pivot);
}

void Grid::Place(const std::vector<engine::Node*>& children) {
    int maxColumn = 0, maxRow = 0;
    std::vector<std::pair<int, int>> cells;
    cells.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // With maxPerLine 3, index 5 gives along 2 and across 1: column 2, row 1 when horizontal,
        // column 1, row 2 when vertical.
        int along = maxPerLine > 0 ? index % maxPerLine : index;
        int across = maxPerLine > 0 ? index / maxPerLine : 0;
        const int column = arrangement == Arrangement::Horizontal ? along : across;
        const int row = arrangement == Arrangement::Horizontal ? across : along;
        cells.emplace_back(column, row);
        maxColumn = std::max(maxColumn, column);
        maxRow = std::max(maxRow, row);
    }
    // The pivot says which corner (or middle) of the whole block sits on the node's origin.
    const int p = static_cast<int>(pivot);
    // Relies on the Pivot values running left to right, then top to bottom: value 5 gives px 1 and
    // py 0.5.
    const float px = static_cast<float>(p % 3) / 2;      // 0 left, 0.5 centre, 1 right
    const float py = 1 - static_cast<float>(p / 3) / 2;  // 1 top, 0.5 middle, 0 bottom
    const float offsetX = px * static_cast<float>(maxColumn) * cellWidth;
    // Rows go down, hence the minus sign. Three rows of height 100 with py 0.5 give -100, so the
    // rows land at y 100, 0 and -100.
    const float offsetY = -(1 - py) * static_cast<float>(maxRow) * cellHeight;
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Node& child = *children[i];
        child.localPosition.x = static_cast<float>(cells[i].first) * cellWidth - offsetX;
        child.localPosition.y = -static_cast<float>(cells[i].second) * cellHeight - offsetY;
    }
}

}  // namespace ui
