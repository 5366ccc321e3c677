// Makes the poker table known: its board and seat components by their type names (for the "Poker_Board"
// and "Poker_Player" templates) and its board for game 2 in the table registry, in place of a stand-in.
#pragma once

namespace poker {

void InstallPoker();

}  // namespace poker
