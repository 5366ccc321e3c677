/*
 * Runs a Mau Binh table from the server's messages: joining in mid-round, players leaving, the
 * start of a round, the deal and the arranging of rows. Handlers read and check their keys before
 * they touch a seat, so a bad message is logged and leaves the table as it was; joining is gentler
 * and still seats the players when the round cannot be restored. Two timers run in Update: timeDH
 * counts the arranging time down while demxepbai is set, and showwin clears the table some seconds
 * after startTime. Seats are looked up anew by player id for each message, since players come and
 * go.
 */
#include "games/maubinh/CodeGameMauBinh.h"
#include "core/records/ParallelArrays.h"

#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "games/maubinh/DeviceVibration.h"
#include "games/maubinh/MauBinhArrangeClock.h"
#include "games/maubinh/MauBinhPlayer.h"
#include "games/maubinh/MauBinhSeatTexts.h"
#include "games/maubinh/XepBaiMauBinhController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "table/BackGroundBoard.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/effects/EffectResultTable.h"
#include "table/effects/TweenMoney.h"

namespace maubinh {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using table::parts::ShowPart;
using State = core::TrangThaiNguoiChoi;

namespace {

std::optional<std::vector<int32_t>> Ints(const Params& p, uint8_t key) {
    return p.TryGet<std::vector<int32_t>>(key);
}

// A byte array of the server as small integers.
std::optional<std::vector<int32_t>> ByteInts(const Params& p, uint8_t key) {
    auto bytes = p.TryGet<linklib::Bytes>(key);
    if (!bytes) return std::nullopt;
    return std::vector<int32_t>(bytes->begin(), bytes->end());
}

// The hands travel as the text of a record, so both a missing text and one that does not parse
// give no value.
std::optional<std::vector<std::vector<int32_t>>> HandTexts(const Params& p, uint8_t key) {
    auto text = p.TryGetString(key);
    if (!text) return std::nullopt;
    auto hands = core::ParseRecord<core::MauBinhHandData>(*text);
    if (!hands) return std::nullopt;
    return std::move(hands->LaBaiNguoiChoi);
}

}  // namespace

CodeGameMauBinh::~CodeGameMauBinh() = default;

// positiveFrom is the lowest value that gets the positive wording: with 0, a result of 0 reads
// "KQChiDuong"; with 1 it would read "KQChiAm".
std::string CodeGameMauBinh::ResultValueText(int32_t value, int32_t positiveFrom) {
    return MauBinhSeatTexts::CountText(value < positiveFrom ? "KQChiAm" : "KQChiDuong", value);
}

bool CodeGameMauBinh::Listed(const std::vector<int32_t>& ids, int32_t uid) {
    return std::find(ids.begin(), ids.end(), uid) != ids.end();
}

void CodeGameMauBinh::Dropped(std::string_view handler, std::string_view why) {
    engine::log::Warn("maubinh: {} not handled: {}", handler, why);
}

// Gives 0 while the table is not attached to an engine.
double CodeGameMauBinh::Now() const {
    auto* e = engine();
    return e ? e->clock().Time() : 0;
}

// ---- life

void CodeGameMauBinh::FindMyParts() {
    if (myPartsFound_) return;
    // Awake and OnEnable both come here. A second pass would add the click handler again and build
    // a second arranging panel, so the flag is set before anything else.
    myPartsFound_ = true;
    using table::parts::Find;
    engine::Node& n = node();
    dongHoDemNguoc = Find<core::ClockController>(n, variant_.clockName);
    btnBinhLai = n.FindDeep("btnBinhLai");
    goTinhKQ = n.FindDeep("goTinhKQ");
    for (size_t i = 0; i < 3; ++i) {
        lblkqchi[i] = Find<ui::Label>(n, "lblkqchi" + std::to_string(i));
        lblTDchi[i] = Find<ui::Label>(n, "lblTDchi" + std::to_string(i));
    }
    goChi = n.FindDeep("goChi");
    lblSoChi = Find<ui::Label>(n, "lblSoChi");
    lblDangTinhKQ = n.FindDeep("lblDangTinhKQ");
    QLHieuUngBan = Find<table::EffectResultTable>(n, "QLHieuUngBan");
    // The template's central effect carries no component of its own (it is no factory type): the table
    // gives it one over its banner and amount labels.
    if (engine::Node* central = n.FindDeep("QLHieuUngBan"); central && !QLHieuUngBan) {
        auto& effect = central->AddComponent<table::EffectResultTable>();
        effect.LblThang = Find<ui::Label>(*central, "LblThang");
        effect.LblThua = Find<ui::Label>(*central, "LblThua");
        effect.lblSoTienThang = Find<ui::Label>(*central, "lblSoTienThang");
        effect.lblSoTienThua = Find<ui::Label>(*central, "lblSoTienThua");
        QLHieuUngBan = &effect;
    }
    lblHeSoSapLangThang = Find<ui::Label>(n, "lblHeSoSapLangThang");
    lblHeSoSapLangThua = Find<ui::Label>(n, "lblHeSoSapLangThua");
    aniDongHoXepBai = Find<ui::SpriteAnimation>(n, "aniDongHoXepBai");
    lbltimeArrange = Find<ui::Label>(n, "lbltimeArrange");
    if (btnBinhLai)
        if (auto* tap = btnBinhLai->GetComponent<ui::Button>()) tap->onClick.Add([this] { ClickBinhLai(); });
    if (engine::Node* panel = engine::Resources::Instantiate(variant_.panelTemplate, n)) {
        _arrangeObj = panel->GetComponent<XepBaiMauBinhController>();
        // The arranging clock becomes a child of the panel, so it is shown and hidden together
        // with it.
        if (engine::Node* clock = n.FindDeep("DongHoXepBai")) clock->SetParent(panel);
        table::parts::DrawPanelAbove(*panel, n, kPanelAboveTable);
    }
    if (!_arrangeObj)
        engine::log::Warn("maubinh: the table has no arranging panel; the own rows are not offered");
}

// The parts must be found before ShowPanel, which does nothing while _arrangeObj is null and would
// leave the new panel as its template has it.
void CodeGameMauBinh::Awake() {
    table::BaseTable::Awake();
    GameId = variant_.game;
    FindMyParts();
    if (auto* screen = table::GameScreenPort::Current(); screen && !banChoiTongQuan)
        banChoiTongQuan = screen->BackGround();
    ShowPanel(false);
    core::SoundController::PlaySound("vaothoatban", 1, 1);
}

void CodeGameMauBinh::OnEnable() {
    FindMyParts();
    table::BaseTable::OnEnable();  // the client is ready for the table's events
}

void CodeGameMauBinh::OnDisable() {
    // A table is built anew each time it is opened: a hidden one goes at the end of the frame.
    engine::Resources::UnloadUnused();
    // The node may be on its way out already, as when its destruction is what disabled it; it is
    // not destroyed twice.
    if (!node().PendingDestroy()) node().Destroy();
}

// Acts on the return from the background: an open panel puts its cards back in their places. Going
// into the background, a hidden panel or a missing own seat changes nothing.
void CodeGameMauBinh::OnApplicationPause(bool paused) {
    if (paused || !_arrangeObj || !_arrangeObj->node().ActiveSelf() || !MySeat()) return;
    _arrangeObj->SetLaiViTriBai();
}

// A handle stands for one running routine: the old one is stopped before the new one takes its
// place, so two runs of the same effect do not overlap.
void CodeGameMauBinh::Keep(engine::RoutineHandle& handle, engine::Routine routine) {
    StopRoutineIfRunning(handle);
    handle = StartRoutine(std::move(routine));
}

void CodeGameMauBinh::StopRoutineIfRunning(engine::RoutineHandle& handle) {
    if (IsRunning(handle)) StopRoutine(handle);
    // Emptied even when the routine had already ended, so no stale handle is left.
    handle = {};
}

// ---- seats and operations

MauBinhPlayer* CodeGameMauBinh::SeatOf(int32_t uid) const {
    // Null both for an id that has no seat and for a seat of another type, so callers test the
    // result.
    return dynamic_cast<MauBinhPlayer*>(FindPlayerById(uid));
}

MauBinhPlayer* CodeGameMauBinh::MySeat() const {
    return SeatOf(InfoMain::Uid);
}

void CodeGameMauBinh::ShowPanel(bool shown) {
    if (_arrangeObj) _arrangeObj->node().SetActive(shown);
}

void CodeGameMauBinh::ClickBinhLai() {
    if (MauBinhPlayer* mine = MySeat()) mine->BinhLai();
}

// Also restarts the time that Update measures from; turning it on again during the wait starts the
// wait over.
void CodeGameMauBinh::Setshowwin(bool on) {
    showwin = on;
    startTime = Now();
}

void CodeGameMauBinh::AnKetQuaChi() {
    for (size_t i = 0; i < lblkqchi.size(); ++i) {
        ShowPart(lblkqchi[i], false);
        ShowPart(lblTDchi[i], false);
    }
    Show(goTinhKQ, false);
}

void CodeGameMauBinh::DungHieuUngKetQua() {
    Show(goChi, false);
    StopRoutineIfRunning(hieuungketthucvandau);
    StopRoutineIfRunning(hieuungtinhkq);
}

// Brings the table back to its state between rounds: results and effects go, the result routines
// stop, and the seats lose their cards. The countdown clock and the new-round notice are left
// alone, so a countdown can be started before this call.
void CodeGameMauBinh::ResetBanChoi() {
    AnKetQuaChi();
    ShowPart(QLHieuUngBan, false);
    DungHieuUngKetQua();
    for (table::BasePlayer* base : Seats())
        if (auto* seat = dynamic_cast<MauBinhPlayer*>(base)) {
            seat->ResetAll();
            seat->ClearCards();
        }
}

void CodeGameMauBinh::DemNguocVanMoi(int32_t seconds) {
    // With less than a second left, neither the clock nor the notice is touched.
    if (seconds < 1) return;
    if (dongHoDemNguoc) {
        dongHoDemNguoc->node().localPosition = {0, 0, 0};
        dongHoDemNguoc->SetTime(static_cast<float>(seconds), false);
    }
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(true);
}

// Starts the arranging countdown. A value of 0 or less ends it in the next Update, which writes
// the label once more and then clears demxepbai.
void CodeGameMauBinh::DemNguocXepBai(int32_t seconds) {
    demxepbai = true;
    timeDH = static_cast<float>(seconds);
    if (!dongHoDemNguoc) return;
    dongHoDemNguoc->node().localPosition = {0, 10, 0};
    dongHoDemNguoc->SetTime(static_cast<float>(seconds), false);
}

core::TrangThaiNguoiChoi CodeGameMauBinh::TrangThaiGheTrong() const {
    return GetFreeSeatStatus();
}

void CodeGameMauBinh::Update() {
    const float dt = engine() ? static_cast<float>(engine()->clock().DeltaTime()) : 0.f;
    if (demxepbai) {
        // The label is written before the check for the end below, so the frame that passes zero
        // still updates it. With 0.02 seconds left and a frame of 0.03, Text gets -0.01 and the
        // countdown then stops.
        timeDH -= dt;
        if (lbltimeArrange) lbltimeArrange->SetText(MauBinhArrangeClock::Text(timeDH));
        // The ticking animation runs while the panel is open; outside the ticking seconds it is
        // paused on the single frame "clock0".
        if (aniDongHoXepBai && _arrangeObj && _arrangeObj->node().ActiveSelf()) {
            if (MauBinhArrangeClock::Ticks(timeDH)) {
                aniDongHoXepBai->Play();
            } else {
                aniDongHoXepBai->Pause();
                aniDongHoXepBai->SetFrames({"clock0"});
            }
        }
    }
    if (timeDH <= 0) demxepbai = false;
    if (showwin && Now() > startTime + kShowWinSeconds) {
        // Cleared first, so the table is reset once and not in every later frame.
        showwin = false;
        ResetBanChoi();
    }
}

// ---- joining

void CodeGameMauBinh::OnJoinTableResponse(const linklib::OperationResponse& response) {
    static constexpr std::string_view kName = "OnJoinTableResponse";
    const Params& p = response.parameters;
    // Whatever the answer holds, the table's events flow from here on: a join that cannot be used must not
    // leave the table deaf.
    auto& save = core::SaveData::GetInstance();
    // Logs the reason and clears ChuaDuocVaoBan, the flag that holds the table's events back.
    const auto unusable = [&](std::string_view why) {
        Dropped(kName, why);
        save.ChuaDuocVaoBan = false;
    };
    const auto ids = Ints(p, 8);
    if (!p.TryGetInt(5) || !p.TryGetInt(6) || !p.TryGetLong(7) || !ids)
        return unusable("key 5 (game), 6 (seats), 7 (stake) or 8 (players) is missing or wrong");
    // A round whose state cannot be read is not restored, but its players are still seated (as the other
    // tables do with a round they cannot read).
    const auto tableState = p.TryGet<uint8_t>(4);
    // A missing state compares unequal to the playing one, so it counts as no round.
    bool playing = tableState == static_cast<uint8_t>(table::TrangThaiBanChoi::DangChoi);
    const auto seconds = p.TryGetInt(23);
    const auto own1 = Ints(p, 24), own2 = Ints(p, 25), own3 = Ints(p, 26);
    const auto arranging = ByteInts(p, 35);
    const auto arranges = p.TryGet<bool>(36);
    const auto instantWin = p.TryGet<uint8_t>(37);
    if (!tableState) {
        Dropped(kName, "key 4 (the table's state) is missing or wrong; the round is not restored");
    } else if (playing && (!seconds || !own1 || !own2 || !own3 || !arranging || !arranges || !instantWin)) {
        Dropped(kName,
                "a round is on but key 23, 24 to 26, 35, 36 or 37 is wrong; the round is not restored");
        playing = false;
    } else if (playing && *seconds < 1 &&
               (!Ints(p, 27) || !HandTexts(p, 28) || !HandTexts(p, 29) || !HandTexts(p, 30) ||
                !ByteInts(p, 31) || !Ints(p, 32) || !p.TryGet<std::vector<int64_t>>(33) ||
                !p.TryGet<std::vector<int64_t>>(11))) {
        Dropped(kName, "the results are known but key 11 or 27 to 33 is wrong; the round is not restored");
        playing = false;
    }

    // 1. nothing of an earlier round goes on
    DungHieuUngKetQua();
    // The stops come before the base seats anybody, so that a routine of the earlier round does
    // not go on working on the new seats.
    StopDeal();
    if (dongHoDemNguoc) dongHoDemNguoc->Stop();
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
    Show(lblDangTinhKQ, false);
    Show(btnBinhLai, false);
    ShowPanel(false);  // an earlier hand's panel is not this entry's; the restore shows the own one again
    // 2. the table and its seats
    save.ChuaDuocVaoBan = true;  // the base clears it once it has seated everybody
    table::BaseTable::OnJoinTableResponse(response);
    // The flag was raised just before the base call, so finding it still raised is how a failed
    // seating is noticed.
    if (save.ChuaDuocVaoBan) return unusable("the base could not seat the players");
    // 3. and 4.
    Show(goChi, false);
    AnKetQuaChi();
    // The -1 overwrites what an earlier arranging countdown left in timeDH; the next Update ends
    // it.
    DemNguocXepBai(-1);
    if (table::BackGroundBoard* board = Background()) board->ShowReadyStart(false, false);
    // 5. one empty seat invites a seated player's friends
    if (Seated(InfoMain::trangThaiNguoiChoi)) InviteIntoFirstEmptySeat();
    if (!playing) {
        ShowPanel(false);
        Show(btnBinhLai, false);
        save.ChuaDuocVaoBan = false;
        return;
    }
    // 7. the hands as they stand
    timexepbai = *seconds;
    // A round reaches this line only when every key used here was read, because a wrong one has
    // set playing to false above.
    Deal restore{*ids, *own1, *own2, *own3, *arranging, *arranges, *instantWin};
    LayOutHands(false, restore);
    MauBinhPlayer* mine = MySeat();
    // A listed id is not enough: the own seat must also exist and be in play before the rearrange
    // button is offered.
    const bool ownPlays = Listed(*ids, InfoMain::Uid) && mine && mine->trangThaiNguoiChoi == State::DangChoi;
    // With key 23 at 12 the clock starts from 12; with 0 the clock stops and the results are laid
    // out.
    if (timexepbai >= 1) {
        // 8. still arranging
        AnKetQuaChi();
        DemNguocXepBai(timexepbai);
        if (ownPlays) Show(btnBinhLai, true);
    } else {
        // 9. the results are known
        if (dongHoDemNguoc) dongHoDemNguoc->Stop();
        RestoreResults(p, *ids, *own1);
    }
    save.ChuaDuocVaoBan = false;
}

// Lays out a finished round for somebody who joins during its results. The caller must have
// checked keys 11 and 27 to 33, as they are dereferenced without a test. The arrays run in
// parallel with ids: entry i of each belongs to player ids[i].
void CodeGameMauBinh::RestoreResults(const Params& p, const std::vector<int32_t>& ids,
                                     const std::vector<int32_t>& ownFront) {
    const auto points = *Ints(p, 27);
    const auto fronts = *HandTexts(p, 28), middles = *HandTexts(p, 29), backs = *HandTexts(p, 30);
    const auto kinds = *ByteInts(p, 31);
    const auto totals = *Ints(p, 32);
    const auto won = *p.TryGet<std::vector<int64_t>>(33);
    const auto golds = *p.TryGet<std::vector<int64_t>>(11);
    // The row results are the own player's, so a watcher or a player without a front row does not
    // get them.
    if (Listed(ids, InfoMain::Uid) && !ownFront.empty()) {
        Show(goTinhKQ, true);
        // Three label pairs exist, one per row; further points are ignored.
        for (size_t k = 0; k < points.size() && k < lblkqchi.size(); ++k) {
            if (lblkqchi[k]) {
                lblkqchi[k]->SetText(ResultValueText(points[k], 0));
                lblkqchi[k]->node().SetActive(true);
            }
            if (lblTDchi[k]) {
                // Numbered by index here: the comparison that would number them by row was not seen.
                lblTDchi[k]->SetText(MauBinhSeatTexts::CountText("sochi", static_cast<int64_t>(k) + 1) +
                                     variant_.restoredTitleEnd);
                lblTDchi[k]->node().SetActive(true);
            }
        }
    }
    // The hands are final, so neither the panel nor the rearrange button may be left open over
    // them.
    ShowPanel(false);
    Show(btnBinhLai, false);
    // Runs to the shorter of the two lists. A player who has no seat here is skipped without
    // shifting the others, as i still counts the entry.
    for (size_t i = 0; i < fronts.size() && i < ids.size(); ++i) {
        MauBinhPlayer* seat = SeatOf(ids[i]);
        if (!seat) continue;
        seat->SetTextName(seat->TenHienThi);
        seat->SetCards3Chi(fronts[i], core::ValueAt(middles, i), core::ValueAt(backs, i), false);
        seat->ThietLapKetQuaCuoi(core::ValueAt(totals, i, 0),
                                 static_cast<KieuThangThuaMauBinh>(core::ValueAt(kinds, i, 0)),
                                 core::ValueAt(won, i, 0));
        // Where the gold list ends early, the seat keeps the balance it had instead of showing a
        // made-up 0.
        if (i < golds.size()) seat->SetBalance(golds[i]);
    }
}

// ---- players come and go

void CodeGameMauBinh::ForgetPlayer(int32_t uid) {
    // Removes every entry of the id and does nothing when it is not listed.
    std::erase(ListPlayerIds, uid);
}

void CodeGameMauBinh::EventExitTable(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return Dropped("EventExitTable", "key 1 is not a player id");
    // The own exit closes the table: nothing of it runs after this, and it goes at the end of the frame.
    if (*uid == InfoMain::Uid) return table::BaseTable::EventExitTable(event);
    if (MauBinhPlayer* seat = SeatOf(*uid)) {
        seat->ResetAll();
        seat->ClearCards();
        seat->SetStatusPlayer(TrangThaiGheTrong());
        // Dropping the id here is what makes the count below right: when one of two players
        // leaves, one id remains.
        ForgetPlayer(*uid);
    }
    // A new round is not announced to a single player, so the notice goes once one or no id is
    // left.
    if (ListPlayerIds.size() > 1) return;
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
    Show(lblDangTinhKQ, false);
}

void CodeGameMauBinh::EventStandUp(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return Dropped("EventStandUp", "key 1 is not a player id");
    // Done before the seat is looked up, so the seat cleared below is whatever the id still finds
    // after the change to watching.
    if (*uid == InfoMain::Uid) BecomeWatcher();
    if (MauBinhPlayer* seat = SeatOf(*uid)) {
        seat->ClearCards();
        seat->EndTurn();
        seat->SetStatusPlayer(TrangThaiGheTrong());
        ForgetPlayer(*uid);
    }
}

// ---- the round

void CodeGameMauBinh::EventCountDownStartRound(const linklib::EventData& event) {
    // The seconds are read first; a message without them leaves the last results on the table.
    const auto seconds = event.parameters.TryGetInt(1);
    if (!seconds) return Dropped("EventCountDownStartRound", "key 1 is not the seconds");
    Show(btnBinhLai, false);
    Show(lblDangTinhKQ, false);
    DemNguocVanMoi(*seconds);
    // Ends an arranging countdown that is still on, in the next Update.
    timeDH = 0;
    // The table is reset right below, so the delayed reset of Update is called off; otherwise it
    // could strike during the countdown.
    showwin = false;
    ResetBanChoi();
}

void CodeGameMauBinh::EventStartGame(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto ids = Ints(p, 1);
    const auto golds = p.TryGet<std::vector<int64_t>>(2);
    if (!ids || !golds) return Dropped("EventStartGame", "key 1 (players) or 2 (their gold) is wrong");
    if (InfoMain::Chedorung) DeviceVibration::Vibrate();
    timeDH = 0;
    if (dongHoDemNguoc) dongHoDemNguoc->Stop();
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
    ShowPanel(false);
    AnKetQuaChi();
    DungHieuUngKetQua();
    // Seats whose gold grew, with the gain, kept until the base has run.
    std::vector<std::pair<MauBinhPlayer*, int64_t>> raised;
    for (size_t i = 0; i < ids->size(); ++i) {
        MauBinhPlayer* seat = SeatOf((*ids)[i]);
        if (!seat) continue;
        seat->SetStatusPlayer(State::DangChoi);
        seat->ResetAll();
        // A seat without a gold entry is still put in play and reset; just its balance stays.
        if (i >= golds->size()) continue;
        const int64_t gold = (*golds)[i];
        // Compared before SetBalance gives the seat its new amount. A seat at 1000 that is sent
        // 1500 is noted with 500; an equal or smaller amount gets no effect.
        if (gold > seat->Gold) raised.emplace_back(seat, gold - seat->Gold);
        seat->SetBalance(gold);
    }
    Show(lblDangTinhKQ, false);
    table::BaseTable::EventStartGame(event);
    // After the base has shown every seat for its state, which hides the seats' money effects.
    for (auto [seat, gain] : raised) RunSeatMoney(*seat, gain);
    showwin = false;
    startTime = Now();
}

// All seven keys are required, since the deal is built from them as a whole; nothing is dealt from
// a partial message.
void CodeGameMauBinh::ResponseDoDealCards(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const auto ids = Ints(p, 1);
    const auto own1 = Ints(p, 2), own2 = Ints(p, 3), own3 = Ints(p, 4);
    const auto seconds = p.TryGetInt(5);
    const auto arranges = p.TryGet<bool>(6);
    const auto instantWin = p.TryGet<uint8_t>(7);
    if (!ids || !own1 || !own2 || !own3 || !seconds || !arranges || !instantWin)
        return Dropped("ResponseDoDealCards", "key 1 to 7 is missing or of another type");
    thoigianxepbai = *seconds;
    // A fresh deal brings no list of who is still arranging, so that field is left empty, unlike
    // in the restore on joining.
    StartDeal(Deal{*ids, *own1, *own2, *own3, std::nullopt, *arranges, *instantWin});
}

// ---- arranging

void CodeGameMauBinh::ArrangementShown(int32_t uid, bool arranging) {
    MauBinhPlayer* seat = SeatOf(uid);
    if (!seat) return;
    seat->HienThiTrangThaiXepBai(arranging);
    if (!arranging) seat->PlayClip(MauBinhPlayer::kClipArranged);
}

void CodeGameMauBinh::EventXepBaiMauBinh(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto state = p.TryGet<uint8_t>(2);
    if (!uid || !state) return Dropped("EventXepBaiMauBinh", "key 1 (player) or 2 (state) is wrong");
    const bool own = *uid == InfoMain::Uid;
    const auto row1 = Ints(p, 3), row2 = Ints(p, 4), row3 = Ints(p, 5);
    // The own event must carry the rows in either state, because they are stored on the seat
    // below; for other players they are not needed.
    if (own && (!row1 || !row2 || !row3))
        return Dropped("EventXepBaiMauBinh", "the own rows (keys 3 to 5) are wrong");
    MauBinhPlayer* seat = SeatOf(*uid);
    if (!seat) return;
    // State 0 is arranging; any other value counts as done.
    const bool arranging = *state == 0;
    ArrangementShown(*uid, arranging);
    if (own) {
        // Keeps the seat's copy of the rows equal to the server's.
        seat->baichi1 = *row1;
        seat->baichi2 = *row2;
        seat->baichi3 = *row3;
        // The button and the panel exclude each other: done shows the button that reopens the
        // arranging, arranging shows the panel.
        Show(btnBinhLai, !arranging);
        ShowPanel(arranging);
        if (arranging) core::SoundController::PlaySound("ChonBai", 1, 1);
    } else if (arranging) {
        seat->PlayClip(MauBinhPlayer::kClipArranging);
    }
}

void CodeGameMauBinh::ResponseXepBaiMauBinh(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const auto uid = p.TryGetInt(1);
    const auto state = p.TryGet<uint8_t>(2);
    if (!uid || !state) return Dropped("ResponseXepBaiMauBinh", "key 1 (player) or 2 (state) is wrong");
    const bool own = *uid == InfoMain::Uid;
    const bool arranging = *state == 0;
    const auto row1 = Ints(p, 3), row2 = Ints(p, 4), row3 = Ints(p, 5);
    // Rows are needed only for the own finished hand, the one case below that lays them out.
    if (own && !arranging && (!row1 || !row2 || !row3))
        return Dropped("ResponseXepBaiMauBinh", "the own rows (keys 3 to 5) are wrong");
    MauBinhPlayer* seat = SeatOf(*uid);
    if (!seat) return;
    ArrangementShown(*uid, arranging);
    // For another player the sign and the clip are all there is to show.
    if (!own) return;
    if (arranging) {
        Show(btnBinhLai, false);
        ShowPanel(true);
        core::SoundController::PlaySound("ChonBai", 1, 1);
        return;
    }
    Show(btnBinhLai, true);
    // The seat takes the rows as the server returned them, which need not be how the panel last
    // showed them.
    seat->SetCards3Chi(*row1, *row2, *row3, false);
    // The panel judges the rows the server kept, and the seat tells a foul before the results do.
    ShowPanel(true);
    if (_arrangeObj) _arrangeObj->SetCard3Chi(*row1, *row2, *row3);
    // Hidden again in the same call, so the panel is not left open; its verdict stays readable in
    // lung.
    ShowPanel(false);
    if (!seat->lblKieuBai) return;
    // Without a panel there is no verdict, and the hand is treated as no foul.
    if (_arrangeObj && _arrangeObj->lung) {
        seat->lblKieuBai->SetKey("Lung");
        seat->lblKieuBai->node().localPosition = {195, -55, 0};
        if (seat->sprnenkieubai) seat->sprnenkieubai->SetSpriteName("nendiemdenksao");
        seat->lblKieuBai->node().SetActive(true);
        OwnFoulShown(*seat);
    } else {
        // Takes away the foul text of an earlier arrangement once the rows are in order again.
        seat->lblKieuBai->node().SetActive(false);
    }
}

}  // namespace maubinh
