/*
 * Loads a widget's colour and turns the nine pivots into names and offsets.
 */
#include "platform/ui/Widget.h"

#include "platform/ui/Props.h"

namespace ui {

void Widget::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    props::Read(properties, "color", color_);
}

// Relies on Pivot being declared row by row from the top left. BottomRight is 8, so column 1 and
// row -1; a 100 by 40 rectangle gives (50, -20).
engine::Vec2 PivotOffset(Pivot pivot, engine::Vec2 size) {
    const int index = static_cast<int>(pivot);
    const float column = static_cast<float>(index % 3) - 1;  // -1 left, 0 centre, 1 right
    const float row = 1 - static_cast<float>(index / 3);     // 1 top, 0 middle, -1 bottom
    return {column * size.x / 2, row * size.y / 2};
}

// The names must keep the order of Pivot.
void ReadPivot(const nlohmann::json& properties, const char* name, Pivot& out) {
    props::ReadEnum(
        properties, name,
        {"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"},
        out);
}

}  // namespace ui
