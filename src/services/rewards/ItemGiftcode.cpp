/*
 * Fills one gift-code row and redeems its code on a tap. SetContent stores the code that ClickNhan
 * later sends, and the waiting count lives in SaveData, shared with the lobby.
 */
#include "services/rewards/ItemGiftcode.h"

#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/ports/HallPanels.h"
#include "core/widgets/ToolReplaceFont.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace rewards {

void ItemGiftcode::Register() {
    engine::ComponentFactory::Register<ItemGiftcode>("ItemGiftcode");
}

void ItemGiftcode::Awake() {
    Bind();
}

// Reached from both Awake and SetContent, whichever comes first. bound_ keeps the click handler
// from being added twice, which would run ClickNhan twice for one tap.
void ItemGiftcode::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    lblContent = engine::RequireChild<ui::Label>(self, "lblContent", "Label");
    lblNgayGui = engine::RequireChild<ui::Label>(self, "lblNgayGui", "Label");
    btnNhan = engine::RequireNode(self, "btnNhan");
    if (auto* button = engine::RequireChild<ui::Button>(self, "btnNhan", "Button"))
        button->onClick.Add([this] { ClickNhan(); });
}

void ItemGiftcode::SetContent(const std::string& code, const std::string& description,
                              const std::string& date) {
    // The row may be filled before Awake; unbound labels are null and would miss their text.
    Bind();
    magc = code;
    if (lblContent) lblContent->SetText(core::ToolReplaceFont::replaceFontString(description));
    if (lblNgayGui) lblNgayGui->SetText(date);
}

void ItemGiftcode::ClickNhan() {
    // An empty code leaves the button, the server and the count untouched.
    if (magc.empty()) return core::Tool::SetMessage(ui::Localization::Get("vuilongnhapmagift"), 1);
    // One code, one redeem: a second tap would lower the count again for the same code.
    if (btnNhan) btnNhan->SetActive(false);
    net::SendToServer::MNhapMaGiftCode(magc);
    // A reference, so the decrement lands in SaveData itself. At 0 it stays 0, and the lobby is
    // still told.
    int& count = core::SaveData::GetInstance().countSLGiftcode;
    if (count > 0) --count;
    if (auto* hall = core::HallScreenPort::Current()) hall->UpdateSoLuongGiftcode(count);
}

}  // namespace rewards
