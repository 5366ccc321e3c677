// The toolkit's position tween: moves its node from `from` to `to`, in local or world space.
#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Tweener.h"

namespace engine {
class Node;
}

namespace ui {

class TweenPosition : public Tweener {
  public:
    TweenPosition() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: those of every tween, "from" and "to" [x, y, z], "worldSpace".
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Vec3 from;
    engine::Vec3 to;
    bool worldSpace = false;

    // Moves the node from where it is to `position`; reuses the node's TweenPosition.
    static TweenPosition& Begin(engine::Node& node, float seconds, engine::Vec3 position,
                                bool worldSpace = false, float delaySeconds = 0);

    engine::Vec3 Value() const;
    void SetValue(engine::Vec3 position);

  protected:
    TweenPosition(const TweenPosition&) = default;
    void OnUpdate(float eased, bool finished) override;
};

}  // namespace ui
