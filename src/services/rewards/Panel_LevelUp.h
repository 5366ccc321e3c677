// The honour and level-up panel: a new level or title, maybe with gold, shown until its button is pressed.
// The button hands the gold to the global controller (`SetNhanThuongVinhDanh`); the panel adds nothing.
#pragma once

#include <cstdint>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace rewards {

enum class KieuVinhDanh : uint8_t { DaiGia = 0, NoiTieng = 1, Level = 2 };

class Panel_LevelUp : public engine::Component {
  public:
    ui::Label* lblLevel = nullptr;
    ui::Label* lbltenlevel = nullptr;
    ui::Label* lblSoXu = nullptr;
    ui::Label* lblNut = nullptr;
    engine::Node* gohdlenlvel = nullptr;
    ui::Sprite* sprPhuongTien = nullptr;
    int64_t soxu = 0;

    static void Register();

    void SetContent(const core::Response& response);
    void ClickNhanThuong();

  protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace rewards
