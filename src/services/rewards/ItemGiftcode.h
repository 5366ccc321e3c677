// One code of the received-codes list of the gift-code popup.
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
