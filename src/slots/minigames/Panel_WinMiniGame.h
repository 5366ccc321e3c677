// The coins of a mini game's win that came while its window was hidden (the game screen's PanelTienBay):
// each time a caller activates it, the coin effect is put at the mini-game button and its path is aimed at
// the player's gold in the lobby, or at the player's seat at a table; the panel hides itself 4 s later.
// Activating it while it shows changes nothing, so the first activation's 4 s still end it.
//
// Parts: GoHieuUngNhanTien below it; the screen's NutDiChuyenMiniGame (BtnMiniGame) and panelMenuGame
// beside it.
#pragma once

#include <vector>

#include "core/ports/WinMiniGamePort.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace slots {

// The coin flight's points, in world space: 0 the start, 1 the end.
struct CoinPath {
    std::vector<engine::Vec3> nodes{{0, 0, 0}, {0, 0, 0}};
};

class Panel_WinMiniGame : public engine::Component, public core::Panel_WinMiniGamePort {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    CoinPath coinPath;
    engine::Node* GoHieuUngNhanTien = nullptr;
    engine::Node* BtnMiniGame = nullptr;
    engine::Node* panelMenuGame = nullptr;

    void SetCoinPathStart(engine::Vec3 world) override { coinPath.nodes[0] = world; }
    // Where the coins land now.
    engine::Vec3 CoinPathEnd() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Bind();
    bool bound_ = false;
    bool flying_ = false;
};

}  // namespace slots
