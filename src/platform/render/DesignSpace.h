// Mapping between the 1280 x 720 design canvas (origin at the centre, y up) and a target's pixels.
#pragma once

#include "platform/engine/Math.h"

namespace render {

inline constexpr float kDesignWidth = 1280.0f;
inline constexpr float kDesignHeight = 720.0f;

// The design canvas fitted into a target of any size: one uniform scale, centred, the rest letterboxed,
// so that a circle stays a circle in a window of another shape.
struct Viewport {
    int width = 1280;
    int height = 720;
    float scale = 1.0f;
    float offsetX = 0.0f;  // pixels from the target's left edge to the canvas's left edge
    float offsetY = 0.0f;

    static Viewport Fit(int targetWidth, int targetHeight);

    // Design coordinates to target pixels (x right, y down).
    engine::Vec2 ToPixels(engine::Vec2 design) const {
        return {offsetX + (design.x + kDesignWidth / 2) * scale,
                offsetY + (kDesignHeight / 2 - design.y) * scale};
    }
    engine::Vec2 ToDesign(float px, float py) const {
        return {(px - offsetX) / scale - kDesignWidth / 2, kDesignHeight / 2 - (py - offsetY) / scale};
    }
};

inline Viewport Viewport::Fit(int targetWidth, int targetHeight) {
    Viewport v;
    v.width = targetWidth > 0 ? targetWidth : 1;
    v.height = targetHeight > 0 ? targetHeight : 1;
    const float sx = v.width / kDesignWidth;
    const float sy = v.height / kDesignHeight;
    v.scale = sx < sy ? sx : sy;
    v.offsetX = (v.width - kDesignWidth * v.scale) / 2;
    v.offsetY = (v.height - kDesignHeight * v.scale) / 2;
    return v;
}

}  // namespace render
