// The lobby's main panel: the grid of game icons built once from the game list the server sent at login.
#pragma once

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}

namespace lobby {

class ListIconGame : public engine::Component {
  public:
    engine::Node* ListGame = nullptr;
    engine::Node* SlotTayDuKyItem = nullptr;
    engine::Node* SlotXengHoaQuaItem = nullptr;
    engine::Node* SlotThanTaiItem = nullptr;
    engine::Node* SlotTamquocItem = nullptr;
    bool cloned = false;

    // Builds the icons once; a later game list does not rebuild them.
    void LoadItemGames();
    static const char* SlotItemResourceName(core::EnumGameId id);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace lobby
