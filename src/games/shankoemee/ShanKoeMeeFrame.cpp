/*
 * Runs the shared part of a card table, turning server messages into changes of seats, cards,
 * chips, buttons and clocks. The message handlers read their numbered keys first and drop the
 * message with a warning when a required one is wrong, before seats or controls are touched. Seats
 * are found by player id and come back null when absent, so callers test the result. Lists sent
 * side by side (ids, cards, points, results) are read with one shared index. A round message hides
 * the old controls before new ones are offered, because the offering step only shows. The parts
 * are looked up once, before the base class lets events in.
 */
#include "games/shankoemee/ShanKoeMeeFrame.h"
#include "core/records/ParallelArrays.h"

#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "games/shankoemee/ShanKoeMeeChipLayers.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"

namespace shankoemee {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;

namespace {

void ShowToggle(ui::Toggle* toggle, bool shown) {
    if (toggle) toggle->node().SetActive(shown);
}

}  // namespace

// The integer array is tried first; a byte string is widened element by element, so callers handle
// one type whichever form arrived.
std::optional<std::vector<int32_t>> SmallInts(const Params& p, uint8_t key) {
    if (auto ints = p.TryGet<std::vector<int32_t>>(key)) return ints;
    if (auto bytes = p.TryGet<linklib::Bytes>(key)) return std::vector<int32_t>(bytes->begin(), bytes->end());
    return std::nullopt;
}

// An unreadable text gives an empty outer list. ForEachKnownHand then finds no hand for any index
// and leaves the seats as they are.
std::vector<std::vector<int32_t>> HandsOf(const std::string& json) {
    auto hands = core::ParseRecord<core::MauBinhHandData>(json);
    if (!hands) {
        engine::log::Warn("shankoemee: the players' hands are unreadable; none is shown");
        return {};
    }
    // The member of a local record is not moved implicitly on return, so without std::move the
    // nested lists would be copied.
    return std::move(hands->LaBaiNguoiChoi);
}

// A missing key is normal and stays silent; only a key that is present with another type is
// logged.
std::vector<std::vector<int32_t>> HandsAt(const Params& p, uint8_t key) {
    if (auto text = p.TryGetString(key)) return HandsOf(*text);
    if (p.Has(key)) engine::log::Warn("shankoemee: key {} is not the hands' text; no hand shown", key);
    return {};
}

namespace {
// An empty result stands for "no values": readers go through core::ValueAt with a fallback of 0,
// so a lost companion array does not stop the main list from being shown.
template <class T>
std::vector<T> Companion(const Params& p, uint8_t key) {
    if (auto values = p.TryGet<std::vector<T>>(key)) return *values;
    if (p.Has(key)) engine::log::Warn("shankoemee: key {} is not the array it should be; defaults used", key);
    return {};
}
}  // namespace

std::vector<int64_t> LongCompanion(const Params& p, uint8_t key) {
    return Companion<int64_t>(p, key);
}

std::vector<int32_t> IntCompanion(const Params& p, uint8_t key) {
    return Companion<int32_t>(p, key);
}

// Differs from IntCompanion in that it also accepts the byte string form, through SmallInts.
std::vector<int32_t> SmallCompanion(const Params& p, uint8_t key) {
    if (auto values = SmallInts(p, key)) return *values;
    if (p.Has(key)) engine::log::Warn("shankoemee: key {} is not an integer array; defaults used", key);
    return {};
}

bool Listed(std::span<const int32_t> ids, int32_t uid) {
    return std::find(ids.begin(), ids.end(), uid) != ids.end();
}

// chips_ is filled from the start, which lets Chips() dereference it without a test.
ShanKoeMeeFrame::ShanKoeMeeFrame() : chips_(std::make_unique<ShanKoeMeeChipLayers>(*this)) {}
ShanKoeMeeFrame::~ShanKoeMeeFrame() = default;

// Passing null puts the default layers back, so chips_ stays non-null. The previous object is
// destroyed here, so a reference taken earlier from Chips() must not be kept across this call.
void ShanKoeMeeFrame::SetChips(std::unique_ptr<ShanKoeMeeChips> chips) {
    chips_ = chips ? std::move(chips) : std::make_unique<ShanKoeMeeChipLayers>(*this);
}

void ShanKoeMeeFrame::Dropped(std::string_view handler, std::string_view why) {
    engine::log::Warn("shankoemee: {} not handled: {}", handler, why);
}

// ---- life

void ShanKoeMeeFrame::FindFrameParts() {
    // Both Awake and OnEnable call this. The flag keeps the second call from searching again and
    // from binding the controls a second time.
    if (framePartsFound_) return;
    framePartsFound_ = true;
    using table::parts::Find;
    engine::Node& n = node();
    goDatCuoc = n.FindDeep("goDatCuoc");
    MucCuocGame = n.FindDeep("MucCuocGame");
    BetSlider = n.FindDeep("BetSlider");
    btnCuocLai = n.FindDeep("btnCuocLai");
    btnHuyCuoc = n.FindDeep("btnHuyCuoc");
    btnOkCuoc = n.FindDeep("btnOkCuoc");
    BtnThemLaBai = n.FindDeep("BtnThemLaBai");
    BtnDungRutBai = n.FindDeep("BtnDungRutBai");
    BtnXet = n.FindDeep("BtnXet");
    btnLatBai = n.FindDeep("btnLatBai");
    ToggleRut = Find<ui::Toggle>(n, "ToggleRut");
    ToggleDung = Find<ui::Toggle>(n, "ToggleDung");
    ToggleXet = Find<ui::Toggle>(n, "ToggleXet");
    dongHoDemNguoc = Find<core::ClockController>(n, "dongHoDemNguoc");
    lblThongBao = Find<ui::Label>(n, "lblThongBao");
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    ListChipCuocBanker = n.FindDeep("ListChipCuocBanker");
    ListChipPhinh = n.FindDeep("ListChipPhinh");
    LabelTienTraBanker = n.FindDeep("LabelTienTraBanker");
    BindPlayControls();
    BindStakeControls();
}

void ShanKoeMeeFrame::Awake() {
    table::BaseTable::Awake();
    FindFrameParts();
    // A board that is already set is kept; only an empty one is filled from the current screen.
    if (auto* screen = table::GameScreenPort::Current(); screen && !banChoiTongQuan)
        banChoiTongQuan = screen->BackGround();
    chipTemplate = engine::Resources::Instantiate("Chip_prefab");
    bainhogo = engine::Resources::Instantiate("Cardnho_prefab");
    core::SoundController::PlaySound("vaothoatban", 1, 1);
}

// The parts are found and the betting controls hidden before the base class runs, because events
// may arrive from then on and their handlers use these pointers.
void ShanKoeMeeFrame::OnEnable() {
    FindFrameParts();
    Show(goDatCuoc, false);
    Show(BetSlider, false);
    clicked = false;
    Show(MucCuocGame, false);
    for (engine::Node* layer : {ListChipCuoc, ListChipCuocBanker, ListChipPhinh}) Show(layer, true);
    table::BaseTable::OnEnable();  // the client is ready for the table's events
    ActiveToggleTuDong(false);
    Chips().ResetSoPot();
}

void ShanKoeMeeFrame::OnDisable() {
    // A table is built anew each time it is opened: a hidden one goes at the end of the frame.
    engine::Resources::UnloadUnused();
    // Hiding the table is therefore final: the node cannot be shown again later. The test avoids
    // asking for a destruction that is already pending.
    if (!node().PendingDestroy()) node().Destroy();
}

void ShanKoeMeeFrame::StopRoutineIfRunning(engine::RoutineHandle& routine) {
    if (IsRunning(routine)) StopRoutine(routine);
}

// ---- seats

ShanKoeMee_Player* ShanKoeMeeFrame::SeatOf(int32_t uid) const {
    // The cast gives null both for an unknown id and for a seat of another class. Empty seats
    // carry the id -1, so -1 is not a way to ask for "nobody".
    return dynamic_cast<ShanKoeMee_Player*>(FindPlayerById(uid));
}

ShanKoeMee_Player* ShanKoeMeeFrame::MySeat() const {
    return SeatOf(InfoMain::Uid);
}

// The range is tested before the cast to size_t, where a negative seat would turn into a huge
// index. The pointer refers into the table's own Layout(), so it is valid only as long as those
// rows are.
const ShanKoeMeeSeatLayout* ShanKoeMeeFrame::LayoutOf(int clientSeat) const {
    if (clientSeat < 0 || clientSeat >= kShanKoeMeeSeats) {
        engine::log::Warn("shankoemee: client seat {} is not one of the table's nine; left as it is",
                          clientSeat);
        return nullptr;
    }
    return &Layout()[static_cast<size_t>(clientSeat)];
}

// The bound here is MaxPlayer, while LayoutOf uses kShanKoeMeeSeats. A seat can pass one test and
// fail the other, so code that needs both a row and a chip slot checks both.
bool ShanKoeMeeFrame::ChipSlot(int clientSeat) const {
    if (clientSeat >= 0 && clientSeat < MaxPlayer) return true;
    engine::log::Warn("shankoemee: chip slot {} is not one of the table's {}; no chip changes", clientSeat,
                      MaxPlayer);
    return false;
}

// The index in Seats() serves as the client seat number and picks the layout row. A seat without a
// row or of another class keeps its place, and the later ones are still handled.
void ShanKoeMeeFrame::SetPosAllPlayer() {
    const auto seats = Seats();
    for (size_t i = 0; i < seats.size(); ++i) {
        const ShanKoeMeeSeatLayout* row = LayoutOf(static_cast<int>(i));
        auto* seat = dynamic_cast<ShanKoeMee_Player*>(seats[i]);
        if (!row || !seat) continue;
        seat->SetPosPlayer(row->localPos, row->betPanelPos, row->canlebet, row->cardpos, row->vitrivatpham,
                           row->indexpanelchat, row->bankerPos);
    }
    Chips().TaoListChip(MaxPlayer);
}

// ---- controls

void ShanKoeMeeFrame::ActiveToggleTuDong(bool show) {
    // Changes visibility only; whether a toggle is on stays as it was. ResetAuto is what switches
    // them off.
    for (ui::Toggle* toggle : {ToggleXet, ToggleRut, ToggleDung}) ShowToggle(toggle, show);
}

// Showing the panel leaves the slider alone, so it does not open by itself.
void ShanKoeMeeFrame::ActiveDatCuoc(bool show) {
    Show(goDatCuoc, show);
    if (!show) Show(BetSlider, false);
}

// Hides the betting controls and the action buttons together. btnOkCuoc and btnLatBai are not
// among them, so a caller that wants those hidden does it separately.
void ShanKoeMeeFrame::AnNutDatCuoc() {
    Show(goDatCuoc, false);
    Show(MucCuocGame, false);
    Show(BetSlider, false);
    clicked = false;
    for (engine::Node* button : {btnCuocLai, btnHuyCuoc, BtnXet, BtnDungRutBai, BtnThemLaBai})
        Show(button, false);
    ActiveToggleTuDong(false);
    // This call is virtual: a table that overrides ActiveDatCuoc gets its own hiding done too,
    // which the direct calls above do not reach.
    ActiveDatCuoc(false);
}

// Clears controls and seats but leaves the chip layers alone; ResetBanChoi is the one that removes
// the chips as well.
void ShanKoeMeeFrame::ResetAllPlayer() {
    AnNutDatCuoc();
    Show(LabelTienTraBanker, false);
    ResetSeats();
}

void ShanKoeMeeFrame::ResetBanChoi() {
    Chips().XoaTatCaChip();
    AnNutDatCuoc();
    ResetSeats();
    ActiveToggleTuDong(false);
    AnNutDatCuoc();
}

// Works on the seats only, so the callers hide the controls themselves. Seats of another class are
// skipped, and the point label is optional.
void ShanKoeMeeFrame::ResetSeats() {
    for (table::BasePlayer* base : Seats()) {
        auto* seat = dynamic_cast<ShanKoeMee_Player*>(base);
        if (!seat) continue;
        seat->ResetSumBet();
        seat->ResetBetRound();
        seat->AnHienBetPanel(false);
        seat->active2Card(false);
        if (seat->lblDiem) seat->lblDiem->node().SetActive(false);
        seat->removeCard();
        seat->ResetAll();
    }
}

void ShanKoeMeeFrame::HienTenNguoiChoi() {
    for (table::BasePlayer* base : Seats())
        if (auto* seat = dynamic_cast<ShanKoeMee_Player*>(base))
            seat->ThietLapTrangThai(seat->TenHienThi, kWhite, true);
}

core::TrangThaiNguoiChoi ShanKoeMeeFrame::TrangThaiGheTrong() const {
    return GetFreeSeatStatus();
}

// A time below 1 changes nothing: with 0 seconds the clock and an earlier notice both stay as they
// are. The clock and the label are handled apart, so one still works when the other is missing.
void ShanKoeMeeFrame::SetDongHo(int32_t seconds, const std::string& noticeKey) {
    if (seconds < 1) return;
    if (dongHoDemNguoc) {
        dongHoDemNguoc->node().localScale = engine::Vec3::One();
        dongHoDemNguoc->SetTime(static_cast<float>(seconds), false);
    }
    if (lblThongBao) {
        lblThongBao->SetKey(noticeKey);
        lblThongBao->node().SetActive(true);
    }
}

// Only shows controls and never hides one, so callers hide the old set first. With Boc, Dang and
// Toogle set, ToggleRut and ToggleDung appear; with the same flags minus Toogle, BtnThemLaBai and
// BtnDungRutBai appear instead. Flags of 0 return early and leave the stake notice in place.
void ShanKoeMeeFrame::HienNutHanhDong(int32_t flags) {
    if (flags == 0) return;
    const bool toggles = HasFlag(flags, HanhDongShanKoeMee::Toogle);
    if (HasFlag(flags, HanhDongShanKoeMee::Boc))
        toggles ? ShowToggle(ToggleRut, true) : Show(BtnThemLaBai, true);
    if (HasFlag(flags, HanhDongShanKoeMee::Dang))
        toggles ? ShowToggle(ToggleDung, true) : Show(BtnDungRutBai, true);
    if (HasFlag(flags, HanhDongShanKoeMee::Xet)) toggles ? ShowToggle(ToggleXet, true) : Show(BtnXet, true);
    // The hand is the player's to play: the call to stake has had its time and would only mislead.
    if (lblThongBao && lblThongBao->Key() == kStakeNotice) lblThongBao->node().SetActive(false);
}

// startTime is stamped for both values of `on`, and is 0 when there is no engine to ask for the
// time.
void ShanKoeMeeFrame::SetShowWin(bool on) {
    showwin = on;
    auto* e = engine();
    startTime = e ? e->clock().Time() : 0;
}

// ---- hands shown at once

void ShanKoeMeeFrame::HieuUngHienDiem(ShanKoeMee_Player& seat, double delay, int32_t point,
                                      KieuShanKoeMee kind, int32_t multiplier, bool sound, int32_t soundUid) {
    // Without an engine or an active table the point is set at once and the delay is dropped, so
    // it is not lost.
    if (!engine() || !IsActiveAndEnabled()) {
        seat.SetDiemLatBaiShanKoeMee(point, kind, multiplier, sound, soundUid);
        return;
    }
    // The lambda captures nothing and takes its values as parameters, because parameters are kept
    // in the coroutine's own state while captures would die with the temporary lambda at the first
    // wait. The seat travels as a plain pointer and must still exist when the wait ends.
    StartRoutine([](ShanKoeMee_Player* shown, double wait, int32_t p, KieuShanKoeMee k, int32_t m, bool s,
                    int32_t u) -> engine::Routine {
        co_await engine::Wait(wait);
        shown->SetDiemLatBaiShanKoeMee(p, k, m, s, u);
    }(&seat, delay, point, kind, multiplier, sound, soundUid));
}

// The playing seats of `ids` whose hand is known (its first card is not -1), each with its index.
template <class Fn>
void ShanKoeMeeFrame::ForEachKnownHand(std::span<const int32_t> ids,
                                       const std::vector<std::vector<int32_t>>& cards, Fn&& fn) {
    // `i` stays the index in `ids` even after skipped seats, so it fits the parallel arrays. With
    // ids {7, 8, 9} all playing and cards {{-1, -1}, {3, 4}}, only 8 is passed on, with i = 1: 7
    // has an unknown hand and 9 has none.
    for (size_t i = 0; i < ids.size(); ++i) {
        ShanKoeMee_Player* seat = SeatOf(ids[i]);
        if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) continue;
        if (i >= cards.size() || cards[i].empty() || cards[i][0] == -1) continue;
        fn(*seat, i);
    }
}

void ShanKoeMeeFrame::HienThiKetQua(std::span<const int32_t> ids,
                                    const std::vector<std::vector<int32_t>>& cards,
                                    const std::vector<int32_t>* points, std::span<const int32_t> results,
                                    std::span<const int32_t> multipliers, std::span<const int32_t> kinds,
                                    bool atOnce) {
    // The three small cards are hidden before the full hand is set, so they do not lie over it.
    // With no `points` the cards alone are shown and no point or mark follows.
    ForEachKnownHand(ids, cards, [&](ShanKoeMee_Player& seat, size_t i) {
        seat.ActiveBaiNho1(false, 0);
        seat.ActiveBaiNho2(false, 1);
        seat.ActiveBaiNho3(false, 2);
        seat.SetCards(cards[i], 1);
        if (!points) return;
        const int32_t point = core::ValueAt(std::span<const int32_t>(*points), i, 0);
        const auto kind = static_cast<KieuShanKoeMee>(core::ValueAt(kinds, i, 0));
        // On this path the banker's seat gets its mark as well; the delayed path below leaves it
        // out by comparing with IDChuong.
        if (atOnce) {
            seat.SetDiemLatBaiShanKoeMee(point, kind, core::ValueAt(multipliers, i, 0), false, 0);
            seat.ShowResult(core::ValueAt(results, i, 0), false, 0);
            return;
        }
        // The point waits 0.8 s in its own routine and this loop does not wait for it, so the
        // hands start together and ShowResult is called straight away.
        HieuUngHienDiem(seat, kPointDelaySeconds, point, kind, core::ValueAt(multipliers, i, 0), false, 0);
        if (ids[i] != IDChuong) seat.ShowResult(core::ValueAt(results, i, 0), true, ids[i]);
    });
}

void ShanKoeMeeFrame::HienThiBaiVaoBan(std::span<const int32_t> ids,
                                       const std::vector<std::vector<int32_t>>& cards,
                                       const std::vector<int32_t>* points, std::span<const int32_t> results,
                                       std::span<const int32_t> multipliers, std::span<const int32_t> kinds) {
    ForEachKnownHand(ids, cards, [&](ShanKoeMee_Player& seat, size_t i) {
        // A hand of {5, 9} shows two small backs and gets no point or mark. A hand of {5, 9, 2}
        // hides the small cards, is set with 1 instead of 0, and goes on to its point.
        if (cards[i].size() < 3) {
            seat.ActiveBaiNho1(true, 0);
            seat.ActiveBaiNho2(true, 1);
            seat.SetCards(cards[i], 0);
            return;
        }
        seat.ActiveBaiNho1(false, 0);
        seat.ActiveBaiNho2(false, 1);
        seat.ActiveBaiNho3(false, 2);
        seat.SetCards(cards[i], 1);
        if (!points) return;
        seat.SetDiemLatBaiShanKoeMee(core::ValueAt(std::span<const int32_t>(*points), i, 0),
                                     static_cast<KieuShanKoeMee>(core::ValueAt(kinds, i, 0)),
                                     core::ValueAt(multipliers, i, 0), false, 0);
        // The banker gets no mark here, as in the delayed path of HienThiKetQua.
        if (ids[i] != IDChuong) seat.ShowResult(core::ValueAt(results, i, 0), true, ids[i]);
    });
}

// ---- joining

void ShanKoeMeeFrame::PrepareForJoin() {
    if (dongHoDemNguoc) dongHoDemNguoc->node().SetActive(false);
    if (lblThongBao) lblThongBao->node().SetActive(false);
    if (table::BackGroundBoard* board = Background()) {
        board->SetActiveThongBaoVanMoi(false);
        board->ShowDungLen(false);
        board->UpdatePosInfoBoard(false);
        board->ActiveSpineChiaBai(false, false);
    }
    for (engine::Node* control : {goDatCuoc, btnLatBai, btnCuocLai, btnHuyCuoc, BtnThemLaBai, BtnDungRutBai,
                                  BtnXet, MucCuocGame, BetSlider})
        Show(control, false);
    // The flag says the slider is open, so it is cleared along with hiding BetSlider.
    clicked = false;
    for (engine::Node* layer : {ListChipCuoc, ListChipCuocBanker, ListChipPhinh}) Show(layer, true);
}

// The own state comes from InfoMain, not from the seat, so this also works for a watcher who has
// no seat.
void ShanKoeMeeFrame::SeatEmptyAndOwnOnJoin() {
    const State own = InfoMain::trangThaiNguoiChoi;
    if (Seated(own)) {
        InviteIntoFirstEmptySeat();
    } else if (table::BackGroundBoard* board = Background()) {
        board->ShowDangXem(true);
    }
    if (own == State::NgoiCho)
        if (ShanKoeMee_Player* mine = MySeat()) mine->SetStatusPlayer(State::NgoiCho);
}

// A seat outside the layout gives the zero vector, which is a real place. Callers that must not
// put chips there check the row first, as RestoreStakes does.
engine::Vec3 ShanKoeMeeFrame::ChipPlace(int clientSeat) const {
    const ShanKoeMeeSeatLayout* row = LayoutOf(clientSeat);
    return row ? row->chipPos : engine::Vec3{};
}

// `staked` and `stakes` share one index. With staked {7, 8} and stakes {500}, the stake of 8 reads
// as 0 and its betting panel is hidden, while 7 gets chips and a panel showing 500.
void ShanKoeMeeFrame::RestoreStakes(std::span<const int32_t> staked, std::span<const int64_t> stakes) {
    for (size_t i = 0; i < staked.size(); ++i) {
        ShanKoeMee_Player* seat = SeatOf(staked[i]);
        if (!seat) continue;
        const int64_t stake = core::ValueAt(stakes, i, 0);
        if (stake <= 0) {
            seat->AnHienBetPanel(false);
            seat->ActiveBetPanel(false);
            continue;
        }
        const int client = seat->ViTriClient;
        // Only the chips need a layout row and a chip slot. Without them the stake is still
        // written to the seat and its panel, so the amount is not lost.
        if (const ShanKoeMeeSeatLayout* row = LayoutOf(client); row && ChipSlot(client))
            Chips().TaoChipPlayer(client, stake, row->localPos, ChipPlace(client));
        seat->setBetRound(stake);
        seat->setBetPanel(stake);
        seat->ActiveBetPanel(true);
        seat->AnHienBetPanel(true);
    }
}

// The cards and the actions go together: unless the own hand is known, the own id is listed and
// the own seat is playing, neither is shown. A first card of -1 means the hand is not known.
void ShanKoeMeeFrame::RestoreOwnCards(std::span<const int32_t> ids, int32_t actions) {
    ShanKoeMee_Player* mine = MySeat();
    const bool listed = Listed(ids, InfoMain::Uid);
    if (cardsMainPlayer.empty() || cardsMainPlayer.front() == -1 || !listed || !mine ||
        mine->trangThaiNguoiChoi != State::DangChoi)
        return;
    mine->SetCards(cardsMainPlayer, 1);
    mine->StopFillTimer();
    HienNutHanhDong(actions);
}

// ---- players come and go

void ShanKoeMeeFrame::EventJoinTable(const linklib::EventData& event) {
    Unhandled("EventJoinTable", event.parameters);
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto serverSeat = p.TryGetInt(4);
    if (!uid || !serverSeat) return Dropped("EventJoinTable", "key 1 (player) or 4 (server seat) is wrong");
    const int client = ToLocalSeatIndex(*serverSeat);
    const auto seats = Seats();
    // LayoutOf rejects a negative seat before the cast. The second test is needed because the
    // table may have fewer seats than the layout has rows.
    if (!LayoutOf(client) || static_cast<size_t>(client) >= seats.size())
        return Dropped("EventJoinTable", "the player's seat is not one of the table's");
    // Added only after the checks above, so a dropped message leaves the list of players
    // unchanged.
    ListPlayerIds.push_back(*uid);
    table::BasePlayer* seat = seats[static_cast<size_t>(client)];
    // A Uid of -1 marks an empty seat. If the seat computed from the message is taken, another
    // empty one is looked for, and that search may find none, hence the null test below.
    if (seat->Uid == -1)
        seat->ViTriServer = *serverSeat;
    else
        seat = FindPlayerById(-1);
    if (seat)
        seat->SetDataPlayer(*uid, p.GetString(2), p.GetLong(3), Bet, static_cast<State>(p.GetByte(5)),
                            p.GetString(6), p.GetInt(7));

    // The newcomer may have taken the seat that was inviting, so the invitation is settled again
    // while the own player sits.
    if (Seated(InfoMain::trangThaiNguoiChoi)) KeepOneInvitingSeat();
}

// std::erase removes each entry with this id, not just the first. With one player or none left, no
// new round is about to start and its notice goes.
void ShanKoeMeeFrame::ForgetPlayer(int32_t uid) {
    std::erase(ListPlayerIds, uid);
    if (ListPlayerIds.size() <= 1)
        if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
}

// The order matters: the fold tests whether the seat is still playing, and the last line
// overwrites that state. Leaving the table passes true for `foldCards`, standing up passes false.
void ShanKoeMeeFrame::EmptySeat(ShanKoeMee_Player& seat, bool foldCards) {
    if (ChipSlot(seat.ViTriClient)) Chips().ClearBetChip(seat.ViTriClient);
    if (foldCards && seat.trangThaiNguoiChoi == State::DangChoi) seat.BoBai();
    seat.removeCard();
    seat.EndTurn();
    seat.ResetAll();
    seat.SetStatusPlayer(TrangThaiGheTrong());
}

void ShanKoeMeeFrame::EventExitTable(const linklib::EventData& event) {
    Unhandled("EventExitTable", event.parameters);
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return Dropped("EventExitTable", "key 1 is not a player id");
    if (*uid == InfoMain::Uid) {
        // The table closes: nothing of it runs after this, and it goes at the end of the frame.
        core::SoundController::PlaySound("vaothoatban", 1, 1);
        // Set before Exit() so that whatever runs during the exit already sees it.
        core::SaveData::GetInstance().ThoatBan = true;
        if (auto* screen = table::GameScreenPort::Current()) screen->Exit();
        // Disabling the node leads to OnDisable, which asks for its destruction; that is why
        // nothing may follow but the return.
        node().SetActive(false);
        return;
    }
    ShanKoeMee_Player* seat = SeatOf(*uid);
    if (!seat) return;
    EmptySeat(*seat, true);
    ForgetPlayer(*uid);
    // With players {7, 8}, when 8 leaves only 7 remains, and that seat is reset to waiting with a
    // grey avatar. With {7, 8, 9} two remain and their seats are left alone.
    if (ListPlayerIds.size() != 1) return;
    ShanKoeMee_Player* last = SeatOf(ListPlayerIds.front());
    if (!last) return;
    last->ResetAll();
    last->ActiveBaiNho1(false, 0);
    last->ActiveBaiNho2(false, 1);
    last->ActiveBaiNho3(false, 2);
    last->SetStatusPlayer(State::NgoiCho);
    if (last->Avatar) last->Avatar->SetColor(ShanKoeMee_Player::kGrey);
}

// Unlike leaving, standing up keeps the table open. For the own player the controls are hidden and
// he becomes a watcher, even when no seat was found for him.
void ShanKoeMeeFrame::EventStandUp(const linklib::EventData& event) {
    Unhandled("EventStandUp", event.parameters);
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return Dropped("EventStandUp", "key 1 is not a player id");
    if (ShanKoeMee_Player* seat = SeatOf(*uid)) {
        EmptySeat(*seat, false);
        ForgetPlayer(*uid);
    }
    if (*uid != InfoMain::Uid) return;
    AnNutDatCuoc();
    BecomeWatcher();
}

// ---- phases and the clock

void ShanKoeMeeFrame::EventCountDownStartRound(const linklib::EventData& event) {
    Unhandled("EventCountDownStartRound", event.parameters);
    const auto seconds = event.parameters.TryGetInt(1);
    if (!seconds) return Dropped("EventCountDownStartRound", "key 1 is not the seconds");
    // Stopped before the seats are cleared, so that a result still being played out cannot write
    // onto the cleared table.
    StopRoutineIfRunning(hieuungtinhkq);
    SetDongHo(*seconds, "demnguocvaovanmoi");
    // Ends the hold after a result, as the table is cleared right here and must not be cleared
    // again in the middle of the new round.
    showwin = false;
    // Runs for any number of seconds: a count below 1 leaves the clock alone but still clears the
    // seats.
    ResetAllPlayer();
}

// Ends the previous turn (controls, names, clocks) for watchers too, and only then decides whose
// clock to start. A table where the own player has no seat or is not playing starts none.
void ShanKoeMeeFrame::EventStartNewRound(const linklib::EventData& event) {
    Unhandled("EventStartNewRound", event.parameters);
    const Params& p = event.parameters;
    const auto phase = p.TryGet<uint8_t>(ThamSoBDVongChoiMoiShanKoeMee::VongChoi);
    // Used as the id of the player whose turn it is, and not stored in IDChuong, so this message
    // does not change the banker.
    const auto turnHolder = p.TryGetInt(ThamSoBDVongChoiMoiShanKoeMee::IdBanker);
    const auto seconds = p.TryGetInt(ThamSoBDVongChoiMoiShanKoeMee::TurnTime);
    if (!phase || !turnHolder || !seconds)
        return Dropped("EventStartNewRound", "key 1 (phase), 2 (player) or 3 (seconds) is wrong");
    ShanKoeMee_Player* holder = SeatOf(*turnHolder);
    ActiveToggleTuDong(false);
    AnNutDatCuoc();
    HienTenNguoiChoi();
    if (holder) holder->StopFillTimer();
    ShanKoeMee_Player* mine = MySeat();
    if (!mine) return;
    mine->StopFillTimer();
    if (mine->trangThaiNguoiChoi != State::DangChoi) return;
    // In the third-card phase the own seat's clock runs, whoever the message names. In the check
    // and the banker's draw it is the named seat's clock, and only if TimesTheBankersTurns()
    // allows it. Other phases start no clock.
    switch (static_cast<LoaiHanhDongShanKoeMee>(*phase)) {
        case LoaiHanhDongShanKoeMee::BocLa3:
            if (!mine->DungTimer()) mine->StartFillTimer(*seconds, *seconds);
            break;
        case LoaiHanhDongShanKoeMee::Xet:
        case LoaiHanhDongShanKoeMee::BankerBocLa3:
            if (holder && TimesTheBankersTurns()) holder->StartFillTimer(*seconds, *seconds);
            break;
        default:
            break;
    }
}

// The old controls are hidden first because HienNutHanhDong only shows. The registered action
// comes last, so it acts on the set just offered. Flags of 0 leave everything hidden, yet
// ApplyRegisteredAction is still called.
void ShanKoeMeeFrame::ResponseStartNewRound(const linklib::OperationResponse& response) {
    Unhandled("ResponseStartNewRound", response.parameters);
    engine::log::Debug("ResponseStartNewRound");
    const auto flags = response.parameters.TryGetInt(2);
    if (!flags) return Dropped("ResponseStartNewRound", "key 2 is not the actions offered");
    ActiveToggleTuDong(false);
    AnNutDatCuoc();
    HienNutHanhDong(*flags);
    ApplyRegisteredAction(*flags);
}

}  // namespace shankoemee
