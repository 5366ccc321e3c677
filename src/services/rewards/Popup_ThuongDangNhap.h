// The login reward: the gold granted for logging in, added when the player taps the popup.
// The gold goes in 2.5 s after the tap; then the game screen runs its sequence of arrival popups again,
// so the next one waiting after login shows.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Panel;
}  // namespace ui

namespace rewards {

class Popup_ThuongDangNhap : public engine::Component {
  public:
    // Seconds between the tap and the gold.
    static constexpr double kChoCong = 2.5;

    ui::Label* lblgold = nullptr;
    engine::Node* Mask = nullptr;

    static void Register();

    void ThietLapNoiDungThuong(int64_t amount);
    void ClickMask();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    engine::Routine CreditRoutine();
    ui::Panel* panel_ = nullptr;
};

}  // namespace rewards
