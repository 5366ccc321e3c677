/*
 * Checks where the grid and the table put the children of their node. Each test builds a parent
 * with children, sets up the layout component, triggers a layout directly or through an engine
 * step, and compares local positions. The first cell starts at the parent's origin unless a pivot
 * shifts the block, x grows to the right, and later rows have a lower y.
 */
#include <gtest/gtest.h>

#include "platform/ui/Grid.h"
#include "platform/ui/Table.h"
#include "support/EngineFixture.h"

namespace {

class LayoutTest : public testing_support::EngineFixture {
  protected:
    // Lists active children in child order, so comparing whole vectors also checks how many there
    // are.
    std::vector<engine::Vec2> Positions(const engine::Node& parent) {
        std::vector<engine::Vec2> out;
        for (const auto& c : parent.Children()) {
            if (c->ActiveSelf()) out.push_back({c->localPosition.x, c->localPosition.y});
        }
        return out;
    }
};

TEST_F(LayoutTest, GridPlacesActiveChildrenInRowsOrColumns) {
    struct Case {
        const char* name;
        ui::Grid::Arrangement arrangement;
        int maxPerLine;
        ui::Pivot pivot;
        // Five of the six children remain. The centred block is three columns by two rows,
        // spanning 200 x 50 between first and last cells, so everything moves by (-100, +25). The
        // short last row keeps the block's left edge instead of being centred by itself.
        std::vector<engine::Vec2> expected;
    } cases[] = {
        {"rows of three",
         ui::Grid::Arrangement::Horizontal,
         3,
         ui::Pivot::TopLeft,
         {{0, 0}, {100, 0}, {200, 0}, {0, -50}, {100, -50}}},
        {"columns of two",
         ui::Grid::Arrangement::Vertical,
         2,
         ui::Pivot::TopLeft,
         {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
        {"one line",
         ui::Grid::Arrangement::Horizontal,
         0,
         ui::Pivot::TopLeft,
         {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
        {"centred block",
         ui::Grid::Arrangement::Horizontal,
         3,
         ui::Pivot::Center,
         {{-100, 25}, {0, 25}, {100, 25}, {-100, -25}, {0, -25}}},
    };
    for (const auto& c : cases) {
        engine::Node& parent = Top(c.name);
        for (int i = 0; i < 6; ++i) parent.CreateChild("item" + std::to_string(i));
        parent.Child(2)->SetActive(false);  // skipped, and takes no cell
        auto& grid = parent.AddComponent<ui::Grid>();
        grid.arrangement = c.arrangement;
        // This limits columns when horizontal and rows when vertical; 0 sets no limit and gives a
        // single line.
        grid.maxPerLine = c.maxPerLine;
        grid.pivot = c.pivot;
        grid.cellWidth = 100;
        grid.cellHeight = 50;
        grid.Reposition();
        EXPECT_EQ(Positions(parent), c.expected) << c.name;
    }
}

TEST_F(LayoutTest, GridSortsByNameWhenAskedAndRepositionsLater) {
    engine::Node& parent = Top("list");
    // Created out of order, so positions 0, 10 and 20 for a, b and c can only come from sorting.
    for (const char* name : {"c", "a", "b"}) parent.CreateChild(name);
    auto& grid = parent.AddComponent<ui::Grid>();
    grid.sorting = ui::ChildSorting::Alphabetic;
    grid.cellWidth = 10;
    Step();  // Start lays out
    EXPECT_FLOAT_EQ(parent.Find("a")->localPosition.x, 0);
    EXPECT_FLOAT_EQ(parent.Find("b")->localPosition.x, 10);
    EXPECT_FLOAT_EQ(parent.Find("c")->localPosition.x, 20);
    parent.CreateChild("0");
    // The layout waits for the next step. "0" sorts before "a", so every older child moves one
    // cell and "c" goes from 20 to 30.
    grid.RepositionLater();
    Step();
    EXPECT_FLOAT_EQ(parent.Find("0")->localPosition.x, 0);
    EXPECT_FLOAT_EQ(parent.Find("c")->localPosition.x, 30);
}

TEST_F(LayoutTest, TableSizesColumnsAndRowsByTheirLargestChild) {
    engine::Node& parent = Top("table");
    const engine::Vec2 sizes[] = {{100, 20}, {50, 40}, {80, 30}, {60, 10}};
    for (int i = 0; i < 4; ++i) parent.CreateChild("cell" + std::to_string(i)).size = sizes[i];
    auto& table = parent.AddComponent<ui::Table>();
    // Children fill row by row, and a position is the child's centre. Padding counts on both
    // sides, so the second column starts at 5 + 100 + 5 = 110 and the second row at -(2 + 40 + 2)
    // = -44. The last child, 60 x 10, lands at x = 110 + 5 + 30 = 145 and y = -44 - 2 - 5 = -51.
    table.columns = 2;
    table.padding = {5, 2};
    table.Reposition();
    // Column widths 100 and 60, row heights 40 and 30; each child at its cell's top-left inside the padding.
    EXPECT_EQ(Positions(parent), (std::vector<engine::Vec2>{{55, -12}, {140, -22}, {45, -61}, {145, -51}}));
}

}  // namespace
