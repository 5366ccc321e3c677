// The toolkit's rotation tween: turns its node's local rotation (degrees about z) from `from` to `to`.
#pragma once

#include "platform/ui/Tweener.h"

namespace ui {

class TweenRotation : public Tweener {
  public:
    TweenRotation() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: those of every tween, "from" and "to" in degrees.
    void ReadProperties(const nlohmann::json& properties) override;

    float from = 0;
    float to = 0;

  protected:
    TweenRotation(const TweenRotation&) = default;
    void OnUpdate(float eased, bool finished) override;
};

}  // namespace ui
