// The spinner of the global loading panel: a turn of 22.5 degrees clockwise every 0.05 s. A wait for an
// answer gives up after kNoAnswerSeconds: the panel hides itself and says the server did not answer, so a
// lost answer never leaves the spinner over the screen for ever. A panel that opens while it turns (a
// push, another answer) is what the player looks at next: the spinner goes rather than cover it.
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
    static constexpr double kNoAnswerSeconds = 10;
    static constexpr const char* kNoAnswerKey = "khongcophanhoitumaychu";

    float angle = 0;
    float time = DEFAULT_TIME;
    float scaleLabel = 1;
    engine::Node* bgLoading = nullptr;
    ui::Label* lblReconnect = nullptr;

    // The link is connecting: that wait ends with the link's own outcome, not with the answer limit.
    void WaitWithoutLimit() { limited_ = false; }
    // Asked for again while it shows: it waits for that request too, over what is open by then.
    void Renew() { renew_ = true; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    bool PanelOpenedBeneath() const;

    double waited_ = 0;
    bool limited_ = true;
    bool renew_ = false;
};

}  // namespace core
