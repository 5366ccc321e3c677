// The slot store's lookups and where they log.
#include "slots/machine/SlotDataLookups.h"

#include <set>
#include <utility>

#include "core/records/DataJackPotSlot.h"
#include "core/records/SlotThemes.h"
#include "platform/engine/Log.h"

namespace slots {

using core::DataJackPotSlot;

engine::Vec3 GetPositionAni(core::EnumGameId theme, int symbol) {
    core::SlotThemes::All();  // the offsets come with the theme table
    const auto& table = DataJackPotSlot::GetPositionAni;
    if (const auto entry = table.find(theme);
        entry != table.end() && symbol >= 0 && static_cast<size_t>(symbol) < entry->second.size()) {
        return entry->second[static_cast<size_t>(symbol)];
    }
    // Every spin asks again for the same symbols: once per theme and symbol tells the art what is missing.
    static std::set<std::pair<int, int>> logged;
    if (logged.emplace(static_cast<int>(theme), symbol).second) {
        engine::log::Warn("slot theme {} has no animation offset for symbol {}: (0, 0) is used",
                          static_cast<int>(theme), symbol);
    }
    return {};
}

engine::Vec3 GetPositionAni(int symbol) {
    return GetPositionAni(DataJackPotSlot::CurrentGameID, symbol);
}

bool CopyJackPotOfOpenGame(const std::vector<core::ClassCapNhatJackPot>& list) {
    for (const auto& entry : list) {
        if (entry.IdGame != DataJackPotSlot::CurrentGameID) continue;
        DataJackPotSlot::TienMinor = entry.SoTienHuMinor;
        DataJackPotSlot::TienMajor = entry.SoTienHuMajor;
        DataJackPotSlot::TienGrand = entry.SoTienHuGrand;
        return true;
    }
    return false;
}

}  // namespace slots
