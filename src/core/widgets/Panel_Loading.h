// The spinner of the global loading panel: a turn of 22.5 degrees clockwise every 0.05 s.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
}

namespace core {

class Panel_Loading : public engine::Component {
  public:
    static constexpr float DEFAULT_TIME = 0.05f;
    static constexpr float DEFAULT_ANGLE = 22.5f;
    static constexpr float V_SPIN = 12;

    float angle = 0;
    float time = DEFAULT_TIME;
    float scaleLabel = 1;
    engine::Node* bgLoading = nullptr;
    ui::Label* lblReconnect = nullptr;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace core
