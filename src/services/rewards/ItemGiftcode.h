// One code of the received-codes list of the gift-code popup.
// A row redeems once: its tap hides its button and lowers the lobby's gift-code count at once (never
// below 0), as a second tap would count the same code twice.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
}

namespace rewards {

class ItemGiftcode : public engine::Component {
  public:
    ui::Label* lblContent = nullptr;
    ui::Label* lblNgayGui = nullptr;
    engine::Node* btnNhan = nullptr;
    std::string magc;

    static void Register();

    void SetContent(const std::string& code, const std::string& description, const std::string& date);
    // Redeems this code; the lobby's count of waiting codes drops at once, before the server answers.
    void ClickNhan();

  protected:
    void Awake() override;

  private:
    void Bind();
    bool bound_ = false;
};

}  // namespace rewards
