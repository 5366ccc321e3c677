// The ticker: an instant server announcement that drops in, scrolls across the top and leaves.
#pragma once

#include <cstddef>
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

    // A ticker a player can read, whatever the server asks: at most this many copies, and this many
    // UTF-16 units shown in all (about a minute and a half of scrolling).
    static constexpr int kMaxCopies = 5;
    static constexpr size_t kMaxShownUnits = 1000;

    // `count` copies of the text, each followed by 27 spaces, within the bounds above: the copies that
    // fit whole, at least one, and a text too long for one copy cut to fit. A cut is logged.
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
