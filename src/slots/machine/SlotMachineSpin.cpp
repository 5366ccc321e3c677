// The machine's spin: the free roll, the stop reel by reel, the stop button and the reset before a spin.
#include <string>

#include "core/app/SoundController.h"
#include "core/records/DataJackPotSlot.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "slots/machine/SlotAnimations.h"
#include "slots/machine/SlotControllerOps.h"
#include "slots/machine/SlotDataLookups.h"
#include "slots/machine/SlotMachine.h"
#include "table/Tile.h"

namespace slots {

using Data = core::DataJackPotSlot;
using core::EnumGameId;

namespace {
constexpr float kRollSeconds = 0.07f;
constexpr float kMusicWhileSpinning = 0.3f;
constexpr float kMusicVolume = 0.8f;
constexpr const char* kSlotDoSpin = "SlotDoSpin";

// A source that is not set is skipped, so a machine without music or one of its sounds still
// spins.
void SetVolume(engine::AudioSource* music, float volume) {
    if (music) music->volume = volume;
}
void Play(engine::AudioSource* sound) {
    if (sound) sound->Play();
}
}  // namespace

// Starts the roll before any result is known. It returns early while a spin runs, so a second call
// cannot overwrite the snapshot with moving reels. The stop button is shown but disabled here;
// BeginStopReels enables it once the reels can be stopped.
void SlotMachine::QuayGia() {
    SlotControllerOps* c = controller_;
    if (!c || c->isSpinning()) return;
    // A delayed spin still waiting under this name would otherwise ask for another one on top of
    // this spin.
    CancelInvoke(kSlotDoSpin);
    // What the reels show now, so that an answer the server did not play lands them back on it.
    shownBeforeSpin_.clear();
    for (Line* reel : lineList) {
        // A reel without its full set of cells still adds an empty entry, so index r in
        // shownBeforeSpin_ stays reel r.
        std::vector<int32_t> rows;
        if (reel->items.size() == Line::kCells)
            for (int k = 0; k < Line::kVisibleRows; ++k)
                rows.push_back(reel->items[static_cast<size_t>(Line::kFirstVisible + k)]->GetTileType());
        shownBeforeSpin_.push_back(std::move(rows));
    }
    ResetCells();
    DestroyCellAnimations();
    SetVolume(SoundBackground, kMusicWhileSpinning);
    Play(spinSound);
    c->SetSpinning(true);
    c->SetOnButtonSpin(false);
    c->ShowBtnStop(true);
    c->EnableBtnStop(false);
    c->ShowBtnSpin(false);
    StartReelsRolling();
    // PlanReelStop is given this flag, so a press left from the last spin would count against this
    // one.
    wantStop = false;
}

void SlotMachine::StartReelsRolling() {
    timequaycot = kRollSeconds;
    // Kept for the whole spin because StopFirstReel must start from the reels that really rolled,
    // even if TotalFreeSpins has changed by then.
    reelHeldForWild = Data::CurrentGameID == EnumGameId::GSlotTamQuoc && Data::TotalFreeSpins > 0;
    for (int r = 0; r < static_cast<int>(lineList.size()); ++r) {
        if (reelHeldForWild && r == baseX) {
            HoldFirstReelForWild();
            continue;
        }
        lineList[static_cast<size_t>(r)]->SetSpin(true);
        lineList[static_cast<size_t>(r)]->RoolCellWithCondition(kRollSeconds);
    }
}

// Hides the visible cells counted up from baseY and puts the expanding wild on the lowest of them,
// in place of rolling the reel.
void SlotMachine::HoldFirstReelForWild() {
    if (baseX < 0 || static_cast<size_t>(baseX) >= lineList.size()) return;
    Line& reel = *lineList[static_cast<size_t>(baseX)];
    if (reel.items.size() != Line::kCells) return;
    for (int k = 0; k < Line::kVisibleRows; ++k) reel.items[static_cast<size_t>(baseY + k)]->SetShape(false);
    engine::Node& lowest = reel.items[static_cast<size_t>(baseY)]->node();
    // The clone is made on first need and then kept: ResetAll only hides it, and later free spins
    // attach the same one again.
    if (!aniWildExpand) {
        if (AnimationCellItems.size() <= static_cast<size_t>(kWildExpand)) {
            engine::log::Warn("slot machine: theme {} has no expanding wild (entry {} of its win animations)",
                              static_cast<int>(Data::CurrentGameID), kWildExpand);
            return;
        }
        aniWildExpand = engine::Clone(*AnimationCellItems[kWildExpand], lowest);
    } else {
        aniWildExpand->SetParent(&lowest);
    }
    aniWildExpand->SetActive(true);
    aniWildExpand->localPosition = GetPositionAni(kWildExpand);
}

// Turns the free roll into the stop, reel by reel. dskq must already hold this spin's symbols,
// since the stop is planned from it and lands on it.
void SlotMachine::BeginStopReels() {
    if (SlotControllerOps* c = controller_) {
        c->ShowBtnStop(true);
        c->EnableBtnStop(true);
        c->ShowBtnSpin(false);
        c->SetBtnSpinTappable(true);
    }
    ResetCells();
    DestroyCellAnimations();
    StopFirstReel();
    Play(spinSound);
}

void SlotMachine::StopFirstReel() {
    SlotControllerOps* c = controller_;
    if (c) {
        c->SetSpinning(true);
        c->SetOnButtonSpin(false);
    }
    // The first reel holds the expanding wild only when it stood still in this very spin; a spin answered
    // as a free one that rolled every reel (a gifted spin) stops from reel 0, or reel 0 would roll for ever.
    idline = reelHeldForWild ? baseX + 1 : baseX;
    // Moves on by one for each wild lit, not for each reel: starting at 0, wilds on reels 1 and 3
    // use clips 0 and 1.
    idnhaccell = idline;
    const bool autoOn = c && c->AutoOn();
    sovongquaythem = autoOn ? 2 : 6;
    // The -1 stands for the reel stopped before this one: there is none yet.
    const StopPlan plan = PlanReelStop(dskq, autoOn, -1, wantStop);
    timequaycot = plan.stepSeconds;
    StopReel(plan);
}

// Moves the stop on by one reel. The plan and the lighting both need the reel that has just
// landed, so idline goes up only after them. RunReelSteps does not call this itself.
void SlotMachine::SetNextCell() {
    SlotControllerOps* c = controller_;
    const StopPlan plan = PlanReelStop(dskq, c && c->AutoOn(), idline, wantStop);
    if (plan.wildLanded) LightWildReel(idline);
    sovongquaythem = plan.count;
    timequaycot = plan.stepSeconds;
    ++idline;
    StopReel(plan);
}

void SlotMachine::StopReel(const StopPlan& plan) {
    // Running past the last reel is the normal end: with totalLine 5, the step from reel 4 makes
    // idline 5 and the spin ends here.
    if (idline < 0 || idline >= totalLine || static_cast<size_t>(idline) >= lineList.size()) {
        EndSpin();
        return;
    }
    Line* line = lineList[static_cast<size_t>(idline)];
    line->StopRoolCellWithCondition();
    std::vector<int32_t> landing;
    // A missing column leaves landing empty instead of reading past the end of dskq.
    if (static_cast<size_t>(idline) < dskq.size()) landing = dskq[static_cast<size_t>(idline)];
    // Only one set of steps may run, or two routines would drive the reels at once.
    StopRoutine(reelSteps_);
    reelSteps_ =
        StartRoutine(RunReelSteps(plan.Interval(), plan.count, line, plan.stepSeconds, std::move(landing)));
}

// Rolls count - 1 times, then lands. With count 3 it rolls, waits, rolls, plays the stop sound,
// waits and sets the result; with count 1 it sets the result at once, without the sound. The
// symbols are held by value, so a later change to dskq does not reach a reel already stopping.
engine::Routine SlotMachine::RunReelSteps(double interval, int count, Line* line, float stepSeconds,
                                          std::vector<int32_t> landing) {
    for (;;) {
        if (count < 2)
            line->SetResult(landing);
        else
            line->RollCells(stepSeconds);
        --count;
        if (count <= 0) co_return;
        if (count == 1) PlayStopSound();
        co_await engine::Wait(interval);
    }
}

// Lights the reel and restarts the first two skeleton animations among its children, each with its
// own loop setting. The clip index goes up even when no clip was found.
void SlotMachine::LightWildReel(int reel) {
    if (reel >= 0 && static_cast<size_t>(reel) < LightingCell.size()) {
        engine::Node& light = *LightingCell[static_cast<size_t>(reel)];
        light.SetActive(true);
        int restarted = 0;
        for (const auto& child : light.Children()) {
            if (restarted == 2) break;
            if (auto* ani = child->GetComponent<core::SkeletonAnimation>()) {
                RestartAnimation(*ani, ani->Loop());
                ++restarted;
            }
        }
    }
    if (idnhaccell >= 0 && static_cast<size_t>(idnhaccell) < NhacCell.size())
        core::SoundController::PlaySound(NhacCell[static_cast<size_t>(idnhaccell)]);
    else
        engine::log::Warn("slot machine: no anticipation clip {} for the wild of reel {}", idnhaccell, reel);
    ++idnhaccell;
}

void SlotMachine::EndSpin() {
    if (spinSound) spinSound->Stop();
    // Cleared before the result is shown, so the result display does not itself count as part of
    // the spin. The routine is kept in _hieuUngQuay for ResetAll to stop.
    if (controller_) controller_->SetSpinning(false);
    _hieuUngQuay = StartRoutine(ShowResult(Data::CurrentGameID));
}

// Nothing halts at once: the reel now stepping keeps the count it was started with, and wantStop
// takes effect when SetNextCell plans the next one. The button stays untappable until
// BeginStopReels.
void SlotMachine::StopSpin() {
    wantStop = true;
    if (controller_) controller_->SetBtnSpinTappable(false);
    sovongquaythem = 1;
}

void SlotMachine::ResetAll() {
    // The routines stop before anything is hidden, or one of them could show its effect again
    // afterwards.
    StopRoutine(_hieuUngQuay);
    StopRoutine(hieuUngAnBigMegaWin);
    StopRoutine(_tudongquay);
    // A won amount still on its way to the gold is the player's whatever comes next.
    if (CreditHandBack()) handBack_.reset();
    StopRoutine(bigCount_);
    bigCountTween_.Kill();
    StopCountingSound();
    LapHieuUngDong = false;
    if (Data::CurrentGameID == EnumGameId::GSlotTamQuoc && aniWildExpand) aniWildExpand->SetActive(false);
    ResetCells();
    DestroyCellAnimations();
    HideLineHighlights();
    HideReelLighting();
    HideLineWinLabels();
    // Undoes the lower music volume set by QuayGia.
    SetVolume(SoundBackground, kMusicVolume);
    if (SlotControllerOps* c = controller_) {
        c->HideWinEffectPanel();
        c->SetSpinning(false);
    }
    sovongquaythem = 3;
    timequaycot = 0.06f;
}

void SlotMachine::setBatTatAuto(bool on) {
    if (controller_) controller_->setBatTatAuto(on);
}

void SlotMachine::SlotDoSpin() {
    if (controller_) controller_->DoSpin();
}

void SlotMachine::ResetCells() {
    HideLineHighlights();
    for (table::Tile* cell : items) {
        cell->UnSetChoice();
        // Brings back cells that HoldFirstReelForWild hid under the expanding wild.
        cell->SetShape(true);
    }
}

void SlotMachine::HideLineHighlights() {
    for (engine::Node* line : listHighLight) line->SetActive(false);
    for (engine::Node* mark : VachCuoiHighLight) mark->SetActive(false);
}

void SlotMachine::HideReelLighting() {
    for (engine::Node* light : LightingCell) light->SetActive(false);
}

void SlotMachine::HideLineWinLabels() {
    // Entries may be null here, while the highlight and lighting lists are used unchecked and must
    // hold no null.
    for (ui::Label* label : lblTienDong)
        if (label) label->node().SetActive(false);
}

void SlotMachine::DestroyCellAnimations() {
    for (auto& ani : listAni)
        if (ani) ani->Destroy();
    // Without the clear, HideCellAnimations would go over destroyed entries.
    listAni.clear();
}

// The entries stay in listAni, so they can be shown again or destroyed later.
void SlotMachine::HideCellAnimations() {
    for (auto& ani : listAni)
        if (ani) ani->SetActive(false);
}

void SlotMachine::PlayStopSound() {
    Play(stopSound);
}

}  // namespace slots
