// Registers the mini games shown over the lobby (the lucky wheel) with the component factory.
#pragma once

namespace slots {
void InstallMiniGames();
}
