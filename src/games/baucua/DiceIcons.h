// The dice of a past round as icons, shared by the Bau Cua history items: each icon shows its die, and a
// round told with fewer dice than icons leaves the rest empty instead of reading past its end.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/Sprite.h"

namespace baucua {

// The mini game's door icon sprite (Tom 0 .. Huou 5); an empty name for any door above 5.
inline std::string MiniDoorIconName(uint8_t door) {
    static constexpr std::array<const char*, 6> kIcons{"tom", "cua", "ca", "bau", "gabc", "huou"};
    return door < kIcons.size() ? kIcons[door] : "";
}

// `nameOf(die)` gives an icon's sprite; `naturalSize` sizes each shown icon to its art.
template <class Die, class NameOf>
void ShowDiceIcons(std::span<ui::Sprite* const> icons, std::span<const Die> dice, NameOf nameOf,
                   bool naturalSize = false) {
    for (size_t i = 0; i < icons.size(); ++i) {
        ui::Sprite* icon = icons[i];
        if (!icon) continue;
        if (i >= dice.size()) {
            icon->SetSpriteName({});
            continue;
        }
        icon->SetSpriteName(nameOf(dice[i]));
        if (naturalSize) icon->MakePixelPerfect();
    }
}

}  // namespace baucua
