// The settlement of the ChiAt table: the row comparison of the plain table, then every player's chi total,
// the scoop and the aces; the final totals of the end of a round; the early win with its own stages.
#include "core/app/InfoMain.h"
#include "core/widgets/ClockController.h"
#include "games/maubinh/CodeGameMauBinhChiAt.h"
#include "games/maubinh/MauBinhMessageReader.h"
#include "games/maubinh/MauBinhPlayer.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"
#include "table/effects/EffectResultTable.h"

namespace maubinh {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using table::parts::ShowPart;

namespace {

std::string L(const char* key) {
    return ui::Localization::Get(key);
}

}  // namespace

// ---- the own lines and the aces

void CodeGameMauBinhChiAt::ShowOwnChiTotal(int32_t total, bool cotinhat) {
    if (lblTieuDeSoChi) lblTieuDeSoChi->SetText(L("tongket"));
    SetLine(cotinhat ? kLineChi : kLineTotal, total, L("tinhchi"));
    Show(goTinhKQ, true);
}

// Shared by the round results and the early win. `ids` and s.DSSoChiAt run in parallel.
// `acesFirst` changes nothing but the order of SangQuanAt and ThietLapTongChiAt: the early win
// passes true, the round results false.
void CodeGameMauBinhChiAt::ShowAces(const std::vector<int32_t>& ids, const Settlement& s, bool acesFirst) {
    Show(goChi, s.cotinhat);
    if (s.cotinhat && lblSoChi) lblSoChi->SetText(L("tinhat"));
    for (size_t i = 0; i < ids.size(); ++i) {
        MauBinhPlayer* seat = SeatOf(ids[i]);
        if (!seat) continue;
        // These two go before the test for aces, so the seats are cleared of the summary even when
        // no aces are settled.
        ShowPart(seat->nendiem, false);
        Show(seat->quanlyHieuUng, false);
        if (!s.cotinhat) continue;
        // A list shorter than `ids` gives the seat an ace score of 0, and that 0 is still
        // displayed.
        const int32_t aces = At(s.DSSoChiAt, i).value_or(0);
        if (acesFirst) seat->SangQuanAt();
        seat->ThietLapTongChiAt(aces);
        if (!acesFirst) seat->SangQuanAt();
        if (ids[i] == InfoMain::Uid) SetLine(kLineAces, aces, L("tinhat"));
    }
}

void CodeGameMauBinhChiAt::OnlyTotalLine() {
    for (size_t line : {kLineChi, kLineAces}) {
        ShowPart(lblkqchi[line], false);
        ShowPart(lblTDchi[line], false);
    }
    Show(goTinhKQ, true);
}

// The base calls this after writing a row's points. It names the box for single rows again,
// because the summary puts another title in the same label.
void CodeGameMauBinhChiAt::OwnRowShown(size_t /*row*/) {
    if (lblTieuDeSoChi) lblTieuDeSoChi->SetText(L("chusochi"));
}

// May run twice in one round: when the end message lists three-row victims, the base shows the
// final total once before the shots and again with the gold. It only sets texts and visibility, so
// the second run gives the same picture.
void CodeGameMauBinhChiAt::OwnFinalShown(int32_t total) {
    if (lblHeSoSapLangThang) lblHeSoSapLangThang->SetText("");
    if (lblHeSoSapLangThua) lblHeSoSapLangThua->SetText("");
    SetLine(kLineTotal, total, L("tongchi"));
    // Without aces the chi total was on line 2, which now holds the final total: lines 0 and 1 go.
    const bool chiOnLine0 =
        lblTDchi[kLineChi] && lblTDchi[kLineChi]->Text().find(L("tinhchi")) != std::string::npos;
    if (chiOnLine0) return;
    OnlyTotalLine();
    if (lblTieuDeSoChi) lblTieuDeSoChi->SetText(L("tongket"));
}

void CodeGameMauBinhChiAt::InstantWinShown(MauBinhPlayer& seat) {
    if (seat.lblToiTrang && seat.lblKieuBai)
        seat.lblToiTrang->node().localPosition = seat.lblKieuBai->node().localPosition;
}

// ---- the results

void CodeGameMauBinhChiAt::ResponseShowResult(const linklib::OperationResponse& response) {
    // The clock stops first; the base handler then stages the results and comes back to this class
    // through the virtual ResultRoutine.
    if (goDongHo) goDongHo->Stop();
    CodeGameMauBinh::ResponseShowResult(response);
}

engine::Routine CodeGameMauBinhChiAt::ResultRoutine(std::vector<TinhKQMauBinh> records,
                                                    std::vector<int32_t> ids, Hands rows1, Hands rows2,
                                                    Hands rows3, std::vector<int32_t> ownPoints,
                                                    const Params& message) {
    // Not a coroutine itself: keys 17 to 23 are read here, before the routine exists, and travel
    // in the Settlement by value. The routine can therefore outlive the message it came from.
    const MessageReader in{message, "ResponseShowResult"};
    // The values fill Settlement in the order its fields are declared, so a field added in the
    // middle would shift the rest. A missing key 19 gives -1, meaning no scoop, and a missing key
    // 22 gives false, meaning no aces.
    Settlement s{in.Ints(17),     in.Ints(18),        in.Int(19, -1), in.Int(20, 0),
                 in.ByteInts(21), in.Bool(22, false), in.Ints(23)};
    return HieuUngTinhKQ(std::move(records), std::move(ids), std::move(rows1), std::move(rows2),
                         std::move(rows3), std::move(ownPoints), std::move(s));
}

engine::Routine CodeGameMauBinhChiAt::HieuUngTinhKQ(std::vector<TinhKQMauBinh> dskqmaubinh,
                                                    std::vector<int32_t> dsidnc, Hands baichi1, Hands baichi2,
                                                    Hands baichi3, std::vector<int32_t> DSSoChiKQ,
                                                    Settlement s) {
    // Must come before the base call, which moves `dsidnc` away.
    for (int32_t uid : dsidnc)
        if (MauBinhPlayer* seat = SeatOf(uid)) seat->ResetAll();
    // The qualified name runs the plain comparison to its end. `s` stays in this routine's frame
    // and is used afterwards.
    co_await CodeGameMauBinh::HieuUngTinhKQ(std::move(dskqmaubinh), std::move(dsidnc), std::move(baichi1),
                                            std::move(baichi2), std::move(baichi3), std::move(DSSoChiKQ));
    co_await engine::Wait(kAfterRowsSeconds);
    // Summary: every player's chi total before aces.
    Show(goChi, false);
    // The row results and the summary use the same three lines of the own box, so the rows are
    // taken off before any total is written.
    AnKetQuaChi();
    for (size_t i = 0; i < s.dstatcaid.size(); ++i) {
        const int32_t total = At(s.DSTongChiThangThuaKhiSo, i).value_or(0);
        if (MauBinhPlayer* seat = SeatOf(s.dstatcaid[i])) {
            seat->ResetAll();
            seat->MoHetBai();
            seat->ThietLapKetQuaSauSoChi(
                total, static_cast<KieuThangThuaMauBinh>(At(s.dsKieuThangMauBinh, i).value_or(0)));
        }
        // Outside the seat test, so the own total reaches the box even when no seat is found for
        // the own uid.
        if (s.dstatcaid[i] == InfoMain::Uid) ShowOwnChiTotal(total, s.cotinhat);
    }
    if (s.IDSapLang != -1) {
        // Gold is passed as 0 because this stage deals in chi only; the gold comes with the end of
        // the round.
        ShowScoop(s.dstatcaid, s.IDSapLang, s.hesosap, 0, kScoopedAtResultClip);
        co_await engine::Wait(kScoopSummarySeconds);
    } else {
        co_await engine::Wait(kSummarySeconds);
    }
    ShowPart(QLHieuUngBan, false);
    // Nothing is timed after the aces: they stay up until another step clears them, and
    // ResponseEnd hides the goChi caption.
    ShowAces(s.dstatcaid, s, false);
}

// ---- the end of a round

void CodeGameMauBinhChiAt::ResponseEnd(const linklib::OperationResponse& response) {
    // The base stops the comparison routine, which may be cut off before its own hiding steps.
    // Both parts are hidden here first, so the end stage starts without them and its new central
    // effect is not hidden by mistake.
    Show(goChi, false);
    ShowPart(QLHieuUngBan, false);
    CodeGameMauBinh::ResponseEnd(response);
}

// ---- the early win

void CodeGameMauBinhChiAt::EventEarlyWin(const linklib::EventData& event) {
    Show(goChi, false);
    ShowPart(QLHieuUngBan, false);
    if (goDongHo) goDongHo->Stop();
    CodeGameMauBinh::EventEarlyWin(event);
}

// Keys 1 to 10 are already in `win`; the ace keys 11 to 13 are read here, before the coroutine
// starts, for the same reason as in ResultRoutine.
engine::Routine CodeGameMauBinhChiAt::EarlyWinRoutine(EarlyWin win, const Params& message) {
    const MessageReader in{message, "EventEarlyWin"};
    return RoutineEarlyWin(std::move(win), in.Ints(11), in.Bool(12, false), in.Ints(13));
}

// Three stages follow each other: hands with chi totals, aces, final totals. The waits add up to 3
// + 2 + 3 = 8 seconds, or 5 + 2 + 3 = 10 with a scoop. The ace wait passes even when no aces are
// settled.
engine::Routine CodeGameMauBinhChiAt::RoutineEarlyWin(EarlyWin win,
                                                      std::vector<int32_t> DSTongChiTruocKhiTinhAt,
                                                      bool cotinhat, std::vector<int32_t> DSSoChiAt) {
    Show(goChi, false);
    AnKetQuaChi();
    for (size_t i = 0; i < win.dsidwin.size(); ++i) {
        MauBinhPlayer* seat = SeatOf(win.dsidwin[i]);
        if (!seat) continue;
        const int32_t total = At(DSTongChiTruocKhiTinhAt, i).value_or(0);
        seat->ResetAll();
        seat->SetTextName(seat->TenHienThi);
        seat->PlayClip(MauBinhPlayer::kClipArranged);
        seat->SetCards3Chi(RowOf(win.baichi1, i), RowOf(win.baichi2, i), RowOf(win.baichi3, i), false);
        seat->ThietLapKetQuaToiTrang(total,
                                     static_cast<KieuToiTrangMauBinh>(At(win.kieutoitrang, i).value_or(1)));
        if (win.dsidwin[i] == InfoMain::Uid) ShowOwnChiTotal(total, cotinhat);
    }
    if (win.IDSapLang != -1) {
        ShowScoop(win.dsidwin, win.IDSapLang, win.hesosap, 0, kOwnScoopedClip);
        co_await engine::Wait(kScoopSummarySeconds);
    } else {
        co_await engine::Wait(kSummarySeconds);
    }
    ShowPart(QLHieuUngBan, false);
    // ShowAces reads just these two fields, and the uids come from `win`, so the rest keeps its
    // defaults.
    Settlement aces;
    aces.cotinhat = cotinhat;
    aces.DSSoChiAt = std::move(DSSoChiAt);
    ShowAces(win.dsidwin, aces, true);
    co_await engine::Wait(kEarlyWinAcesSeconds);
    // The final totals.
    Show(goChi, false);
    constexpr int32_t kFoul = static_cast<int32_t>(KieuToiTrangMauBinh::Lung);
    constexpr int32_t kScoop = static_cast<int32_t>(KieuToiTrangMauBinh::SapLang);
    for (size_t i = 0; i < win.dsidwin.size(); ++i) {
        MauBinhPlayer* seat = SeatOf(win.dsidwin[i]);
        if (!seat) continue;
        const bool own = win.dsidwin[i] == InfoMain::Uid;
        const auto kind = At(win.kieutoitrang, i);
        const int64_t gold = At(win.luathang, i).value_or(0);
        const int32_t total = At(win.tongchithangthua, i).value_or(0);
        // The own gold is normally left to the central effect of ShowOwnGain, so the seat gets 0.
        // An own seat of the scoop kind leaves the loop before that call and therefore gets its
        // gold here.
        if (kind == kScoop)
            seat->ThietLapKetQuaCuoi(total, KieuThangThuaMauBinh::SapLang, gold);
        else
            seat->ThietLapKetQuaCuoi(total, KieuThangThuaMauBinh::None, own ? 0 : gold);
        // `kind` is optional: a missing entry takes neither branch and leaves the seat with its
        // totals alone.
        if (kind && *kind != kFoul) {
            seat->SetKieuToiTrangMauBinh(static_cast<KieuToiTrangMauBinh>(*kind));
            InstantWinShown(*seat);
        } else if (kind) {
            seat->AnHetBai();
            seat->Lung();
        }
        if (gold != 0 && !own) RunSeatMoney(*seat, gold);
        if (!own || kind == kScoop) continue;
        if (auto held = At(win.dslua, i)) InfoMain::SetGold(*held);
        if (lblHeSoSapLangThang) lblHeSoSapLangThang->SetText("");
        if (lblHeSoSapLangThua) lblHeSoSapLangThua->SetText("");
        ShowOwnGain(gold, false);
        SetLine(kLineTotal, total, L("tongchi") + ":");
        if (!cotinhat) OnlyTotalLine();
    }
    co_await engine::Wait(kEarlyWinTotalsSeconds);
    EndEarlyWin(win);
}

}  // namespace maubinh
