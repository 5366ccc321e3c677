/*
 * Loads a door's value from the template's properties and finds its parts under the door's node
 * once, so the calls from Awake and from the table can come in either order.
 */
#include "games/baucua/CuaBauCuaScript.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"

namespace baucua {

std::unique_ptr<engine::Component> CuaBauCuaScript::Clone() const {
    // Besides the base, the copy takes only EnumCua. Its parts stay null and found_ false, so it
    // looks up parts under its own node instead of pointing at the template's.
    return std::unique_ptr<engine::Component>(new CuaBauCuaScript(*this));
}

void CuaBauCuaScript::ReadProperties(const nlohmann::json& properties) {
    if (auto it = properties.find("EnumCua"); it != properties.end() && it->is_number_integer())
        EnumCua = it->get<int32_t>();
}

void CuaBauCuaScript::FindParts() {
    if (found_) return;
    found_ = true;
    engine::Node& n = node();
    using table::parts::Find;
    GoSang = n.FindDeep("GoSang");
    Light = n.FindDeep("Light");
    LblCuoc = Find<ui::Label>(n, "LblCuoc");
    LblTongCuoc = Find<ui::Label>(n, "LblTongCuoc");
    LblThangThua = Find<ui::Label>(n, "LblThangThua");
    spriteCua = Find<ui::Sprite>(n, "spriteCua");
}

}  // namespace baucua
