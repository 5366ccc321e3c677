// The betting and side-pot half of ThreeCardController.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "games/threecard/ThreeCardChips.h"
#include "games/threecard/ThreeCardController.h"
#include "games/threecard/ThreeCardParams.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/RoundToMultiple.h"
#include "table/SliderFloor.h"
#include "table/TableParts.h"

namespace threecard {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using table::parts::ShowPart;
using ui::Localization;
using State = core::TrangThaiNguoiChoi;
using params::Contains;

namespace {

// A raise cap or step from a bet that is not positive is none.
int64_t StakeTimes(int64_t a, int64_t b) {
    // Saturating keeps a huge bet at the 64-bit limit. A product that wrapped to a negative number
    // would pass for a tiny cap in SliderCap and end as 0, leaving no stake on a table with a very
    // large bet.
    return a <= 0 || b <= 0 ? 0 : core::SaturatingMul(a, b);
}

void Message(const char* key) {
    core::Tool::SetMessage(Localization::Get(key), static_cast<float>(ThreeCardController::kMessageSeconds));
}

}  // namespace

// ---- the bet controls

void ThreeCardController::ActiveGoDatCuoc(bool on) {
    Show(goDatCuoc, on);
    if (!on) ShowSlider(false);
}

// Puts the bet area into its resting state. Clearing clicked matters as much as hiding the slider,
// because Update can run UpdateSlider in each frame while clicked is set. Callers that still allow
// a new stake show btnCuocLai after this call, since it is hidden here.
void ThreeCardController::CloseBetPanel() {
    Show(goDatCuoc, false);
    ShowSlider(false);
    PlaceToggle();
    clicked = false;
    Show(btnCuocLai, false);
    Show(btnHuyCuoc, false);
}

void ThreeCardController::HideActionButtons() {
    ActiveGoDatCuoc(false);
    PlaceToggle();
    for (engine::Node* button : {btnCuocLai, btnHuyCuoc, btnLatBai, btnNanBai}) Show(button, false);
    clicked = false;
}

// Opens the slider at kOpenSlider when it is hidden; a slider already on screen keeps the value it
// was dragged to. Setting clicked makes Update start turning the slider position into updateValue.
// The button hides itself in each case, also when there is no usable slider.
void ThreeCardController::clickBtnCuoc() {
    if (!SliderUsable()) {
        engine::log::Warn("threecard: no slider on a table with bet {} and multiplier {}", Bet, HeSoTangCuoc);
    } else if (BetSlider && !BetSlider->node().ActiveSelf()) {
        ShowSlider(true);
        clicked = true;
        BetSlider->SetValue(kOpenSlider);
    }
    Show(goDatCuoc, false);
    PlaceToggle();
}

void ThreeCardController::ClickCuocLai() {
    const bool usable = SliderUsable();
    if (!usable)
        engine::log::Warn("threecard: no slider on a table with bet {} and multiplier {}", Bet, HeSoTangCuoc);
    ShowSlider(usable);
    Show(goDatCuoc, true);
    PlaceToggle();
    clicked = usable;
    Show(btnHuyCuoc, true);
    Show(btnCuocLai, false);
}

void ThreeCardController::ClickHuyCuoc() {
    CloseBetPanel();
    Show(btnCuocLai, true);
}

void ThreeCardController::clickAcceptSlider() {
    SendBetToServer();
    ShowSlider(false);
}

void ThreeCardController::ClickAllIn() {
    clickAcceptSlider();
}

void ThreeCardController::SendBetToServer() {
    // A purse short of one bet leaves the slider no step: there is no stake to send.
    if (updateValue <= 0) {
        engine::log::Warn("threecard: no stake sent: the slider offers {}", updateValue);
        return;
    }
    net::SendToServer::DatCuocBaCay(updateValue);
}

// The largest stake on offer: Bet times HeSoTangCuoc, held down to what the own seat can pay. The
// stake already laid this round counts as payable again. With Bet 1,000, a multiplier of 10, 3,500
// in Gold and 1,000 staked, the cap is 4,500 rather than 10,000. Without an own seat the table's
// limit stands alone.
int64_t ThreeCardController::SliderCap() const {
    if (!SliderUsable()) return 0;
    int64_t cap = StakeTimes(Bet, HeSoTangCuoc);
    if (const ThreeCardPlayer* mine = MySeat()) {
        const int64_t have = core::SaturatingAdd(mine->Gold, mine->GetBetRound());
        if (have < cap) cap = have;
    }
    return std::max<int64_t>(cap, 0);
}

// One bet as a fraction of the table's limit: a multiplier of 10 gives 0.1, unless kMinSlider is
// higher. The test on HeSoTangCuoc avoids a division by zero.
float ThreeCardController::SliderFloor() const {
    const float floor = HeSoTangCuoc > 0 ? 1.0f / static_cast<float>(HeSoTangCuoc) : 0.0f;
    return std::max(floor, kMinSlider);
}

// Turns the slider position into a whole number of bets. The step count is worked out anew on each
// call, because Gold and the laid stake, and so SliderCap, can change while the slider is open.
void ThreeCardController::UpdateSlider() {
    ThreeCardPlayer* mine = MySeat();
    if (!mine || !BetSlider) return;
    if (!SliderUsable()) {
        // Nothing to divide by: the slider goes and offers nothing.
        if (!noSliderLogged_)
            engine::log::Warn("threecard: bet {} and multiplier {} offer no slider", Bet, HeSoTangCuoc);
        noSliderLogged_ = true;
        ShowSlider(false);
        // RebuildRound sets clicked without asking SliderUsable, so Update can arrive here.
        // Clearing clicked ends the per-frame calls, and a zero updateValue makes SendBetToServer
        // refuse to send.
        clicked = false;
        updateValue = 0;
        return;
    }
    const int64_t cap = SliderCap();
    const int64_t n = cap / Bet;
    BetSlider->SetSteps(static_cast<int>(std::min<int64_t>(n, std::numeric_limits<int>::max())));
    int64_t k = 0;
    if (n > 0) {
        // The nearest whole step, halves to the even one.
        const double steps = static_cast<double>(BetSlider->Value()) * static_cast<double>(n);
        // With a cap of 4,500 and Bet 1,000, n is 4; a slider at 0.6 gives 2.4, so k = 2 and the
        // stake is 2,000. At 0.625 the product is 2.5, which also goes to 2 under the default
        // rounding mode.
        k = static_cast<int64_t>(std::nearbyint(steps));
    }
    updateValue = table::RoundToMultiple(StakeTimes(Bet, k), Bet);
    if (lblBetValue) lblBetValue->SetText(core::ToolFormat::Format_MoneyKMB(updateValue));
    Show(btnOkCuoc, true);
    table::LiftSliderToFloor(*BetSlider, SliderFloor());
}

// A stake of k fifths of SliderCap, brought to a multiple of Bet and raised to one Bet when it
// comes out lower. Returns 0 for k outside 1 to 4 or without a usable slider, and SendBetToServer
// drops such a 0.
int64_t ThreeCardController::QuickStake(int k) const {
    if (!SliderUsable() || k < 1 || k > 4) return 0;
    const int64_t cap = SliderCap();
    // k fifths without passing the 64-bit range on the way.
    const int64_t share = cap / 5 * k + cap % 5 * k / 5;
    return std::max(table::RoundToMultiple(share, Bet), Bet);
}

void ThreeCardController::ClickCuocPhan5(int k) {
    if (!SliderUsable()) {
        engine::log::Warn("threecard: no quick stake on a table with bet {} and multiplier {}", Bet,
                          HeSoTangCuoc);
        return;
    }
    updateValue = QuickStake(k);
    SendBetToServer();
    ShowSlider(false);
}

// ---- the start of a round

void ThreeCardController::EventStartGame(const linklib::EventData& event) {
    static constexpr std::string_view kName = "EventStartGame";
    const Params& p = event.parameters;
    // The required keys are read before anything changes, so a dropped event leaves the table as
    // it was. The stakes and balances are optional and read separately.
    const auto ids = params::RequiredInts(p, 1);
    const auto banker = p.TryGetInt(2);
    const auto seconds = p.TryGetInt(3);
    if (!ids || !banker || !seconds)
        return params::Dropped(kName, "key 1 (players), 2 (banker) or 3 (seconds) is missing or wrong");
    const auto stakes = params::Longs(p, 4, kName);
    const auto golds = params::Longs(p, 5, kName);

    // 1. and 2.
    Rung(InfoMain::Uid);
    if (hieuungtinhkq) StopRoutine(hieuungtinhkq);
    if (dongHoDemNguoc) dongHoDemNguoc->Stop();
    // Has to come before the later steps: it hides the side-pot button and animation, clears
    // contributed_ and destroys the chips, all of which the steps below set up again.
    ResetGame();

    // 3. the banker's mark on the banker's seat only
    IDChuong = *banker;
    for (size_t i = 0; i < Seats().size(); ++i) {
        ThreeCardPlayer* seat = Seat(i);
        if (!seat) continue;
        seat->ResetAll();
        if (SidePot()) seat->ActiveChicken(false);
        // Empty seats carry Uid -1, so without the first test a banker id of -1 would mark them
        // all as banker.
        seat->ActiveOwner(seat->Uid != -1 && seat->Uid == IDChuong);
    }

    // 4. everybody's stake but the banker's
    for (size_t i = 0; i < ids->size(); ++i) {
        // ids, stakes and golds run in parallel. A player beyond the end of stakes gets 0, and one
        // beyond the end of golds keeps the balance already shown.
        const int32_t uid = (*ids)[i];
        ThreeCardPlayer* seat = SeatOf(uid);
        if (!seat || uid == IDChuong) continue;
        StakeSeat(*seat, i < stakes.size() ? stakes[i] : 0);
        if (i < golds.size()) seat->SetBalance(golds[i]);
    }

    // 5.
    ShowCountdownText(*seconds, Localization::Get("moidatcuoc"));

    // 6. the side pot opens
    const bool listed = Contains(*ids, InfoMain::Uid);
    if (SidePot()) {
        if (aniGopGa) {
            aniGopGa->Play("GopGaAnimation", false);
            aniGopGa->node().localPosition = kSidePot;
            aniGopGa->node().SetActive(true);
        }
        if (table::BackGroundBoard* board = Background()) board->SetActiveDealer(false);
        // A timer left from before could send a second contribution, so it goes first; a new one
        // starts for a listed player whose toggle is on.
        CancelInvoke(kAutoGopGa);
        if (listed && togTuGopGa) {
            PlaceToggle();
            togTuGopGa->node().SetActive(true);
            if (togTuGopGa->Value()) Invoke(kAutoGopGa, kAutoGopGaSeconds, [this] { ClickGopGa(); });
        } else if (togTuGopGa) {
            togTuGopGa->node().SetActive(false);
        }
    }

    // 7.
    if (lblTienGa) lblTienGa->SetText(Localization::Get("ga") + " 0");

    // 8. the bet area: closed with the change-bet button for a player who stakes, hidden for the banker
    if (listed && InfoMain::Uid != IDChuong) {
        if (SidePot()) Show(btnGopGa, true);
        CloseBetPanel();
        Show(btnCuocLai, true);
    } else {
        if (SidePot()) Show(btnGopGa, listed);
        Show(goDatCuoc, false);
        PlaceToggle();
        clicked = false;
    }

    // 9.
    BaseTable::EventStartGame(event);
    // With showwin still set from the last result, Update would run ResetGame in the middle of
    // this round.
    showwin = false;
    startTime = Now();
}

// ---- stakes

void ThreeCardController::EventStartBet(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(8);
    const auto gold = p.TryGetLong(9);
    const auto stake = p.TryGetLong(10);
    if (!uid || !gold || !stake)
        return params::Dropped("EventStartBet", "key 8 (player), 9 (gold) or 10 (stake) is missing or wrong");
    if (ThreeCardPlayer* seat = SeatOf(*uid)) {
        StakeSeat(*seat, *stake);
        seat->SetBalance(*gold);
    }
    if (*uid != InfoMain::Uid) return;
    // The side-pot button stays for a player of the round who is not the banker and has not put in yet.
    if (SidePot())
        Show(btnGopGa,
             InfoMain::trangThaiNguoiChoi == State::DangChoi && InfoMain::Uid != IDChuong && !contributed_);
    CloseBetPanel();
    Show(btnCuocLai, true);
}

void ThreeCardController::ResponseBetting(const linklib::OperationResponse& response) {
    switch (response.returnCode) {
        case 2:
            Message("hetthoigiandattien");
            break;
        case 1:
            Message("soxucuockhongphuhop");
            CloseBetPanel();
            Show(btnCuocLai, true);
            break;
        default:
            break;
    }
}

void ThreeCardController::StakeSeat(ThreeCardPlayer& seat, int64_t stake) {
    seat.SetBetRound(stake);
    seat.SetBetPanel(stake);
    seat.ActiveBetPanel(true);
    // A negative ViTriClient becomes a huge size_t here, which the bounds check in SetSeatChips
    // turns away.
    SetSeatChips(static_cast<size_t>(seat.ViTriClient), stake);
}

void ThreeCardController::SetSeatChips(size_t client, int64_t amount) {
    if (client >= listChipsNC.size()) {
        engine::log::Warn("threecard: client seat {} has no chip list on a table of {}", client, MaxPlayer);
        return;
    }
    // A changed bet replaces the old stack instead of piling onto it, as BuildThreeCardChips
    // appends.
    ClearSeatChips(client);
    if (!ListChipCuoc || !chipTemplate || client >= chipPos.size()) return;
    const table::ChipStackPlace place{*ListChipCuoc, *chipTemplate};
    BuildThreeCardChips(place, listChipsNC[client], amount, localPos[client], chipPos[client]);
}

// ---- the side pot

void ThreeCardController::ClickGopGa() {
    // Whether the button or the timer leads here, a pending automatic contribution is dropped so
    // that it is not sent as well.
    CancelInvoke(kAutoGopGa);
    net::SendToServer::GopGa();
}

// Turning the toggle on while btnGopGa is shown contributes at once; the other cases, such as
// turning it off, cancel the waiting timer.
void ThreeCardController::ClickTogAutoGopGa() {
    if (btnGopGa && btnGopGa->ActiveSelf() && togTuGopGa && togTuGopGa->Value())
        ClickGopGa();
    else
        CancelInvoke(kAutoGopGa);
}

void ThreeCardController::EventChicken(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto total = p.TryGetLong(2);
    const auto gold = p.TryGetLong(4);
    if (!uid || !total || !gold)
        return params::Dropped("EventChicken", "key 1 (player), 2 (pot) or 4 (gold) is missing or wrong");
    ShowPart(aniGopGa, true);
    if (table::BackGroundBoard* board = Background()) board->SetActiveDealer(false);
    const bool own = *uid == InfoMain::Uid;
    if (own) {
        Show(btnGopGa, false);
        // Remembered so that EventStartBet does not bring btnGopGa back after the contribution.
        contributed_ = true;
    }
    ThreeCardPlayer* seat = SeatOf(*uid);
    if (!seat) return;
    seat->SetBalance(*gold);
    seat->ActiveChicken(true);
    FlyChickenChips(seat->node().localPosition - engine::Vec3{0, 30, 0}, own, *total);
}

void ThreeCardController::FlyChickenChips(const engine::Vec3& from, bool own, int64_t total) {
    if (!ListChipCuoc || !chipTemplate) return;
    if (engine::Node* first = CloneChip(from, "Chip1")) {
        // The flight takes 0.3 s, in which table or chip may be destroyed, so both are held by Ref
        // and tested on landing. The pot label changes at that moment and not when the event comes
        // in.
        engine::Ref<ThreeCardController> self(this);
        core::ToolTranform::TweenObject(
            *first, from, kSidePot, 0.3f, [self, chip = engine::Ref<engine::Node>(first), total] {
                if (engine::Node* n = chip.Get()) n->Destroy();
                ThreeCardController* table = self.Get();
                if (!table) return;
                if (table->lblTienGa) table->lblTienGa->SetText(core::ToolFormat::Format_Money(total));
                if (table->aniGopGa) table->aniGopGa->Play("GopGaAnimation", false);
                core::SoundController::PlaySound("StartGame", 1, 1);
            });
    }
    FlyRandomChips(from, kSidePot, own ? 6 : 3, own ? 0.15f : 0.1f, false);
}

void ThreeCardController::ResponseChicken(const linklib::OperationResponse& response) {
    static const std::map<int, const char*> kRefusals = {
        {1, "khongduxugopga"}, {2, "hetthoigiangopga"}, {3, "gopgaroi"}};
    if (auto it = kRefusals.find(response.returnCode); it != kRefusals.end()) Message(it->second);
}

}  // namespace threecard
