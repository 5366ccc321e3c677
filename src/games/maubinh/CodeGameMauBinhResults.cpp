// The results of the Mau Binh table: the row-by-row comparison, the end of a round and the early win, each
// a timed routine that only stages what the server's message carries.
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "games/maubinh/CodeGameMauBinh.h"
#include "games/maubinh/MauBinhMessageReader.h"
#include "games/maubinh/MauBinhPlayer.h"
#include "games/maubinh/MauBinhSeatTexts.h"
#include "games/maubinh/XepBaiMauBinhController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"
#include "table/effects/EffectResultTable.h"
#include "table/effects/TweenMoney.h"

namespace maubinh {

using core::InfoMain;
using linklib::Params;
using table::HieuUng;
using table::parts::Show;
using table::parts::ShowPart;
using State = core::TrangThaiNguoiChoi;

namespace {

// A factor of 3 becomes "x3" in the bitmap font, in the given colour.
std::string FactorText(int32_t factor, const engine::Color& color) {
    return core::ToolFormat::SetTextFontBitmap("x" + std::to_string(factor), color);
}

// Lets callers pass parts the table may lack; a null label is passed over.
void SetLabel(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// ---- shared pieces

void CodeGameMauBinh::RunSeatMoney(MauBinhPlayer& seat, int64_t amount) {
    // A seat without this node shows no money. Otherwise the node is activated before its
    // TweenMoney starts from the seat's position.
    if (!seat.hieuUngTraTien) return;
    seat.hieuUngTraTien->SetActive(true);
    if (auto* effect = seat.hieuUngTraTien->GetComponent<table::TweenMoney>())
        effect->RunEffect(amount, seat.node().WorldPosition(), false);
}

void CodeGameMauBinh::CentralEffect(HieuUng kind, int64_t amount, engine::Vec3 from, engine::Vec3 to) {
    if (QLHieuUngBan) QLHieuUngBan->StartEffect(kind, amount, from, to);
}

void CodeGameMauBinh::PlayVoice(bool win) {
    // "Thang" 9 and "Thua" 4: a number from 1 to 8, or from 1 to 3.
    const std::string name = win ? "Thang" : "Thua";
    const int last = win ? 8 : 3;
    const std::string clip = name + std::to_string(std::uniform_int_distribution<int>(1, last)(voices_));
    auto* sound = core::SoundController::instance;
    // The controller gets the drawn clip and the count, 9 or 4, and may answer with another clip
    // or with an empty name, which plays nothing. With a draw of 2 after a loss it gets "Thua2"
    // and 4. Without a controller the drawn name is used as it is.
    const std::string found = sound ? sound->PlayRandomThangThua(clip, last + 1) : clip;
    if (!found.empty()) core::SoundController::PlaySound(found);
}

// Stages a scoop from one of three views: the scooper's, that of a scooped player, or a watcher's.
// `gold` goes to the central effect, and callers that show the gold later pass 0. `lostClip` is an
// index into the controller's Nhac list and matters to a scooped player only.
void CodeGameMauBinh::ShowScoop(const std::vector<int32_t>& ids, int32_t scooper, int32_t factor,
                                int64_t gold, size_t lostClip) {
    MauBinhPlayer* mine = MySeat();
    // The own player is the scooper: the effect starts at the own seat, the others are marked as
    // scooped, and the rest of the method is for the other two views.
    if (scooper == InfoMain::Uid) {
        if (mine) {
            CentralEffect(HieuUng::SapLang, gold, mine->node().WorldPosition());
            SetLabel(lblHeSoSapLangThang, FactorText(factor, MauBinhPlayer::kYellow));
        }
        core::SoundController::PlaySound("nhanqua");
        for (int32_t uid : ids)
            if (MauBinhPlayer* seat = SeatOf(uid); seat && uid != InfoMain::Uid) seat->SapLang(0, factor);
        return;
    }
    for (int32_t uid : ids) {
        MauBinhPlayer* seat = SeatOf(uid);
        if (!seat) continue;
        // The scooper's seat gets 1 and the scooped seats 0. The own seat is left out because its
        // loss is shown by the central effect below.
        if (uid == scooper)
            seat->SapLang(1, factor);
        else if (uid != InfoMain::Uid)
            seat->SapLang(0, factor);
    }
    // A watcher stops here: the seats are marked, but there is no loss of their own to show.
    if (!Listed(ids, InfoMain::Uid)) return;
    CentralEffect(HieuUng::SapLangThua, gold);
    SetLabel(lblHeSoSapLangThua, FactorText(factor, MauBinhPlayer::kBlack));
    ShowPart(QLHieuUngBan, true);
    // The size is tested first because the list may hold fewer clips than `lostClip` asks for.
    if (auto* sound = core::SoundController::instance; sound && sound->Nhac.size() > lostClip)
        core::SoundController::PlaySound(sound->Nhac[lostClip]);
}

// Returns true when the central effect has shown the amount, so that FinalResult does not show it
// again at the seat. A gold of -500 without a scoop plays the loss and returns true, and the seat
// gets 0. With a scoop just the voice plays, and the seat gets the -500.
bool CodeGameMauBinh::ShowOwnGain(int64_t gold, bool scoop) {
    PlayVoice(gold > 0);
    if (scoop || gold == 0) return false;
    SetLabel(lblHeSoSapLangThang, "");
    SetLabel(lblHeSoSapLangThua, "");
    CentralEffect(gold > 0 ? HieuUng::Thang : HieuUng::Thua, gold);
    return true;
}

// `j` points into lists that run parallel to `end.dsid`. A list too short for it counts as 0, so a
// total is shown for a seated player even from an incomplete message.
void CodeGameMauBinh::FinalResult(const RoundEnd& end, size_t j) {
    const int32_t uid = end.dsid[j];
    const int32_t total = At(end.dsTongSoChiThangThua, j).value_or(0);
    const auto kind = static_cast<KieuThangThuaMauBinh>(At(end.dsKieuThangMauBinh, j).value_or(0));
    const int64_t gold = At(end.dsSoGoldThangThua, j).value_or(0);
    if (MauBinhPlayer* seat = SeatOf(uid)) {
        if (uid == InfoMain::Uid) {
            const bool central = ShowOwnGain(gold, end.IDSapLang != -1);
            seat->ThietLapKetQuaCuoi(total, kind, central ? 0 : gold);
            OwnFinalShown(total);
        } else {
            seat->ThietLapKetQuaCuoi(total, kind, gold);
        }
    }
    // Kept apart from the seat, so the stored gold is updated even if the own seat is not found. A
    // missing entry leaves the stored gold as it was.
    if (uid == InfoMain::Uid)
        if (auto held = At(end.dsSoGoldTongNC, j)) InfoMain::SetGold(*held);
}

// ---- the comparison

void CodeGameMauBinh::ResponseShowResult(const linklib::OperationResponse& response) {
    const MessageReader in{response.parameters, "ResponseShowResult"};
    Show(btnBinhLai, false);
    ShowPanel(false);
    AnKetQuaChi();
    DemNguocXepBai(-1);
    const auto ids = in.Ints(1);
    Hands rows1 = in.HandsOf(2), rows2 = in.HandsOf(3), rows3 = in.HandsOf(4);
    std::vector<TinhKQMauBinh> records;
    // A hand has three rows, so texts after the third are ignored. Fewer than three are staged as
    // far as they go.
    if (auto texts = response.parameters.TryGet<std::vector<std::string>>(5)) {
        for (size_t i = 0; i < texts->size() && i < 3; ++i) records.push_back(ParseRowResult((*texts)[i]));
    } else {
        in.Missing(5);
    }
    if (records.size() < 3)
        engine::log::Warn("maubinh: {} row results of 3; the others are not shown", records.size());
    const auto ownPoints = in.Ints(7);
    const auto fouls = in.Ints(8);
    const Hands foul1 = in.HandsOf(9), foul2 = in.HandsOf(10), foul3 = in.HandsOf(11);
    const auto instant = in.Ints(12);
    const Hands win1 = in.HandsOf(13), win2 = in.HandsOf(14), win3 = in.HandsOf(15);
    const auto instantKinds = in.ByteInts(16);
    // `i` points into the foul lists of keys 9 to 11, not into `ids`. The cards are laid out
    // before they are covered and marked, because AnHetBai and Lung work on the hand in place.
    for (size_t i = 0; i < fouls.size(); ++i)
        if (MauBinhPlayer* seat = SeatOf(fouls[i])) {
            seat->PlayClip(MauBinhPlayer::kClipArranged);
            seat->SetTextName(seat->TenHienThi);
            seat->SetCards3Chi(RowOf(foul1, i), RowOf(foul2, i), RowOf(foul3, i), false);
            seat->AnHetBai();
            seat->Lung();
        }
    // Unlike the fouls, these hands stay open. A missing kind leaves the cards visible without a
    // label and without the InstantWinShown hook.
    for (size_t i = 0; i < instant.size(); ++i)
        if (MauBinhPlayer* seat = SeatOf(instant[i])) {
            seat->PlayClip(MauBinhPlayer::kClipArranged);
            seat->SetTextName(seat->TenHienThi);
            seat->SetCards3Chi(RowOf(win1, i), RowOf(win2, i), RowOf(win3, i), false);
            if (auto kind = At(instantKinds, i)) {
                seat->SetKieuToiTrangMauBinh(static_cast<KieuToiTrangMauBinh>(*kind));
                InstantWinShown(*seat);
            }
        }
    const int32_t me = InfoMain::Uid;
    // Someone found in none of the three lists has no hand in this round and gets the notice that
    // results are being worked out.
    if (!Listed(fouls, me) && !Listed(ids, me) && !Listed(instant, me)) Show(lblDangTinhKQ, true);
    // ResultRoutine is virtual, so a variant can put its own routine in this slot. The message is
    // passed along for keys this handler does not read.
    Keep(hieuungtinhkq, ResultRoutine(std::move(records), ids, std::move(rows1), std::move(rows2),
                                      std::move(rows3), ownPoints, response.parameters));
}

// The plain table needs nothing more from the message. An override should read its keys before it
// returns the routine, since `message` is a reference and the routine runs on after the handler.
engine::Routine CodeGameMauBinh::ResultRoutine(std::vector<TinhKQMauBinh> records, std::vector<int32_t> ids,
                                               Hands rows1, Hands rows2, Hands rows3,
                                               std::vector<int32_t> ownPoints, const Params& /*message*/) {
    return HieuUngTinhKQ(std::move(records), std::move(ids), std::move(rows1), std::move(rows2),
                         std::move(rows3), std::move(ownPoints));
}

// The parameters are by value because they must last across the waits. Seats are looked up again
// after each wait instead of being kept as pointers, so a player who leaves is passed over.
engine::Routine CodeGameMauBinh::HieuUngTinhKQ(std::vector<TinhKQMauBinh> dskqmaubinh,
                                               std::vector<int32_t> dsidnc, Hands baichi1, Hands baichi2,
                                               Hands baichi3, std::vector<int32_t> DSSoChiKQ) {
    for (size_t i = 0; i < dsidnc.size(); ++i)
        if (MauBinhPlayer* seat = SeatOf(dsidnc[i])) {
            seat->PlayClip(MauBinhPlayer::kClipArranged);
            seat->SetTextName(seat->TenHienThi);
            seat->SetCards3Chi(RowOf(baichi1, i), RowOf(baichi2, i), RowOf(baichi3, i), true);
            seat->AnHetBai();
        }
    // Decides between two stagings. With four players, a participant sees three pairings per row,
    // each with an opening and a showing wait; a watcher has one opening wait and three showing
    // waits.
    const bool takesPart = Listed(dsidnc, InfoMain::Uid);
    const auto dimAll = [&] {
        for (int32_t uid : dsidnc)
            if (MauBinhPlayer* seat = SeatOf(uid)) {
                seat->AnHetBai();
                ShowPart(seat->nendiem, false);
            }
    };
    const auto titleRow = [&](int row) {
        Show(goChi, true);
        SetLabel(lblSoChi,
                 MauBinhSeatTexts::CountText(variant_.rowTitleKey, mapchi[static_cast<size_t>(row)]));
    };
    // Runs from the last record to the first. The test comes before the decrement, so three
    // records give 2, 1, 0 and an empty list gives no pass, without the unsigned index wrapping.
    for (size_t index = dskqmaubinh.size(); index-- > 0;) {
        const TinhKQMauBinh& record = dskqmaubinh[index];
        const int r = record.SoChi;
        // The row number indexes `mapchi` and the label arrays of three, so anything outside 0 to
        // 2 must stop here.
        if (r < 0 || r > 2) {
            engine::log::Warn("maubinh: a row result for row {} is not shown", r);
            continue;
        }
        const size_t row = static_cast<size_t>(r);
        dimAll();
        titleRow(r);
        if (!takesPart) {
            // A watcher sees every player's row at once.
            for (int32_t uid : dsidnc)
                if (MauBinhPlayer* seat = SeatOf(uid)) seat->MoChiTrongBoBai(r);
            co_await engine::Wait(kRowOpenSeconds);
            // Puts every player's kind on the row at once. The count passed is a fixed 0, then -1,
            // and not the record's points.
            const auto kinds = [&](int32_t points) {
                for (size_t i = 0; i < dsidnc.size(); ++i)
                    if (MauBinhPlayer* seat = SeatOf(dsidnc[i]))
                        if (auto kind = At(record.DSKieuBai, i)) seat->SetHandType(r, *kind, points, 1);
            };
            kinds(0);
            // The wait equals one showing per opponent. The test also keeps `size() - 1` from
            // wrapping on an empty list.
            if (dsidnc.size() > 1)
                co_await engine::Wait(static_cast<double>(dsidnc.size() - 1) * kRowShownSeconds);
            kinds(-1);
            Show(goChi, false);
            continue;
        }
        // The list cannot be empty here, because `takesPart` found the own uid in it. The first
        // entry is the main player of every pairing, and its kind is read at index 0 below.
        const int32_t mainUid = dsidnc.front();
        if (MauBinhPlayer* mainpl = SeatOf(mainUid)) mainpl->MoChiTrongBoBai(r);
        int32_t playertemp = -1;
        for (size_t indexid = 1; indexid < dsidnc.size(); ++indexid) {
            const int32_t opponent = dsidnc[indexid];
            if (opponent == InfoMain::Uid) continue;
            // Covers the previous opponent before the next one opens, so the main hand faces one
            // row at a time. On the first pairing `playertemp` is still -1.
            if (MauBinhPlayer* last = SeatOf(playertemp)) {
                last->AnHetBai();
                ShowPart(last->nendiem, false);
            }
            playertemp = opponent;
            if (MauBinhPlayer* seat = SeatOf(opponent)) seat->MoChiTrongBoBai(r);
            co_await engine::Wait(kRowOpenSeconds);
            // An entry the record lacks leaves that seat's row without a kind or count.
            const auto kind = At(record.DSKieuBai, indexid);
            const auto points = At(record.DSSoChiThangThua, indexid);
            const auto ownKind = At(record.DSKieuBai, 0);
            // The record counts points from the main player's side, so the sign is turned for the
            // opponent: 3 shows as 3 on the main hand and as -3 on the other.
            if (MauBinhPlayer* seat = SeatOf(opponent); seat && kind && points)
                seat->SetHandType(r, *kind, -*points, 0);
            if (MauBinhPlayer* mainpl = SeatOf(mainUid); mainpl && ownKind && points)
                mainpl->SetHandType(r, *ownKind, *points, 0);
            co_await engine::Wait(kRowShownSeconds);
            // Ends the pairing on both seats before the next opponent, whose count replaces this
            // one on the main hand.
            if (MauBinhPlayer* seat = SeatOf(opponent); seat && kind) seat->SetHandType(r, *kind, -1, 1);
            if (MauBinhPlayer* mainpl = SeatOf(mainUid); mainpl && ownKind)
                mainpl->SetHandType(r, *ownKind, -1, 1);
        }
        Show(goChi, false);
        // Looked up by row and not by record position: a record with SoChi 2 takes the third entry
        // and the third line, wherever it stands in the message. Without an entry, neither the
        // line nor the OwnRowShown hook follows.
        if (auto points = At(DSSoChiKQ, row)) {
            if (ui::Label* label = lblkqchi[row]) {
                label->SetText(ResultValueText(*points, 0));
                label->node().SetActive(true);
            }
            if (ui::Label* title = lblTDchi[row]) {
                title->SetText(MauBinhSeatTexts::CountText("sochi", mapchi[row]) + ": ");
                title->node().SetActive(true);
            }
            Show(goTinhKQ, true);
            OwnRowShown(row);
        }
    }
}

// ---- the end of a round

void CodeGameMauBinh::ResponseEnd(const linklib::OperationResponse& response) {
    const MessageReader in{response.parameters, "ResponseEnd"};
    // The values follow the order of the RoundEnd fields, not the key numbers: key 3 is read
    // before key 2. The -1 and 0 mean no scoop, and they stand unless the variant settles scoops
    // at the end.
    RoundEnd end{in.Ints(1), in.Ints(3), in.ByteInts(2), in.Longs(4), in.Longs(5), -1, 0, in.Ints(8)};
    if (variant_.scoopAtEnd) {
        end.IDSapLang = in.Int(6, -1);
        end.hesosap = in.Int(7, 0);
    }
    // Otherwise a comparison still running would go on opening rows over the final results.
    StopRoutineIfRunning(hieuungtinhkq);
    Keep(hieuungketthucvandau, HieuUngKetThucVanDau(std::move(end)));
}

// Plays an optional scoop, then the final results, with the three-row shots before the gold if
// there are any. Balances and the win state come last, after the waits.
engine::Routine CodeGameMauBinh::HieuUngKetThucVanDau(RoundEnd end) {
    Show(goChi, false);
    const bool scoop = end.IDSapLang != -1;
    if (scoop) {
        int64_t gold = 0;
        for (size_t j = 0; j < end.dsid.size(); ++j) {
            if (MauBinhPlayer* seat = SeatOf(end.dsid[j])) {
                seat->ResetAll();
                seat->MoHetBai();
            }
            // Collects the own amount for the central effect; for a watcher it stays 0.
            if (end.dsid[j] == InfoMain::Uid) gold = At(end.dsSoGoldThangThua, j).value_or(0);
        }
        ShowScoop(end.dsid, end.IDSapLang, end.hesosap, gold);
        co_await engine::Wait(kScoopSeconds);
    }
    // With nobody listed, totals and gold appear together in one step.
    if (end.DSIDBiDanhSap3Chi.empty()) {
        for (size_t j = 0; j < end.dsid.size(); ++j) {
            if (MauBinhPlayer* seat = SeatOf(end.dsid[j])) seat->ResetAll();
            FinalResult(end, j);
        }
        co_await engine::Wait(kResultSeconds);
    } else {
        // First pass with gold 0: the totals are visible while the shots play, and FinalResult
        // adds the gold in a second pass.
        for (size_t j = 0; j < end.dsid.size(); ++j)
            if (MauBinhPlayer* seat = SeatOf(end.dsid[j])) {
                seat->ResetAll();
                const int32_t total = At(end.dsTongSoChiThangThua, j).value_or(0);
                seat->ThietLapKetQuaCuoi(
                    total, static_cast<KieuThangThuaMauBinh>(At(end.dsKieuThangMauBinh, j).value_or(0)), 0);
                if (end.dsid[j] == InfoMain::Uid) OwnFinalShown(total);
            }
        // The shots start from the own seat, so without one they are left out together with their
        // waits. Two victims take two result waits, and a third follows the gold.
        if (MySeat()) {
            for (int32_t shot : end.DSIDBiDanhSap3Chi) {
                MauBinhPlayer* mainpl = MySeat();
                if (MauBinhPlayer* target = SeatOf(shot); mainpl && target)
                    CentralEffect(HieuUng::Sap3Chi, 0, mainpl->node().WorldPosition(),
                                  target->node().WorldPosition());
                co_await engine::Wait(kResultSeconds);
            }
        }
        for (size_t j = 0; j < end.dsid.size(); ++j) FinalResult(end, j);
        co_await engine::Wait(kResultSeconds);
    }
    // The balance changes only now, after the gains have been shown. A missing entry leaves the
    // balance on the seat as it is.
    for (size_t j = 0; j < end.dsid.size(); ++j)
        if (MauBinhPlayer* seat = SeatOf(end.dsid[j]))
            if (auto held = At(end.dsSoGoldTongNC, j)) seat->SetBalance(*held);
    Setshowwin(true);
}

// ---- the early win

void CodeGameMauBinh::EventEarlyWin(const linklib::EventData& event) {
    const MessageReader in{event.parameters, "EventEarlyWin"};
    // An early win can come while cards are still in flight. The deal routine is stopped before
    // the card container is emptied, so none of its later steps works on destroyed cards.
    if (dealStarted_) {
        StopDeal();
        if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
    }
    Show(btnBinhLai, false);
    ShowPanel(false);
    AnKetQuaChi();
    DemNguocXepBai(-1);
    // As in ResponseEnd, the field order decides, so key 8 is read before key 7. Without keys 9
    // and 10 the factor is 0 and the scooper -1, which means no scoop.
    EarlyWin win{in.Ints(1), in.HandsOf(2), in.HandsOf(3), in.HandsOf(4), in.ByteInts(5),
                 in.Ints(6), in.Longs(8),   in.Longs(7),   in.Int(9, 0),  in.Int(10, -1)};
    // The virtual EarlyWinRoutine chooses the staging. It gets the message for further keys and
    // has to read them before it returns.
    Keep(corounEarlywin, EarlyWinRoutine(std::move(win), event.parameters));
}

engine::Routine CodeGameMauBinh::EarlyWinRoutine(EarlyWin win, const Params& /*message*/) {
    return CoroutineEarlyWin(std::move(win));
}

// Common ending for both early win stagings, to be called after their last wait because it clears
// the card area. The own player goes back to waiting only if listed, so a watcher's state is left
// alone.
void CodeGameMauBinh::EndEarlyWin(const EarlyWin& win) {
    UpdatePlayersGold(win.dslua, win.dsidwin);
    if (ListCardsArea) core::Tool::DestroyAllChild(*ListCardsArea);
    if (Listed(win.dsidwin, InfoMain::Uid)) InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    Setshowwin(true);
}

// With a scoop the hands are laid out first and the scoop is played over them; without one each
// hand is laid out together with its result.
engine::Routine CodeGameMauBinh::CoroutineEarlyWin(EarlyWin win) {
    const bool scoop = win.IDSapLang != -1;
    const auto showHand = [&](MauBinhPlayer& seat, size_t i) {
        seat.SetTextName(seat.TenHienThi);
        seat.PlayClip(MauBinhPlayer::kClipArranged);
        seat.SetCards3Chi(RowOf(win.baichi1, i), RowOf(win.baichi2, i), RowOf(win.baichi3, i), false);
    };
    if (scoop) {
        int64_t gold = 0;
        for (size_t i = 0; i < win.dsidwin.size(); ++i) {
            if (MauBinhPlayer* seat = SeatOf(win.dsidwin[i])) showHand(*seat, i);
            // Passed to ShowScoop, which shows the own amount in the central effect.
            if (win.dsidwin[i] == InfoMain::Uid) gold = At(win.luathang, i).value_or(0);
        }
        ShowScoop(win.dsidwin, win.IDSapLang, win.hesosap, gold);
        co_await engine::Wait(kScoopSeconds);
    }
    constexpr int32_t kFoul = static_cast<int32_t>(KieuToiTrangMauBinh::Lung);
    constexpr int32_t kScoop = static_cast<int32_t>(KieuToiTrangMauBinh::SapLang);
    for (size_t i = 0; i < win.dsidwin.size(); ++i) {
        const int32_t uid = win.dsidwin[i];
        const bool own = uid == InfoMain::Uid;
        const int64_t gold = At(win.luathang, i).value_or(0);
        const int32_t total = At(win.tongchithangthua, i).value_or(0);
        if (MauBinhPlayer* seat = SeatOf(uid)) {
            if (!scoop) showHand(*seat, i);
            const auto kind = At(win.kieutoitrang, i);
            // An own seat of any other kind gets 0, because the central effect shows its gold.
            // Comparing the optional with kScoop is false when the entry is missing, so such a
            // seat takes the second form.
            if (kind == kScoop)
                seat->ThietLapKetQuaCuoi(total, KieuThangThuaMauBinh::SapLang, gold);
            else
                seat->ThietLapKetQuaCuoi(total, KieuThangThuaMauBinh::None, own ? 0 : gold);
            // A kind other than a foul is shown as an instant win, and a foul covers the cards.
            // Without an entry neither happens.
            if (kind && *kind != kFoul) {
                seat->SetKieuToiTrangMauBinh(static_cast<KieuToiTrangMauBinh>(*kind));
            } else if (kind) {
                seat->AnHetBai();
                seat->Lung();
            }
            if (gold != 0 && !own) RunSeatMoney(*seat, gold);
        }
        // Outside the seat test, so the own gold and voice follow even without a seat. ShowOwnGain
        // receives `scoop` so that it does not start a second central effect after the one
        // ShowScoop played.
        if (own) {
            if (auto held = At(win.dslua, i)) InfoMain::SetGold(*held);
            ShowOwnGain(gold, scoop);
        }
    }
    co_await engine::Wait(kEarlyWinSeconds);
    EndEarlyWin(win);
}

}  // namespace maubinh
