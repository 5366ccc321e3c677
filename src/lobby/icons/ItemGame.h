// One table game's icon on the lobby grid: its picture and name, dimmed when not open, its New or Hot
// badge, and the click that asks the server to enter the game.
#pragma once

#include <string>

#include "core/records/ClassLuuDSGame.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace lobby {

class ItemGame : public engine::Component {
  public:
    ui::Sprite* spGame = nullptr;
    ui::Label* lblTenGame = nullptr;
    engine::Node* goNew = nullptr;
    engine::Node* Jackpot = nullptr;
    core::EnumGameId idgame = core::EnumGameId::Lobby;
    core::TrangThaiGame trangthaigame = core::TrangThaiGame::Mo;
    std::string strurl;

    void SetId(core::EnumGameId id, core::TrangThaiGame state, std::string url, core::IconGame badge);
    void ClickItem();

  protected:
    void Awake() override;
};

}  // namespace lobby
