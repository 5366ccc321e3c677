// The base of widgets that are drawn with a colour (labels, sprites, textures); tweens tint them through
// Tintable.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tintable.h"

namespace ui {

class Widget : public engine::Component, public engine::Tintable {
  public:
    engine::Color GetColor() const override { return color_; }
    void SetColor(const engine::Color& color) override { color_ = color; }

    // Reads "color": "RRGGBB" / "RRGGBBAA" (with or without '#') or [r, g, b, a] from 0 to 1.
    void ReadProperties(const nlohmann::json& properties) override;

  protected:
    Widget() = default;
    Widget(const Widget&) = default;

  private:
    engine::Color color_;
};

// Nine anchor points of a rectangle; used for a label's pivot and for grid origins.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The offset of a pivot from the centre of a rectangle of this size (x right, y up).
engine::Vec2 PivotOffset(Pivot pivot, engine::Vec2 size);
// Reads a pivot property by its lower-camel name ("topLeft" ... "center" ... "bottomRight").
void ReadPivot(const nlohmann::json& properties, const char* name, Pivot& out);

}  // namespace ui
