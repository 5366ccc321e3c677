// The wheel's turn: the request, the answer, the prize and the way back to idle.
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "slots/minigames/LuckyWheelController.h"
#include "slots/minigames/ThanhKeoVQMM.h"
#include "table/effects/HieuUngVongQuay.h"

namespace slots {

using core::InfoMain;
using core::ToolFormat;

namespace {
constexpr const char* kWheelSound = "NhacVQMM";
constexpr const char* kPrizeSound = "NhacTrungVQMM";
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

std::string L(const char* key) {
    return ui::Localization::Get(key);
}
void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
}  // namespace

// Returns false and changes nothing while a turn is in progress. choTraLoi_ covers the time from
// the request to the answer, dangquay the time from an accepted answer until BackToIdle, so
// together they close the gap in which the wheel is not yet turning.
bool LuckyWheelController::SendSpin() {
    // One turn at a time: a second request would spend a turn and run two prize routines at once.
    if (dangquay || choTraLoi_) return false;
    SetShown(xacThucPanel, false);
    // Buying stays locked until the answer refuses the spin or BackToIdle unlocks it.
    SetBuyTouch(false);
    SLNhapSai = 0;
    HideHighlights();
    // Raised before the request goes out: in the other order, an answer handled inside the call
    // would clear the flag first and this line would then block every later turn.
    choTraLoi_ = true;
    net::SendToServer::QuayVQMM();
    return true;
}

void LuckyWheelController::ClickQuay() {
    SendSpin();
}

// Switching auto on during a turn sends nothing here; FinishSpin reads the toggle at the end of
// that turn and asks for the next one.
void LuckyWheelController::ClickTuDong() {
    if (togTuDong && togTuDong->Value() && !dangquay && !dangkythoatvan) SendSpin();
}

// If the toggle's change handler already asks for a turn, the second request is refused by
// SendSpin, so only one goes out.
void LuckyWheelController::ClickMoTuDong() {
    if (togTuDong) togTuDong->Set(true);
    if (!dangquay) SendSpin();
}

// The turn under way plays to its end; with the toggle off, FinishSpin then sends no further
// request.
void LuckyWheelController::ClickTatTuDong() {
    if (togTuDong) togTuDong->Set(false);
}

// Resumes auto play from dangbatTuDong, the toggle's state when the last spin began, because
// ResetWheel has switched the toggle itself off. dangquay must be cleared before SendSpin, which
// would otherwise refuse.
void LuckyWheelController::CheckAutoSauXemQC() {
    if (!dangbatTuDong) return;
    ClickHuyDKThoat();
    dangquay = false;
    if (togTuDong) togTuDong->Set(true);
    SendSpin();
}

void LuckyWheelController::ResponseSpinLuckyWheel(const core::Response& response) {
    choTraLoi_ = false;
    const linklib::Params& p = response.parameters;
    const auto status = p.TryGet<uint8_t>(1);
    // An absent status compares unequal to 0, so after this warning the answer takes the same
    // branch as a refusal.
    if (!status) engine::log::Warn("lucky wheel: a spin answer without its status (key 1, a byte): no spin");
    // Only the server's own 0 is a spin: anything else must neither turn the wheel nor spend a turn.
    if (status == uint8_t{0}) {
        SetBuyTouch(false);
        const int32_t cell = p.GetInt(2);
        const int64_t id = p.GetLong(3);
        ChoXemQuangCaoX2 = false;
        if (lblIDVan) lblIDVan->SetText("#" + std::to_string(id));
        // The local count drops before the cell is checked, so an answer with a bad cell costs a
        // turn as well: 3 left becomes 2, and the hall is told at once.
        InfoMain::SoLuotVQMM = core::SaturatingSub(InfoMain::SoLuotVQMM, 1);
        if (auto* hall = core::HallScreenPort::Current()) hall->UpdateSoLuotVqmm();
        if (cell < 0 || cell >= kCells) {
            // The turn is spent on the server; with no cell to stop on the wheel stays and waits.
            engine::log::Error("lucky wheel: prize cell {} outside 0 to {}", cell, kCells - 1);
            ResetWheel();
            CapNhatLaiSoLuot();
            return;
        }
        if (lblNut) lblNut->node().SetActive(false);
        ShowSpinButton(true);
        chotat = false;
        dangquay = true;
        // The random r is taken off the cell's target, so two stops on the same cell need not end
        // at the same spot. The full turns are added on top and only lengthen the run.
        const float r = static_cast<float>(random.Range(0, 10));
        if (spinWheel)
            spinWheel->Quay(kSpinSeconds, goc[static_cast<size_t>(cell)] + kFullTurns - r,
                            spinWheel->AnimationCurveSlow);
        // Remembered for CheckAutoSauXemQC, since the toggle may be switched off before that runs.
        dangbatTuDong = togTuDong && togTuDong->Value();
        if (InfoMain::NhacNen && core::SoundController::instance) {
            // An earlier fade is stopped first, so that two of them do not work on the music at
            // once.
            StopRoutine(SoudFadeOut);
            SoudFadeOut = StartRoutine(core::SoundController::instance->FadeOut(1, kWheelSound));
        } else {
            core::SoundController::PlaySound(kWheelSound);
        }
        // Only one prize routine may run: a leftover one would show its own prize and call
        // FinishSpin in the middle of this turn.
        StopRoutine(hieuungquay);
        hieuungquay = StartRoutine(PrizeRoutine(cell));
    } else {
        core::Tool::SetMessage(L("HetLuotQuayVQMM"), 1);
        ShowSpinButton(false);
        SetBuyTouch(true);
        // No prize routine runs on a refusal, so the state that BackToIdle would restore is put
        // back here. Auto play ends too, or it would keep asking for turns that are refused.
        dangquay = false;
        if (togTuDong) togTuDong->Set(false);
        dangbatTuDong = false;
        if (lblIDVan) lblIDVan->SetText("");
    }
    CapNhatLaiSoLuot();
}

// Runs alongside the wheel's own animation. It waits the same kSpinSeconds that was given to Quay,
// so the cell lights up as the wheel comes to rest.
engine::Routine LuckyWheelController::PrizeRoutine(int cell) {
    co_await engine::Wait(kSpinSeconds);
    // The cell was checked against kCells, but the list of highlights may hold fewer entries.
    if (static_cast<size_t>(cell) < SprNhapNhay.size())
        SetShown(SprNhapNhay[static_cast<size_t>(cell)], true);
    SetShown(SprGiaThuong, false);
    // This cell pays no gold: the routine ends after the question with dangquay still set, and the
    // OK button's ResetWheel brings the wheel back to idle.
    if (QuayVaoOQC) {
        co_await engine::Wait(2);
        core::PopupController::Ask({.content = L("banquayvaooqcao"),
                                    .title = L("thongbao"),
                                    .showClose = true,
                                    .textOk = L("xem"),
                                    .textCancel = {},
                                    .onOk = [this] { ResetWheel(); },
                                    .onCancel = {}});
        // A single button, in the middle.
        if (auto* popup =
                core::GlobalController::instance ? core::GlobalController::instance->panelPopup : nullptr) {
            if (popup->buttonOk) popup->buttonOk->node().localPosition = {0, -190, 0};
            if (popup->buttonCancel) popup->buttonCancel->node().SetActive(false);
        }
        HideHighlights();
        co_return;
    }
    core::SoundController::PlaySound(kPrizeSound);
    const int64_t prize = Prize(cell);
    if (txtGiaiThuong) {
        txtGiaiThuong->SetText("+" + ToolFormat::Format_MoneyKMB(prize));
        txtGiaiThuong->SetColor(kYellow);
    }
    if (hieuUngTienBay) {
        hieuUngTienBay->node().SetActive(true);
        hieuUngTienBay->Play(hieuUngTienBay->AnimationName(), false);
    }
    co_await engine::Wait(kPrizeShowSeconds);
    // Awaited, so the music, the gold count and the buttons follow only after the text has
    // finished floating.
    co_await FloatPrizeText();
    if (InfoMain::NhacNen && core::SoundController::instance) {
        StopRoutine(SoudFadeIn);
        SoudFadeIn = StartRoutine(core::SoundController::instance->FadeIn(1));
    }
    HideHighlights();
    if (hieuUngTienBay) hieuUngTienBay->node().SetActive(false);
    // Counts to the stored balance and not to the shown figure plus the prize, so the label ends
    // on InfoMain::SoTien.
    CountGoldTo(InfoMain::SoTien);
    CapNhatLaiSoLuot();
    ShowSpinButton(InfoMain::SoLuotVQMM >= 1);
    // With the double offer open, the player's choice ends the turn: OK goes to ResetWheel, which
    // stops auto play, while cancel goes to FinishSpin, which lets it go on.
    if (ChoXemQuangCaoX2) {
        co_await engine::Wait(0.5);
        core::PopupController::Ask({.content = ui::Localization::Format(L("bancoxemquangcaonhanxu"),
                                                                        ToolFormat::Format_MoneyKMB(prize)),
                                    .title = L("thongbao"),
                                    .showClose = true,
                                    .textOk = L("xem"),
                                    .textCancel = L("dong"),
                                    .onOk = [this] { ResetWheel(); },
                                    .onCancel = [this] { FinishSpin(); }});
        co_return;
    }
    FinishSpin();
}

engine::Routine LuckyWheelController::FloatPrizeText() {
    // Without the label there is nothing to wait for, and the caller goes on at once.
    if (!txtGiaiThuong) co_return;
    engine::Node& text = txtGiaiThuong->node();
    txtGiaiThuong->SetColor(kYellow);
    text.SetActive(true);
    text.localPosition = kFloatFrom;
    engine::Tween::MoveLocal(text, kFloatTo, kFloatSeconds).Bind(*this);
    co_await engine::Wait(kFloatSeconds);
    text.SetActive(false);
}

// Starts from tweenMoney, the figure now on screen. If a new target arrives while a count from 100
// to 500 stands at 300, the old tween is killed and the new one runs on from 300 without a jump.
void LuckyWheelController::CountGoldTo(int64_t gold) {
    goldTween_.Kill();
    goldTween_ = engine::Tween::Int64(tweenMoney, gold, 1, [this](int64_t shown) {
        tweenMoney = shown;
        if (lblSoGold) lblSoGold->SetText(shown == 0 ? "0" : ToolFormat::Format_MoneyKMB(shown));
    });
    goldTween_.Bind(*this);
}

void LuckyWheelController::BackToIdle() {
    // The button keeps its red look while no turn is left.
    if (sprQuay) sprQuay->SetSpriteName(InfoMain::SoLuotVQMM >= 1 ? "btn-vqmm-xanh" : "btn-vqmm-do");
    if (lblNut) lblNut->node().SetActive(true);
    SetBuyTouch(true);
    dangquay = false;
    chotat = true;
    // The lever takes a pull again once the wheel is idle.
    if (thanhKeo) thanhKeo->SetTouch(true);
}

// Ends the turn and auto play with it, and withdraws a requested exit; FinishSpin keeps both and
// acts on them.
void LuckyWheelController::ResetWheel() {
    BackToIdle();
    if (togTuDong) togTuDong->Set(false);
    ClickHuyDKThoat();
}

// BackToIdle has to come first: it clears dangquay, without which the SendSpin below would be
// refused and auto play would stop after one turn.
void LuckyWheelController::FinishSpin() {
    BackToIdle();
    // A closing panel asks for no further turn.
    if (dangkythoatvan) {
        ClickTat();
        return;
    }
    if (togTuDong && togTuDong->Value()) SendSpin();
}

}  // namespace slots
