// What the shell calls of the lobby (the game screen): its icons, slot tiles, mini poker and jackpot popups.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ports/SlotPorts.h"

namespace core {

// A game icon of the lobby's game list.
class GameIconPort {
  public:
    virtual ~GameIconPort() = default;
    virtual EnumGameId GameId() const = 0;
    virtual void ShowJackpot(bool show) = 0;
    virtual void TweenMoneyJackpot(int64_t value) = 0;
};

class LobbyPort {
  public:
    virtual ~LobbyPort() = default;

    // The game list: how many children it has, and its icons.
    virtual size_t GameListChildCount() const = 0;
    virtual std::vector<GameIconPort*> GameIcons() = 0;
    // Each of the slot tiles that exists.
    virtual void SlotItemsCapNhatJackPot(const std::vector<ClassCapNhatJackPot>& list) = 0;

    virtual void MiniPokerUpdateJackPot(const std::vector<ClassCapNhatJackPotTheoMucCuoc>& list) = 0;
    virtual bool BatTatMiniPoker() const = 0;
    virtual void MiniPokerNoHuMain(const SuKienTrungJackpot& win) = 0;

    virtual void WinJackpotSlotEvent(const SuKienTrungJackpot& win) = 0;
    virtual void WinJackpotMainEvent(const SuKienTrungJackpot& win) = 0;
    virtual void WinJackpotMainShow(int64_t amount) = 0;
    virtual void WinJackpotMiniPokerShow(const std::string& text) = 0;
    virtual void WinJackpotCasinoShow(const std::string& name, const std::string& gameName,
                                      int64_t amount) = 0;

    // The lobby controller when one exists (it installs itself); null otherwise.
    static LobbyPort* Current();
    static void Install(LobbyPort* lobby);
};

}  // namespace core
