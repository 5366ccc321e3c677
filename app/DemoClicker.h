// The demo scene's one piece of behaviour: a button whose clicks are counted on a label.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace demo {

class DemoClicker : public engine::Component {
  public:
    // Properties: "button" and "label" (child paths), "text" (shown after a click; "{0}" is the count).
    void ReadProperties(const nlohmann::json& properties) override;
    std::unique_ptr<engine::Component> Clone() const override;

    static void Register();

  protected:
    void Awake() override;

  private:
    std::string buttonPath_ = "btnHello";
    std::string labelPath_ = "lblMessage";
    std::string text_ = "Clicked {0} time(s)";
    engine::Ref<ui::Label> label_;
    int clicks_ = 0;
};

}  // namespace demo
