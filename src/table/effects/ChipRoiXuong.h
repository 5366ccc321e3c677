// The falling-chips celebration: shown, it rains chips for three seconds with the counting sound, then
// credits the gold the server added meanwhile and opens the first panel waiting in the lobby.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioSource;
}

namespace table {

class HieuUngChipRoi3D;

class ChipRoiXuong : public engine::Component {
  public:
    int32_t ButtonWidth = 0, ButtonHeight = 0, _selectedModelInd = 0, _selectedAnimationInd = 0;
    int32_t _objectsCount = 0;
    float _duration = 0, _speed = 0;
    bool _isStartupRunning = false;
    engine::Ref<engine::Node> Models;
    engine::Ref<HieuUngChipRoi3D> Animations;
    float AnimationDuration = 2;
    engine::Ref<engine::Node> FallingDown;
    engine::Ref<engine::AudioSource> chiproi;
    // The layer the rain is drawn on: shown and hidden with the effect.
    engine::Ref<engine::Node> camera;

    // Ends the effect (three seconds after it was shown).
    void Disable();

  protected:
    void OnEnable() override;
};

}  // namespace table
