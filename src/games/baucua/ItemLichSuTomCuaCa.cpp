/*
 * Shows the dice of one past round as icons. init finds the sprites if Awake has not done so, then
 * passes ShowDiceIcons a function that turns each die into a sprite name.
 */
#include "games/baucua/ItemLichSuTomCuaCa.h"
#include "games/baucua/DiceIcons.h"

#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"

namespace baucua {

std::unique_ptr<engine::Component> ItemLichSuTomCuaCa::Clone() const {
    // The copy constructor passes on only the base part, so the sprite pointers of a clone start
    // as null and FindParts looks them up under the clone's own node, not the source's. That
    // constructor is protected, which rules out std::make_unique here.
    return std::unique_ptr<engine::Component>(new ItemLichSuTomCuaCa(*this));
}

void ItemLichSuTomCuaCa::FindParts() {
    if (iconLs[0]) return;
    for (size_t i = 0; i < kDice; ++i) {
        iconLs[i] = table::parts::Find<ui::Sprite>(node(), "iconLs" + std::to_string(i + 1));
        nenLs[i] = table::parts::Find<ui::Sprite>(node(), "nenLs" + std::to_string(i + 1));
    }
}

std::string ItemLichSuTomCuaCa::GetDoorSpriteName(core::Cua door) {
    using C = core::Cua;
    switch (door) {
        case C::Bau:
            return "Bau";
        case C::Cua:
            return "Cua";
        case C::Tom:
            return "Tom";
        case C::Ca:
            return "Ca";
        case C::Ga:
            return "Ga";
        case C::Huou:
            return "Huou";
        default:
            return {};
    }
}

void ItemLichSuTomCuaCa::init(std::span<const core::Cua> dice) {
    FindParts();
    // A die of Ga, for example, asks for the sprite "bg_Ga".
    ShowDiceIcons<core::Cua>(
        iconLs, dice, [](core::Cua die) { return "bg_" + GetDoorSpriteName(die); }, true);
}

}  // namespace baucua
