/*
 * Shows one die of a past round by setting two sprites, a background and an icon, which are looked
 * up on first use.
 */
#include "games/baucua/LichSuBauCuaScript.h"

#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"

namespace baucua {

std::unique_ptr<engine::Component> LichSuBauCuaScript::Clone() const {
    // The copied item starts with null sprite pointers and finds its own parts, so it never draws
    // on the source's sprites.
    return std::unique_ptr<engine::Component>(new LichSuBauCuaScript(*this));
}

void LichSuBauCuaScript::FindParts() {
    if (iconBauCua || nenBauCua) return;
    iconBauCua = table::parts::Find<ui::Sprite>(node(), "iconBauCua");
    nenBauCua = table::parts::Find<ui::Sprite>(node(), "nenBauCua");
    if (!nenBauCua) nenBauCua = node().GetComponent<ui::Sprite>();
}

void LichSuBauCuaScript::InitItemMini(const std::string& background, const std::string& icon) {
    FindParts();
    if (nenBauCua) nenBauCua->SetSpriteName(background);
    if (iconBauCua) {
        iconBauCua->SetSpriteName(icon);
        // Switched both ways, so an item reused with a real icon after an empty one becomes
        // visible again.
        iconBauCua->node().SetActive(!icon.empty());
    }
}

}  // namespace baucua
