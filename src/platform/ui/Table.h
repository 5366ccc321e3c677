// Lays out the active children of its node in columns whose widths and rows whose heights follow the
// children's sizes.
#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Layout.h"

namespace ui {

class Table : public Layout {
  public:
    enum class Direction { Down, Up };

    Table() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: those of Layout, "columns" (0 = one row), "padding" [x, y], "direction" ("down"/"up").
    // The first cell's top-left corner is at the node's origin.
    void ReadProperties(const nlohmann::json& properties) override;

    int columns = 0;
    engine::Vec2 padding;
    Direction direction = Direction::Down;

  protected:
    Table(const Table&) = default;
    void Place(const std::vector<engine::Node*>& children) override;
};

}  // namespace ui
