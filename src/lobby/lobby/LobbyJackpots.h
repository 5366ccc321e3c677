// The lobby as the shell's jackpot updates see it: the game icons of the grid, the slot tiles that exist
// on the game screen and its jackpot-win views. Installed while the game screen lives, so updates that arrive
// outside it reach nothing.
#pragma once

#include "core/ports/LobbyPort.h"

namespace engine {
class Node;
}

namespace lobby {

class LobbyJackpots : public core::LobbyPort {
  public:
    explicit LobbyJackpots(engine::Node& screen) : screen_(screen) {}

    size_t GameListChildCount() const override;
    std::vector<core::GameIconPort*> GameIcons() override;
    void SlotItemsCapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) override;

    // The mini poker window of the screen (PanelMiniPoker); a screen without one logs its updates.
    void MiniPokerUpdateJackPot(const std::vector<core::ClassCapNhatJackPotTheoMucCuoc>& list) override;
    bool BatTatMiniPoker() const override;
    void MiniPokerNoHuMain(const core::SuKienTrungJackpot& win) override;
    // The jackpot-win views of the screen (PanelNoHuMain, PanelThongBaoNoHuSlot, PanelTrungJackPotCasino,
    // PanelThongBaoNoHu); a screen without one logs the win.
    void WinJackpotSlotEvent(const core::SuKienTrungJackpot& win) override;
    void WinJackpotMainEvent(const core::SuKienTrungJackpot& win) override;
    void WinJackpotMainShow(int64_t amount) override;
    void WinJackpotMiniPokerShow(const std::string& text) override;
    void WinJackpotCasinoShow(const std::string& name, const std::string& gameName, int64_t amount) override;

  private:
    engine::Node* GameList() const;
    template <class Port>
    Port* PopupPort(const char* name) const;
    engine::Node& screen_;
};

}  // namespace lobby
