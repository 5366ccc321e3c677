// One phrase of the table's quick-chat list: a tap says it to the table and closes the chat panel.
#pragma once

#include "platform/engine/Component.h"

namespace ui {
class Label;
}

namespace table {

class ItemQuickChat : public engine::Component {
  public:
    ui::Label* lblcontent = nullptr;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ItemQuickChat>(); }
    // The phrase is the label's text as shown, in the current language.
    void OnClick();
    // Finds the label and the button; the list that fills the item may call it before the engine wakes it.
    void Bind();

  protected:
    void Awake() override { Bind(); }

  private:
    bool bound_ = false;
};

}  // namespace table
