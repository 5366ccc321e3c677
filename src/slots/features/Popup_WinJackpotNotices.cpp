/*
 * Fills the two notices of other players' jackpots. Each handler binds the labels, writes the
 * jackpot's name into LblHu and leaves the winner, the amount and the slide to the shared
 * Announce. The slot notice picks its name by game, and the casino notice is given one.
 */
#include "core/app/InfoMain.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/ToolReplaceFont.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "slots/features/Popup_WinJackpotCasino.h"
#include "slots/features/Popup_WinJackpotSlot.h"

namespace slots {

namespace {
ui::Label* LabelOf(const engine::Node& self, std::string_view name) {
    engine::Node* n = self.FindDeep(name);
    return n ? n->GetComponent<ui::Label>() : nullptr;
}

// The slot games whose jackpot has a name of its own.
const char* SlotJackpotKey(core::EnumGameId game) {
    switch (game) {
        case core::EnumGameId::GSlotHoaQua:
            return "nohuhoaqua";
        case core::EnumGameId::GSlotTayDuKy:
            return "nohutayduky";
        default:
            // Null tells the caller to use the template's own text.
            return nullptr;
    }
}
}  // namespace

void JackpotNotice::Awake() {
    Bind();
}

// The template's text must be read before any win writes to LblHu, so both handlers call this
// first; the guard keeps a later call from saving a win's text in its place.
void JackpotNotice::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    LblUser = LabelOf(self, "LblUser");
    LblHu = LabelOf(self, "LblHu");
    LblTien = LabelOf(self, "LblTien");
    if (LblHu) templateHu_ = LblHu->Text();
}

void JackpotNotice::Announce(const std::string& name, int64_t amount) {
    SlideIn();
    // A name is the player's own text: it shows as written, never as markup.
    if (LblUser) LblUser->SetText(ui::EscapeMarkup(core::ToolReplaceFont::replaceFontString(name)));
    if (LblTien)
        LblTien->SetText(core::ToolFormat::SetTextFontBitmap("+" + core::ToolFormat::Format_Money(amount),
                                                             core::kNumberYellow));
}

std::unique_ptr<engine::Component> Popup_WinJackpotSlot::Clone() const {
    return std::make_unique<Popup_WinJackpotSlot>();
}

void Popup_WinJackpotSlot::EventWinJackpot(const core::SuKienTrungJackpot& win) {
    // The player's own win is shown by the slot screen itself.
    if (win.uid == core::InfoMain::Uid) return;
    Bind();
    if (LblHu) {
        const char* key = SlotJackpotKey(win.idGame);
        // Writing the template's text back matters when the notice is used again: after a
        // GSlotHoaQua win, a game without a key would otherwise still show that jackpot's name.
        LblHu->SetText(key ? ui::Localization::Get(key) : templateHu_);
    }
    Announce(win.ten, win.soTien);
}

std::unique_ptr<engine::Component> Popup_WinJackpotCasino::Clone() const {
    return std::make_unique<Popup_WinJackpotCasino>();
}

void Popup_WinJackpotCasino::ShowWinJackpot(const std::string& name, const std::string& jackpotName,
                                            int64_t amount) {
    Bind();
    if (LblHu) LblHu->SetText(ui::Localization::Get("nohu") + ": [FFFF00]" + jackpotName + "[-]");
    Announce(name, amount);
}

}  // namespace slots
