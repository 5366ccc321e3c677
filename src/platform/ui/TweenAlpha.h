// The toolkit's alpha tween: fades the first Tintable (panel, label, sprite) of its node.
#pragma once

#include "platform/ui/Tweener.h"

namespace engine {
class Node;
}

namespace ui {

class TweenAlpha : public Tweener {
  public:
    TweenAlpha() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    void ReadProperties(const nlohmann::json& properties) override;

    float from = 1;
    float to = 1;

    // Fades the node from the alpha it shows now to `alpha`; reuses the node's TweenAlpha.
    static TweenAlpha& Begin(engine::Node& node, float seconds, float alpha, float delaySeconds = 0);

    // The alpha the node shows now (1 without a Tintable).
    float Value() const;
    void SetValue(float alpha);

  protected:
    TweenAlpha(const TweenAlpha&) = default;
    void OnUpdate(float eased, bool finished) override;
};

}  // namespace ui
