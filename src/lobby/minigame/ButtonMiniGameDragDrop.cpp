/*
 * Makes a floating button that can be dragged about and that opens a ring of mini-game shortcuts.
 * A click stores the button's position, moves it to a fixed corner position and blocks dragging;
 * Close undoes all three. The shortcuts ask the server for their game and close the ring, and a
 * button dropped away from any container glides to a resting place within limits taken from
 * Anchor.
 */
#include "lobby/minigame/ButtonMiniGameDragDrop.h"

#include <algorithm>

#include "core/ports/WinMiniGamePort.h"
#include "core/widgets/EdgeRest.h"
#include "core/widgets/ToolTranform.h"
#include "lobby/lobby/MainGameController.h"
#include "lobby/menu/MainMenuController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"

namespace lobby {

using core::EnumGameId;

std::unique_ptr<engine::Component> ButtonMiniGameDragDrop::Clone() const {
    return std::unique_ptr<engine::Component>(new ButtonMiniGameDragDrop(*this));
}

void ButtonMiniGameDragDrop::Awake() {
    Anchor = engine::RequireNode(node(), "Anchor");
    VongTronMo = engine::RequireNode(node(), "VongTronMo");
    // The shortcut buttons are children of the ring, so without it there is nothing to wire.
    if (!VongTronMo) return;
    const auto onClick = [&](const char* path, void (ButtonMiniGameDragDrop::*handler)()) {
        if (auto* b = engine::RequireChild<ui::Button>(*VongTronMo, path, "Button"))
            b->onClick.Add([this, handler] { (this->*handler)(); });
    };
    onClick("btnVqmm", &ButtonMiniGameDragDrop::MoVqmm);
    onClick("btnBauCuaMini", &ButtonMiniGameDragDrop::MoBauCuaMini);
    onClick("btnMiniPoker", &ButtonMiniGameDragDrop::MoMiniPoker);
    onClick("btnTaiXiu", &ButtonMiniGameDragDrop::MoTaiXiu);
}

// The limits lie 80 units inside the anchor: an anchor at (640, 360) gives xMax 560 and yMax 280.
void ButtonMiniGameDragDrop::Start() {
    if (Anchor) {
        xMax = Anchor->localPosition.x - 80;
        yMax = Anchor->localPosition.y - 80;
    }
    Clicked = false;
}

// While the ring is open interactable is false, and the short circuit keeps the base class from
// starting a drag at all.
bool ButtonMiniGameDragDrop::OnDragStart(const ui::PointerEvent& e) {
    return interactable && DragDropItem::OnDragStart(e);
}

void ButtonMiniGameDragDrop::OnDragDropRelease(engine::Node* surface) {
    const auto* target = surface ? surface->GetComponent<ui::DragDropSurface>() : nullptr;
    // A missing surface and a surface without a container both count as a free drop.
    if (!target || !target->Container()) {
        // The coins of a mini-game win fly from where the button comes to rest.
        if (auto* screen = MainGameController::instance)
            if (auto* effect = HallScreenFields::PortOn<core::Panel_WinMiniGamePort>(screen->PanelTienBay))
                effect->SetCoinPathStart(node().WorldPosition());
        core::ToolTranform::TweenObjectTo(node(), core::EdgeRest::RestApart(node(), xMax, yMax),
                                          kSnapSeconds);
    }
    // The base class must hear of every release, whether or not the button is gliding to an edge.
    DragDropItem::OnDragDropRelease(surface);
}

// Acts as a switch: a second click closes the ring.
void ButtonMiniGameDragDrop::ClickMiniGame() {
    if (Clicked) return Close();
    if (VongTronMo) VongTronMo->SetActive(true);
    // Saved before the move below, because Close puts the button back here.
    _vitrinut = node().localPosition;
    interactable = false;
    // A copy, so moving the button does not affect the tests that follow. A button at (300, -120)
    // goes to kCornerBottomRight.
    const engine::Vec3 at = node().localPosition;
    // On an axis the quarter is not decided: the button stays where it is.
    if (at.x > 0 && at.y > 0) node().localPosition = kCornerTopRight;
    if (at.x > 0 && at.y < 0) node().localPosition = kCornerBottomRight;
    if (at.x < 0 && at.y < 0) node().localPosition = kCornerBottomLeft;
    if (at.x < 0 && at.y > 0) node().localPosition = kCornerTopLeft;
    Clicked = true;
}

// Relies on the position saved by ClickMiniGame, so it belongs after an opening; called otherwise,
// it would move the button to an outdated place.
void ButtonMiniGameDragDrop::Close() {
    if (VongTronMo) VongTronMo->SetActive(false);
    node().localPosition = _vitrinut;
    Clicked = false;
    interactable = true;
}

// Goes through the menu's own method, so the wheel flag, loading indicator and log event match a
// press in the menu bar.
void ButtonMiniGameDragDrop::MoVqmm() {
    MainMenuController::MoVqmm();
    Close();
}

void ButtonMiniGameDragDrop::MoBauCuaMini() {
    Close();
    net::SendToServer::MoPanelMiniGame(EnumGameId::GBauCuaMini);
}

void ButtonMiniGameDragDrop::MoMiniPoker() {
    net::SendToServer::MoPanelMiniGame(EnumGameId::GMiniPoker);
    Close();
}

void ButtonMiniGameDragDrop::MoTaiXiu() {
    net::SendToServer::MoPanelMiniGame(EnumGameId::GTaiXiuMoi);
    Close();
}

}  // namespace lobby
