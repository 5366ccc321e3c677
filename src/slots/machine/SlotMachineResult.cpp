// The machine's answer to a spin and the result display of the five themes: one routine, whose theme
// differences come from the theme table (core::SlotResultStyle).
#include <algorithm>
#include <string>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "core/records/DataJackPotSlot.h"
#include "core/records/SlotThemes.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "slots/machine/SlotAnimations.h"
#include "slots/machine/SlotControllerOps.h"
#include "slots/machine/SlotDataLookups.h"
#include "slots/machine/SlotFeaturePanels.h"
#include "slots/machine/SlotMachine.h"
#include "table/Tile.h"

namespace slots {

using Data = core::DataJackPotSlot;
using core::EnumGameId;
using core::KetQuaDong;
using core::KieuWin;
using core::SlotSymbol;
using Style = core::SlotResultStyle;

namespace {
constexpr float kMusicVolume = 0.8f;
constexpr const char* kSlotDoSpin = "SlotDoSpin";
const engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const engine::Vec3 kBigWinLabelStart{0, -500, 0};
const engine::Vec3 kBigWinLabelEnd{0, -180, 0};

void Play(engine::AudioSource* sound) {
    if (sound) sound->Play();
}

// A theme without a row in the table gets a default-constructed style, so callers need no check of
// their own for a missing one.
Style StyleOf(EnumGameId theme) {
    const core::SlotTheme* row = core::SlotThemes::Find(theme);
    return row ? row->resultDisplay : Style{};
}

// Keeps a cell that two winning lines share from being marked a second time while its first mark
// still shows.
bool ChoiceShown(const table::Tile& cell) {
    return cell.choideAni && cell.choideAni->node().ActiveSelf();
}
}  // namespace

// Two counters exist and QuayMienPhi picks the one that counts. With the flag set,
// SoLuotFreeSpinLuotTang at 3 and TotalFreeSpins at 0, the result is 3. The flag and the counter
// must therefore come from the same answer, which ApplyAnswer sees to.
int SlotMachine::FreeSpinsLeft() {
    return Data::QuayMienPhi ? Data::SoLuotFreeSpinLuotTang : Data::TotalFreeSpins;
}

// --- The answer --------------------------------------------------------------------------------------------

void SlotMachine::QuayResponse(const Response& response) {
    if (core::GlobalController::instance) core::GlobalController::instance->ActiveLoading(false);
    // The answer is decoded into a local first. Neither the machine's result fields nor the gold
    // are filled from it until ApplyAnswer, so a refused or incomplete answer leaves the previous
    // ones in place.
    const KetQuaQuay a = ReadKetQuaQuay(response.parameters, Data::CurrentGameID, Data::Line);
    SlotControllerOps* c = controller_;
    if (!a.complete || a.phanHoi != PhanHoiQuay::Ok) {
        // The server did not play the spin, or its answer cannot say what the spin left: nothing of it may
        // stay on the screen, the stake included.
        if (a.complete) engine::log::Info("slot machine: spin refused (outcome {})", a.phanHoiByte);
        LandOnShownSymbols();
        if (c) {
            c->SetSpinning(false);
            c->setBatTatAuto(false);
            IdleControls();
            c->SettleStake(true);
        }
        return;
    }
    // A played spin settles its stake with false where the refusal above passes true. This comes
    // before ApplyAnswer, which overwrites the gold with the answer's own figure.
    if (c) c->SettleStake(false);
    ApplyAnswer(a);
    if (!a.gridOk) {
        // The spin was played (its gold stands) but its reels cannot be shown: no display of it runs.
        LandOnShownSymbols();
        if (c) {
            c->SetSpinning(false);
            c->SetMoney(core::InfoMain::SoTien);
            IdleControls();
        }
        return;
    }
    // Stored only once the grid has passed the check, so an unusable grid never replaces the
    // symbols kept here.
    dskq = a.dskq;
    // Behind the own-jackpot panel the reels roll on; the panel's end lands this answer.
    if (isTrungJackPot)
        resultHeld = true;
    else
        BeginStopReels();
}

// Copies the answer into the machine's fields and the shared slot data. It runs before the grid is
// checked, so gold, counters and flags stand even when the reels cannot be shown. ShowResult and
// its condition checks later read these fields, not the answer.
void SlotMachine::ApplyAnswer(const KetQuaQuay& a) {
    SlotControllerOps* c = controller_;
    kieuHienThiKQ = a.kieuHienThiKQ;
    DSViTriScatter = a.DSViTriScatter;
    soluotfreethem = a.soluotfreethem;
    ListKQDong = a.ListKQDong;
    tongtienthang = a.tongtienthang;
    SoTienSauQuay = a.SoTienSauQuay;
    Data::KieuThanhToanQuay = a.kieuThanhToanQuay;
    soTienQuayFree = a.soTienQuayFree;
    noidungTongKetFree = a.noidungTongKetFree;
    hienThiSoLuotFree = a.hienThiSoLuotFree;
    choithu = a.choithu;
    DSViTriPiggy = a.DSViTriPiggy;
    phantramPiggySauQuay = a.phantramPiggySauQuay;
    Data::PiggyPercent = a.phantramPiggySauQuay;
    // The flag is only ever raised here: a percentage of 100 sets it, while a later 40 leaves it
    // as it was.
    if (a.phantramPiggySauQuay >= 100) Data::DuDKPiggy = true;
    soTienPiggyTangThem = a.soTienPiggyTangThem;
    Data::SoTienWin = a.SoTienWin;
    choPhepGambling = a.choPhepGambling;
    kieuwin = a.kieuwin;
    soHomBonus = a.soHomBonus;
    heSoNhan = a.heSoNhan;
    Data::QuayMienPhi = a.QuayMienPhi;
    if (c) c->SetIDVan(a.idVan);
    // Leave writes this value back to InfoMain::SoTien when the screen is left, so it has to
    // follow each played spin.
    TienNguoiChoi = a.TienNguoiChoi;
    Data::SoLuotQuayDuocTang = a.SoLuotQuayDuocTang;
    if (Data::CurrentGameID == EnumGameId::GSlotTayDuKy) {
        Data::SoLuongDKBonusHienTai = a.SoLuongDKBonusHienTai;
        Data::ListBonusFreeSpinTayDuKy = a.ListBonusFreeSpinTayDuKy;
        Data::SoTienAnBonusFreeSpin = a.SoTienAnBonusFreeSpin;
        // Called after the three bonus fields above are set, so the controller finds this answer's
        // values if it reads them.
        if (c) c->SetTienBonusFreeSpinTruocKhiQuay();
    }
    // After key 26: the free spins left belong to the gifted-spin mode the answer set.
    if (Data::QuayMienPhi)
        Data::SoLuotFreeSpinLuotTang = a.soLuotFreeConLai;
    else
        Data::TotalFreeSpins = a.soLuotFreeConLai;
    // An answer without bonus lines leaves the former list in place. BonusBoxes, which draws from
    // it, runs only when soHomBonus is above zero.
    if (a.ListKQDongBonus) ListKQDongBonus = *a.ListKQDongBonus;
    // The gold changes at once, but its label does not: ShowResult moves it to SoTienSauQuay when
    // the win is shown.
    core::InfoMain::SoTien = a.GoldAfter();
}

// Puts the reels back to what they showed before the spin. The stepping routine is stopped first,
// so that it cannot go on driving reels that have already landed.
void SlotMachine::LandOnShownSymbols() {
    StopRoutine(reelSteps_);
    for (size_t r = 0; r < lineList.size(); ++r) {
        Line& reel = *lineList[r];
        reel.StopRoolCellWithCondition();
        reel.SetSpin(false);
        // A reel with no remembered symbols keeps the ones it has at this moment.
        if (r < shownBeforeSpin_.size() && !shownBeforeSpin_[r].empty()) reel.SetResult(shownBeforeSpin_[r]);
        // Landing back is no stop of the spin: the next reel must not be asked to stop.
        reel.CacelInvokeStopNextCell();
    }
    if (aniWildExpand) aniWildExpand->SetActive(false);
    if (spinSound) spinSound->Stop();
}

// Gives the buttons and the free-spin counter back to the player. It changes neither the spinning
// state nor auto, so a caller that ends a spin sets those itself, before the call.
void SlotMachine::IdleControls() {
    SlotControllerOps* c = controller_;
    if (!c) return;
    c->SetOnButtonSpin(true);
    c->CheckTangGiamTheoAuto();
    c->SetBtnX2();
    const int n = FreeSpinsLeft();
    c->SetFreeSpins(n);
    c->DisplayFreeSpins(n > 0);
}

// --- Conditions --------------------------------------------------------------------------------------------

bool SlotMachine::CheckDieuKienHienDong() const {
    const bool autoOn = controller_ && controller_->AutoOn();
    // The line replay may run only when nothing else claims the screen: no automatic spin, no
    // bonus boxes, no free-spin award and no series total. A series gold of 500 with 2 spins left
    // still allows it; with 0 left the total is due and it is refused.
    return !autoOn && soHomBonus <= 0 && !hienThiSoLuotFree && (soTienQuayFree <= 0 || FreeSpinsLeft() > 0);
}

// Reaching the target exactly is enough. The count is shared data that stays as it is until
// something sets it again, so the answer is the same at each point of one result display.
bool SlotMachine::BonusMarksReachCondition() const {
    return Data::SoLuongDKBonusHienTai >= Data::TongDieuKienChoiBonus;
}

bool SlotMachine::CheckDieuKienHienBig_MegaWin() const {
    // What stands for a bonus depends on the theme: with marks it is the collected count reaching
    // its target, otherwise the number of boxes won. Either one rules out the big-win effect,
    // which would hold up the bonus.
    const bool noBonus = StyleOf(Data::CurrentGameID).bonus == Style::Bonus::Marks
                             ? !BonusMarksReachCondition()
                             : soHomBonus == 0;
    return Data::SoTienWin > 0 && (kieuwin == KieuWin::BigWin || kieuwin == KieuWin::MegaWin) && noBonus &&
           !hienThiSoLuotFree && soTienQuayFree == 0;
}

// True on the spin that closes a series: for instance series gold 1200 and no spins left. If that
// last spin wins further free spins, hienThiSoLuotFree is set and the total waits.
bool SlotMachine::SeriesEnds() const {
    return !hienThiSoLuotFree && soTienQuayFree > 0 && FreeSpinsLeft() <= 0;
}

// --- Cells -------------------------------------------------------------------------------------------------

table::Tile* SlotMachine::CellAt(int reel, int row) const {
    // Returns null for a position off the visible grid, so callers can pass rows from an answer
    // unchecked as long as they test the result.
    if (reel < 0 || static_cast<size_t>(reel) >= lineList.size() || row < 0 || row >= Line::kVisibleRows)
        return nullptr;
    const Line& line = *lineList[static_cast<size_t>(reel)];
    // A reel whose cells are not all present has no dependable offset to its visible part, so it
    // counts as having no cell.
    if (line.items.size() != Line::kCells) return nullptr;
    // Row 0 is the first visible cell, not the first in the list: row 1 is item kFirstVisible + 1.
    return line.items[static_cast<size_t>(Line::kFirstVisible + row)];
}

void SlotMachine::MarkCell(table::Tile& cell, float seconds) {
    cell.ShowChoice(seconds);
}

// Swaps the still symbol for a clone of its animation, placed under the cell. The clone is also
// entered in listAni, through which FlyScattersToFreeSpinCounter finds it.
void SlotMachine::AnimateCell(table::Tile& cell) {
    const int symbol = cell.GetTileType();
    cell.SetShape(false);
    // The symbol number is the index into the templates; a number outside the list or an empty
    // entry starts no animation.
    if (symbol < 0 || static_cast<size_t>(symbol) >= AnimationCellItems.size() ||
        !AnimationCellItems[static_cast<size_t>(symbol)])
        return;
    engine::Ref<engine::Node> ani =
        engine::Clone(*AnimationCellItems[static_cast<size_t>(symbol)], cell.node());
    if (!ani) return;
    ani->SetActive(true);
    ani->localPosition = GetPositionAni(symbol);
    listAni.push_back(ani);
}

// The outer index is the reel and the inner values are rows: {{}, {2}, {-1}} marks row 2 of reel 1
// and nothing else. Each listed cell is marked, but only those that really show the wanted symbol
// are animated.
void SlotMachine::MarkRows(const std::vector<std::vector<int32_t>>& rows, SlotSymbol animated,
                           float seconds) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (int32_t row : rows[r]) {
            if (row < 0) continue;  // no row
            table::Tile* cell = CellAt(static_cast<int>(r), row);
            if (!cell) continue;
            MarkCell(*cell, seconds);
            if (cell->GetTileType() == static_cast<int32_t>(animated)) AnimateCell(*cell);
        }
}

void SlotMachine::ShowLineHighlight(int index) {
    if (index >= 0 && static_cast<size_t>(index) < listHighLight.size())
        listHighLight[static_cast<size_t>(index)]->SetActive(true);
}

namespace {
// The cell of a winning line on reel r: the line's row on that reel.
int LineRow(const KetQuaDong& line, int reel) {
    return Data::Line[static_cast<size_t>(line.IndexDong)][static_cast<size_t>(reel)];
}
// Reels are matched by their number from 0: a line that lists 0, 1 and 2 leaves reel 3 unmarked
// even though the line runs across it.
bool Lists(const KetQuaDong& line, int reel) {
    const auto& reels = line.ViTriDiemAnTrongDong;
    return std::find(reels.begin(), reels.end(), reel) != reels.end();
}
bool HasAnimation(const std::vector<engine::Node*>& animations, int symbol) {
    return symbol >= 0 && static_cast<size_t>(symbol) < animations.size() &&
           animations[static_cast<size_t>(symbol)];
}
}  // namespace

// --- The display -------------------------------------------------------------------------------------------

engine::Routine SlotMachine::ShowResult(EnumGameId theme) {
    // The style is read once and steers the stages below, so a difference between themes belongs
    // in the table. The stages share the cells, the highlights and listAni; each has to clear what
    // it drew before the next one draws.
    const Style style = StyleOf(theme);
    SlotControllerOps* c = controller_;
    if (!c) co_return;
    const bool paidWithFreeSpin = Data::KieuThanhToanQuay == core::KieuThanhToanQuay::LuotQuayFree;
    const bool skipFirstReel = style.freeSpinSkipsFirstReel && paidWithFreeSpin;

    // Start, and the monkey king's characters on the centre cell.
    if (style.characterBonus) {
        c->ActiveFreeSpinBonus();
        co_await engine::Wait(0.2);
        co_await CharacterBonus();
    }
    co_await engine::Wait(0.2);

    // Piggy symbols.
    if (style.piggyMarks && soTienPiggyTangThem > 0) {
        // The marks are set for 2 seconds but cleared after 1.5, and the bar moves only once the
        // symbols are gone.
        MarkRows(DSViTriPiggy, SlotSymbol::PIGGY, 2);
        co_await engine::Wait(1.5);
        DestroyCellAnimations();
        ResetCells();
        c->SetProgressPiggy(phantramPiggySauQuay);
    }

    // Scatters, and the free spins they won fly to the counter.
    MarkRows(DSViTriScatter, SlotSymbol::SCATTER, 2);
    if (soluotfreethem > 0 && !DSViTriScatter.empty()) {
        co_await engine::Wait(2);
        // Clears the marks only. The scatter clones must survive until the flight is over, as they
        // are what flies; they are destroyed after it.
        ResetCells();
        FlyScattersToFreeSpinCounter();
        // Slightly longer than the 1-second flight, so the clones arrive before they are
        // destroyed.
        co_await engine::Wait(1.1);
        DestroyCellAnimations();
        c->SetFreeSpins(Data::TotalFreeSpins);
    }

    // Every winning line at once.
    if (style.clearBeforeLines) DestroyCellAnimations();
    if (style.piggyBarBeforeLines) c->SetProgressPiggy(phantramPiggySauQuay);
    if (style.waitBeforeLines > 0 && !ListKQDong.empty()) co_await engine::Wait(style.waitBeforeLines);
    HideLineHighlights();
    for (const KetQuaDong& line : ListKQDong) {
        for (int r = 0; r < KetQuaQuay::kReels; ++r) {
            if (!Lists(line, r) || (skipFirstReel && r == 0)) continue;
            table::Tile* cell = CellAt(r, LineRow(line, r));
            if (cell && !ChoiceShown(*cell)) MarkCell(*cell, 2);
        }
        ShowLineHighlight(line.IndexDong);
    }

    // The win, or the big/mega effect.
    if (!CheckDieuKienHienBig_MegaWin()) {
        if (style.waitBeforeWin > 0) co_await engine::Wait(style.waitBeforeWin);
        c->SetWin(Data::SoTienWin, true);
        if (c->HasBtnX2()) c->ShowBtnX2(false);
        if (style.hideGambleHint) c->ShowGamblingNotice(false);
        // From here on the label shows the gold that InfoMain already holds since the answer
        // arrived.
        c->SetMoney(SoTienSauQuay);
        co_await engine::Wait(1);
        ResetCells();
        DestroyCellAnimations();
        HideLineHighlights();
        HideLineWinLabels();
    } else {
        co_await engine::Wait(1);
        // The effect sets the win and the gold and clears the cells itself, so this branch repeats
        // none of the steps above.
        co_await ShowBigMegaEffect();
    }

    // Frees the controls before the remaining stages, unless a free-spin award or an automatic
    // spin is about to take over.
    const auto idleUnlessNext = [this, c] {
        if (!hienThiSoLuotFree && !c->AutoOn()) IdleControls();
    };
    const bool boxes = style.bonus == Style::Bonus::Boxes;
    const bool marks = style.bonus == Style::Bonus::Marks;
    // A marks theme decides this only after BonusMarks has run, and a spin that won boxes skips it
    // because the bonus takes over.
    if (!marks && (!boxes || soHomBonus == 0)) idleUnlessNext();

    // The bonus.
    if (boxes && soHomBonus > 0) co_await BonusBoxes(theme);
    if (marks) co_await BonusMarks();

    // The end of a free-spin series.
    if (SeriesEnds()) {
        // Auto goes off before the total is shown; otherwise the automatic branch further down
        // would start another spin behind the panel.
        c->setBatTatAuto(false);
        co_await engine::Wait(1);
        if (panelBonus)
            panelBonus->SetContentTotal(soTienQuayFree, noidungTongKetFree, tongtienthang, kieuwin);
        else
            engine::log::Warn("slot machine: no free-spin panel for the series total");
        c->EnableBtnX2();
        if (marks) c->ResetBonusFreeSpin();
    }
    if (marks && !BonusMarksReachCondition()) idleUnlessNext();

    // The next step: the free-spin award, the next automatic spin, or the idle screen.
    if (hienThiSoLuotFree) {
        // After a boxes bonus HandOverToFeature has already run and switched auto off. Outside a
        // series, a second call would record auto as off and lose what the player had chosen.
        if (!(boxes && soHomBonus > 0)) {
            HandOverToFeature();
            co_await engine::Wait(1);
            Play(freeSpinSound);
            if (panelBonus)
                panelBonus->SetContentFreeSpin(soluotfreethem);
            else
                engine::log::Warn("slot machine: no free-spin panel for the award");
        }
    } else if (c->AutoOn()) {
        co_await engine::Wait(style.autoSpinDelay);
        // The next spin resets the machine, which stops this routine: it starts from outside it.
        Invoke(kSlotDoSpin, 0, [this] { SlotDoSpin(); });
        co_return;
    } else {
        c->SetSpinning(false);
        IdleControls();
    }

    // The lines one by one.
    const bool marksOpenBonus = marks && BonusMarksReachCondition() && !Data::QuayMienPhi;
    if (CheckDieuKienHienDong() && !marksOpenBonus) {
        if (marks) c->ResetBonusFreeSpin();
        // A field rather than a local, so that the repetition can be ended from outside the
        // routine.
        LapHieuUngDong = style.linesRepeat;
        ResetCells();
        DestroyCellAnimations();
        HideLineHighlights();
        if (!ListKQDong.empty() && kieuHienThiKQ == KieuHienThiKQ::LanLuotTungDong)
            co_await ShowLinesOneByOne(style, skipFirstReel);
    }
    // A repeating line display gets here only after LapHieuUngDong is cleared. The automatic
    // branch returns earlier and leaves the volume alone.
    if (SoundBackground) SoundBackground->volume = kMusicVolume;
}

// Runs at least one pass and looks at LapHieuUngDong only at the end of each. A line takes 2
// seconds and a pass ends with 3 more, so three lines make a pass of 9 seconds. The style is taken
// by value, so the suspended routine keeps its own copy.
engine::Routine SlotMachine::ShowLinesOneByOne(Style style, bool skipFirstReel) {
    do {
        HideReelLighting();
        Play(cashSound);
        for (const KetQuaDong& line : ListKQDong) {
            Play(specialSound);
            for (int r = 0; r < KetQuaQuay::kReels; ++r) {
                if (!Lists(line, r)) continue;
                table::Tile* cell = CellAt(r, LineRow(line, r));
                if (!cell) continue;
                // On such a spin the first reel takes no part in the wins: its cell on the line is
                // hidden instead of marked.
                if (skipFirstReel && r == 0) {
                    cell->SetShape(false);
                    continue;
                }
                MarkCell(*cell, style.lineMarkSeconds);
                // A symbol without a template keeps its still picture and gets the mark alone,
                // unless the theme asks for the animation step regardless.
                if (!style.animateAlways && !HasAnimation(AnimationCellItems, cell->GetTileType())) continue;
                // A cell animated in an earlier pass keeps its animation as its third child.
                if (cell->node().ChildCount() >= 3) {
                    cell->SetShape(false);
                    cell->node().Child(2)->SetActive(true);
                } else {
                    AnimateCell(*cell);
                }
            }
            // The amount stands beside the last reel, at the row where the line ends: a line that
            // ends on row 2 uses label 2.
            const int row = LineRow(line, KetQuaQuay::kReels - 1);
            if (static_cast<size_t>(row) < lblTienDong.size() && lblTienDong[static_cast<size_t>(row)]) {
                ui::Label& label = *lblTienDong[static_cast<size_t>(row)];
                core::SetBitmapText(label, core::ToolFormat::Format_MoneyKMB(line.SoTienThangCuaDong),
                                    kYellow);
                label.node().SetActive(true);
            }
            // A negative index turns into a huge unsigned number and fails the size check below,
            // so one comparison covers both ends.
            const auto index = static_cast<size_t>(line.IndexDong);
            engine::Node* highlight = index < listHighLight.size() ? listHighLight[index] : nullptr;
            // The last child of a highlight is its end mark, whose colour is passed to the
            // background of the amount. A highlight without children simply has none.
            engine::Node* endMark = highlight && highlight->ChildCount() > 0
                                        ? highlight->Child(highlight->ChildCount() - 1)
                                        : nullptr;
            if (static_cast<size_t>(row) < sprNenTienDong.size() &&
                sprNenTienDong[static_cast<size_t>(row)] && endMark)
                if (auto* mark = endMark->GetComponent<ui::Sprite>())
                    sprNenTienDong[static_cast<size_t>(row)]->SetColor(mark->GetColor());
            ShowIfThere(highlight, true);
            ShowIfThere(endMark, true);
            co_await engine::Wait(2);
            ResetCells();
            // The clones are hidden, not destroyed, because the next pass looks for them as child
            // 2 of their cells.
            HideCellAnimations();
            HideLineHighlights();
            HideLineWinLabels();
        }
        co_await engine::Wait(3);
    } while (LapHieuUngDong);
}

// --- Big and mega wins -------------------------------------------------------------------------------------

engine::Routine SlotMachine::ShowBigMegaEffect() {
    SlotControllerOps* c = controller_;
    if (kieuwin == KieuWin::BigWin) {
        // Must be set before the count starts, since the count takes its length from it.
        timeHienBigMegaWin = 4;
        Play(bigWinSound);
        c->ShowWinEffect("bigwin");
        PlayBigWinCount(Data::SoTienWin);
    } else {
        // PlayMegaWinCount multiplies this value, so it is set afresh each time. With a factor of
        // 2 the count lasts 6 seconds and the wait below 8.
        timeHienBigMegaWin = 3;
        Play(MegaWinSound);
        c->ShowWinEffect("megawin");
        PlayMegaWinCount(Data::SoTienWin);
    }
    // The count starts after a 1-second pause, so a big win of 4 seconds ends at second 5 and the
    // full amount stays for one more.
    co_await engine::Wait(timeHienBigMegaWin + 2);
    ResetCells();
    DestroyCellAnimations();
    HideLineHighlights();
    c->HideWinEffectPanel();
    c->SetWin(Data::SoTienWin, true);
    c->SetMoney(SoTienSauQuay);
    co_await engine::Wait(0.5);
}

void SlotMachine::PlayBigWinCount(int64_t amount) {
    StopRoutine(bigCount_);
    bigCount_ = StartRoutine(CountBigMega(amount, &tweenbigwin));
}

// Stretches the time its caller has just set and then starts the count, so callers must read
// timeHienBigMegaWin for their wait only afterwards.
void SlotMachine::PlayMegaWinCount(int64_t amount) {
    // Bigger wins count longer; the measure is the stake of the spin that won it.
    const int64_t stake =
        choithu ? Data::MucCuocLuotQuayDuocTang : (controller_ ? controller_->TotalBet() : 0);
    // With a stake of 1000 the border is 125. A win of 120 counts for 3 x 1.5 = 4.5 seconds, or 6
    // with choithu; a win of 5000 counts for 6, or 9 with choithu. Without a controller the stake
    // is 0 and no positive win is small.
    const bool small = amount < stake / 8;
    if (choithu)
        timeHienBigMegaWin *= small ? 2.0f : 3.0f;
    else
        timeHienBigMegaWin *= small ? 1.5f : 2.0f;
    StopRoutine(bigCount_);
    bigCount_ = StartRoutine(CountBigMega(amount, &tweenmegawin));
}

// The routine ends once the tweens are started, and they run on without it. The counter must
// therefore point to something that lives as long as the machine, as both callers' fields do.
engine::Routine SlotMachine::CountBigMega(int64_t amount, int64_t* counter) {
    const engine::Ref<ui::Label> label = controller_ ? controller_->BigWinLabel() : nullptr;
    *counter = 0;
    // An earlier count still running would write its own numbers into the same label.
    bigMoveTween_.Kill();
    bigCountTween_.Kill();
    if (label) {
        label->SetText("0");
        label->node().localPosition = kBigWinLabelStart;
    }
    co_await engine::Wait(1);
    core::SoundController::PlaySound("FallingChip");
    StartCountingSound();
    // Both at an even pace: the count reads as the amount growing, not as a settling number.
    if (label)
        bigMoveTween_ =
            engine::Tween::MoveLocal(label->node(), kBigWinLabelEnd, 2).SetEase(engine::Ease::Linear);
    // The counter is the machine's: the count dies with the machine, and skips a label already gone.
    bigCountTween_ = engine::Tween::Int64(0, amount, timeHienBigMegaWin,
                                          [label, counter](int64_t v) {
                                              *counter = v;
                                              if (label) label->SetText(core::ToolFormat::Format_Money(v));
                                          })
                         .SetEase(engine::Ease::Linear)
                         .Bind(*this)
                         .OnComplete([this] {
                             core::SoundController::PlaySound("CountingEnd");
                             StopCountingSound();
                         });
}

// Stops the voice it holds before taking a new one, so at most one counting sound is ever tracked.
// With sound switched off the handle stays at -1.
void SlotMachine::StartCountingSound() {
    StopCountingSound();
    if (core::SoundController::Enable())
        countingVoice_ = engine::Audio::Current().Play("CoinCounting", 1, 1, false);
}

// May be called at any time and repeatedly: -1 means that no voice is held.
void SlotMachine::StopCountingSound() {
    if (countingVoice_ >= 0) engine::Audio::Current().Stop(countingVoice_);
    countingVoice_ = -1;
}

void SlotMachine::ClickTatBigMegaWin() {
    // A bonus or series win under the effect reaches the labels and the gold once, before the replay.
    StopRoutine(hieuUngAnBigMegaWin);
    // Returns at once when no hand-back waits. Otherwise it credits the gold, which has to happen
    // before the replay reads it for the label.
    CompleteHandBack();
    // The result display is cut off in the middle of its effect, so the routine started below has
    // to finish its work: labels, controls and the next spin.
    StopRoutine(_hieuUngQuay);
    StopRoutine(hieuUngAnBigMegaWin);
    // The count can be in either of two stages: the routine in its opening second, or the tween it
    // left behind. Both are stopped, and the sound with them.
    StopRoutine(bigCount_);
    bigCountTween_.Kill();
    StopCountingSound();
    _hieuUngQuay = StartRoutine(ReplayLinesAfterBigWin(StyleOf(Data::CurrentGameID)));
}

engine::Routine SlotMachine::ReplayLinesAfterBigWin(Style style) {
    SlotControllerOps* c = controller_;
    if (!c) co_return;
    ResetCells();
    DestroyCellAnimations();
    HideLineHighlights();
    c->HideWinEffectPanel();
    c->SetWin(Data::SoTienWin, true);
    // The live gold is used here instead of SoTienSauQuay, because a hand-back completed just
    // before may have raised it.
    c->SetMoney(core::InfoMain::SoTien);
    c->SetOnButtonSpin(true);
    c->CheckTangGiamTheoAuto();
    const int n = FreeSpinsLeft();
    c->SetFreeSpins(n);
    c->DisplayFreeSpins(n > 0);
    if (Data::SoTienWin > 0) c->EnableBtnX2();
    if (CheckDieuKienHienDong() && !ListKQDong.empty() && kieuHienThiKQ == KieuHienThiKQ::LanLuotTungDong) {
        // The replay repeats whatever the theme's own setting says, until the flag is cleared.
        LapHieuUngDong = true;
        Style replay = style;
        replay.lineMarkSeconds = 1.5f;
        replay.animateAlways = false;
        // The style changes apply to this copy only. The first reel is no longer skipped, so it is
        // marked here even after a free spin.
        co_await ShowLinesOneByOne(replay, false);
    } else if (c->AutoOn()) {
        co_await engine::Wait(2);
        Invoke(kSlotDoSpin, 0, [this] { SlotDoSpin(); });
        co_return;
    } else {
        c->SetSpinning(false);
        c->SetOnButtonSpin(true);
        c->CheckTangGiamTheoAuto();
    }
    if (SoundBackground) SoundBackground->volume = kMusicVolume;
}

// --- Themes' bonus steps -----------------------------------------------------------------------------------

engine::Routine SlotMachine::CharacterBonus() {
    SlotControllerOps* c = controller_;
    // Reel 2, row 1 is the centre cell. The controller is used unchecked because ShowResult
    // returns early without one.
    const table::Tile* centre = CellAt(2, 1);
    if (!centre || !c->FreeSpinBannerShown() || Data::ListBonusFreeSpinTayDuKy.empty()) co_return;
    const auto symbol = static_cast<SlotSymbol>(centre->GetTileType());
    // Only these four symbols have a character bonus; with another symbol in the centre the
    // display goes on without the 5-second pause.
    if (symbol != SlotSymbol::H2 && symbol != SlotSymbol::H1 && symbol != SlotSymbol::WILD &&
        symbol != SlotSymbol::H3)
        co_return;
    c->SetWinFreeSpinBonus(symbol);
    co_await engine::Wait(5);
}

engine::Routine SlotMachine::BonusBoxes(EnumGameId theme) {
    SlotControllerOps* c = controller_;
    HideLineHighlights();
    Play(BonusSound);
    for (const KetQuaDong& line : ListKQDongBonus) {
        // Goes over all the reels of the line, not just those listed as winning, and lets the
        // symbol decide which cells are animated.
        for (int r = 0; r < KetQuaQuay::kReels; ++r) {
            table::Tile* cell = CellAt(r, LineRow(line, r));
            if (cell && cell->GetTileType() == static_cast<int32_t>(SlotSymbol::BONUS)) AnimateCell(*cell);
        }
        ShowLineHighlight(line.IndexDong);
    }
    co_await engine::Wait(3);
    // Comes before the panel opens: it notes whether auto was on, for ResumeAutoSpin to restore,
    // and then switches auto off.
    HandOverToFeature();
    if (SlotBonusPanel* panel = BonusPanel()) {
        if (theme == EnumGameId::GSlotThanTai)
            panel->ThietLapGame(soHomBonus, heSoNhan);
        else
            panel->SetupGame(soHomBonus, heSoNhan);
    }
    ResetCells();
    DestroyCellAnimations();
    HideLineHighlights();
    c->SetMoney(SoTienSauQuay);
}

engine::Routine SlotMachine::BonusMarks() {
    SlotControllerOps* c = controller_;
    // In a marks theme these positions are those of the bonus marks. A gifted spin collects none,
    // so its display leaves the bar alone.
    if (!DSViTriPiggy.empty() && !Data::QuayMienPhi) {
        for (size_t r = 0; r < DSViTriPiggy.size(); ++r)
            for (int32_t row : DSViTriPiggy[r]) {
                table::Tile* cell = row < 0 ? nullptr : CellAt(static_cast<int>(r), row);
                if (!cell) continue;
                MarkCell(*cell, 2);
                if (cell->GetTileType() == static_cast<int32_t>(SlotSymbol::BONUS)) AnimateCell(*cell);
                FlyBonusToProgress(cell->node().WorldPosition());
                // As long as the flight, so the bar steps up when the mark arrives. Marks fly one
                // after another: three of them take 2.25 seconds.
                co_await engine::Wait(0.75);
                c->SetProgressBonusTangDan();
            }
        DestroyCellAnimations();
        ResetCells();
        // Ends on the count from the answer, whatever the single steps have added up to.
        c->SetProgressBonus(Data::SoLuongDKBonusHienTai);
    }
    c->SetProgressPiggy(phantramPiggySauQuay);
    if (BonusMarksReachCondition() && !Data::QuayMienPhi) {
        HandOverToFeature();
        co_await engine::Wait(2);
        if (SlotBonusPanel* panel = BonusPanel()) panel->SetupGame(heSoNhan);
        // Empties the bar on screen only. The count in the data stays, so ShowResult still sees
        // the condition as reached and keeps the line replay away.
        c->SetProgressBonus(0);
        ResetCells();
        DestroyCellAnimations();
        HideLineHighlights();
        c->SetMoney(SoTienSauQuay);
    }
}

// --- Flights -----------------------------------------------------------------------------------------------

void SlotMachine::FlyScattersToFreeSpinCounter() {
    SlotControllerOps* c = controller_;
    engine::Node* target = c ? c->FreeSpinCountTarget() : nullptr;
    if (!c || !c->FreeSpinBannerShown() || !target) return;
    // The flight uses the clones the scatter stage has just made, so it must be called while
    // listAni still holds them.
    for (auto& ani : listAni) {
        if (!ani) continue;
        engine::Node& node = *ani;
        engine::Tween::Scale(node, {20, 20, 1}, 1).Bind(node);
        // The tween is bound to the clone it moves, and the callback tests its reference again
        // because the clone may be gone by then. On arrival it is only hidden; ShowResult destroys
        // it.
        engine::Tween::MoveWorld(node, target->WorldPosition(), 1).Bind(node).OnComplete([ref = ani] {
            if (ref) ref->SetActive(false);
        });
    }
}

void SlotMachine::FlyBonusToProgress(engine::Vec3 position) {
    SlotControllerOps* c = controller_;
    engine::Node* target = c ? c->BonusProgressTarget() : nullptr;
    engine::Node* bar = node().Find(panelMenuSlotPath_);
    engine::Node* piggy = node().Find(piggyTemplatePath_);
    if (!target || !bar || !piggy) return;
    // The flyer is a child of the menu panel and is not in listAni, so clearing the cells does not
    // remove it and it has to destroy itself.
    engine::Ref<engine::Node> flyer = engine::Clone(*piggy, *bar);
    if (!flyer) return;
    flyer->SetActive(true);
    flyer->localScale = {0.125f, 0.125f, 1};
    // Set after the clone has its parent, in world coordinates, so the flight starts exactly over
    // the cell although the two hang under different nodes.
    flyer->SetWorldPosition(position);
    engine::Tween::MoveWorld(*flyer, target->WorldPosition(), 0.75).Bind(*flyer);
    // Both tweens last 0.75 seconds; the end of this one removes the flyer.
    engine::Tween::Scale(*flyer, {0.055f, 0.055f, 1}, 0.75).Bind(*flyer).OnComplete([flyer] {
        if (flyer) flyer->Destroy();
    });
}

}  // namespace slots
