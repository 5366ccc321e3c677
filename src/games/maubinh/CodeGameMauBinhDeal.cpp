// The deal of the Mau Binh table, which also restores the hands of a round joined late.
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "games/maubinh/CodeGameMauBinh.h"
#include "games/maubinh/MauBinhPlayer.h"
#include "games/maubinh/XepBaiMauBinhController.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace maubinh {

using core::InfoMain;
using table::parts::Show;
using table::parts::ShowPart;
using State = core::TrangThaiNguoiChoi;

namespace {

// Where dealt card `index` lands before it snaps into its row: a provisional layout of five, five and
// three cards (the three centred over the five), in world units from the card area.
engine::Vec3 DealTarget(engine::Vec3 area, int index) {
    // The steps of 0.1 and 0.15 are world units; kUnit turns them into the canvas units that
    // positions use here.
    constexpr float kUnit = engine::kCanvasUnitsPerWorldUnit;
    if (index < 5) return area + engine::Vec3{static_cast<float>(index) * 0.1f * kUnit, 0, 0};
    if (index < 10)
        return area + engine::Vec3{static_cast<float>(index - 5) * 0.1f * kUnit, 0.15f * kUnit, 0};
    // Counting from 9 moves the short row one step to the right: cards 10, 11 and 12 land at 0.1,
    // 0.2 and 0.3 over rows that span 0 to 0.4.
    return area + engine::Vec3{static_cast<float>(index - 9) * 0.1f * kUnit, 0.3f * kUnit, 0};
}

}  // namespace

// The panel gets the rows before anyone asks for its verdict: LayOutHands reads
// `_arrangeObj->lung` after this call. The seat keeps its own copy of the rows.
void CodeGameMauBinh::HandRowsToPanel(MauBinhPlayer& mine, const Deal& deal) {
    ShowPanel(true);
    if (_arrangeObj) _arrangeObj->SetCard3Chi(deal.baichi1, deal.baichi2, deal.baichi3);
    mine.baichi1 = deal.baichi1;
    mine.baichi2 = deal.baichi2;
    mine.baichi3 = deal.baichi3;
}

// Reached when `choxepbai` is false, both after a dealt hand and in a restored one. Panel and
// button are both hidden, as there is nothing left to arrange.
void CodeGameMauBinh::OwnInstantWinRestored(MauBinhPlayer& mine, const Deal& deal) {
    mine.SetTextName(mine.TenHienThi);
    mine.SetKieuToiTrangMauBinh(static_cast<KieuToiTrangMauBinh>(deal.kieutoitrang));
    ShowPanel(false);
    Show(btnBinhLai, false);
}

void CodeGameMauBinh::OwnHandDealt(MauBinhPlayer& mine, const Deal& deal) {
    if (!deal.choxepbai) return OwnInstantWinRestored(mine, deal);
    core::SoundController::PlaySound("ChonBai", 1, 1);
    HandRowsToPanel(mine, deal);
}

// Serves two cases. With `effect` it prepares the hands and disables their cards, so the flight
// can bring them in one by one. Without it, it restores a running round in one go, with panel and
// button.
void CodeGameMauBinh::LayOutHands(bool effect, const Deal& deal) {
    static const std::vector<int32_t> kThree(3, kPlaceholderCard), kFive(5, kPlaceholderCard);
    for (size_t i = 0; i < deal.dsidnc.size(); ++i) {
        MauBinhPlayer* seat = SeatOf(deal.dsidnc[i]);
        if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) continue;
        const bool own = seat->Uid == InfoMain::Uid;
        std::optional<int32_t> arranged;
        // Stays empty when the list is absent or too short; the seat then counts as neither
        // arranging (0) nor arranged (1).
        if (deal.TrangThaiXepBai && i < deal.TrangThaiXepBai->size()) arranged = (*deal.TrangThaiXepBai)[i];
        if (arranged == 0) {
            seat->HienThiTrangThaiXepBai(true);
            if (!own) seat->PlayClip(MauBinhPlayer::kClipArranging);
        } else if (arranged == 1) {
            seat->HienThiTrangThaiXepBai(false);
            seat->PlayClip(MauBinhPlayer::kClipArranged);
        }
        // The deal carries rows for the own hand alone, so other seats get 3 + 5 + 5 = 13
        // placeholder cards.
        if (!own) {
            seat->SetCards3Chi(kThree, kFive, kFive, true);
            if (effect) seat->DisableAllCard();
            continue;
        }
        if (deal.baichi1.empty()) {
            if (effect) seat->DisableAllCard();
            continue;
        }
        seat->SetCards3Chi(deal.baichi1, deal.baichi2, deal.baichi3, false);
        // The panel must wait: OwnHandDealt opens it once the last own card has been dealt.
        if (effect) {
            seat->DisableAllCard();
            continue;
        }
        HandRowsToPanel(*seat, deal);
        if (!deal.TrangThaiXepBai) {
            ShowPanel(false);
            Show(btnBinhLai, true);
        } else if (arranged == 1) {
            ShowPanel(false);
            Show(btnBinhLai, true);
            // The verdict comes from the rows HandRowsToPanel has just given the panel. The label
            // is switched on or off by it, so a text left from before does not show without a
            // foul.
            const bool foul = _arrangeObj && _arrangeObj->lung;
            if (seat->lblKieuBai) {
                if (foul) seat->lblKieuBai->SetKey("Lung");
                seat->lblKieuBai->node().SetActive(foul);
                if (foul) OwnFoulShown(*seat);
            }
        } else if (arranged == 0) {
            ShowPanel(true);
            core::SoundController::PlaySound("ChonBai", 1, 1);
            Show(btnBinhLai, false);
        }
        // Has to come last, because it overrides the panel and button state chosen above.
        if (!deal.choxepbai) OwnInstantWinRestored(*seat, deal);
    }
    for (int32_t uid : deal.dsidnc)
        if (MauBinhPlayer* seat = SeatOf(uid); seat && seat->trangThaiNguoiChoi == State::NgoiCho)
            seat->ResetAll();
}

// `deal` is taken by value because the routine goes on after its caller has returned. Without
// `effect` it ends right after the layout, with no wait.
engine::Routine CodeGameMauBinh::HieuUngChiaBai(bool effect, Deal deal) {
    LayOutHands(effect, deal);
    if (!effect) co_return;
    for (table::BasePlayer* base : Seats())
        if (auto* seat = dynamic_cast<MauBinhPlayer*>(base)) seat->PlayClip(MauBinhPlayer::kClipArranged);
    // Cards go round the table, one per player and step: four players with thirteen cards make 52
    // steps.
    for (int i = 0; i < MauBinhSeatLayout::kCards; ++i) {
        for (int32_t uid : deal.dsidnc) {
            // Each step finds its seat again: a player who left meanwhile is passed over, in the same time.
            MauBinhPlayer* seat = SeatOf(uid);
            const size_t index = static_cast<size_t>(i);
            if (seat && index < seat->ListCardItems.size()) {
                table::CardScript& card = *seat->ListCardItems[index];
                const bool own = seat->Uid == InfoMain::Uid;
                card.ResetAll();
                const engine::Vec3 area = seat->CardsArea ? seat->CardsArea->WorldPosition() : engine::Vec3{};
                const engine::Vec3 target = DealTarget(area, i);
                core::SoundController::PlaySound("ChiaBai", 1, 1);
                seat->HieuUngHienBaiThu(i, kCardShowDelay);
                if (!own) card.SetCard("", false, nullptr, {});
                card.DichuyenLaBai({0, 0, 0}, target, kCardFlightSeconds, nullptr, true, 0);
                if (own) {
                    card.OpenCard(0.2f, 0.1f);
                    card.Opened = false;
                }
                if (i == MauBinhSeatLayout::kCards - 1) {
                    seat->HienThiTrangThaiXepBai(true);
                    if (!own) seat->PlayClip(MauBinhPlayer::kClipArranging);
                }
            }
            // This wait holds up the whole loop. If the own uid is first of four, the other three
            // get their last card after it. The own seat is looked up after the wait, as it may
            // have gone meanwhile, while the countdown starts either way.
            if (i == MauBinhSeatLayout::kCards - 1 && uid == InfoMain::Uid) {
                co_await engine::Wait(kPanelAfterLastCardSeconds);
                if (MauBinhPlayer* mine = MySeat()) OwnHandDealt(*mine, deal);
                DemNguocXepBai(thoigianxepbai);
            }
            co_await engine::Wait(kDealStepSeconds);
        }
    }
}

void CodeGameMauBinh::StartDeal(Deal deal) {
    // Comes first because it needs the uids of the previous deal in `dealt_`. The new ones are
    // then copied before `deal` is moved into the routine.
    StopDeal();
    dealt_ = deal.dsidnc;
    dealStarted_ = true;
    Keep(hieuungchiabai, HieuUngChiaBai(true, std::move(deal)));
}

void CodeGameMauBinh::StopDeal() {
    // Read before stopping, since afterwards it could not be told whether a deal was cut short. A
    // deal that had already finished keeps its cards on the table.
    const bool running = IsRunning(hieuungchiabai);
    StopRoutineIfRunning(hieuungchiabai);
    if (!running) return;
    // The cards still in the air, or waiting to snap into their rows, go with the deal.
    for (int32_t uid : dealt_)
        if (MauBinhPlayer* seat = SeatOf(uid)) seat->ClearCards();
    dealt_.clear();
}

}  // namespace maubinh
