// The toolkit's own tweens: a component that moves one property of its node from `from` to `to` over game
// time.
//
// One tween of a kind per node: Begin() reuses the component already there, so a second call replaces the
// running tween (its finish callbacks stay; add one-shot ones with onFinished.AddOnce).
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Callbacks.h"

namespace ui {

class Tweener : public engine::Component {
  public:
    // The toolkit's numbering.
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };

    // Properties: "duration", "delay", "style" ("once"/"loop"/"pingPong"), "method" ("linear"/"easeIn"/
    // "easeOut"/"easeInOut"), "ignoreTimeScale", "playOnStart" (default false), and the kind's "from"/"to".
    void ReadProperties(const nlohmann::json& properties) override;

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    Method method = Method::Linear;
    bool ignoreTimeScale = false;

    // Runs when a Once tween reaches its end (either end when played backward); Tweener::Current() is the
    // tween meanwhile.
    Callbacks<> onFinished;
    static Tweener* Current();

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction (the delay counts again); the value is not touched.
    void ResetToBeginning();
    // Jumps to the end of the current direction and finishes.
    void Finish();
    // 0 at `from`, 1 at `to`.
    float Factor() const { return factor_; }
    bool Forward() const { return forward_; }
    bool Running() const { return IsActiveAndEnabled(); }
    // Applies the value at this factor (with the easing).
    void Sample(float factor, bool finished);

  protected:
    Tweener() = default;
    Tweener(const Tweener&) = default;
    void OnEnable() override;
    void Update() override;
    // Applies the eased factor to the node.
    virtual void OnUpdate(float eased, bool finished) = 0;
    // Begin()'s common part: start from 0 towards the end; a duration of zero or less lands at once.
    void Restart(float seconds, float delaySeconds);

  private:
    // Starts counting time (and the delay) from the clock's time now.
    void Arm();

    float factor_ = 0;
    bool forward_ = true;
    bool started_ = false;
    bool playOnStart_ = false;
    double startTime_ = 0;
    double lastTime_ = 0;
};

}  // namespace ui
