/*
 * Shows an emoticon button and turns a tap into its chat code. ThietLap chooses only the icon; the
 * code sent depends on emoticon_id alone, so whoever sets up a button must keep the two in step.
 */
#include "table/chat/ItemEmo.h"

#include <nlohmann/json.hpp>

#include "core/app/SaveData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"
#include "table/chat/ChatPick.h"

namespace table {

// bound_ and the pointers stay at their defaults, so the copy finds its own icon and hooks up its
// own button.
std::unique_ptr<engine::Component> ItemEmo::Clone() const {
    auto copy = std::make_unique<ItemEmo>();
    copy->emoticon_id = emoticon_id;
    copy->mId = mId;
    return copy;
}

void ItemEmo::ReadProperties(const nlohmann::json& properties) {
    Component::ReadProperties(properties);
    ui::props::Read(properties, "emoticon_id", emoticon_id);
}

void ItemEmo::Bind() {
    if (bound_) return;
    // Without this guard a second call would add another click handler and one tap would send the
    // code twice.
    bound_ = true;
    imgIcon = engine::RequireChild<ui::Sprite>(node(), "imgIcon", "Sprite");
    if (auto* button = node().GetComponent<ui::Button>()) button->onClick.Add([this] { OnClick(); });
}

std::string ItemEmo::TenIcon(int32_t number) {
    // 48 gives "emo48", 49 gives "emodangian1_1".
    if (number < 49) return "emo" + std::to_string(number);
    return "emodangian" + std::to_string(number - 48) + "_1";
}

void ItemEmo::ThietLap(int32_t number) {
    Bind();
    if (imgIcon) {
        imgIcon->SetSpriteName(TenIcon(number));
        imgIcon->MakePixelPerfect();
    }
    mId = number - 1;
}

void ItemEmo::OnClick() {
    const auto& codes = core::SaveData::GetInstance().EMOTICON_SHORTCUT;
    std::string code;
    if (emoticon_id >= 0 && static_cast<size_t>(emoticon_id) < codes.size())
        code = codes[static_cast<size_t>(emoticon_id)];
    else
        engine::log::Error("emoticon button {}: entry {} is not one of the {} codes", node().Path(),
                           emoticon_id, codes.size());
    // For an entry out of range the code is still empty here, so the panel closes and nothing is
    // sent.
    GuiChatVaDong(code);
}

}  // namespace table
