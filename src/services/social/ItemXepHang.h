// One row of the rankings (template "ItemXepHang"): the place (a cup for the first three), the avatar,
// the name and the score.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
class Texture;
}  // namespace ui

namespace social {

class ItemXepHang : public engine::Component {
  public:
    static constexpr int kDoDaiTen = 11;

    ui::Label* lblUsername = nullptr;
    ui::Label* lblthanhtich = nullptr;
    ui::Label* lblXepHang = nullptr;
    ui::Texture* anhavatar = nullptr;
    ui::Sprite* sprXepHangTo = nullptr;
    engine::Node* sprXepHangNho = nullptr;
    std::string urlava;

    // The avatar is the list's to show (it queues the web ones); the row keeps its link. A drag on the row
    // reaches the list's scroll view above it.
    void SetContent(int32_t place, const std::string& link, const std::string& name, int64_t score);

  protected:
    void Awake() override;

  private:
    friend class Panel_DSXepHang;
    void Bind();
    bool bound_ = false;
};

}  // namespace social
