// The round as the server announces it: the opening answer in any phase, the new round, the bets of
// every player, the end of betting with the dice and its result routine, and the clock.
#include "core/app/GlobalController.h"
#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/baucua/MiniBauCuaController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/MiniWindow.h"

namespace baucua {

using core::ToolFormat;

namespace {
// The waiting wheel and the shaken bowl are both played with this one clip name.
constexpr const char* kWheelAnimation = "animation";

// The phase byte the opening answer carries. OpenMiniBauCua compares it with KetThuc and DatCua
// only; MoBat, an unlisted value, and KetThuc without dice all take the waiting branch.
enum class TrangThaiBanBauCuaMini : uint8_t { DatCua = 0, MoBat = 1, KetThuc = 2 };

using table::parts::SetShown;
using table::parts::SetText;
std::string Chovanmoi() {
    return ui::Localization::Get("chovanmoi");
}
// A statistics count in the "##,###" pattern: grouped thousands, nothing for zero.
std::string CountText(int32_t count) {
    if (count == 0) return "";
    // Widened before the sign is dropped, because the smallest 32-bit count has no positive
    // counterpart in 32 bits. A count of -1234 is grouped as 1234 and gets its minus back
    // afterwards.
    const int64_t wide = count;
    const std::string grouped = ToolFormat::Format_Money(wide < 0 ? -wide : wide);
    return wide < 0 ? "-" + grouped : grouped;
}
}  // namespace

void MiniBauCuaController::PlayDish(const char* clip) {
    if (XocDia) XocDia->Play(clip);
}

// Dice and sprites are paired by position up to the shorter of the two lists, so surplus dice are
// ignored and a sprite without a die keeps its picture.
void MiniBauCuaController::ShowDice(const std::vector<uint8_t>& dice) {
    for (size_t i = 0; i < Xx.size() && i < dice.size(); ++i)
        if (Xx[i]) Xx[i]->SetSpriteName(GetDiceSpriteName(dice[i]));
}

// A die's value is also the index of its door, so dice {2, 2, 5} light doors 2 and 5. Lights
// already on stay on: HideLights has to run between two results.
void MiniBauCuaController::LightDoors(const std::vector<uint8_t>& dice) {
    for (uint8_t door : dice) {
        if (door >= kDoors) continue;
        SetShown(Sang[door], true);
        SetShown(NhapNhay[door], true);
    }
}

void MiniBauCuaController::HideLights() {
    for (int i = 0; i < kDoors; ++i) {
        SetShown(Sang[i], false);
        SetShown(NhapNhay[i], false);
    }
}

void MiniBauCuaController::HideLastSeconds() {
    SetShown(DemNguocCuoi, false);
}

// ---- the opening ----

void MiniBauCuaController::OpenMiniBauCua(const core::Response& response) {
    const linklib::Params& p = response.parameters;
    const int64_t round = p.GetLong(1);
    const auto doors = p.Get<linklib::Bytes>(2);
    const auto counts = p.Get<std::vector<int32_t>>(3);
    const auto totals = p.Get<std::vector<int64_t>>(4);
    const auto own = p.Get<std::vector<int64_t>>(5);
    const int32_t seconds = p.GetInt(6);
    const uint8_t state = p.GetByte(7);
    const auto dice = p.Get<linklib::Bytes>(9);

    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
    // Either way of showing the window comes before the ActiveAndEnabled check at the end of this
    // method, which decides whether the statistics are filled in.
    if (auto* screen = table::GameScreenPort::Current(); screen && screen->HoldsMiniGameWindows())
        screen->ActivePanelBauCuaMini(true);
    else
        node().SetActive(true);
    SetShown(LblGoldThayDoi, false);
    SetShown(TienBay, false);
    ShowViewOnly(Main);
    SetShown(MuiTenXacNhan, false);
    SetShown(LblThongbao, false);
    SetShown(ListBtnDatCuoc, false);
    SetShown(XocDia, true);
    _chophepdat = false;

    // The result can only be drawn from dice. An ended round that arrives without them falls
    // through to the waiting branch below.
    if (state == static_cast<uint8_t>(TrangThaiBanBauCuaMini::KetThuc) && !dice.empty()) {
        _sotiencuoc = 0;
        SetShown(VongXoayTrung, true);
        SetShown(VongXoayCham, false);
        SetShown(BatXoc, false);
        SetShown(LblDemNguoc, false);
        HideLastSeconds();
        if (XocDia) {
            XocDia->node().SetActive(false);
            XocDia->node().SetActive(true);
        }
        PlayDish("TatBatXocDia");
        core::SoundController::PlaySound("MoDia");
        SetShown(ListBtnDatCuoc, false);
        ShowDice(dice);
        LightDoors(dice);
    } else if (state != static_cast<uint8_t>(TrangThaiBanBauCuaMini::DatCua)) {
        StartCountdown(seconds);
        PlayDish("ResetBat");
        ShowNotice(Chovanmoi());
        SetShown(LblDemNguoc, true);
        SetShown(XocDia, false);
        // A result routine left running would later light doors and restart the countdown over the
        // state being set up here.
        StopRoutine(_hieuungtien);
        ResetRound();
    } else {
        StartCountdown(seconds);
        _chophepdat = true;
        HideLights();
    }

    UpdateStakeLabel();
    SetText(LblIdVan, "#" + std::to_string(round));
    // Written after the branches, because ResetRound in the waiting branch sets the totals to 0
    // and hides the own stakes. A door beyond the end of a received list keeps what its label has.
    for (size_t i = 0; i < static_cast<size_t>(kDoors); ++i) {
        if (i < totals.size()) SetText(LblTongGold[i], ToolFormat::Format_Money(totals[i]));
        if (i < own.size() && LblSoTienDat[i]) {
            LblSoTienDat[i]->SetText(ToolFormat::Format_Money(own[i]));
            // Only a stake above zero brings its label into view; a zero is written but does not
            // show a label that is hidden.
            if (own[i] > 0) SetShown(LblSoTienDat[i], true);
        }
    }
    if (ActiveAndEnabled()) SetLichSu(doors, counts, dice);
}

// ---- the round's events ----

void MiniBauCuaController::EventBetMiniBauCua(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    const auto door = p.TryGet<uint8_t>(1);
    const auto total = p.TryGet<int64_t>(3);
    // An event that lacks the door or the total is dropped, as is a door outside the board. Past
    // this line the door is a valid index for both arrays below.
    if (!door || !total || *door >= kDoors) return;
    TweenDoorTotal(*total, _tweenMoney[*door], LblTongGold[*door]);
}

// The target comes first and the start second, the reverse of the tween call inside: with to =
// 5000 and from = 2000 the label counts up from 2000 to 5000.
void MiniBauCuaController::TweenDoorTotal(int64_t to, int64_t from, ui::Label* label) {
    if (!label) return;
    // The label's own handle: a label's count-ups may overlap, the last one started writes last.
    engine::Tween::Int64(from, to, 1, [label](int64_t value) {
        label->SetText(ToolFormat::Format_Money(value));
    }).Bind(label->node());
}

void MiniBauCuaController::EventTimeDownBetBauCuaMini(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    const int32_t seconds = p.GetInt(1);
    const int64_t round = p.GetLong(2);
    _chophepdat = true;
    SetShown(LblGoldThayDoi, false);
    SetShown(TienBay, false);
    SetShown(LblThongbao, false);
    StartCountdown(seconds);
    SetText(LblIdVan, "#" + std::to_string(round));
    // Clears the totals, lights and own stakes of the round before. It comes after StartCountdown,
    // which shows the wheel that ResetRound then sets playing.
    ResetRound();
    SetShown(LblDemNguoc, true);
    SetShown(XocDia, false);
}

void MiniBauCuaController::EventEndBetMiniBauCua(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    const auto dice = p.Get<linklib::Bytes>(1);
    const int32_t seconds = p.GetInt(2);
    const auto counts = p.Get<std::vector<int32_t>>(3);
    SetShown(MuiTenXacNhan, false);
    SetShown(LblThongbao, false);
    // With dice the result is played out and the countdown waits for the end of the routine;
    // without dice the waiting countdown starts at once.
    if (!dice.empty()) {
        ShowDice(dice);
        SetShown(LblDemNguoc, false);
        // A window that is not active gets the dice pictures but no routine, bowl or sound.
        if (ActiveAndEnabled()) {
            // The earlier result is stopped before its handle is overwritten, so two routines do
            // not switch the same objects on and off.
            StopRoutine(_hieuungtien);
            _hieuungtien = StartRoutine(ResultRoutine(dice, counts, seconds));
            // The routine opens with a wait, so the bowl shown here stays visible for
            // kShakeSeconds until the routine hides it.
            SetShown(BatXoc, true);
            if (BatXoc) BatXoc->Play(kWheelAnimation, true);
            core::SoundController::PlaySound("XocDia");
        }
    } else {
        ShowNotice(Chovanmoi());
        StartCountdown(seconds);
        _sotiencuoc = 0;
        UpdateStakeLabel();
        ResetRound();
        SetShown(LblDemNguoc, true);
        SetShown(XocDia, false);
    }
    SetShown(ListBtnDatCuoc, false);
    // Has to stay below the branches: ResetRound, called when there are no dice, sets this flag to
    // true, and clearing it any earlier would be undone.
    _chophepdat = false;
}

// The lists are taken by value because the routine lives on across its waits, long after the event
// handler and its local lists are gone. Its three waits separate the shaking, the opening of the
// bowl and the display of the result before the countdown begins.
engine::Routine MiniBauCuaController::ResultRoutine(std::vector<uint8_t> dice, std::vector<int32_t> counts,
                                                    int32_t seconds) {
    co_await engine::Wait(kShakeSeconds);
    SetShown(VongXoayTrung, true);
    SetShown(VongXoayCham, false);
    SetShown(LblDemNguoc, false);
    SetShown(BatXoc, false);
    if (XocDia) {
        XocDia->node().SetActive(true);
        XocDia->SetEnabled(true);
    }
    PlayDish("TatBatXocDia");
    core::SoundController::PlaySound("MoDia");
    SetShown(BatUp, true);
    co_await engine::Wait(kOpenSeconds);
    if (XocDia && XocDia->IsPlaying()) SetShown(BatUp, false);
    LightDoors(dice);
    // The dice serve as the door list too, so counts[i] belongs to the door of dice[i]. Dice {2,
    // 2, 5} with counts {7, 7, 3} write 7 to door 2 twice and 3 to door 5. With unequal lengths
    // the pairing is unknown, and the statistics and icons stay as they were.
    if (counts.size() == dice.size()) SetLichSu(dice, counts, dice);
    co_await engine::Wait(kResultSeconds);
    SetShown(LblDemNguoc, true);
    SetShown(XocDia, false);
    SetShown(BatXoc, false);
    ShowNotice(Chovanmoi());
    StartCountdown(seconds);
    ResetRound();
}

// Besides clearing the table this sets _chophepdat to true, so a caller that wants betting closed
// must clear the flag after the call. It leaves the time and the notice alone; those belong to
// StartCountdown and ShowNotice.
void MiniBauCuaController::ResetRound() {
    _sotiencuoc = 0;
    _chophepdat = true;
    SetShown(ListBtnDatCuoc, false);
    SetText(LblTongTienDat, "0");
    for (ui::Label* total : LblTongGold) SetText(total, "0");
    HideLights();
    if (VongXoayCham) {
        VongXoayCham->node().SetActive(true);
        VongXoayCham->Play(kWheelAnimation, true);
        VongXoayCham->timeScale = 1;
    }
    SetShown(VongXoayTrung, false);
    SetShown(BatXoc, false);
    PlayDish("ResetBat");
    SetShown(XocDia, false);
    SetShown(LblDemNguoc, true);
    // The own stakes are hidden with their old text still in them; the opening answer writes the
    // amount before showing such a label again.
    for (ui::Label* own : LblSoTienDat) SetShown(own, false);
}

// Fills two separate things: the counts, where doors[i] goes with counts[i], and the row of icons
// for the last dice. Empty dice hide the icons and return before any count is written.
void MiniBauCuaController::SetLichSu(const std::vector<uint8_t>& doors, const std::vector<int32_t>& counts,
                                     const std::vector<uint8_t>& dice) {
    if (dice.empty()) {
        for (ui::Sprite* icon : SpriteLichsu) SetShown(icon, false);
        return;
    }
    for (size_t i = 0; i < doors.size() && i < counts.size(); ++i) {
        const uint8_t door = doors[i];
        if (door >= kDoors) continue;
        SetText(Lblls1[door], CountText(counts[i]));
        SetText(Lblls2[door], CountText(counts[i]));
    }
    // Each icon takes the die at its own position, so a different number of dice leaves the whole
    // row unchanged rather than partly updated.
    if (dice.size() != SpriteLichsu.size()) return;
    for (size_t i = 0; i < SpriteLichsu.size(); ++i) {
        if (!SpriteLichsu[i]) continue;
        SpriteLichsu[i]->node().SetActive(true);
        SpriteLichsu[i]->SetSpriteName(GetDoorIconName(dice[i]));
    }
}

// ---- the clock ----

void MiniBauCuaController::StartCountdown(int32_t seconds) {
    // Update hands this flag and the time to the window clock every frame. Everything belonging to
    // a result is hidden below, so a caller that wants the dish visible has to show it after this
    // call.
    _demdongho = true;
    _timeDh = static_cast<float>(seconds);
    SetShown(VongXoayTrung, false);
    SetShown(BatXoc, false);
    SetShown(XocDia, false);
    HideLastSeconds();
    SetShown(VongXoayCham, true);
    SetShown(LblDemNguoc, true);
    table::betting::StopClockTick(*this);
}

void MiniBauCuaController::Update() {
    // The counting is done by the shared window clock; this window supplies its own time, flag and
    // objects, and the callback that ends the last seconds.
    table::betting::RunWindowClock(*this, _timeDh, _demdongho, engine()->clock().DeltaTime(),
                                   {LblDemNguoc, VongXoayCham, DemNguocCuoi, LblThongbao},
                                   [this] { EndCountdownAnimation(); });
}

void MiniBauCuaController::EndCountdownAnimation() {
    table::betting::EndLastSeconds(*this, DemNguocCuoi);
}

}  // namespace baucua
