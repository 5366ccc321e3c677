// The settings popup: the player's name, id and avatar, and the eight switches of his preferences, which
// start from the player's state and are written back, applied and saved on the server when it closes.
#pragma once

#include <array>

#include "core/ports/ShopPorts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputSystem.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Texture;
class Toggle;
}  // namespace ui

namespace social {

class Panel_SettingGame : public engine::Component, public core::SettingPanelPort {
  public:
    ui::Toggle* switchSound = nullptr;
    ui::Toggle* switchNhacNen = nullptr;
    ui::Toggle* switchRung = nullptr;
    ui::Toggle* switchMoiChoi = nullptr;
    ui::Toggle* switchAddfr = nullptr;
    ui::Toggle* switchTuDongSansang = nullptr;
    ui::Toggle* switchTuDongMuaVaoNX = nullptr;
    ui::Toggle* switchBatTatTaiXiu = nullptr;
    ui::Label* lblUserName = nullptr;
    ui::Label* lblUID = nullptr;
    ui::Texture* txtava = nullptr;
    engine::Node* btnDangXuat = nullptr;
    engine::Node* PanelNgonNgu = nullptr;

    static void Register();

    // Closes the popup, keeping and saving the switches.
    void ClickTat() override;
    void ClickDangXuat();
    void clickshowLanguage();
    void ClickDongNgonNgu();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Ref<ui::InputSystem> input_;
    int backListener_ = 0;

    // The switches in the order of the save request's keys, each with the player's property it holds.
    struct Switch {
        ui::Toggle** toggle;
        bool* value;
    };
    std::array<Switch, 8> Switches();
};

}  // namespace social
