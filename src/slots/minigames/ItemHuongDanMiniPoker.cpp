/*
 * Fills one row of the pay table by writing the hand's text and three formatted amounts into
 * labels that are looked up once, on Awake or on the first SetItem, whichever comes first.
 */
#include "slots/minigames/ItemHuongDanMiniPoker.h"

#include "core/format/ToolFormat.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

namespace slots {

std::unique_ptr<engine::Component> ItemHuongDanMiniPoker::Clone() const {
    return std::make_unique<ItemHuongDanMiniPoker>();
}

void ItemHuongDanMiniPoker::Bind() {
    // The flag is set before the lookups, so a label that comes back null is not searched for
    // again, and SetItem skips it.
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    TxtKq = engine::RequireChild<ui::Label>(self, "TxtKq", "Label");
    Txt1 = engine::RequireChild<ui::Label>(self, "Txt1", "Label");
    Txt2 = engine::RequireChild<ui::Label>(self, "Txt2", "Label");
    Txt3 = engine::RequireChild<ui::Label>(self, "Txt3", "Label");
}

void ItemHuongDanMiniPoker::SetItem(const std::string& hand, int64_t first, int64_t second, int64_t third) {
    Bind();
    if (TxtKq) TxtKq->SetText(hand);
    if (Txt1) Txt1->SetText(core::ToolFormat::Format_Money(first));
    if (Txt2) Txt2->SetText(core::ToolFormat::Format_Money(second));
    if (Txt3) Txt3->SetText(core::ToolFormat::Format_Money(third));
}

}  // namespace slots
