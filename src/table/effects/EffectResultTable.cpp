/*
 * Drives the result shown over the table. StartEffect clears the previous result, shows the parts
 * that belong to the kind and starts a new hide timer; OnPay runs the money flight as a separate
 * routine. The two meet in MONEY_END_POSTION, which SapLang fills and the payment reads once its
 * burst is over.
 */
#include "table/effects/EffectResultTable.h"

#include <cmath>
#include <numbers>

#include "core/app/SoundController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/SpriteAnimation.h"
#include "table/effects/EffectParts.h"
#include "table/effects/EffectWinLose.h"
#include "table/effects/HieuUngTienBay.h"

namespace table {

namespace {
// With `shown` false the text still changes, but the node keeps its visibility; nothing is hidden
// here.
void SetAmount(const engine::Ref<ui::Label>& label, const std::string& text, bool shown) {
    if (ui::Label* l = label.Get()) {
        l->SetText(text);
        if (shown) l->node().SetActive(true);
    }
}
}  // namespace

EffectResultTable::EffectResultTable()
    : ListMoneyPosition(MoneyStartOffsets()), flight_(kResultPayment, ListMoneys) {
    // The flight binds its tweens to its owner, so the owner has to be set before the first burst.
    flight_.owner = this;
}

// With `selectMain` the clip named "animation" is played, whatever ran before; otherwise the
// current clip starts again. Both keep the skeleton's loop setting, and a missing skeleton or
// label is skipped.
void EffectResultTable::ShowBanner(core::SkeletonAnimation* ani, ui::Label* label, const std::string& text,
                                   bool selectMain) {
    if (ani) {
        ani->node().SetActive(true);
        if (selectMain) {
            ani->Play("animation", ani->Loop());
        } else {
            RestartAnimation(*ani);
        }
    }
    if (label) {
        label->SetText(text);
        label->node().SetActive(true);
    }
}

// Growth ends after 1.5 s and the rise half a second later, so the label covers the last stretch
// at full size.
void EffectResultTable::RiseAmount(ui::Label* label) {
    if (!label) return;
    engine::Node& n = label->node();
    engine::Tween::MoveLocal(n, {0, -69, 0}, 2).From(engine::Vec3{0, -245, 0}).Exclusive().Bind(*this);
    engine::Tween::Scale(n, {10, 10, 10}, 1.5).From(engine::Vec3{0, 0, 0}).Exclusive().Bind(*this);
}

void EffectResultTable::StartEffect(HieuUng kind, int64_t amount, engine::Vec3 point1, engine::Vec3 point2) {
    // A timer left from the previous effect would hide this one too early: started 2 s into the
    // old effect, it would vanish after 1 s.
    StopRoutine(hide);
    SetShown(aniThang, false);
    SetShown(aniThua, false);
    SetShown(LblThang, false);
    SetShown(LblThua, false);
    SetShown(AniToiTrang, false);
    SetShown(AniCong, false);
    SetShown(lblSoTienThang, false);
    SetShown(lblSoTienThua, false);
    SetAmount(lblSoTienThang, {}, false);
    SetAmount(lblSoTienThua, {}, false);

    auto text = [](const char* key) { return ui::Localization::Get(key); };
    switch (kind) {
        case HieuUng::Thang:
            // A win needs a positive amount and, below, a loss a negative one. Otherwise the case
            // ends before the node is activated, so a hidden effect stays hidden.
            if (amount <= 0) break;
            node().SetActive(true);
            SetAmount(lblSoTienThang, WinText(amount, MoneyColor::Yellow), true);
            ShowBanner(aniThang.Get(), LblThang.Get(), text("THANG"), true);
            RiseAmount(lblSoTienThang.Get());
            break;
        case HieuUng::Thua:
            if (amount >= 0) break;
            node().SetActive(true);
            SetAmount(lblSoTienThua, LossText(amount, MoneyColor::Black), true);
            ShowBanner(aniThua.Get(), LblThua.Get(), text("THUA"), false);
            RiseAmount(lblSoTienThua.Get());
            break;
        case HieuUng::SapLang:
            node().SetActive(true);
            // The point is only stored here; the money leaves when the payment is triggered, for
            // instance through ChayHieuUngBayXu.
            MONEY_END_POSTION = point1;
            // Without a gain the banner still appears, but the amount stays empty and hidden.
            SetAmount(lblSoTienThang, amount > 0 ? WinText(amount, MoneyColor::Yellow) : std::string(),
                      amount > 0);
            ShowBanner(aniThang.Get(), LblThang.Get(), UpperText(text("SapLang")), false);
            RiseAmount(lblSoTienThang.Get());
            break;
        case HieuUng::SapLangThua:
            node().SetActive(true);
            SetAmount(lblSoTienThua, amount < 0 ? LossText(amount, MoneyColor::Black) : std::string(),
                      amount < 0);
            ShowBanner(aniThua.Get(), LblThua.Get(), text("THUA"), false);
            RiseAmount(lblSoTienThua.Get());
            break;
        case HieuUng::Sap3Chi: {
            node().SetActive(true);
            if (engine::Node* muzzle = KhauSung.Get()) {
                // The muzzle's up direction points from the shooter to the target.
                const float dx = point2.x - point1.x, dy = point2.y - point1.y;
                // Coinciding points give no direction, so the muzzle keeps its last rotation.
                if (dx != 0 || dy != 0) {
                    // atan2 measures from the x axis, while the muzzle points along its own y
                    // axis, hence the 90 degrees. A target straight to the right gives 0 - 90 =
                    // -90; under a parent turned by 30 the local rotation becomes -120.
                    const float up = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> - 90.0f;
                    const float parent = muzzle->Parent() ? muzzle->Parent()->WorldRotation() : 0.0f;
                    muzzle->localRotation = up - parent;
                }
            }
            if (ui::SpriteAnimation* sparks = aniTiaLua.Get()) sparks->Play();
            if (engine::Node* mark = VetDan.Get()) mark->SetWorldPosition(point2);
            if (engine::Node* muzzle = KhauSung.Get()) muzzle->SetWorldPosition(point1);
            if (core::SkeletonAnimation* clip = animation.Get()) clip->Play("HieuUngSap3Chi", false);
            break;
        }
        case HieuUng::BaoSamThanhCong:
            node().SetActive(true);
            SetAmount(lblSoTienThang, {}, false);
            ShowBanner(aniThang.Get(), LblThang.Get(), text("baosamthanhcong"), false);
            break;
        case HieuUng::BaoSamThatBai:
            node().SetActive(true);
            SetAmount(lblSoTienThua, {}, false);
            ShowBanner(aniThua.Get(), LblThua.Get(), UpperText(text("BaoSamthatbai")), false);
            break;
        case HieuUng::ChanSamThanhCong:
            node().SetActive(true);
            SetAmount(lblSoTienThang, {}, false);
            ShowBanner(aniThang.Get(), LblThang.Get(), UpperText(text("Chansamthanhcong")), false);
            break;
        case HieuUng::ToiTrang:
            node().SetActive(true);
            SetAmount(lblSoTienThang, {}, false);
            SetShown(AniToiTrang, true);
            if (ui::Label* label = LblThang.Get()) {
                label->SetText(text("TOITRANG"));
                label->node().SetActive(true);
            }
            break;
        // Any other kind hides the whole effect, including one still on display.
        default:
            node().SetActive(false);
            break;
    }
    // The timer starts only on a visible node, so neither the default case nor an effect under an
    // inactive parent gets one.
    if (node().ActiveInHierarchy()) hide = StartRoutine(HideLater(3));
}

engine::Routine EffectResultTable::HideLater(double seconds) {
    co_await engine::Wait(seconds);
    node().SetActive(false);
}

void EffectResultTable::OnPay(engine::Vec3 target) {
    MONEY_END_POSTION = target;
    node().SetActive(true);
    // The target is read through a function, so a change of MONEY_END_POSTION during the 0.7 s
    // burst still counts. The node is hidden 2.7 s after the start: 0.7 s for the burst and 2 s
    // for the flight.
    StartRoutine(flight_.Run([this] { return MONEY_END_POSTION; }, [this] { node().SetActive(false); }));
    core::SoundController::PlaySound(TinhTienClip(), 1, 1);
}

void EffectResultTable::onPay2(engine::Vec3 from, engine::Vec3 target) {
    // Moving the node does not shift the landing point, because kResultPayment flies to world
    // coordinates.
    node().SetWorldPosition(from);
    OnPay(target);
}

void EffectResultTable::onMove(engine::Vec3 /*unused*/) {
    // The event's point is ignored in favour of the stored target. The pieces fly from where they
    // are, with no new burst, and the last one in the list is launched first.
    flight_.Fly(MONEY_END_POSTION, true);
}

void EffectResultTable::onMoveFinished() {
    node().SetActive(false);
}

}  // namespace table
