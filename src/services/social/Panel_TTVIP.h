// The VIP popup (template "Popup_TTVIP"): the privileges of the player's VIP level (answer 109) and, on a
// second page, the rebates paid to him (answer 175). Made by the game screen on the answer; destroyed when
// hidden.
#pragma once

#include <cstdint>
#include <string>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
}

namespace social {

class Panel_TTVIP : public engine::Component, public core::Panel_TTVIPPort {
  public:
    // The first rebate row, and how far below it each next one.
    static constexpr float kHangDauX = -190;
    static constexpr float kHangDauY = 83;
    static constexpr float kKhoangCach = 40;
    static constexpr int64_t kKhongDuocUng = -1;

    ui::Label* lblSoTheDoiMax = nullptr;
    ui::Label* lblHoanPhe = nullptr;
    ui::Label* lblUngXuMax = nullptr;
    ui::Label* lblLoaiVIP = nullptr;
    ui::Label* lblTitle = nullptr;
    engine::Node* panelHoanPhe = nullptr;
    engine::Node* panelTTVIP = nullptr;
    engine::Node* ListHoanPhe = nullptr;

    static void Register();

    void ThietLapThongTinVIP(const core::Response& response) override;
    void SetTTHoanPhe(const core::Response& response) override;
    // True shows the privileges, false the rebate history.
    void ShowPage(bool privileges);
    void ClickXemHoanPhe();
    void ClickQuayLaiTT();
    void ClickClose();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Bind();
    bool bound_ = false;
};

// An amount of gold as the VIP popup writes it: short form, a blank, "coins".
std::string SoXu(int64_t amount);

}  // namespace social
