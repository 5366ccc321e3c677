/*
 * Places children row by row in a grid. A first pass over them finds the widest child of each
 * column and the tallest of each row, and a second turns these into positions, so no position can
 * be set before all sizes are known. Only x and y are written.
 */
#include "platform/ui/Table.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

std::unique_ptr<engine::Component> Table::Clone() const {
    return std::unique_ptr<Table>(new Table(*this));
}

void Table::ReadProperties(const nlohmann::json& properties) {
    Layout::ReadProperties(properties);
    props::Read(properties, "columns", columns);
    columns = std::max(columns, 0);
    props::Read(properties, "padding", padding);
    props::ReadEnum(properties, "direction", {"down", "up"}, direction);
}

void Table::Place(const std::vector<engine::Node*>& children) {
    // At least 1, so that an empty table does not divide by zero below.
    const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(children.size(), 1);
    // Rounds up: 7 children at 3 per row make (7 + 2) / 3 = 3 rows.
    const size_t rows = (children.size() + perRow - 1) / perRow;
    std::vector<float> widths(perRow, 0), heights(rows, 0);
    auto sizeOf = [](const engine::Node& n) {
        return engine::Vec2{n.size.x * n.localScale.x, n.size.y * n.localScale.y};
    };
    for (size_t i = 0; i < children.size(); ++i) {
        const engine::Vec2 s = sizeOf(*children[i]);
        widths[i % perRow] = std::max(widths[i % perRow], s.x);
        heights[i / perRow] = std::max(heights[i / perRow], s.y);
    }
    // Each child sits at the top-left of its cell, cells padded on every side.
    const float sign = direction == Direction::Down ? -1.0f : 1.0f;
    float top = 0;
    for (size_t row = 0; row < rows; ++row) {
        float left = 0;
        for (size_t column = 0; column < perRow; ++column) {
            const size_t i = row * perRow + column;
            if (i >= children.size()) break;
            engine::Node& child = *children[i];
            const engine::Vec2 s = sizeOf(child);
            // Positions are centres, hence the half size: with padding 5, a child 60 wide in a
            // first column 100 wide stands at x = 35, and the next column begins at 110.
            child.localPosition.x = left + padding.x + s.x / 2;
            child.localPosition.y = sign * (top + padding.y + s.y / 2);
            left += widths[column] + 2 * padding.x;
        }
        top += heights[row] + 2 * padding.y;
    }
}

}  // namespace ui
