// One friend of the friends popup (template "ItemBanBe"): the name, the avatar, and the toggle that
// selects him; selecting a friend asks for his details.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace core {
class ListAvatars;
}
namespace ui {
class Label;
class Texture;
class Toggle;
}  // namespace ui

namespace social {

class ItemFriend : public engine::Component {
  public:
    static constexpr int kDoDaiTen = 10;

    ui::Label* lblUsernane = nullptr;
    engine::Node* sprOn = nullptr;
    ui::Texture* anhavarta = nullptr;
    ui::Toggle* togBB = nullptr;
    std::string urlavar;
    int32_t id = 0;

    // The avatar goes through the list's queue, so that the web ones load one after another.
    void SetContent(int32_t uid, const std::string& name, const std::string& link,
                    core::ListAvatars& avatars);
    // The row is chosen: its friend's details are asked for.
    void OnClick();
    // Selects the row; a row that was already selected asks again.
    void Select();

  protected:
    void Awake() override;
    void Update() override;

  private:
    friend class Panel_Friendlist;
    void Bind();
    bool bound_ = false;
};

}  // namespace social
