// The lobby's game list as the last game-list answer gave it; the icon grid builds its icons from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/setup/EnumGameId.h"

namespace core {

// Replaced whole by each new answer, so a reader holding the old one keeps a consistent list.
enum class TrangThaiGame : uint8_t { Mo = 0, BaoTri = 1, LanDauVaoGame = 2, VaoGameSlot = 3 };
enum class IconGame : uint8_t { None = 0, Moi = 1, Hot = 2 };

// Entry i of each list is about the same game; readers walk ListIDGame and read the others at its index.
struct ClassLuuDSGame {
    std::vector<EnumGameId> ListIDGame;
    std::vector<TrangThaiGame> ListTrangThaiGame;
    std::vector<std::string> ListURL;
    std::vector<IconGame> TrangThaiMoi;
};

}  // namespace core
