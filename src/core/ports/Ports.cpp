// The stand-ins the shell's ports fall back to until the real services install themselves.
#include "core/ports/GameLinkPort.h"
#include "core/ports/LobbyPort.h"
#include "core/ports/SlotPorts.h"
#include "core/records/JsonRead.h"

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

GameLinkPort& GameLinkPort::Current() {
    return *currentLink;
}
void GameLinkPort::Install(GameLinkPort* link) {
    currentLink = link ? link : &noLink;
}

LobbyPort* LobbyPort::Current() {
    return currentLobby;
}
void LobbyPort::Install(LobbyPort* lobby) {
    currentLobby = lobby;
}

void from_json(const nlohmann::json& j, ClassCapNhatJackPot& r) {
    CORE_READ_FIELDS(j, r, IdGame, SoTienHuMinor, SoTienHuMajor, SoTienHuGrand);
}

void from_json(const nlohmann::json& j, ClassCapNhatJackPotTheoMucCuoc& r) {
    CORE_READ_FIELDS(j, r, IdGame, MucCuoc, TienHu);
}

}  // namespace core
