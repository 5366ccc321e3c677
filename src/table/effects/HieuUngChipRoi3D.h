// The chip rain: launches `Count` pieces over `Duration` seconds, each from a random point of an ellipsoid
// with a random velocity and spin, wearing one of four textures, and gone after `LifeTime`. Emitters are
// found by `Name`.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace table {

class EffectRandom;

class HieuUngChipRoi3D : public engine::Component {
  public:
    HieuUngChipRoi3D() = default;
    ~HieuUngChipRoi3D() override;

    int32_t _launchedCount = 0;
    bool _isRunning = false;
    float _delay = 0;
    double _startTime = 0;

    std::string Name;
    engine::Ref<engine::Node> ObjectTemplate;
    engine::Vec3 SpawnEllipsoid;
    int32_t Count = 0;
    float Duration = 0;
    engine::Vec3 MinVelocity, MaxVelocity;
    engine::Vec3 Acceleration;
    float StartSpeed = 1;
    engine::Vec3 MinStartRotation, MaxStartRotation;
    engine::Vec3 MinRotation, MaxRotation;
    float TemplateScale = 1;
    float LifeTime = 0;
    float RenderDelay = 0;
    // Texture names; a piece wears one of the first four.
    std::vector<std::string> anh;
    EffectRandom* random = nullptr;  // the shared source when null

    void Run();
    // Runs the emitter registered under `name`; an unknown name is only logged.
    static void Run(const std::string& name);
    static HieuUngChipRoi3D* Find(const std::string& name);

  protected:
    // Registers under `Name` (a later emitter of the same name takes the place).
    void Awake() override;
    void Update() override;
    // Pieces still falling go with the emitter: their end was its to schedule.
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Launch();
    void Unregister();
    std::vector<engine::Ref<engine::Node>> pieces_;
    std::string registeredAs_;
    bool registered_ = false;
};

}  // namespace table
