// A value from 0 to 1 shown by a fill sprite; optionally in steps.
#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/PointerTarget.h"

namespace engine {
class Node;
}

namespace ui {

class Sprite;

class ProgressBar : public engine::Component {
  public:
    ProgressBar() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "value" (0..1), "steps" (0 or 1 = continuous, n = n positions from 0 to 1),
    // "foreground" (child path of the fill Sprite, "" = a Sprite on this node).
    void ReadProperties(const nlohmann::json& properties) override;

    float Value() const { return value_; }
    // Kept within 0..1 and snapped to the steps; onChange runs when the value changed.
    void SetValue(float value);
    int Steps() const { return steps_; }
    void SetSteps(int steps);

    // Runs with the new value; ProgressBar::Current() is the bar meanwhile.
    Callbacks<float> onChange;
    static ProgressBar* Current();

    // A filled foreground takes the value as its fill amount; a plain one is cut to that share of its width.
    Sprite* Foreground() const;
    void SetForeground(Sprite* sprite);

  protected:
    ProgressBar(const ProgressBar& other);
    void Awake() override;
    virtual void ShowValue();
    float Snap(float value) const;

  private:
    float value_ = 1;
    int steps_ = 0;
    std::string foregroundPath_;
    engine::Ref<Sprite> foreground_;
    float fullWidth_ = -1;  // the plain foreground's width at value 1
    float leftEdge_ = 0;
};

}  // namespace ui
