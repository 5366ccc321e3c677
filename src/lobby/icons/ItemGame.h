// One table game's icon on the lobby grid: its picture and name, dimmed when not open, its New or Hot
// badge, its counting jackpot, and the click that asks the server to enter the game.
// The jackpot counts over the shared money-count time from the value shown, so a second update takes over
// the running count. A game under maintenance that has a link is one still to come: its click only says so
// and sends nothing.
#pragma once

#include <cstdint>
#include <string>

#include "core/ports/LobbyPort.h"
#include "core/records/ClassLuuDSGame.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}

namespace lobby {

class ItemGame : public engine::Component, public core::GameIconPort {
  public:
    // The jackpot's emblem spins this much faster while the jackpot counts.
    static constexpr float kJackpotSpinSpeed = 3;

    ui::Sprite* spGame = nullptr;
    ui::Label* lblTenGame = nullptr;
    ui::Label* LabelJackpot = nullptr;
    engine::Node* goNew = nullptr;
    engine::Node* Jackpot = nullptr;
    core::SkeletonAnimation* spinJackpot = nullptr;
    core::EnumGameId idgame = core::EnumGameId::Lobby;
    core::TrangThaiGame trangthaigame = core::TrangThaiGame::Mo;
    int64_t _tweenMoneyJackpot = 0;
    std::string strurl;

    void SetId(core::EnumGameId id, core::TrangThaiGame state, std::string url, core::IconGame badge);
    void ClickItem();
    // Counts the jackpot label from the value shown to `value`; the value already shown changes nothing.
    void TweenMoneyJackpot(int64_t value) override;
    void clickViewJackpotList();
    void MoTaiXiu();
    void MoMiniPoker();

    core::EnumGameId GameId() const override { return idgame; }
    void ShowJackpot(bool show) override;

  protected:
    void Awake() override;

  private:
    engine::Tween count_;
};

// The click handlers of the mini-game buttons of the lobby.
// A button named "GMiniBauCua" opens mini Bau Cua; any other opens mini poker.
class ItemMiniGame : public engine::Component {
  public:
    void MoBauCuaMini();
    void MoMiniPoker();

  protected:
    void Awake() override;
};

}  // namespace lobby
