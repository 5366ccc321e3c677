// The Mau Binh table of game 8 and its seat, for the templates and the game screen.
#pragma once

namespace maubinh {

// Registers the components of the arranging panels, the seat and the table, and makes the table the board
// of game 8 in place of its stand-in.
void InstallMauBinh();

}  // namespace maubinh
