// The stand-ins the shell's ports fall back to until the real services install themselves.
#include "core/app/GlobalController.h"
#include "core/ports/GameLinkPort.h"
#include "core/ports/HallPanels.h"
#include "core/ports/LobbyPort.h"
#include "core/ports/ShopPorts.h"
#include "core/ports/SlotPorts.h"
#include "platform/engine/Node.h"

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

// Finds the port by its type among the node's components. A null panel and a panel without that
// port both give null, so callers need one check.
template <class Port>
Port* PortOn(const engine::Node* panel) {
    return panel ? panel->GetComponent<Port>() : nullptr;
}

// The panels as the global controller holds them: a panel's subsystem puts its port on the template.
class NodePanels final : public GlobalPanelsPort {
  public:
    // The load gives no result here; the lookup afterwards tells whether the popup exists, and it
    // also covers a missing global controller.
    MyInfoPopupPort* LoadPopupInfomation() override {
        if (auto* g = GlobalController::instance) g->LoadPopupInfomation();
        return panelInfomation();
    }
    MyInfoPopupPort* panelInfomation() override {
        auto* g = GlobalController::instance;
        return g ? PortOn<MyInfoPopupPort>(g->panelInfomation.Get()) : nullptr;
    }
    Panel_PhanThuongPort* LoadPopupGift() override {
        auto* g = GlobalController::instance;
        // Both the load and the field read below need the controller, so its absence ends the call
        // here.
        if (!g) return nullptr;
        g->LoadPopupGift();
        return PortOn<Panel_PhanThuongPort>(g->panelDoiGiftCode.Get());
    }
    OtpPopupPort* popupOtp() override {
        auto* g = GlobalController::instance;
        return g ? PortOn<OtpPopupPort>(g->popupOtp.Get()) : nullptr;
    }
    Panel_BuyCoinsPort* panelShop() override {
        auto* g = GlobalController::instance;
        return g ? PortOn<Panel_BuyCoinsPort>(g->panelShop) : nullptr;
    }
    Panel_JackpotListPort* Panel_JackpotList() override {
        auto* g = GlobalController::instance;
        // Asks the loader on each call instead of reading a field, so the list can be made on
        // demand.
        return g ? PortOn<Panel_JackpotListPort>(g->LoadPanelJackpotList()) : nullptr;
    }
};
NodePanels nodePanels;
GlobalPanelsPort* currentPanels = &nodePanels;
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

GlobalPanelsPort& GlobalPanelsPort::Current() {
    return *currentPanels;
}
void GlobalPanelsPort::Install(GlobalPanelsPort* panels) {
    currentPanels = panels ? panels : &nodePanels;
}

}  // namespace core
