// The slot controller's jackpots: the three amounts, the tiers the bet takes part in, the banners of other
// players' wins, and the monkey-king characters of the free spins.
#include <fmt/format.h>

#include "core/app/InfoMain.h"
#include "core/format/ToolFormat.h"
#include "core/records/DataJackPotSlot.h"
#include "core/records/SlotThemes.h"
#include "core/widgets/MoneyCount.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Toggle.h"
#include "slots/machine/JackpotChoiceOps.h"
#include "slots/machine/SlotAnimations.h"
#include "slots/machine/SlotController.h"
#include "slots/machine/SlotMachine.h"

namespace slots {

using Data = core::DataJackPotSlot;
using core::SlotSymbol;
using core::ToolFormat;

namespace {
// Both ends of a jackpot count take this long whatever the distance, so a small rise and a large
// one finish together.
constexpr double kJackpotSeconds = core::kMoneyCountSeconds;
// For this long a banner stands in for its tier's amount label.
constexpr double kBannerSeconds = 9;
constexpr int kWinnerNameWidth = 15;
constexpr const char* kBannerClip = "TrungJackpotAnimation";

engine::Node* NodeOf(core::SkeletonAnimation* ani) {
    return ani ? &ani->node() : nullptr;
}
// A character frame's highlight is its first child.
engine::Node* HighlightOf(core::SkeletonAnimation* ani) {
    // Null covers a missing frame as well as a frame with no children, so callers can hand the
    // result straight to ShowIfThere.
    return ani && ani->node().ChildCount() > 0 ? ani->node().Child(0) : nullptr;
}
}  // namespace

// --- Amounts ----------------------------------------------------------------------------------------------

void SlotController::SetTienHu(int64_t minor, int64_t major, int64_t grand) {
    // Index 0 is minor, 1 major and 2 grand, the same order as the labels and the count handles.
    // The second array holds pointers because the fields themselves are both the start of a count
    // and the value the next call compares against.
    const std::array<int64_t, 3> to{minor, major, grand};
    const std::array<int64_t*, 3> shown{&tweenMoneyminor, &tweenMoneymajor, &moneygrand};
    for (size_t i = 0; i < 3; ++i) {
        // The label always says something, "0" included, even when no count starts.
        if (listlblTienJack[i] && listlblTienJack[i]->Text().empty())
            listlblTienJack[i]->SetText(ToolFormat::Format_Money(*shown[i]));
        // Tiers are handled one by one: with fields at 100, 200, 300 and new amounts 100, 250,
        // 300, only the middle tier starts a count.
        if (to[i] == *shown[i]) continue;
        // The old count has to end first, or two counts would drive the same field and label.
        jackpotTweens_[i].Kill();
        jackpotTweens_[i] = core::CountMoney(*this, *shown[i], listlblTienJack[i], to[i], kJackpotSeconds);
    }
}

// The list may cover several games; the first entry for the current one is used.
void SlotController::CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) {
    const core::ClassCapNhatJackPot* entry = nullptr;
    for (const auto& e : list) {
        if (e.IdGame == Data::CurrentGameID) {
            entry = &e;
            break;
        }
    }
    // With no entry for this game the amounts on screen stay as they were; they are not reset to
    // zero.
    if (!entry) return;
    // The shared record is updated first, and the labels and both choice panels are then fed from
    // it, so they agree.
    Data::TienMinor = entry->SoTienHuMinor;
    Data::TienMajor = entry->SoTienHuMajor;
    Data::TienGrand = entry->SoTienHuGrand;
    SetTienHu(Data::TienMinor, Data::TienMajor, Data::TienGrand);
    for (engine::Node* panel : {panelHuongDanJackPot, PanelChonMucCuocJackPot})
        if (JackpotChoiceOps* choice = ChoiceOn(panel))
            choice->SetMoney(Data::TienMinor, Data::TienMajor, Data::TienGrand);
}

// --- Tiers ------------------------------------------------------------------------------------------------

void SlotController::ResetTog() {
    // CheckHu only switches tiers on, so this clearing is what removes a tier that the new bet no
    // longer reaches.
    for (ui::Toggle* tog : {togMinor, togMajor, togGrand})
        if (tog) tog->Set(false);
    for (ui::Label* label : lblTenHuTrung) SetJackpotLabelColor(label, false);
}

void SlotController::CheckHu(int64_t bet) {
    ResetTog();
    const std::array<ui::Toggle*, 3> toggles{togMinor, togMajor, togGrand};
    for (const core::ConfigJackpot& c : Data::ListConfigJackPot) {
        // Types count from 1 and the arrays from 0: type 1 gives index 0 (minor), type 3 gives 2
        // (grand). Type 0 or 4 would give -1 or 3, so the range test must come before any
        // indexing.
        const int tier = static_cast<int>(c.Type) - 1;
        if (tier < 0 || tier > 2 || !c.TakesIn(bet)) continue;
        if (ui::Toggle* tog = toggles[static_cast<size_t>(tier)]) tog->Set(true);
        SetJackpotLabelColor(lblTenHuTrung[static_cast<size_t>(tier)], true);
    }
    // The choice panel marks its own tiers, so it must be told of the same bet.
    if (JackpotChoiceOps* choice = ChoiceOn(PanelChonMucCuocJackPot)) choice->CheckHu(bet);
}

// The colour follows from the label's text and the theme's rules, not from the tier index. A label
// without a matching rule, or a game without a theme, keeps its colour.
void SlotController::SetJackpotLabelColor(ui::Label* label, bool highlighted) {
    if (!label) return;
    const core::SlotTheme* theme = core::SlotThemes::Find(Data::CurrentGameID);
    if (!theme) return;
    const std::string& text = label->Text();
    // The first rule whose text occurs in the label wins, so a more specific rule has to stand
    // before a general one that would also match.
    for (const core::JackpotLabelColor& rule : theme->jackpotLabelColors) {
        if (text.find(rule.contains) == std::string::npos) continue;
        label->SetColor(highlighted ? rule.highlighted : rule.normal);
        return;
    }
}

// --- Jackpot wins -----------------------------------------------------------------------------------------

void SlotController::TrungJackpot(const core::SuKienTrungJackpot& win) {
    engine::log::Debug("TrungJackpotEvent idgame {} idtrung {} jacktrung {} tenngtrung {}",
                       static_cast<int>(win.idGame), win.uid, win.kieuHu, win.ten);
    if (win.idGame != Data::CurrentGameID) return;
    // The player's own win gets no banner here: auto spin is switched off first, then the machine
    // takes over with the tier still counted from 1.
    if (win.uid == core::InfoMain::Uid) {
        setBatTatAuto(false);
        if (SlotMachine* machine = Machine()) machine->TrungJackPot(win.kieuHu, win.soTien);
        return;
    }
    // Tiers 1 to 3 become indexes 0 to 2, which also select the routine slot below.
    const int tier = win.kieuHu - 1;
    if (tier < 0 || tier > 2) {
        engine::log::Warn("slot controller: a jackpot win of tier {}, which has no banner", win.kieuHu);
        return;
    }
    // A second win of the same tier takes the banner over and shows it its own nine seconds.
    StopRoutine(bannerRoutines_[static_cast<size_t>(tier)]);
    // Each tier has its own routine, so a minor and a grand banner can be up at the same time.
    bannerRoutines_[static_cast<size_t>(tier)] =
        StartRoutine(ShowJackpotWinOfOther(tier, win.ten, win.soTien));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine SlotController::ShowJackpotWinOfOther(int tier, std::string name, int64_t amount) {
    const auto i = static_cast<size_t>(tier);
    engine::Node* amountNode = listlblTienJack[i] ? &listlblTienJack[i]->node() : nullptr;
    // The label comes back only at the end of the routine. If a new win stops this one midway, the
    // label stays hidden and the replacement restores it after its own wait.
    ShowIfThere(amountNode, false);
    if (engine::Node* banner = goTrung[i]) {
        banner->SetActive(true);
        if (auto* clips = banner->GetComponent<ui::ClipPlayer>()) clips->Play(kBannerClip);
        // The skeleton sits on the third child, so index 2 needs at least three children.
        if (banner->ChildCount() > 2)
            if (auto* ani = banner->Child(2)->GetComponent<core::SkeletonAnimation>())
                RestartAnimation(*ani, false);
    }
    // A name is the player's own text: it must not reach the label as markup.
    if (lblTenTrung[i])
        lblTenTrung[i]->SetText(ui::EscapeMarkup(ToolFormat::NameWinJackpot(name, kWinnerNameWidth)));
    if (lblTienTrung[i]) lblTienTrung[i]->SetText(ToolFormat::Format_Money(amount));
    co_await engine::Wait(kBannerSeconds);
    ShowIfThere(goTrung[i], false);
    ShowIfThere(amountNode, true);
}

// --- Monkey-king free spins -------------------------------------------------------------------------------

namespace {
// The banner's active flag, set by DisplayFreeSpins, doubles as the sign that free spins are on; a
// missing banner counts as off.
bool FreeSpinTopShown(const engine::Node* top) {
    return top && top->ActiveSelf();
}
}  // namespace

bool SlotController::FreeSpinBannerShown() const {
    return FreeSpinTopShown(goFreeSpinTop);
}

engine::Node* SlotController::FreeSpinCountTarget() const {
    return lblSoLuotFreeSpinTop ? &lblSoLuotFreeSpinTop->node() : nullptr;
}

engine::Node* SlotController::BonusProgressTarget() const {
    return lblProBonus ? &lblProBonus->node() : nullptr;
}

// Only one game has this frame, and it needs the banner up already, which is why DoSpin calls
// DisplayFreeSpins before it.
void SlotController::ActiveFreeSpinBonus() {
    if (Data::CurrentGameID != core::EnumGameId::GSlotTayDuKy || !FreeSpinTopShown(goFreeSpinTop)) return;
    if (!aniKhungFreeSpin) return;
    aniKhungFreeSpin->node().SetActive(true);
    RestartAnimation(*aniKhungFreeSpin, true);
}

void SlotController::ResetBonusFreeSpin() {
    if (!FreeSpinTopShown(goFreeSpinTop) || !aniKhungFreeSpin) return;
    // The outer frame stays between free spins and goes only when none are left, while the
    // character frames are cleared every time.
    if (Data::TotalFreeSpins <= 0) aniKhungFreeSpin->node().SetActive(false);
    for (auto* frame : {aniVienThangBachMa, aniVienThangTruBatGioi, aniVienThangSaTang}) {
        ShowIfThere(NodeOf(frame), false);
        // The highlight has its own flag. Left on, it would appear together with the frame at the
        // next win instead of two seconds later.
        ShowIfThere(HighlightOf(frame), false);
    }
}

namespace {
// The labels are passed in the order H3, H1, H2, and callers must keep to it. Other symbols give
// null, and their entries are skipped.
ui::Label* CharacterLabel(SlotSymbol symbol, ui::Label* h3, ui::Label* h1, ui::Label* h2) {
    switch (symbol) {
        case SlotSymbol::H3:
            return h3;
        case SlotSymbol::H1:
            return h1;
        case SlotSymbol::H2:
            return h2;
        default:
            return nullptr;
    }
}
}  // namespace

void SlotController::SetTienBonusFreeSpinTruocKhiQuay() {
    // The first label stands for the whole set: without it nothing is written, while the other two
    // are checked one at a time.
    if (!FreeSpinTopShown(goFreeSpinTop) || Data::ListBonusFreeSpinTayDuKy.empty() || !lblTienBachMa) return;
    ResetBonusFreeSpin();
    // An entry carries the amounts from before and after the spin; this writes the earlier one, so
    // the win can raise it later.
    for (const auto& e : Data::ListBonusFreeSpinTayDuKy)
        if (ui::Label* l = CharacterLabel(e.Symbol, lblTienBachMa, lblTienTruBatGioi, lblTienSaTang))
            l->SetText(ToolFormat::Format_Money(e.SoTienTruocKhiAn));
}

// Counterpart for the amounts after the spin, which PlayFreeSpinBonusWin calls once its animation
// has been seen.
void SlotController::SetTienBonusFreeSpinSauKhiQuay() {
    if (!FreeSpinTopShown(goFreeSpinTop) || Data::ListBonusFreeSpinTayDuKy.empty() || !lblTienBachMa) return;
    ResetBonusFreeSpin();
    for (const auto& e : Data::ListBonusFreeSpinTayDuKy)
        if (ui::Label* l = CharacterLabel(e.Symbol, lblTienBachMa, lblTienTruBatGioi, lblTienSaTang))
            l->SetText(ToolFormat::Format_Money(e.SoTienSauKhiAn));
}

void SlotController::SetWinFreeSpinBonus(SlotSymbol symbol) {
    if (!FreeSpinTopShown(goFreeSpinTop)) return;
    // One routine serves all characters, so a new win cuts off the sequence still running.
    StopRoutine(freeSpinBonusRoutine_);
    freeSpinBonusRoutine_ = StartRoutine(PlayFreeSpinBonusWin(symbol));
}

engine::Routine SlotController::PlayFreeSpinBonusWin(SlotSymbol symbol) {
    std::vector<core::SkeletonAnimation*> frames;
    switch (symbol) {
        case SlotSymbol::H3:
            frames = {aniVienThangBachMa};
            break;
        case SlotSymbol::H1:
            frames = {aniVienThangTruBatGioi};
            break;
        case SlotSymbol::H2:
            frames = {aniVienThangSaTang};
            break;
        case SlotSymbol::WILD:
            // A wild lights all three characters. For any symbol not listed the frames stay empty,
            // yet the waits and the amounts below still run.
            frames = {aniVienThangBachMa, aniVienThangTruBatGioi, aniVienThangSaTang};
            break;
        default:
            break;
    }
    // Timeline from the start: frames at 0.5 s, highlights and the win amount at 2.5 s, new
    // character amounts and cleared frames at 3.5 s.
    co_await engine::Wait(0.5);
    for (auto* frame : frames) {
        if (!frame) continue;
        frame->node().SetActive(true);
        RestartAnimation(*frame, false);
    }
    co_await engine::Wait(2);
    for (auto* frame : frames) ShowIfThere(HighlightOf(frame), true);
    // The amount is read here, 2.5 seconds after the start, so the record must still hold this win
    // by then.
    SetWin(Data::SoTienAnBonusFreeSpin, false);
    co_await engine::Wait(1);
    SetTienBonusFreeSpinSauKhiQuay();
    // The call above returns early when the list is empty or the label is missing, without
    // clearing anything; this makes sure the frames go out in that case too.
    ResetBonusFreeSpin();
}

}  // namespace slots
