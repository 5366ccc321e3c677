// The results of the Mau Binh table: the row-by-row comparison, the end of a round and the early win, each
// a timed routine that only stages what the server's message carries.
#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "games/maubinh/CodeGameMauBinh.h"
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

constexpr size_t kOwnScoopedClip = 12;  // the voice of a receiver scooped by another player

template <class T>
std::optional<T> At(const std::vector<T>& values, size_t i) {
    if (i < values.size()) return values[i];
    return std::nullopt;
}

std::vector<int32_t> Bytes(const std::optional<linklib::Bytes>& bytes) {
    if (!bytes) return {};
    return std::vector<int32_t>(bytes->begin(), bytes->end());
}

// Missing or mistyped keys are logged and read as empty: the server sends every key.
struct Reader {
    const Params& p;
    std::string_view handler;
    void Missing(uint8_t key) const {
        engine::log::Warn("maubinh: {} key {} is missing or wrong", handler, key);
    }
    std::vector<int32_t> Ints(uint8_t key) const {
        if (auto v = p.TryGet<std::vector<int32_t>>(key)) return *v;
        Missing(key);
        return {};
    }
    std::vector<int64_t> Longs(uint8_t key) const {
        if (auto v = p.TryGet<std::vector<int64_t>>(key)) return *v;
        Missing(key);
        return {};
    }
    std::vector<int32_t> ByteInts(uint8_t key) const {
        auto v = p.TryGet<linklib::Bytes>(key);
        if (!v) Missing(key);
        return Bytes(v);
    }
    int32_t Int(uint8_t key, int32_t fallback) const {
        if (auto v = p.TryGetInt(key)) return *v;
        Missing(key);
        return fallback;
    }
    CodeGameMauBinh::Hands HandsOf(uint8_t key) const {
        if (auto text = p.TryGetString(key)) return ParseHandData(*text);
        Missing(key);
        return {};
    }
};

const std::vector<int32_t>& RowOf(const CodeGameMauBinh::Hands& hands, size_t i) {
    static const std::vector<int32_t> kNone;
    return i < hands.size() ? hands[i] : kNone;
}

std::string FactorText(int32_t factor, const engine::Color& color) {
    return core::ToolFormat::SetTextFontBitmap("x" + std::to_string(factor), color);
}

void SetLabel(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// ---- shared pieces

void CodeGameMauBinh::RunSeatMoney(MauBinhPlayer& seat, int64_t amount) {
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
    const std::string found = sound ? sound->PlayRandomThangThua(clip, last + 1) : clip;
    if (!found.empty()) core::SoundController::PlaySound(found);
}

void CodeGameMauBinh::ShowScoop(const std::vector<int32_t>& ids, int32_t scooper, int32_t factor,
                                int64_t gold) {
    MauBinhPlayer* mine = MySeat();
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
        if (uid == scooper)
            seat->SapLang(1, factor);
        else if (uid != InfoMain::Uid)
            seat->SapLang(0, factor);
    }
    if (!Listed(ids, InfoMain::Uid)) return;
    CentralEffect(HieuUng::SapLangThua, gold);
    SetLabel(lblHeSoSapLangThua, FactorText(factor, MauBinhPlayer::kBlack));
    ShowPart(QLHieuUngBan, true);
    if (auto* sound = core::SoundController::instance; sound && sound->Nhac.size() > kOwnScoopedClip)
        core::SoundController::PlaySound(sound->Nhac[kOwnScoopedClip]);
}

bool CodeGameMauBinh::ShowOwnGain(int64_t gold, bool scoop) {
    PlayVoice(gold > 0);
    if (scoop || gold == 0) return false;
    SetLabel(lblHeSoSapLangThang, "");
    SetLabel(lblHeSoSapLangThua, "");
    CentralEffect(gold > 0 ? HieuUng::Thang : HieuUng::Thua, gold);
    return true;
}

void CodeGameMauBinh::FinalResult(const RoundEnd& end, size_t j) {
    const int32_t uid = end.dsid[j];
    const int32_t total = At(end.dsTongSoChiThangThua, j).value_or(0);
    const auto kind = static_cast<KieuThangThuaMauBinh>(At(end.dsKieuThangMauBinh, j).value_or(0));
    const int64_t gold = At(end.dsSoGoldThangThua, j).value_or(0);
    if (MauBinhPlayer* seat = SeatOf(uid)) {
        if (uid == InfoMain::Uid) {
            const bool central = ShowOwnGain(gold, end.IDSapLang != -1);
            seat->ThietLapKetQuaCuoi(total, kind, central ? 0 : gold);
        } else {
            seat->ThietLapKetQuaCuoi(total, kind, gold);
        }
    }
    if (uid == InfoMain::Uid)
        if (auto held = At(end.dsSoGoldTongNC, j)) InfoMain::SetGold(*held);
}

// ---- the comparison

void CodeGameMauBinh::ResponseShowResult(const linklib::OperationResponse& response) {
    const Reader in{response.parameters, "ResponseShowResult"};
    Show(btnBinhLai, false);
    ShowPanel(false);
    AnKetQuaChi();
    DemNguocXepBai(-1);
    const auto ids = in.Ints(1);
    Hands rows1 = in.HandsOf(2), rows2 = in.HandsOf(3), rows3 = in.HandsOf(4);
    std::vector<TinhKQMauBinh> records;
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
    for (size_t i = 0; i < fouls.size(); ++i)
        if (MauBinhPlayer* seat = SeatOf(fouls[i])) {
            seat->PlayClip(MauBinhPlayer::kClipArranged);
            seat->SetTextName(seat->TenHienThi);
            seat->SetCards3Chi(RowOf(foul1, i), RowOf(foul2, i), RowOf(foul3, i), false);
            seat->AnHetBai();
            seat->Lung();
        }
    for (size_t i = 0; i < instant.size(); ++i)
        if (MauBinhPlayer* seat = SeatOf(instant[i])) {
            seat->PlayClip(MauBinhPlayer::kClipArranged);
            seat->SetTextName(seat->TenHienThi);
            seat->SetCards3Chi(RowOf(win1, i), RowOf(win2, i), RowOf(win3, i), false);
            if (auto kind = At(instantKinds, i))
                seat->SetKieuToiTrangMauBinh(static_cast<KieuToiTrangMauBinh>(*kind));
        }
    const int32_t me = InfoMain::Uid;
    if (!Listed(fouls, me) && !Listed(ids, me) && !Listed(instant, me)) Show(lblDangTinhKQ, true);
    Keep(hieuungtinhkq, HieuUngTinhKQ(std::move(records), ids, std::move(rows1), std::move(rows2),
                                      std::move(rows3), ownPoints));
}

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
        SetLabel(lblSoChi, MauBinhSeatTexts::CountText("sochiinhoa", mapchi[static_cast<size_t>(row)]));
    };
    for (size_t index = dskqmaubinh.size(); index-- > 0;) {
        const TinhKQMauBinh& record = dskqmaubinh[index];
        const int r = record.SoChi;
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
            const auto kinds = [&](int32_t points) {
                for (size_t i = 0; i < dsidnc.size(); ++i)
                    if (MauBinhPlayer* seat = SeatOf(dsidnc[i]))
                        if (auto kind = At(record.DSKieuBai, i)) seat->SetHandType(r, *kind, points, 1);
            };
            kinds(0);
            if (dsidnc.size() > 1)
                co_await engine::Wait(static_cast<double>(dsidnc.size() - 1) * kRowShownSeconds);
            kinds(-1);
            Show(goChi, false);
            continue;
        }
        const int32_t mainUid = dsidnc.front();
        if (MauBinhPlayer* mainpl = SeatOf(mainUid)) mainpl->MoChiTrongBoBai(r);
        int32_t playertemp = -1;
        for (size_t indexid = 1; indexid < dsidnc.size(); ++indexid) {
            const int32_t opponent = dsidnc[indexid];
            if (opponent == InfoMain::Uid) continue;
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
            if (MauBinhPlayer* seat = SeatOf(opponent); seat && kind && points)
                seat->SetHandType(r, *kind, -*points, 0);
            if (MauBinhPlayer* mainpl = SeatOf(mainUid); mainpl && ownKind && points)
                mainpl->SetHandType(r, *ownKind, *points, 0);
            co_await engine::Wait(kRowShownSeconds);
            if (MauBinhPlayer* seat = SeatOf(opponent); seat && kind) seat->SetHandType(r, *kind, -1, 1);
            if (MauBinhPlayer* mainpl = SeatOf(mainUid); mainpl && ownKind)
                mainpl->SetHandType(r, *ownKind, -1, 1);
        }
        Show(goChi, false);
        if (auto points = At(DSSoChiKQ, row)) {
            if (ui::Label* label = lblkqchi[row]) {
                label->SetText(MauBinhSeatTexts::CountText(*points < 0 ? "KQChiAm" : "KQChiDuong", *points));
                label->node().SetActive(true);
            }
            if (ui::Label* title = lblTDchi[row]) {
                title->SetText(MauBinhSeatTexts::CountText("sochi", mapchi[row]) + ": ");
                title->node().SetActive(true);
            }
            Show(goTinhKQ, true);
        }
    }
}

// ---- the end of a round

void CodeGameMauBinh::ResponseEnd(const linklib::OperationResponse& response) {
    const Reader in{response.parameters, "ResponseEnd"};
    RoundEnd end{in.Ints(1),  in.Ints(3),    in.ByteInts(2), in.Longs(4),
                 in.Longs(5), in.Int(6, -1), in.Int(7, 0),   in.Ints(8)};
    StopRoutineIfRunning(hieuungtinhkq);
    Keep(hieuungketthucvandau, HieuUngKetThucVanDau(std::move(end)));
}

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
            if (end.dsid[j] == InfoMain::Uid) gold = At(end.dsSoGoldThangThua, j).value_or(0);
        }
        ShowScoop(end.dsid, end.IDSapLang, end.hesosap, gold);
        co_await engine::Wait(kScoopSeconds);
    }
    if (end.DSIDBiDanhSap3Chi.empty()) {
        for (size_t j = 0; j < end.dsid.size(); ++j) {
            if (MauBinhPlayer* seat = SeatOf(end.dsid[j])) seat->ResetAll();
            FinalResult(end, j);
        }
        co_await engine::Wait(kResultSeconds);
    } else {
        for (size_t j = 0; j < end.dsid.size(); ++j)
            if (MauBinhPlayer* seat = SeatOf(end.dsid[j])) {
                seat->ResetAll();
                seat->ThietLapKetQuaCuoi(
                    At(end.dsTongSoChiThangThua, j).value_or(0),
                    static_cast<KieuThangThuaMauBinh>(At(end.dsKieuThangMauBinh, j).value_or(0)), 0);
            }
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
    for (size_t j = 0; j < end.dsid.size(); ++j)
        if (MauBinhPlayer* seat = SeatOf(end.dsid[j]))
            if (auto held = At(end.dsSoGoldTongNC, j)) seat->SetBalance(*held);
    Setshowwin(true);
}

// ---- the early win

void CodeGameMauBinh::EventEarlyWin(const linklib::EventData& event) {
    const Reader in{event.parameters, "EventEarlyWin"};
    if (dealStarted_) {
        StopDeal();
        if (ListCardChia) core::Tool::DestroyAllChild(*ListCardChia);
    }
    Show(btnBinhLai, false);
    ShowPanel(false);
    AnKetQuaChi();
    DemNguocXepBai(-1);
    EarlyWin win{in.Ints(1), in.HandsOf(2), in.HandsOf(3), in.HandsOf(4), in.ByteInts(5),
                 in.Ints(6), in.Longs(8),   in.Longs(7),   in.Int(9, 0),  in.Int(10, -1)};
    Keep(corounEarlywin, CoroutineEarlyWin(std::move(win)));
}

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
            if (kind == kScoop)
                seat->ThietLapKetQuaCuoi(total, KieuThangThuaMauBinh::SapLang, gold);
            else
                seat->ThietLapKetQuaCuoi(total, KieuThangThuaMauBinh::None, own ? 0 : gold);
            if (kind && *kind != kFoul) {
                seat->SetKieuToiTrangMauBinh(static_cast<KieuToiTrangMauBinh>(*kind));
            } else if (kind) {
                seat->AnHetBai();
                seat->Lung();
            }
            if (gold != 0 && !own) RunSeatMoney(*seat, gold);
        }
        if (own) {
            if (auto held = At(win.dslua, i)) InfoMain::SetGold(*held);
            ShowOwnGain(gold, scoop);
        }
    }
    co_await engine::Wait(kEarlyWinSeconds);
    UpdatePlayersGold(win.dslua, win.dsidwin);
    if (ListCardsArea) core::Tool::DestroyAllChild(*ListCardsArea);
    if (Listed(win.dsidwin, InfoMain::Uid)) InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    Setshowwin(true);
}

}  // namespace maubinh
