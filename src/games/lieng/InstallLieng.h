// Makes the Lieng table known: its board and seat components by their type names (for the "Lieng_Board"
// and "Lieng_Player" templates) and its board for game 7 in the table registry, in place of a stand-in.
#pragma once

namespace lieng {
void InstallLieng();
}
