// The stand-ins the shell's ports fall back to until the real services install themselves.
#include "core/ports/GameLinkPort.h"
#include "core/ports/LobbyPort.h"

namespace core {

namespace {
class NoLink final : public GameLinkPort {
public:
    bool IsConnected() const override { return false; }
    void MPause() override {}
    void MResume() override {}
};
NoLink noLink;
GameLinkPort* currentLink = &noLink;
LobbyPort* currentLobby = nullptr;
}  // namespace

GameLinkPort& GameLinkPort::Current() { return *currentLink; }
void GameLinkPort::Install(GameLinkPort* link) { currentLink = link ? link : &noLink; }

LobbyPort* LobbyPort::Current() { return currentLobby; }
void LobbyPort::Install(LobbyPort* lobby) { currentLobby = lobby; }

}  // namespace core
