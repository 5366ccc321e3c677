/*
 * Runs the rounds of a two-sided gamble against the server's answers. SetContent opens with a
 * stake; a toggle turning on leads through ChooseSide to ClickQuay, which locks the controls and
 * sends the side and stake. ChoiGamblingBauCua takes the answer, Quay turns the spinner,
 * ShowSpinResult shows the outcome, and NextRoundLater unlocks the panel for another round.
 * sotiencuoc links the rounds: it is the amount in hand and the next stake, replaced by each
 * accepted answer, and at zero or below only closing is left.
 */
#include "slots/features/Panel_GamblingBauCua.h"

#include <string>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

using core::ToolFormat;
using ui::Localization;

namespace {
// Keys of the round's request and answer.
constexpr uint8_t kKieuChon = 1;
constexpr uint8_t kSoTienThang = 3;
constexpr uint8_t kIDVan = 4;

constexpr float kRefusalSeconds = 1;
constexpr float kResultToastSeconds = 3;
constexpr double kSpinSeconds = 3;
// Ten whole turns, so the spinner ends at 0 degrees; 3780 is half a turn more and ends at 3780 -
// 10 * 360 = 180, upside down.
constexpr float kUprightDegrees = 3600;
constexpr float kUpsideDownDegrees = 3780;
constexpr double kPointerScaleSeconds = 0.3;
constexpr double kJitterSeconds = 0.015;
constexpr float kJitterDegrees = 15;
// 21 passes of 0.015 s take about 0.32 s, just longer than the pointer's 0.3 s scaling, so the
// Reset at the end of the jitter finds the scaling done.
constexpr int kJitterTimes = 21;
constexpr double kNextRoundSeconds = 6;
const engine::Vec3 kCollectEffectAt{-63, -222, 0};
const engine::Vec3 kMoneyAt{0, -55, 0};
const engine::Vec3 kPointerScale{0.6f, 0.6f, 0.6f};
}  // namespace

std::unique_ptr<engine::Component> Panel_GamblingBauCua::Clone() const {
    return std::make_unique<Panel_GamblingBauCua>();
}

void Panel_GamblingBauCua::Awake() {
    Bind();
}

// SetContent may be called before Awake, so both bind; bound_ keeps the handlers from being added
// twice.
void Panel_GamblingBauCua::Bind() {
    if (bound_) return;
    bound_ = true;
    togXuoi = PartOf<ui::Toggle>("togXuoi");
    togNguoc = PartOf<ui::Toggle>("togNguoc");
    lblMoney = PartOf<ui::Label>("lblMoney");
    lblIdVan = PartOf<ui::Label>("lblIdVan");
    sprQuay = Part("sprQuay");
    muiten = Part("muiten");
    lblNhanDeQuay = Part("lblNhanDeQuay");
    btnRutTien = Part("btnRutTien");
    btnDong = Part("btnDong");
    moiChonCuaGo = Part("moiChonCuaGo");
    hieuUngNhanTien = Part("hieuUngNhanTien");
    goContent = Part("goContent");
    gotrungxuoi = Part("gotrungxuoi");
    gotrungnguoc = Part("gotrungnguoc");
    goParticleWin = Part("goParticleWin");
    // A side is chosen when its toggle turns on; turning the toggles off between rounds chooses nothing.
    if (togXuoi)
        togXuoi->onChange.Add([this](bool on) {
            if (on) ClickXuoi();
        });
    if (togNguoc)
        togNguoc->onChange.Add([this](bool on) {
            if (on) ClickNguoc();
        });
    if (auto* b = PartOf<ui::Button>("btnRutTien")) b->onClick.Add([this] { ClickRutTien(); });
    if (auto* b = PartOf<ui::Button>("btnDong")) b->onClick.Add([this] { ClickDong(); });
}

void Panel_GamblingBauCua::SetContent(int64_t amount) {
    Bind();
    // The panel is used again for each gamble, so tweens left from the last one are stopped before
    // the parts are put back; they would go on moving them.
    spin_.Kill();
    jitter_.Kill();
    pointerScale_.Kill();
    if (hieuUngNhanTien) {
        hieuUngNhanTien->SetActive(false);
        hieuUngNhanTien->localPosition = kCollectEffectAt;
    }
    ShowIfThere(btnDong, false);
    ShowIfThere(btnRutTien, true);
    SetCollider(btnRutTien, true);
    node().SetActive(true);
    if (lblIdVan) lblIdVan->SetText("#0");
    ShowIfThere(moiChonCuaGo, true);
    ShowMoney(amount);
    Reset();
    // Both toggles start off because only a change to on chooses a side: one left on could not
    // turn on again for the same side.
    TogglesOff();
    EnableToggles(true);
    sotiencuoc = amount;
    OpenWith(amount);
    ShowIfThere(goContent, true);
    ShowIfThere(hieuUngNhanTien, false);
    ShowIfThere(gotrungxuoi, false);
    ShowIfThere(gotrungnguoc, false);
    ShowIfThere(muiten, false);
    if (lblMoney) {
        lblMoney->node().localPosition = kMoneyAt;
        lblMoney->node().localScale = {1, 1, 1};
    }
    ShowIfThere(goParticleWin, false);
}

void Panel_GamblingBauCua::Reset() {
    ShowIfThere(lblNhanDeQuay, true);
    if (muiten) {
        muiten->localScale = {1, 1, 1};
        muiten->localRotation = 0;
    }
}

void Panel_GamblingBauCua::ShowMoney(int64_t amount) {
    if (lblMoney) lblMoney->SetText(ToolFormat::Format_Money(amount));
}

void Panel_GamblingBauCua::EnableToggles(bool on) {
    SetCollider(togXuoi ? &togXuoi->node() : nullptr, on);
    SetCollider(togNguoc ? &togNguoc->node() : nullptr, on);
}

void Panel_GamblingBauCua::TogglesOff() {
    if (togXuoi) togXuoi->Set(false);
    if (togNguoc) togNguoc->Set(false);
}

void Panel_GamblingBauCua::ChooseSide() {
    // Nothing in hand (lost, or a server amount below zero) is no stake: the server is never asked to
    // play it.
    if (sotiencuoc > 0)
        ClickQuay();
    else
        core::Tool::SetMessage(Localization::Get("khongduxudequay"), kRefusalSeconds);
}

// The side sent is the upright toggle's value, which the tap has just set.
void Panel_GamblingBauCua::ClickXuoi() {
    ChooseSide();
}

void Panel_GamblingBauCua::ClickNguoc() {
    ChooseSide();
}

void Panel_GamblingBauCua::ClickQuay() {
    ShowIfThere(moiChonCuaGo, false);
    ShowIfThere(gotrungxuoi, false);
    ShowIfThere(gotrungnguoc, false);
    ShowIfThere(goParticleWin, false);
    EnableToggles(false);
    // Both buttons lose their taps while the answer is out; ReadyNextRound gives them back to the
    // one it shows.
    SetCollider(btnRutTien, false);
    SetCollider(btnDong, false);
    if (sotiencuoc <= 0) {
        core::Tool::SetMessage(Localization::Get("thuakduxu"), kRefusalSeconds);
        return;
    }
    // One flag carries the side: true for upright, false for upside down. An upright toggle left
    // on from an earlier round would be sent as upright, which is why TogglesOff runs between
    // rounds.
    net::SendToServer::ChoiGamblingBauCua(togXuoi && togXuoi->Value(), sotiencuoc);
}

void Panel_GamblingBauCua::ChoiGamblingBauCua(const RoundAnswer& answer) {
    // A late answer would otherwise replace the amount while it is being collected, or start a
    // spin on a hidden panel.
    if (!node().ActiveInHierarchy() || Collecting()) {
        engine::log::Warn("Bau Cua gamble: an answer came while no round was open; dropped");
        return;
    }
    const auto& p = answer.parameters;
    if (lblIdVan) lblIdVan->SetText("#" + std::to_string(p.GetLong(kIDVan)));
    kquay = p.GetBool(kKieuChon);
    sotienthang = p.GetLong(kSoTienThang);
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
    // The answer is the whole amount in hand, not a gain to add: after a stake of 500, an answer
    // of 1000 makes the next stake 1000 and an answer of 0 ends the play. The label keeps the old
    // amount until ShowSpinResult.
    sotiencuoc = sotienthang;
    SetInHand(sotiencuoc);
    Quay(kquay);
}

void Panel_GamblingBauCua::Quay(bool upright) {
    spin_.Complete();
    ShowIfThere(lblNhanDeQuay, false);
    if (muiten) {
        pointerScale_ = engine::Tween::Scale(*muiten, kPointerScale, kPointerScaleSeconds).Bind(*this);
        jitter_ = engine::Tween::RotateLocal(*muiten, kJitterDegrees, kJitterSeconds)
                      .From(0.0f)
                      .SetStyle(engine::TweenStyle::Loop, kJitterTimes)
                      .Bind(*this)
                      .OnComplete([this] { Reset(); });
    }
    // With no spinner there is no tween to end, so the result is shown directly; otherwise the
    // round would never go on.
    if (!sprQuay) {
        ShowSpinResult();
        return;
    }
    // Absolute angles: the spinner rests upright or upside down whatever angle it rested at before.
    spin_ = engine::Tween::RotateLocal(*sprQuay, upright ? kUprightDegrees : kUpsideDownDegrees, kSpinSeconds)
                .SetEase(engine::Ease::OutQuad)
                .Bind(*this)
                .OnComplete([this] { ShowSpinResult(); });
}

void Panel_GamblingBauCua::ShowSpinResult() {
    ShowIfThere(kquay ? gotrungxuoi : gotrungnguoc, true);
    tweenmoney = sotienthang;
    ShowMoney(tweenmoney);
    // Win or loss is told by the amount alone; kquay only picks which side's picture appears.
    if (sotienthang <= 0) {
        core::Tool::SetMessage(Localization::Get("youlose"), kResultToastSeconds);
        ShowIfThere(muiten, false);
    } else {
        core::Tool::SetMessage(Localization::Get("thangx2tien"), kResultToastSeconds);
        ShowIfThere(goParticleWin, true);
    }
    StartRoutine(NextRoundLater());
}

engine::Routine Panel_GamblingBauCua::NextRoundLater() {
    co_await engine::Wait(kNextRoundSeconds);
    ReadyNextRound();
    ShowIfThere(gotrungxuoi, false);
    ShowIfThere(gotrungnguoc, false);
    ShowIfThere(goParticleWin, false);
    Reset();
    TogglesOff();
}

// After a loss the toggles are enabled too, but a tap on one only gets ChooseSide's refusal.
void Panel_GamblingBauCua::ReadyNextRound() {
    if (sotiencuoc <= 0) {
        ShowIfThere(btnDong, true);
        SetCollider(btnDong, true);
        ShowIfThere(btnRutTien, false);
    } else {
        ShowIfThere(moiChonCuaGo, true);
        ShowIfThere(btnDong, false);
        ShowIfThere(btnRutTien, true);
        SetCollider(btnRutTien, true);
    }
    EnableToggles(true);
}

void Panel_GamblingBauCua::ClickRutTien() {
    // Only an amount above zero is worth the question; with nothing in hand the panel collects at
    // once.
    if (sotiencuoc <= 0) {
        Collect(goContent, hieuUngNhanTien);
        return;
    }
    core::PopupController::Ask({.content = Localization::Get("txtbocohoi"),
                                .title = Localization::Get("nhacnho"),
                                .showClose = false,
                                .textOk = Localization::Get("Agree"),
                                .textCancel = Localization::Get("Cancel"),
                                .onOk =
                                    [life = LifeToken(), this] {
                                        // The popup can outlive the panel, so the life token is
                                        // checked before this is used.
                                        if (!life.expired()) Collect(goContent, hieuUngNhanTien);
                                    },
                                .onCancel = {}});
}

void Panel_GamblingBauCua::ClickDong() {
    CloseRound(goContent, hieuUngNhanTien);
}

}  // namespace slots
