// The mini-game win effect of the game screen (its PanelTienBay): the coins fly along a path of points,
// the first of which follows the lobby's mini-game button.
#pragma once

#include "platform/engine/Math.h"

namespace core {

class Panel_WinMiniGamePort {
  public:
    virtual ~Panel_WinMiniGamePort() = default;
    // Point 0 of the coin path, in world space.
    virtual void SetCoinPathStart(engine::Vec3 world) = 0;
};

}  // namespace core
