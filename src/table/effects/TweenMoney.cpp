/*
 * Shows an amount over a seat, either alone for a fixed time or together with chips that a
 * MoneyFlight throws. RunEffect and Pay keep their routine in the same handle and stop the
 * previous one first, so that an earlier run's end cannot hide a newer label. Both use
 * TweenLabelValue for the movement and end in HideLabel, which switches the node off.
 */
#include "table/effects/TweenMoney.h"

#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenAlpha.h"
#include "table/effects/EffectParts.h"
#include "table/effects/HieuUngTienBay.h"

namespace table {

namespace {
bool IsZero(engine::Vec3 v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}
}  // namespace

TweenMoney::TweenMoney()
    : ListMoneyPosition(MoneyStartOffsets().begin(), MoneyStartOffsets().begin() + 13),
      flight_(kTweenMoneyPayment, ListMoneys) {
    flight_.owner = this;
}

// Pushes the label inwards at the edges: -540 gives 35, 540 gives -35, and -539 gives 0.
float TweenMoney::XOffsetFor(float seatX) {
    if (seatX <= -540) return 35;
    if (seatX >= 540) return -35;
    return 0;
}

void TweenMoney::RunEffect(int64_t sotienthang, engine::Vec3 from, bool tracua) {
    StopRoutine(hieuungtien);
    if (sotienthang == 0) {
        // Nothing to show: hidden at once (a hidden label could not run a routine for it anyway).
        node().SetActive(false);
        for (auto& money : ListMoneys) SetShown(money, false);
        if (!IsZero(from)) node().SetWorldPosition(from);
        return;
    }
    // The node must be active before the routine starts on it.
    node().SetActive(true);
    hieuungtien = StartRoutine(Effect(sotienthang, from, tracua));
}

engine::Routine TweenMoney::Effect(int64_t amount, engine::Vec3 from, bool tracua) {
    // This effect shows the label alone, so chips left from a payment are hidden.
    for (auto& money : ListMoneys) SetShown(money, false);
    if (!IsZero(from)) node().SetWorldPosition(from);
    SetShown(PanelValue, true);
    SetShown(lblValue, true);
    if (ui::Label* label = lblValue.Get()) {
        label->SetText(amount < 0 ? LossText(amount, MoneyColor::Black)
                                  : WinText(amount, tracua ? MoneyColor::Green : MoneyColor::Yellow));
    }
    TweenLabelValue();
    // Matches the fade, which starts after 3 s and lasts 1 s.
    co_await engine::Wait(4);
    HideLabel();
}

void TweenMoney::HideLabel() {
    SetShown(PanelValue, false);
    SetShown(lblValue, false);
    node().SetActive(false);
}

void TweenMoney::TweenLabelValue() {
    ui::Label* label = lblValue.Get();
    if (!label) return;
    engine::Node& n = label->node();
    n.localPosition = {xoffset, 0, 0};
    engine::Tween::MoveLocal(n, {xoffset, 150, 0}, 1.0).Exclusive().Bind(*this);
    ui::TweenAlpha& fade = ui::TweenAlpha::Begin(n, 1, 0, 3);
    fade.style = ui::Tweener::Style::Once;
    // Set by hand so that the fade starts from full, whatever alpha the last one left.
    fade.from = 1;
    fade.to = 0;
    fade.ResetToBeginning();
    fade.PlayForward();
    n.localScale = {0, 0, 0};
    engine::Tween::Scale(n, {1, 1, 1}, 1.0).Exclusive().Bind(*this);
}

void TweenMoney::Pay(engine::Vec3 target, int64_t amount, engine::Vec3 from) {
    StopRoutine(hieuungtien);
    node().SetActive(true);
    if (amount != 0) {
        SetShown(PanelValue, true);
        if (ui::Label* label = lblValue.Get()) {
            // Zero is excluded above, so below 1 means a loss here.
            label->SetText(amount < 1 ? LossText(amount, MoneyColor::Black)
                                      : WinText(amount, MoneyColor::Black));
        }
        if (!IsZero(from)) node().SetWorldPosition(from);
        SetShown(lblValue, true);
        TweenLabelValue();
    } else {
        // A zero amount hides only the panel; the chips still fly.
        SetShown(PanelValue, false);
        if (!IsZero(from)) node().SetWorldPosition(from);
    }
    MONEY_END_POSTION = target;
    // The label goes when the flight ends, not after the four seconds of RunEffect.
    hieuungtien = StartRoutine(flight_.Run([this] { return MONEY_END_POSTION; }, [this] { HideLabel(); }));
}

}  // namespace table
