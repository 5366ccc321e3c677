// What alpha and colour tweens drive: a component that has a colour (labels, sprites, panels).
#pragma once

#include "platform/engine/Math.h"

namespace engine {

class Tintable {
  public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) {
        Color c = GetColor();
        c.a = alpha;
        SetColor(c);
    }
};

}  // namespace engine
