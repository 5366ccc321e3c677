// One past round of the Bau Cua board's history: the three dice as icons ("iconLs1".."iconLs3", each on
// its background "nenLs1".."nenLs3", which keep what the item's template gives them).
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Component.h"

namespace ui {
class Sprite;
}

namespace baucua {

class ItemLichSuTomCuaCa : public engine::Component {
  public:
    static constexpr size_t kDice = 3;

    ItemLichSuTomCuaCa() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    std::array<ui::Sprite*, kDice> iconLs{};
    std::array<ui::Sprite*, kDice> nenLs{};

    // Each die's icon is "bg_" and the symbol's name, at the natural size of its art; an icon without a
    // die (a round told with fewer than three) is left empty.
    void init(std::span<const core::Cua> dice);
    // The name of a symbol door (Bau .. Huou); an empty text for any other door.
    static std::string GetDoorSpriteName(core::Cua door);

  protected:
    ItemLichSuTomCuaCa(const ItemLichSuTomCuaCa& other) : engine::Component(other) {}
    void Awake() override { FindParts(); }

  private:
    void FindParts();
};

}  // namespace baucua
