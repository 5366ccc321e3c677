// The countdown clock of the betting tables: seconds left, a shake in the last seconds, and an optional
// final-countdown effect that ticks once a second for its last three seconds.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioSource;
}
namespace ui {
class Label;
class SpriteAnimation;
}  // namespace ui

namespace core {

class SkeletonAnimation;

class ClockController : public engine::Component {
  public:
    ClockController() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: child paths "aniDongHo" (the clock face's SpriteAnimation and Sprite), "lblDongHo" (Label),
    // "SpineDemNguoc" (SkeletonAnimation, optional).
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Ref<ui::SpriteAnimation> aniDongHo;
    engine::Ref<ui::Label> lblDongHo;
    float timeDH = -1;
    engine::Ref<engine::AudioSource> nhacdongho;
    bool chaydh = false;
    bool donghorung = false;
    float timebanchoi = 0;
    engine::Ref<SkeletonAnimation> SpineDemNguoc;
    bool _demdongho = false;

    // Starts the countdown; zero or fewer seconds stops the clock instead.
    void SetTime(float seconds, bool ring);
    void Stop();
    // One tick of the final countdown (called by name from its timer).
    void ChayNhacDongHo();
    // The end of the final countdown: the effect hides and the ticks stop.
    void DungSpine();

    // The seconds shown for `timeDH`: halves away from zero (2.5 shows 3, 2.49 shows 2).
    static int ShownSeconds(float seconds);

  protected:
    ClockController(const ClockController& other);
    void Awake() override;
    void Update() override;

  private:
    void FinalCountdown(bool on);
    void SetFaceSprite(bool enabled);
    static std::string ClockClip();

    std::string aniPath_, lblPath_, spinePath_;
};

}  // namespace core
