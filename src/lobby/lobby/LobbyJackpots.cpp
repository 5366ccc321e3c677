/*
 * Passes jackpot updates from the lobby port on to whatever the game screen holds at that moment.
 * Nothing found is cached: each call searches the screen again, so views made or removed later are
 * handled. Calls for a popup go through PopupPort, which logs a missing view, while the icon grid
 * and slot tiles are skipped silently when absent.
 */
#include "lobby/lobby/LobbyJackpots.h"

#include "core/ports/JackpotPopupPorts.h"
#include "lobby/icons/ItemGame.h"
#include "lobby/icons/ListIconGame.h"
#include "lobby/lobby/HallScreenFields.h"
#include "lobby/packages/SlotAbstractItem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace lobby {

engine::Node* LobbyJackpots::GameList() const {
    auto* grid = screen_.GetComponentInChildren<ListIconGame>(true);
    return grid ? grid->ListGame : nullptr;
}

// Counts the list's direct children whatever components they carry, so the number need not equal
// the size of GameIcons().
size_t LobbyJackpots::GameListChildCount() const {
    engine::Node* list = GameList();
    return list ? list->Children().size() : 0;
}

// The pointers are not owned and belong to components on the screen; use them at once rather than
// keeping them.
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
    if (auto* window = PopupPort<core::MiniPokerControllerPort>("PanelMiniPoker"))
        window->UpdateJackPot(list);
}

bool LobbyJackpots::BatTatMiniPoker() const {
    // Uses PortOn directly, because asking whether the window is shown should not log a missing
    // view.
    auto* window = HallScreenFields::PortOn<core::MiniPokerControllerPort>(screen_.Find("PanelMiniPoker"));
    return window && window->Shown();
}

void LobbyJackpots::MiniPokerNoHuMain(const core::SuKienTrungJackpot& win) {
    if (auto* window = PopupPort<core::MiniPokerControllerPort>("PanelMiniPoker")) window->NoHuMain(win);
}

template <class Port>
Port* LobbyJackpots::PopupPort(const char* name) const {
    // A missing node, one about to be destroyed and one without the port all give null here, with
    // the same log line.
    Port* port = HallScreenFields::PortOn<Port>(screen_.Find(name));
    if (!port) engine::log::Info("lobby: no jackpot view on {}; the win is not shown", name);
    return port;
}

void LobbyJackpots::WinJackpotSlotEvent(const core::SuKienTrungJackpot& win) {
    if (auto* notice = PopupPort<core::Popup_WinJackpotSlotPort>("PanelThongBaoNoHuSlot"))
        notice->EventWinJackpot(win);
}

void LobbyJackpots::WinJackpotMainEvent(const core::SuKienTrungJackpot& win) {
    if (auto* popup = PopupPort<core::Popup_WinJackpotMainPort>("PanelNoHuMain")) popup->EventWinJackpot(win);
}

void LobbyJackpots::WinJackpotMainShow(int64_t amount) {
    if (auto* popup = PopupPort<core::Popup_WinJackpotMainPort>("PanelNoHuMain"))
        popup->ShowWinJackpot(amount);
}

void LobbyJackpots::WinJackpotMiniPokerShow(const std::string& text) {
    if (auto* banner = PopupPort<core::Popup_WinJackpotMiniPokerPort>("PanelThongBaoNoHu"))
        banner->SetContentShow(text);
}

void LobbyJackpots::WinJackpotCasinoShow(const std::string& name, const std::string& gameName,
                                         int64_t amount) {
    if (auto* notice = PopupPort<core::Popup_WinJackpotCasinoPort>("PanelTrungJackPotCasino"))
        notice->ShowWinJackpot(name, gameName, amount);
}

}  // namespace lobby
