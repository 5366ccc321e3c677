/*
 * Fills one row of past dice: the sprites are looked up by numbered names once, then InitItemMini
 * hands them to ShowDiceIcons with the door's icon name.
 */
#include "games/baucua/ItemLichSuBauCuaMini.h"

#include "games/baucua/DiceIcons.h"
#include "platform/engine/Node.h"
#include "table/TableParts.h"

namespace baucua {

void ItemLichSuBauCuaMini::FindParts() {
    // The first icon stands for the whole set, so a missing one makes the next call search again.
    if (IconLs[0]) return;
    for (size_t i = 0; i < kDice; ++i) {
        IconLs[i] = table::parts::Find<ui::Sprite>(node(), "IconLs" + std::to_string(i + 1));
        NenLs[i] = table::parts::Find<ui::Sprite>(node(), "NenLs" + std::to_string(i + 1));
    }
}

std::string ItemLichSuBauCuaMini::GetDoorSpriteName(uint8_t door) {
    return MiniDoorIconName(door);
}

void ItemLichSuBauCuaMini::InitItemMini(std::span<const core::CuaBauCuaMini> dice) {
    // Filling does not depend on Awake having run first.
    FindParts();
    ShowDiceIcons<core::CuaBauCuaMini>(
        IconLs, dice, [](core::CuaBauCuaMini die) { return GetDoorSpriteName(static_cast<uint8_t>(die)); });
}

}  // namespace baucua
