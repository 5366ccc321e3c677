/*
 * Keeps a seat's bet label in step with its bet: Init places the panel and the label, while SetBet
 * starts a count that rewrites the text at each step and leaves the last shown amount in
 * tweenMoney for the next count.
 */
#include "table/effects/BetPanel.h"

#include "core/format/ToolFormat.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace table {

void BetPanel::Init(engine::Vec3 position, int side) {
    node().localPosition = position;
    ui::Label* label = lblBet.Get();
    if (!label) return;
    const bool right = side == 1;
    label->SetPivot(right ? ui::Pivot::Right : ui::Pivot::Left);
    label->node().localPosition = {right ? 30.0f : -30.0f, -3, 0};
}

void BetPanel::SetBet(int64_t amount) {
    SetEnabled(amount > 0);
    betValue = amount;
    // Two counts running together would both write tweenMoney and the label, so the old one ends
    // first.
    count_.Kill();
    count_ = engine::Tween::Int64(tweenMoney, amount, 1.0, [this](int64_t v) {
                 tweenMoney = v;
                 if (ui::Label* label = lblBet.Get()) label->SetText(core::ToolFormat::Format_MoneyKMB(v));
             }).Bind(*this);
}

void BetPanel::Active(bool state) {
    node().SetActive(state);
}

}  // namespace table
