// The language drop-down of the login screen: fills the list with the three languages, selects the
// stored or current one, and applies the player's choice.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}
namespace ui {
class PopupList;
}

namespace core {

class LoginPanelPort;

class LanguageSelect : public engine::Component {
  public:
    ui::PopupList* mList = nullptr;
    bool mStarted = false;
    std::vector<std::string> listLanguages;

    LanguageSelect();
    // Properties: "panelLogin" (path of the login screen's node from the top; optional).
    void ReadProperties(const nlohmann::json& properties) override;

    // The login screen, when there is one: its component that answers to the language choice.
    LoginPanelPort* panelLogin() const;

    // Fills and selects the list; nothing without a list or before a table with languages is loaded.
    void Refresh();
    // The list's change handler.
    void OnLanguageListChanged();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    std::string panelLoginPath_;
    mutable engine::Ref<engine::Node> panelLoginNode_;
    engine::Ref<ui::PopupList> list_;
    int listener_ = 0;
};

}  // namespace core
