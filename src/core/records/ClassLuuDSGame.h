// The lobby's game list as the last game-list answer gave it; the icon grid builds its icons from it.
#pragma once

#include <vector>

#include "core/setup/EnumGameId.h"

namespace core {

// Replaced whole by each new answer, so a reader holding the old one keeps a consistent list.
struct ClassLuuDSGame {
    std::vector<EnumGameId> ListIDGame;
};

}  // namespace core
