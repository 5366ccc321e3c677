/*
 * Fills one row of the winner list. Both init forms bind the labels before writing, so a row can
 * be filled before its Awake has run.
 */
#include "slots/features/ItemJackpot.h"

#include "core/format/ToolFormat.h"
#include "core/widgets/ToolReplaceFont.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"

namespace slots {

void ItemJackpotNew::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    TimeLabel = engine::RequireChild<ui::Label>(self, "TimeLabel", "Label");
    AccoutNameLabel = engine::RequireChild<ui::Label>(self, "AccoutNameLabel", "Label");
    CoinWinLabel = engine::RequireChild<ui::Label>(self, "CoinWinLabel", "Label");
    // Bind is not virtual and runs once, so the base looks up the derived row's extra label in the
    // same pass.
    if (auto* self2 = dynamic_cast<ItemJackpot*>(this))
        self2->JackpotTypeLabel = engine::RequireChild<ui::Label>(self, "JackpotTypeLabel", "Label");
}

void ItemJackpotNew::init(const std::string& time, const std::string& name, int64_t amount) {
    Bind();
    if (TimeLabel) TimeLabel->SetText(time);
    if (AccoutNameLabel)
        AccoutNameLabel->SetText(ui::EscapeMarkup(core::ToolReplaceFont::replaceFontString(name)));
    if (CoinWinLabel) CoinWinLabel->SetText(core::ToolFormat::Format_MoneyBMK(amount));
}

void ItemJackpot::init(const std::string& time, const std::string& name, const std::string& kind,
                       int64_t amount) {
    // Must come first: its Bind is what finds JackpotTypeLabel.
    ItemJackpotNew::init(time, name, amount);
    if (JackpotTypeLabel) JackpotTypeLabel->SetText(kind);
}

}  // namespace slots
