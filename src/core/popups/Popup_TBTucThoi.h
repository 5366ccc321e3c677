// The ticker: an instant server announcement that drops in, scrolls across the top and leaves.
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

class Popup_TBTucThoi : public engine::Component {
  public:
    ui::Label* lblContent = nullptr;

    // `count` copies of the text, each followed by 27 spaces.
    void ThietLapNoiDungThongBaoTucThoi(const std::string& text, int count);
    // How long a text of this printed width scrolls.
    static double ScrollSeconds(float width) { return width / 1000.0 * 8.5 + 10; }
    engine::Node* Ticker() const { return ticker_; }

  protected:
    void Awake() override;

  private:
    engine::Node* ticker_ = nullptr;
};

}  // namespace core
