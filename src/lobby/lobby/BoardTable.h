// The table games' boards by game id: the template each board is made from, and which boards share one
// controller slot (three-card and Bai Cao are one board).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/setup/EnumGameId.h"

namespace lobby {

struct BoardEntry {
    core::EnumGameId game;
    std::string_view resource;
    int slot;  // the controller field the board is kept in
};

inline constexpr int kBoardSlots = 17;

// The 18 games with a board, in the order the map of current tables is filled.
const std::array<BoardEntry, 18>& BoardTable();
// The entry of `game` (for Bau Cua, the board the stored setting "table.bau_cua_board" chooses); empty
// for a game that has no board.
std::optional<BoardEntry> FindBoard(core::EnumGameId game);

}  // namespace lobby
