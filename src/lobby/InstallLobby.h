// Makes the lobby's components known to scene and template files: the game screen's controller and the
// stand-in boards of the table games.
#pragma once

namespace lobby {

void InstallLobby();

}  // namespace lobby
