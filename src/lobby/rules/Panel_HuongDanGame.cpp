#include "lobby/rules/Panel_HuongDanGame.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace lobby {

void Panel_HuongDanGame::Register() {
    engine::ComponentFactory::Register<Panel_HuongDanGame>("Panel_HuongDanGame");
}

void Panel_HuongDanGame::Awake() {
    lblTTLienHe = engine::RequireChild<ui::Label>(node(), "lblTTLienHe", "Label");
    if (auto* b = engine::RequireChild<ui::Button>(node(), "btnDong", "Button"))
        b->onClick.Add([this] { ClickDong(); });
}

void Panel_HuongDanGame::ClickDong() {
    node().SetActive(false);
}

void Panel_HuongDanGame::OnDisable() {
    // Made again at the next opening: the game screen's field lets go of it as it is destroyed.
    node().Destroy();
    engine::Resources::UnloadUnused();
}

}  // namespace lobby
