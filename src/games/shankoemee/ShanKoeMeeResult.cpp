// The banker's side of a plain Shan Koe Mee game: the check of the players one by one, the settlement
// with its chips, pot and money, and the early end of a bank.
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "core/records/ParallelArrays.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "games/shankoemee/ShanKoeMee_Board.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "table/TableParts.h"

namespace shankoemee {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;

namespace {

// The small cards stand for a closed hand, so they go before the real cards are laid open on the
// same seat.
void HideSmallCards(ShanKoeMee_Player& seat) {
    seat.ActiveBaiNho1(false, 0);
    seat.ActiveBaiNho2(false, 1);
    seat.ActiveBaiNho3(false, 2);
}

void HideBetPanel(ShanKoeMee_Player& seat) {
    seat.AnHienBetPanel(false);
    seat.ActiveBetPanel(false);
}

}  // namespace

// ---- the banker's check

void ShanKoeMee_Board::EventEndBlackJack(const linklib::EventData& event) {
    Unhandled("EventEndBlackJack", event.parameters);
    namespace K = ThamSoXetBaiShanKoeMee;
    const Params& p = event.parameters;
    // Only the ids and the banker are required. The other lists run parallel to the ids, and their
    // lengths are not compared here.
    const auto ids = p.TryGet<std::vector<int32_t>>(K::DSIdDuocXet);
    const auto banker = p.TryGetInt(K::IdBanker);
    if (!ids || !banker) return Dropped("EventEndBlackJack", "key 1 (players) or 8 (banker) is wrong");
    XetBai check;
    check.ids = *ids;
    check.points = IntCompanion(p, K::DiemBaiNCDuocXet);
    check.kinds = SmallCompanion(p, K::KieuBaiNCDuocXet);
    check.multipliers = IntCompanion(p, K::HeSoBaiTayNCDuocXet);
    check.results = IntCompanion(p, K::KieuThangThuaNCDuocXet);
    check.hands = HandsAt(p, K::BaiTayNCDuocXet);
    check.banker = *banker;
    check.bankerCards = SmallCompanion(p, K::BaiBanker);
    check.bankerPoint = p.GetInt(K::DiemBanker);
    check.bankerKind = static_cast<KieuShanKoeMee>(p.GetByte(K::KieuBaiBanker));
    check.bankerMultiplier = p.GetInt(K::HeSoBaiTayBanker);

    ActiveDealerDealAni(false, false);
    if (ShanKoeMee_Player* seat = SeatOf(*banker)) seat->StopFillTimer();
    // DSDaXet remembers whether the own player has been checked, so it starts empty with each
    // check event.
    DSDaXet.clear();
    AnNutDatCuoc();
    // The values were copied out of the event because the routine runs on long after this handler
    // returns.
    StartRoutine(HieuUngXetBai(std::move(check)));
}

// Opens the checked hands one at a time, in the order of ids, each against the banker. With three
// ids it lasts kCheckFirstSeconds plus three times kCheckNextSeconds.
engine::Routine ShanKoeMee_Board::HieuUngXetBai(XetBai check) {
    co_await engine::Wait(kCheckFirstSeconds);
    AnNutDatCuoc();
    ActiveToggleTuDong(false);
    ShanKoeMee_Player* banker = SeatOf(check.banker);
    if (!banker) co_return;
    banker->StopFillTimer();
    // The banker's own client opens his hand at once. Everyone else sees as many small cards as he
    // holds, until their own hand is checked.
    if (InfoMain::Uid == check.banker) {
        banker->SetCards(check.bankerCards, 1);
        banker->SetDiemLatBaiShanKoeMee(check.bankerPoint, check.bankerKind, check.bankerMultiplier, false,
                                        0);
    } else if (!Listed(DSDaXet, InfoMain::Uid)) {
        banker->SetLaBaiNhoUp(static_cast<int>(check.bankerCards.size()), true);
    }
    for (size_t i = 0; i < check.ids.size(); ++i) {
        const int32_t uid = check.ids[i];
        if (ShanKoeMee_Player* seat = SeatOf(uid)) {
            seat->StopFillTimer();
            if (uid != check.banker) {
                // The own player checked sees what he was checked against, once.
                if (uid == InfoMain::Uid && !Listed(DSDaXet, uid)) {
                    DSDaXet.push_back(uid);
                    // Looked up again, because the banker may have left during the waits between
                    // players.
                    if ((banker = SeatOf(check.banker)) != nullptr) banker->SetCards(check.bankerCards, 1);
                }
                HideSmallCards(*seat);
                seat->SetCards(core::ValueAt(check.hands, i), 1);
                HieuUngHienDiem(*seat, kCheckPointSeconds, core::ValueAt(check.points, i),
                                static_cast<KieuShanKoeMee>(core::ValueAt(check.kinds, i)),
                                core::ValueAt(check.multipliers, i), false, 0);
                seat->ShowResult(core::ValueAt(check.results, i), true, uid);
            }
        }
        // Also waited for the banker's id and for empty seats, so the pace is the same whoever has
        // left.
        co_await engine::Wait(kCheckNextSeconds);
    }
}

// ---- the result

void ShanKoeMee_Board::EventShowResult(const linklib::EventData& event) {
    Unhandled("EventShowResult", event.parameters);
    namespace K = ThamSoKetThucShanKoeMee;
    const Params& p = event.parameters;
    const auto ids = p.TryGet<std::vector<int32_t>>(K::IdNguoiChoi);
    const auto banker = p.TryGetInt(K::IdBanker);
    if (!ids || !banker) return Dropped("EventShowResult", "key 1 (players) or 18 (banker) is wrong");
    KetThuc r;
    r.ids = *ids;
    r.results = IntCompanion(p, K::KieuThangThua);
    r.golds = LongCompanion(p, K::TienGoldSauKT);
    r.hands = HandsAt(p, K::BaiTayNguoiChoi);
    // An absent list differs from an empty one: hasPoints stays false and the result is then shown
    // with a null point list.
    if (auto points = p.TryGet<std::vector<int32_t>>(K::Diem)) {
        r.points = std::move(*points);
        r.hasPoints = true;
    }
    r.kinds = SmallCompanion(p, K::KieuBai);
    r.multipliers = IntCompanion(p, K::HeSo);
    r.winners = IntCompanion(p, K::IdNguoiThang);
    r.winnings = LongCompanion(p, K::TienThang);
    r.winnerGolds = LongCompanion(p, K::TienGoldNCThang);
    r.potAfterEach = LongCompanion(p, K::TienPotChiaSauTungNguoi);
    r.losers = IntCompanion(p, K::IdNguoiThua);
    r.losings = LongCompanion(p, K::TienThua);
    r.loserGolds = LongCompanion(p, K::TienGoldNCThua);
    r.potBeforePayouts = p.GetLong(K::TienPotTruocKhiTra);
    r.potAtEnd = p.GetLong(K::TienPotSauCung);
    r.banker = *banker;
    r.bankerGold = p.GetLong(K::TienGoldBanker);
    r.returnedToBanker = p.GetLong(K::TienTraBanker);
    r.bankerWins = p.GetBool(K::BankerWin);

    // A deal still running would go on laying cards over the result.
    StopRoutineIfRunning(hieuungchiabai);
    if (dongHoDemNguoc) dongHoDemNguoc->Stop();
    if (lblThongBao) lblThongBao->node().SetActive(false);
    Show(goDatCuoc, false);
    Show(MucCuocGame, false);
    ActiveToggleTuDong(false);
    AnNutDatCuoc();
    ActiveDealerDealAni(false, false);
    IDChuong = *banker;
    // The table's status and the own state change at once, not when the animation ends, so both
    // already say that no game is on while the money still moves.
    Status = table::TrangThaiBanChoi::ChuaChoi;
    HienTenNguoiChoi();
    InfoMain::trangThaiNguoiChoi = Listed(ListPlayerIds, InfoMain::Uid) ? State::NgoiCho : State::DungXem;
    // A second result replaces the first: both would move the same chips and digits.
    StopRoutineIfRunning(hieuungtinhkq);
    hieuungtinhkq = StartRoutine(HieuUngTinhKQ(std::move(r)));
}

// Plays the settlement in order: hands, losers into the pot, winners out of it, then the bank. The
// bank ends when the banker wins or gets money back; otherwise the pot carries over. Players can
// leave during any wait, so seats are looked up again by id in each step and a missing one is
// skipped.
engine::Routine ShanKoeMee_Board::HieuUngTinhKQ(KetThuc r) {
    // 0. the clocks and swipe areas go
    for (int32_t uid : r.ids)
        if (ShanKoeMee_Player* seat = SeatOf(uid)) {
            seat->StopFillTimer();
            seat->ActiveGoShowCard(false);
        }
    co_await engine::Wait(1);

    // 1. every hand
    HienThiKetQua(r.ids, r.hands, r.hasPoints ? &r.points : nullptr, r.results, r.multipliers, r.kinds);
    co_await engine::Wait(1);

    // 2. the losers pay, all at once
    for (size_t i = 0; i < r.losers.size(); ++i) {
        ShanKoeMee_Player* loser = SeatOf(r.losers[i]);
        ShanKoeMee_Player* banker = SeatOf(r.banker);
        if (!loser || !banker) continue;
        const int from = loser->ViTriClient;
        const int to = banker->ViTriClient;
        // Chips move only between seats that have a chip slot; the money labels and the gold are
        // updated either way.
        const bool slots = ChipSlot(from) && ChipSlot(to);
        if (slots) {
            Chips().TraChipVePot(from, to);
            core::SoundController::PlaySound("chips_winner", 1, 1);
        }
        HideBetPanel(*loser);
        // Losses arrive as negative amounts: -500 makes chips worth 500 fly to the banker's pot,
        // while the loser's label shows -500. With 0 only the stake already on the table moves.
        if (const int64_t extra = core::ValueAt(r.losings, i); extra != 0) {
            if (slots) {
                Chips().TaoChipTraChipVePot(from, to, -extra);
                Chips().TaoChipPhinh(to, -extra);
            }
            core::SoundController::PlaySound("chips_winner", 1, 1);
            loser->EffectChangeMoney(extra);
        }
        // A missing entry leaves the shown gold as it is instead of putting a zero there.
        if (i < r.loserGolds.size()) ShowServerGold(*loser, r.loserGolds[i]);
    }
    co_await engine::Wait(0.25);

    // 3. the pot once the losers paid
    HienThiTienPot(r.potBeforePayouts, !r.losers.empty());
    // With nobody to pay, the pot needs no time on show.
    co_await engine::Wait(r.winners.empty() ? 0.02 : 2);

    // 4. the winners are paid in turn, until the pot is spent
    for (size_t i = 0; i < r.winners.size(); ++i) {
        bool spent = false;
        ShanKoeMee_Player* winner = SeatOf(r.winners[i]);
        ShanKoeMee_Player* banker = SeatOf(r.banker);
        if (winner && banker) {
            const int seat = winner->ViTriClient;
            const int bankerSeat = banker->ViTriClient;
            const bool slots = ChipSlot(seat) && ChipSlot(bankerSeat);
            // The winner's own stake goes back to his seat before anything is paid from the pot.
            if (slots) Chips().TraChip(seat, seat);
            winner->AnHienBetPanel(false);
            if (i < r.potAfterEach.size()) {
                // The banker's chips are rebuilt to match what is left in the pot after this
                // winner.
                if (slots) Chips().TaoLaiChipBanker(bankerSeat, r.potAfterEach[i]);
                // True when the winner before this one already emptied the pot. With potAfterEach
                // 300, 0, 0 the first two winners get chips from the pot, and the third finds
                // entry 1 at 0, so no chips fly to him. The first winner is never treated this
                // way.
                spent = i >= 1 && r.potAfterEach[i - 1] <= 0;
                if (spent) {
                    HienThiTienPot(r.potAfterEach[i], false);
                    Chips().XoaChipPhinh();
                } else {
                    HienThiTienPot(r.potAfterEach[i], true);
                    if (slots) Chips().TraTienPotChoNguoiChoi(seat, core::ValueAt(r.winnings, i));
                    Chips().RemoveChipPhinh();
                    core::SoundController::PlaySound("chips_winner", 1, 1);
                }
            } else {
                // Without a figure for this winner, the final pot is shown instead.
                HienThiTienPot(r.potAtEnd, false);
            }
            // Runs for a spent pot too, so the winner still sees his amount and his new gold.
            winner->EffectChangeMoney(core::ValueAt(r.winnings, i));
            if (i < r.winnerGolds.size()) ShowServerGold(*winner, r.winnerGolds[i]);
            winner->setWinLight();
        }
        // The last winner gets only a short pause. Winners who find the pot spent are not waited
        // for at all, so they are settled together.
        if (i + 1 == r.winners.size())
            co_await engine::Wait(0.02);
        else if (!spent)
            co_await engine::Wait(2);
    }

    // 5. the stakes are settled
    Chips().XoaChipCuoc();
    if (r.potAtEnd <= 0) Chips().XoaChipPhinh();
    // Set on both paths that close the bank, so that step 11 does not put the pot back on the
    // table afterwards.
    bool bankEnded = false;
    if (r.bankerWins) {
        co_await engine::Wait(1);
        // 6. the banker takes the pot
        if (ShanKoeMee_Player* banker = SeatOf(r.banker)) {
            if (ChipSlot(banker->ViTriClient)) Chips().TraChip(banker->ViTriClient, banker->ViTriClient);
            core::SoundController::PlaySound("chips_winner", 1, 1);
            ShowReturnToBanker(*banker, r.returnedToBanker, kReturnLabelSeconds);
        }
        co_await engine::Wait(1);
        // 7.
        HienThiTienPot(0, true);
        core::SoundController::PlaySound("music_win", 1, 1);
        co_await engine::Wait(2);
        // 8. the bank is over; the result stays on show a while
        EndBank();
        SetShowWin(true);
        ShowGoldsAfterBank(r);
        bankEnded = true;
        co_await engine::Wait(0.2);
    } else {
        engine::log::Debug("Banker thua");
        // Nothing returned means the bank goes on: bankEnded stays false and step 11 keeps the
        // pot.
        if (r.returnedToBanker <= 0) {
            co_await engine::Wait(0.2);
        } else {
            co_await engine::Wait(2);
            // 9. the bank is handed back
            if (ShanKoeMee_Player* banker = SeatOf(r.banker)) {
                if (ChipSlot(banker->ViTriClient)) Chips().TraChip(banker->ViTriClient, banker->ViTriClient);
                core::SoundController::PlaySound("chips_winner", 1, 1);
            }
            Show(NenPotChotVan, false);
            co_await engine::Wait(1);
            // 10.
            HienThiTienPot(0, true);
            core::SoundController::PlaySound("music_lose", 1, 1);
            EndBank();
            SetShowWin(false);
            ShowGoldsAfterBank(r);
            bankEnded = true;
            co_await engine::Wait(0.2);
        }
    }

    // 11. the pot carries over to the next game
    if (!bankEnded) {
        HienThiTienPot(r.potAtEnd, r.potAtEnd > 0);
        // Remembered only when the bank goes on.
        _tientrongpot = r.potAtEnd;
        for (size_t i = 0; i < r.ids.size(); ++i) {
            ShanKoeMee_Player* seat = SeatOf(r.ids[i]);
            if (!seat) continue;
            seat->AnHienBetPanel(false);
            if (i < r.golds.size()) ShowServerGold(*seat, r.golds[i]);
            seat->ActiveGoShowCard(false);
        }
    }
    // Registrations belong to one game, so they are cleared whichever way the bank went.
    ResetAuto();
}

void ShanKoeMee_Board::EndBank() {
    Show(NenPotChotVan, false);
    if (LabelPot) LabelPot->SetText("0");
    Chips().ResetSoPot();
}

// The banker is left out of the loop and gets bankerGold instead, so his gold is written once,
// from the field meant for him.
void ShanKoeMee_Board::ShowGoldsAfterBank(const KetThuc& r) {
    for (size_t i = 0; i < r.ids.size(); ++i) {
        ShanKoeMee_Player* seat = SeatOf(r.ids[i]);
        if (!seat) continue;
        seat->AnHienBetPanel(false);
        if (r.ids[i] != r.banker && i < r.golds.size()) ShowServerGold(*seat, r.golds[i]);
    }
    if (ShanKoeMee_Player* banker = SeatOf(r.banker)) {
        HideBetPanel(*banker);
        ShowServerGold(*banker, r.bankerGold);
    }
}

void ShanKoeMee_Board::ShowReturnToBanker(const ShanKoeMee_Player& banker, int64_t amount, double seconds) {
    if (!LabelTienTraBanker) return;
    engine::Node& label = *LabelTienTraBanker;
    // The last flight left the label at a seat, so it is put back to its start and shown again
    // first.
    label.localPosition = kReturnLabelAt;
    label.SetActive(true);
    if (auto* text = label.GetComponent<ui::Label>()) text->SetText(core::ToolFormat::Format_Money(amount));
    // The layout row gives the target; a seat without a row is met where its node stands.
    const ShanKoeMeeSeatLayout* row = LayoutOf(banker.ViTriClient);
    const engine::Vec3 to = row ? row->localPos : banker.node().localPosition;
    const auto s = static_cast<float>(seconds);
    core::ToolTranform::TweenThenDeactive(label, to, s, s);
    // The speed is told from the duration: an early win passes kReturnLabelFastSeconds and gets
    // the fast shrink, the normal result passes kReturnLabelSeconds and gets the slow one.
    const bool fast = seconds < kReturnLabelSeconds;
    // The label grows to double size during its flight; the callback then takes it back to normal
    // size.
    core::ToolTranform::ScaleObject(label, {1, 1, 0}, {2, 2, 0}, s, 0, [this, fast] {
        fast ? ThuNhoTienTraBankerNhanh() : ThuNhoTienTraBanker();
    });
}

void ShanKoeMee_Board::ThuNhoTienTraBanker() {
    // Checked again, because this runs from a callback some time after the label was first found.
    if (LabelTienTraBanker)
        core::ToolTranform::ScaleObject(*LabelTienTraBanker, {2, 2, 0}, engine::Vec3::One(),
                                        static_cast<float>(kReturnLabelSeconds));
}

void ShanKoeMee_Board::ThuNhoTienTraBankerNhanh() {
    if (LabelTienTraBanker)
        core::ToolTranform::ScaleObject(*LabelTienTraBanker, {2, 2, 0}, engine::Vec3::One(),
                                        static_cast<float>(kReturnLabelFastSeconds));
}

// ---- the early end of a bank

void ShanKoeMee_Board::EventEarlyWin(const linklib::EventData& event) {
    Unhandled("EventEarlyWin", event.parameters);
    namespace K = ThamSoEarlyWinShanKoeMee;
    const Params& p = event.parameters;
    const auto banker = p.TryGetInt(K::IdBanker);
    if (!banker) return Dropped("EventEarlyWin", "key 1 is not the banker");
    // The deal, the settlement and an earlier run of this same effect all move the same chips and
    // labels, so none may continue beside the new one.
    StopRoutineIfRunning(hieuungchiabai);
    StopRoutineIfRunning(hieuungtinhkq);
    StopRoutineIfRunning(_hieuungearlywin);
    AnNutDatCuoc();
    _hieuungearlywin =
        StartRoutine(HieuUngEarlyWin(*banker, p.GetLong(K::TienPotTraBanker), p.GetLong(K::TienGoldBanker)));
}

// Hands the pot back to the banker and clears the bank. If he has left by the end of the first
// wait, that whole part is skipped, but the own state below is still set.
engine::Routine ShanKoeMee_Board::HieuUngEarlyWin(int32_t bankerId, int64_t returned, int64_t bankerGold) {
    co_await engine::Wait(1);
    if (ShanKoeMee_Player* banker = SeatOf(bankerId)) {
        banker->EndTurn();
        banker->ActiveBetPanel(false);
        HideSmallCards(*banker);
        // The banker's hand and marks go before the money moves, since no settlement follows that
        // would clear them.
        banker->ResetAll();
        if (ChipSlot(banker->ViTriClient)) Chips().TraChip(banker->ViTriClient, banker->ViTriClient);
        core::SoundController::PlaySound("allin", 1, 1);
        ShowReturnToBanker(*banker, returned, kReturnLabelFastSeconds);
        HienThiTienPot(0, true);
        Chips().XoaChipPhinh();
        co_await engine::Wait(1);
        SetShowWin(true);
        // He may have left during the wait; the pot and the banker marker are cleared all the
        // same.
        if ((banker = SeatOf(bankerId)) != nullptr) {
            HideBetPanel(*banker);
            ShowServerGold(*banker, bankerGold);
        }
        Show(NenPotChotVan, false);
        if (lblTienPot) lblTienPot->SetText("0");
        ActiveBanker(false);
        Chips().ResetSoPot();
    }
    // A seated own player now waits for the next game and the banker's picture turns grey; anyone
    // else is a watcher.
    if (Listed(ListPlayerIds, InfoMain::Uid)) {
        InfoMain::trangThaiNguoiChoi = State::NgoiCho;
        if (ShanKoeMee_Player* banker = SeatOf(bankerId); banker && banker->Avatar)
            banker->Avatar->SetColor(ShanKoeMee_Player::kGrey);
    } else {
        InfoMain::trangThaiNguoiChoi = State::DungXem;
    }
}

}  // namespace shankoemee
