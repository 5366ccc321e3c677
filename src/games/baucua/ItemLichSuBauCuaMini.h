// One past round in the mini Bau Cua's list of the last rounds: its three dice as door icons
// ("IconLs1".."IconLs3") on their backgrounds ("NenLs1".."NenLs3", tinted for the newest round).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Component.h"

namespace ui {
class Sprite;
}

namespace baucua {

class ItemLichSuBauCuaMini : public engine::Component {
  public:
    static constexpr size_t kDice = 3;
    static constexpr const char* kTemplate = "ItemLichSuBauCuaMini";

    std::array<ui::Sprite*, kDice> IconLs{};
    std::array<ui::Sprite*, kDice> NenLs{};

    // Icons past the dice told stay empty.
    void InitItemMini(std::span<const core::CuaBauCuaMini> dice);
    static std::string GetDoorSpriteName(uint8_t door);

  protected:
    void Awake() override { FindParts(); }

  private:
    void FindParts();
};

}  // namespace baucua
