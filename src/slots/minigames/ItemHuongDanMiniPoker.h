// A row of the mini poker pay table: the hand and what it pays at each of the three stakes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Label;
}

namespace slots {

class ItemHuongDanMiniPoker : public engine::Component {
  public:
    ui::Label* TxtKq = nullptr;
    ui::Label* Txt1 = nullptr;
    ui::Label* Txt2 = nullptr;
    ui::Label* Txt3 = nullptr;

    std::unique_ptr<engine::Component> Clone() const override;
    // Finds the labels by name below the row (once).
    void Bind();
    void SetItem(const std::string& hand, int64_t first, int64_t second, int64_t third);

  protected:
    void Awake() override { Bind(); }

  private:
    bool bound_ = false;
};

}  // namespace slots
