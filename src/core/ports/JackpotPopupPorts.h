// The jackpot-win views of the game screen, as the lobby port hands them the server's announcements.
#pragma once

#include <cstdint>
#include <string>

#include "core/ports/SlotPorts.h"

namespace core {

// The player's own mini poker or casino jackpot (PanelNoHuMain).
class Popup_WinJackpotMainPort {
  public:
    virtual ~Popup_WinJackpotMainPort() = default;
    virtual void EventWinJackpot(const SuKienTrungJackpot& win) = 0;
    virtual void ShowWinJackpot(int64_t amount) = 0;
};

// Another player's slot jackpot (PanelThongBaoNoHuSlot).
class Popup_WinJackpotSlotPort {
  public:
    virtual ~Popup_WinJackpotSlotPort() = default;
    virtual void EventWinJackpot(const SuKienTrungJackpot& win) = 0;
};

// Another player's casino jackpot (PanelTrungJackPotCasino).
class Popup_WinJackpotCasinoPort {
  public:
    virtual ~Popup_WinJackpotCasinoPort() = default;
    virtual void ShowWinJackpot(const std::string& name, const std::string& jackpotName, int64_t amount) = 0;
};

// Another player's mini poker jackpot, as one text (PanelThongBaoNoHu).
class Popup_WinJackpotMiniPokerPort {
  public:
    virtual ~Popup_WinJackpotMiniPokerPort() = default;
    virtual void SetContentShow(const std::string& text) = 0;
};

}  // namespace core
