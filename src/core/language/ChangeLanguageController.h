// One language toggle of the login screen: the toggle object's name is the language it chooses; its label
// turns black while on, white while off; an optional drop-down is kept in step.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Toggle;
}  // namespace ui

namespace core {

class LanguageSelect;

class ChangeLanguageController : public engine::Component {
  public:
    ui::Toggle* m_Toggle = nullptr;
    ui::Label* m_Text = nullptr;

    // Properties: "text" (child path of the label; default the first label below), "languageSelect"
    // (path from the top of the node holding the drop-down's LanguageSelect; optional).
    void ReadProperties(const nlohmann::json& properties) override;

    LanguageSelect* m_LanguageSelect() const;
    void OnLanguageToggleChanged(bool on);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::string textPath_;
    std::string languageSelectPath_;
    engine::Ref<engine::Node> languageSelectNode_;
    engine::Ref<ui::Toggle> toggle_;
    engine::Ref<ui::Label> text_;
    int listener_ = 0;
};

}  // namespace core
