// The in-table settings panel: slides in from the right to hide the number of cards in hand and to lock
// the table, and sends the choice to the server. Tables whose game has no card count have no toggle for it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

namespace ui {
class Sprite;
class Toggle;
}  // namespace ui

namespace lobby {

class Popup_ThietLapBanChoi : public engine::Component {
  public:
    ui::Toggle* togAnSoBai = nullptr;
    ui::Toggle* togKhoaBan = nullptr;
    engine::Node* goSoBai = nullptr;
    ui::Sprite* sprKhoaBan = nullptr;
    engine::Node* mask = nullptr;
    // True while the panel is closed.
    bool dong = true;

    static void Register();
    void ClickMoDong();
    void ClickXacNhan();
    // For a table whose game shows no card count: the copy loses the toggle and its picture.
    void RemoveCardCount();

    static constexpr engine::Vec3 kOpen{0, -75, 0};
    static constexpr engine::Vec3 kClosed{325, -75, 0};
    static constexpr float kSlideSeconds = 0.5f;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Bind();
    void Slide(engine::Vec3 from, engine::Vec3 to, bool opening);
    bool bound_ = false;
    engine::Tween slide_;
};

}  // namespace lobby
