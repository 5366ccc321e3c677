// A label that counts, one step a frame, through the last ten of a rise to a value.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Label;
}

namespace table {

class effectMoney : public engine::Component {
  public:
    int64_t stepChange = 1;
    int64_t start = 0;
    int64_t end = 0;
    engine::Ref<ui::Label> textNumber;

    void setStepChange(int64_t value) { stepChange = value; }
    void setStart(int64_t value) { start = value; }
    // Counts to `start` + `value`, from ten before it.
    void setEnd(int64_t value);

  protected:
    // A step that would pass `end` shows `end`, and the count stops there.
    void Update() override;
};

}  // namespace table
