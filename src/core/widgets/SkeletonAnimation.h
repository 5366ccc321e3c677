// Stand-in for a skeletal animation: named animations with durations, played once or looped on game time.
#pragma once

#include <map>
#include <string>

#include "platform/engine/Component.h"

namespace core {

class SkeletonAnimation : public engine::Component {
  public:
    SkeletonAnimation() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "animations": {"name": seconds, ...}.
    void ReadProperties(const nlohmann::json& properties) override;

    // Seconds each animation lasts; an unknown name plays for no time.
    std::map<std::string, float> durations;
    // How fast the animations run against game time (1: as authored).
    float timeScale = 1;

    // Starts `name` from its beginning (again, when it is already playing).
    void Play(const std::string& name, bool loop);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    const std::string& AnimationName() const { return name_; }
    bool Loop() const { return loop_; }
    // Seconds since the current animation (re)started.
    double Elapsed() const { return elapsed_; }

  protected:
    SkeletonAnimation(const SkeletonAnimation& other)
        : engine::Component(other), durations(other.durations), timeScale(other.timeScale) {}
    void Update() override;

  private:
    std::string name_;
    bool loop_ = false;
    bool playing_ = false;
    double elapsed_ = 0;
};

}  // namespace core
