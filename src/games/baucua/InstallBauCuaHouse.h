#pragma once

namespace baucua {

// The house-banked Bau Cua table, the table of game 4.
void InstallBauCuaHouse();

}  // namespace baucua
