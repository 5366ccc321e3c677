/*
 * Plays a red-or-black gamble round by round. ThietLapGame opens it with a stake, ClickColour
 * locks the buttons and sends the guess, ChoiGamblingTamQuoc reads the answer, and RevealResult
 * stages it over about seven seconds before ResetRound opens the buttons again. SoTienCuoc is the
 * amount staked next and SoTienThang the result of the last answer; an accepted answer makes them
 * equal. tweenMoney follows the amount on the label, which lags behind both until the reveal
 * counts it up or down.
 */
#include "slots/features/Panel_GamblingTamQuoc.h"

#include <string>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

using core::ToolFormat;
using ui::Localization;

namespace {
// Keys of the answer.
constexpr uint8_t kTrangThai = 1;
constexpr uint8_t kMauDo = 2;
constexpr uint8_t kSoTien = 4;
constexpr uint8_t kIDVan = 5;
// The answer's state.
constexpr uint8_t kKhongDuocChoi = 0;
constexpr uint8_t kOk = 1;
constexpr uint8_t kKhongDuTien = 2;

constexpr float kRefusalSeconds = 1;
constexpr float kStandAtOnce = 100;
constexpr float kArcherReveal = 0.8f;
constexpr double kMoneySeconds = 1.5;
constexpr double kZoomSeconds = 1.2;
constexpr double kUnzoomSeconds = 1.5;
const engine::Vec3 kCollectEffectAt{-391, -247, 0};
const engine::Vec3 kZoom{1.8f, 1.8f, 1.8f};

// The node is switched on first, as ResetRound and the reveal leave the badges hidden; a missing
// animation is skipped.
void PlayAgain(core::SkeletonAnimation* ani) {
    if (!ani) return;
    ani->node().SetActive(true);
    RestartAnimation(*ani, false);
}
}  // namespace

std::unique_ptr<engine::Component> Panel_GamblingTamQuoc::Clone() const {
    return std::make_unique<Panel_GamblingTamQuoc>();
}

void Panel_GamblingTamQuoc::Awake() {
    Bind();
}

void Panel_GamblingTamQuoc::Bind() {
    if (bound_) return;
    bound_ = true;
    lblTienDo = PartOf<ui::Label>("lblTienDo");
    lblTienDen = PartOf<ui::Label>("lblTienDen");
    lblTien = PartOf<ui::Label>("lblTien");
    lblIDVan = PartOf<ui::Label>("lblIDVan");
    goThang = PartOf<core::SkeletonAnimation>("goThang");
    goThua = PartOf<core::SkeletonAnimation>("goThua");
    goTienNay = PartOf<core::SkeletonAnimation>("goTienNay");
    goBanCung = PartOf<core::SkeletonAnimation>("goBanCung");
    btnDo = Part("btnDo");
    btnDen = Part("btnDen");
    btnDong = Part("btnDong");
    btnRutTien = Part("btnRutTien");
    Content = Part("Content");
    goNhanTien = Part("goNhanTien");
    background = Part("background");
    vienNutDen = Part("vienNutDen");
    vienNutDo = Part("vienNutDo");
    if (auto* b = PartOf<ui::Button>("btnDo")) b->onClick.Add([this] { ClickDo(); });
    if (auto* b = PartOf<ui::Button>("btnDen")) b->onClick.Add([this] { ClickDen(); });
    if (auto* b = PartOf<ui::Button>("btnRutTien")) b->onClick.Add([this] { ClickRutTien(); });
    if (auto* b = PartOf<ui::Button>("btnDong")) b->onClick.Add([this] { ClickDong(); });
}

void Panel_GamblingTamQuoc::ThietLapGame(int64_t stake) {
    Bind();
    // A count still running from the last gamble would keep writing its old amounts over the new
    // stake.
    money_.Kill();
    background_.Kill();
    if (goNhanTien) {
        goNhanTien->SetActive(false);
        goNhanTien->localPosition = kCollectEffectAt;
    }
    node().SetActive(true);
    SoTienThang = stake;
    if (lblIDVan) lblIDVan->SetText("#0");
    if (lblTien) lblTien->SetText(ToolFormat::Format_Money(stake));
    // Either colour offers twice the stake: 500 in hand shows 1000 in both labels.
    if (lblTienDen) lblTienDen->SetText(ToolFormat::Format_Money(2 * stake));
    if (lblTienDo) lblTienDo->SetText(ToolFormat::Format_Money(2 * stake));
    ShowIfThere(Content, true);
    SoTienCuoc = tweenMoney = stake;
    OpenWith(stake);
    if (goBanCung) {
        goBanCung->timeScale = kStandAtOnce;
        goBanCung->Play("den_quaylai", false);
    }
    ResetRound();
    ShowIfThere(goNhanTien, false);
    ShowIfThere(btnDong, false);
    ShowIfThere(btnRutTien, true);
}

// Opens everything for a guess, both at the start and after a reveal. It knows nothing of the
// amount, so RevealResult must shut the colours again after it when nothing is left.
void Panel_GamblingTamQuoc::ResetRound() {
    if (background) background->localScale = {1, 1, 1};
    if (goThang) goThang->node().SetActive(false);
    if (goThua) goThua->node().SetActive(false);
    if (goBanCung) goBanCung->timeScale = 1;
    EnableButtons(true);
    ShowIfThere(vienNutDen, false);
    ShowIfThere(vienNutDo, false);
}

// The red and black buttons with their label and picture.
void Panel_GamblingTamQuoc::EnableColours(bool on) {
    for (engine::Node* b : {btnDo, btnDen}) {
        if (!b) continue;
        SetTappable(b, on);
        SetWhite(b->Child(0), on);
        SetWhite(b->Child(1), on);
    }
}

void Panel_GamblingTamQuoc::EnableButtons(bool on) {
    EnableColours(on);
    SetTappable(btnDong, on);
    SetTappable(btnRutTien, on);
}

void Panel_GamblingTamQuoc::ClickColour(bool red) {
    // An amount on its way to the player must not be staked again.
    if (Collecting()) return;
    // Nothing in hand is no stake (a lost round, or an amount below zero): nothing is sent.
    if (SoTienCuoc <= 0) {
        core::Tool::SetMessage(Localization::Get("khongducoin"), kRefusalSeconds);
        return;
    }
    // All buttons are shut before the request goes out, so one stake gets one guess. The pressed
    // one is lit again afterwards, and only in that order, since this call takes the white from
    // its label and picture.
    EnableButtons(false);
    engine::Node* pressed = red ? btnDo : btnDen;
    if (pressed) {
        SetWhite(pressed, true);
        SetWhite(pressed->Child(0), true);
        SetWhite(pressed->Child(1), true);
    }
    ShowIfThere(red ? vienNutDo : vienNutDen, true);
    SoTienThang = 0;
    net::SendToServer::ChoiGamblingTamQuoc(red, SoTienCuoc);
}

void Panel_GamblingTamQuoc::ChoiGamblingTamQuoc(const RoundAnswer& answer) {
    // An answer for a closed or collecting panel would still change the amounts and start a
    // reveal.
    if (!node().ActiveInHierarchy() || Collecting()) {
        engine::log::Warn("red-or-black gamble: an answer came while no round was open; dropped");
        return;
    }
    const auto& p = answer.parameters;
    const uint8_t state = p.GetByte(kTrangThai);
    if (state == kKhongDuocChoi || state == kKhongDuTien) {
        core::Tool::SetMessage(Localization::Get(state == kKhongDuocChoi ? "cannotplaygame" : "khongducoin"),
                               kRefusalSeconds);
        // The stake was not played: it is still in hand, and closing gives it back.
        SoTienThang = SoTienCuoc;
        ShowIfThere(btnRutTien, false);
        ShowIfThere(btnDong, true);
        // ClickColour had shut every button, so the close button needs its taps back; the colours
        // stay shut until the panel is opened anew.
        SetTappable(btnDong, true);
        EnableColours(false);
        return;
    }
    if (state != kOk) return;
    CuocDo = p.GetBool(kMauDo);
    if (lblIDVan) lblIDVan->SetText("#" + std::to_string(p.GetLong(kIDVan)));
    // An amount in hand, not a gain: 1000 after a stake of 500 makes 1000 the next stake, and 0
    // leaves nothing to play.
    SoTienThang = p.GetLong(kSoTien);
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
    SoTienCuoc = SoTienThang;
    SetInHand(SoTienThang);
    StartRoutine(RevealResult());
}

// Each wait leaves room for what was started before it: the 1.2 s zoom fits in 2 s, and the 1.5 s
// count and zoom back fit in the last 2 s. The buttons return after 1 + 2 + 2 + 2 = 7 s.
engine::Routine Panel_GamblingTamQuoc::RevealResult() {
    co_await engine::Wait(1);
    if (goBanCung) {
        goBanCung->timeScale = kArcherReveal;
        goBanCung->Play(CuocDo ? "do2" : "den2", false);
    }
    if (background) background_ = engine::Tween::Scale(*background, kZoom, kZoomSeconds).Bind(*this);
    co_await engine::Wait(2);
    PlayAgain(SoTienThang <= 0 ? goThua : goThang);
    co_await engine::Wait(2);
    PlayAgain(goTienNay);
    TweenMoneyTo(SoTienThang);
    if (goThang) goThang->node().SetActive(false);
    if (goThua) goThua->node().SetActive(false);
    if (goBanCung) goBanCung->Play(CuocDo ? "do_quaylai" : "den_quaylai", false);
    if (background) background_ = engine::Tween::Scale(*background, {1, 1, 1}, kUnzoomSeconds).Bind(*this);
    co_await engine::Wait(2);
    if (lblTienDen) lblTienDen->SetText(ToolFormat::Format_Money(2 * SoTienThang));
    if (lblTienDo) lblTienDo->SetText(ToolFormat::Format_Money(2 * SoTienThang));
    background_.Kill();
    ResetRound();
    // Follows ResetRound, which made both buttons tappable: with 0 left only closing is offered,
    // with more only collecting or another guess.
    ShowIfThere(btnDong, SoTienThang <= 0);
    ShowIfThere(btnRutTien, SoTienThang > 0);
    if (SoTienThang <= 0) EnableColours(false);
}

// Starts from tweenMoney, which each step updates, so a count cut short goes on from the amount on
// the label.
void Panel_GamblingTamQuoc::TweenMoneyTo(int64_t target) {
    money_.Kill();
    money_ = engine::Tween::Int64(tweenMoney, target, kMoneySeconds, [this](int64_t v) {
                 tweenMoney = v;
                 if (lblTien) lblTien->SetText(ToolFormat::Format_Money(v));
             }).Bind(*this);
}

void Panel_GamblingTamQuoc::ClickRutTien() {
    Collect(Content, goNhanTien);
}

// Also reached through Close, which may come before Awake has bound the parts.
void Panel_GamblingTamQuoc::ClickDong() {
    Bind();
    CloseRound(Content, goNhanTien);
}

}  // namespace slots
