// What the slot screens look up in the slot store: a symbol's win-animation offset, the open game's jackpots.
#pragma once

#include <vector>

#include "core/records/SlotRecords.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Math.h"

namespace slots {

// The offset of the symbol's win animation on its tile in that theme. A theme without offsets, or a
// symbol beyond them, gives (0, 0) (the tile's centre), logged once per theme and symbol.
engine::Vec3 GetPositionAni(core::EnumGameId theme, int symbol);
// The same for the open game (DataJackPotSlot.CurrentGameID).
engine::Vec3 GetPositionAni(int symbol);

// Copies the open game's entry of a jackpot update into TienMinor, TienMajor and TienGrand; a list
// without it leaves them as they are. True when an entry was found.
bool CopyJackPotOfOpenGame(const std::vector<core::ClassCapNhatJackPot>& list);

}  // namespace slots
