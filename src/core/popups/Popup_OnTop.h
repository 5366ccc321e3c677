// The notice bar: slides a short notice in from the top, keeps it 5 seconds, slides it out.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
}

namespace core {

class Popup_OnTop : public engine::Component {
  public:
    ui::Label* lblContent = nullptr;
    engine::Node* panelThongBao = nullptr;
    engine::Node* Anchor = nullptr;  // extra content of a notice, emptied at each show
    engine::Node* background = nullptr;
    double time = 0;
    bool active = false;

    // A slim band along the top edge, above the frame of every panel that opens over a screen: lower down it
    // lay over the panel's tabs and names, which the player came to read, for its five seconds.
    static constexpr float kShownY = 340;
    static constexpr float kHiddenY = 400;  // past the top edge
    static constexpr double kShowSeconds = 5;

    void SetContentShow(const std::string& text);

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace core
