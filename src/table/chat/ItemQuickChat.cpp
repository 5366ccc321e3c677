/*
 * Sends the phrase its label holds at the moment of the tap, so a text set after Bind counts too.
 */
#include "table/chat/ItemQuickChat.h"

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "table/chat/ChatPick.h"

namespace table {

void ItemQuickChat::Bind() {
    if (bound_) return;
    // Keeps the click handler from being added twice.
    bound_ = true;
    lblcontent = engine::RequireChild<ui::Label>(node(), "lblcontent", "Label");
    if (auto* button = node().GetComponent<ui::Button>()) button->onClick.Add([this] { OnClick(); });
}

void ItemQuickChat::OnClick() {
    GuiChatVaDong(lblcontent ? lblcontent->Text() : std::string());
}

}  // namespace table
