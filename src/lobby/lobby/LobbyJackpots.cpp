#include "lobby/lobby/LobbyJackpots.h"

#include "lobby/icons/ItemGame.h"
#include "lobby/icons/ListIconGame.h"
#include "lobby/packages/SlotAbstractItem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace lobby {

engine::Node* LobbyJackpots::GameList() const {
    auto* grid = screen_.GetComponentInChildren<ListIconGame>(true);
    return grid ? grid->ListGame : nullptr;
}

size_t LobbyJackpots::GameListChildCount() const {
    engine::Node* list = GameList();
    return list ? list->Children().size() : 0;
}

std::vector<core::GameIconPort*> LobbyJackpots::GameIcons() {
    std::vector<core::GameIconPort*> icons;
    if (engine::Node* list = GameList()) {
        for (ItemGame* icon : list->GetComponentsInChildren<ItemGame>(true)) icons.push_back(icon);
    }
    return icons;
}

void LobbyJackpots::SlotItemsCapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) {
    for (SlotAbstractItem* tile : screen_.GetComponentsInChildren<SlotAbstractItem>(true))
        tile->CapNhatJackPot(list);
}

void LobbyJackpots::MiniPokerUpdateJackPot(const std::vector<core::ClassCapNhatJackPotTheoMucCuoc>& list) {
    engine::log::Debug("lobby: {} mini poker jackpots, no mini poker window to show them", list.size());
}

void LobbyJackpots::MiniPokerNoHuMain(const core::SuKienTrungJackpot& win) {
    engine::log::Info("lobby: own mini poker jackpot of {} not shown (no mini poker window)", win.soTien);
}

void LobbyJackpots::WinJackpotSlotEvent(const core::SuKienTrungJackpot& win) {
    engine::log::Info("lobby: slot jackpot of {} won by player {}, no notice popup on this screen",
                      win.soTien, win.uid);
}

void LobbyJackpots::WinJackpotMainEvent(const core::SuKienTrungJackpot& win) {
    WinJackpotMainShow(win.soTien);
}

void LobbyJackpots::WinJackpotMainShow(int64_t amount) {
    engine::log::Info("lobby: own jackpot of {} won, no jackpot popup on this screen", amount);
}

void LobbyJackpots::WinJackpotMiniPokerShow(const std::string& text) {
    engine::log::Info("lobby: jackpot notice not shown: {}", text);
}

void LobbyJackpots::WinJackpotCasinoShow(const std::string& name, const std::string& gameName,
                                         int64_t amount) {
    engine::log::Info("lobby: {} won the {} jackpot of {}, no notice popup on this screen", name, gameName,
                      amount);
}

}  // namespace lobby
