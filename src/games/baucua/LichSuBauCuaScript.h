// One die of a past round in the house-banked Bau Cua table's history lists: a background and the
// symbol's icon, the sprites "nenBauCua" and "iconBauCua" under the item (the item's own sprite stands in
// for a missing background).
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Sprite;
}

namespace baucua {

class LichSuBauCuaScript : public engine::Component {
  public:
    LichSuBauCuaScript() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    ui::Sprite* iconBauCua = nullptr;
    ui::Sprite* nenBauCua = nullptr;

    // An empty icon shows the background alone.
    void InitItemMini(const std::string& background, const std::string& icon);

  protected:
    LichSuBauCuaScript(const LichSuBauCuaScript& other) : engine::Component(other) {}
    void Awake() override { FindParts(); }

  private:
    void FindParts();
};

}  // namespace baucua
