// The play both Shan Koe Mee tables share: the deal, the own reveal and the others' special hands, the
// draws and the stand, the own requests, the pre-registered actions on the toggles, and the hold after a
// bank's end.
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/widgets/ToolTranform.h"
#include "games/shankoemee/ShanKoeMeeFrame.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace shankoemee {

using core::HanhDongTuDongShanKoeMee;
using core::InfoMain;
using linklib::Params;
using State = core::TrangThaiNguoiChoi;

namespace {

// A table without this toggle reads as one that is off.
bool IsOn(const ui::Toggle* toggle) {
    return toggle && toggle->Value();
}

// The own card object `index` loaded face down with its face kept for the turn-over.
void LoadFaceDown(ShanKoeMee_Player& seat, size_t index, table::CardScript::EndCallback landed) {
    // The face comes from ListCards, so the card must be in the hand before this call; otherwise
    // nothing is shown and the callback is dropped.
    if (index >= seat.ListCardItems.size() || index >= seat.ListCards.size()) return;
    table::CardScript& card = *seat.ListCardItems[index];
    card.SetCard(seat.ListCards[index].SpriteName(), false, std::move(landed), {});
    card.node().SetActive(true);
}

}  // namespace

// ClickRut, ClickDung and ClickXet only send a request. The hand and the buttons change when the
// server's answer arrives, in ResponseDrawCard or ResponseStopBlackJack for instance.
void ShanKoeMeeFrame::BindPlayControls() {
    BindClick(BtnThemLaBai, [this] { ClickRut(); });
    BindClick(BtnDungRutBai, [this] { ClickDung(); });
    BindClick(BtnXet, [this] { ClickXet(); });
    BindClick(btnLatBai, [this] { ClickLatBai(); });
    // The toggles notify only on a change of value, so a registration goes once per change.
    if (ToggleRut) ToggleRut->onChange.Add([this](bool) { ClickDangKyRut(); });
    if (ToggleDung) ToggleDung->onChange.Add([this](bool) { ClickDangKyDang(); });
    if (ToggleXet) ToggleXet->onChange.Add([this](bool) { ClickDangKyXet(); });
}

// ---- requests

void ShanKoeMeeFrame::GuiLatBai() {
    net::SendToServer::LatBai();
}

void ShanKoeMeeFrame::ClickRut() {
    net::SendToServer::BocBaiMoi();
}

void ShanKoeMeeFrame::ClickDung() {
    net::SendToServer::DangXiDach(true);
}

void ShanKoeMeeFrame::ClickXet() {
    net::SendToServer::XetHetXiDach();
}

// Sends the toggle's present value, so the same handler registers when it goes on and cancels when
// it goes off.
void ShanKoeMeeFrame::ClickDangKyRut() {
    net::SendToServer::DangKyHanhDongTrongBan(HanhDongTuDongShanKoeMee::TuDongBocLa3, IsOn(ToggleRut));
}

void ShanKoeMeeFrame::ClickDangKyDang() {
    net::SendToServer::DangKyHanhDongTrongBan(HanhDongTuDongShanKoeMee::TuDongDang, IsOn(ToggleDung));
}

void ShanKoeMeeFrame::ClickDangKyXet() {
    net::SendToServer::DangKyHanhDongTrongBan(HanhDongTuDongShanKoeMee::BankerTuDongXet, IsOn(ToggleXet));
}

// A toggle that is already off does not change its value here and so notifies nobody.
void ShanKoeMeeFrame::ResetAuto() {
    for (ui::Toggle* toggle : {ToggleXet, ToggleRut, ToggleDung})
        if (toggle) toggle->Set(false);
}

// Turns a toggle set in advance into the real request once the action is offered. At most one is
// sent, in the order draw, stand, check: with Boc and Dang offered and both toggles on, only the
// draw goes out. If no offered action has its toggle on, nothing is sent and the toggles keep
// their state.
void ShanKoeMeeFrame::ApplyRegisteredAction(int32_t flags) {
    // Flags with Toogle offer registrations, not a turn to act on.
    if (flags == 0 || HasFlag(flags, HanhDongShanKoeMee::Toogle)) return;
    if (HasFlag(flags, HanhDongShanKoeMee::Boc) && IsOn(ToggleRut))
        ClickRut();
    else if (HasFlag(flags, HanhDongShanKoeMee::Dang) && IsOn(ToggleDung))
        ClickDung();
    else if (HasFlag(flags, HanhDongShanKoeMee::Xet) && IsOn(ToggleXet))
        ClickXet();
    else
        return;
    ResetAuto();
}

void ShanKoeMeeFrame::ShowServerGold(ShanKoeMee_Player& seat, int64_t gold) {
    seat.SetDisplayGold(gold);
    // The own gold is also kept outside the table, so both places must change together.
    if (seat.Uid == InfoMain::Uid) InfoMain::SetGold(gold);
}

// Ends the hold of a shown result: the table is reset on the first frame later than startTime +
// kResultHoldSeconds.
void ShanKoeMeeFrame::Update() {
    table::BaseTable::Update();
    if (!showwin) return;
    auto* e = engine();
    if (!e || e->clock().Time() <= startTime + kResultHoldSeconds) return;
    // Lowered before the reset, so the reset runs once per hold and not on each later frame.
    showwin = false;
    ResetBanChoi();
}

// ---- the dealer and the small cards

void ShanKoeMeeFrame::ActiveDealerDealAni(bool dealing, bool loop) {
    if (table::BackGroundBoard* board = Background()) board->ActiveDealerDealAni(dealing, loop);
}

// Only the flight: a clone of bainhogo goes from DealFrom() to the seat's small cards, or to the
// seat itself when it has none, and is then destroyed. The caller shows the real card after
// waiting the same number of seconds.
void ShanKoeMeeFrame::FlySmallCard(ShanKoeMee_Player& seat, double seconds) {
    if (!bainhogo || !ListCardChia) return;
    engine::Node* flying = core::Tool::Clone(*bainhogo, *ListCardChia, engine::Vec3::One(), DealFrom());
    if (!flying) return;
    flying->SetActive(true);
    const engine::Vec3 to = (seat.labai ? *seat.labai : seat.node()).WorldPosition();
    core::ToolTranform::TweenPosSceneThenDestroy(*flying, to, static_cast<float>(seconds));
}

// ---- the deal

void ShanKoeMeeFrame::ResponseDoDealCards(const linklib::OperationResponse& response) {
    namespace K = ThamSoChiaBaiShanKoeMee;
    const Params& p = response.parameters;
    const auto receivers = p.TryGet<std::vector<int32_t>>(K::DSIdNguoiNhan);
    if (!receivers) return Dropped("ResponseDoDealCards", "key 1 (the players dealt) is wrong");
    // Emptied before the own id is looked for, so someone not dealt in keeps no cards of the last
    // game.
    cardsMainPlayer.clear();
    table::parts::Show(goDatCuoc, false);
    table::parts::Show(MucCuocGame, false);
    AnNutDatCuoc();
    if (ShanKoeMee_Player* mine = MySeat(); mine && Listed(*receivers, InfoMain::Uid)) {
        cardsMainPlayer = SmallCompanion(p, K::BaiDuocChia);
        mine->SetCards(cardsMainPlayer, 0);
        // The cards are loaded now but hidden; HieuUngChiaBai shows them one by one as they land.
        for (table::CardScript* card : mine->ListCardItems) card->node().SetActive(false);
        // Kind, point and multiplier are kept for later: LatBaiResponse shows them when the own
        // hand is opened, unless a draw has replaced them.
        kieubaincchinh = static_cast<KieuShanKoeMee>(p.GetByte(K::KieuBai));
        _diemncc = p.GetInt(K::Diem);
        _hesonhan = p.GetInt(K::HeSo);
    }
    // A deal replaces one still running: two would lay cards over each other.
    StopRoutineIfRunning(hieuungchiabai);
    hieuungchiabai = StartRoutine(HieuUngChiaBai(true, *receivers, p.GetInt(K::ThoiGianLuotKeTiep)));
}

// Deals two rounds, one card to each receiver in turn. A seated player takes two steps of
// kDealStepSeconds, so three players take six steps a round, plus one if the dealer gets a card.
// The ids come by value because the routine outlives the handler that started it.
engine::Routine ShanKoeMeeFrame::HieuUngChiaBai(bool effect, std::vector<int32_t> receivers,
                                                int32_t seconds) {
    if (!effect) co_return;
    ActiveDealerDealAni(true, true);
    for (int c = 0; c < 2; ++c) {
        for (const int32_t uid : receivers) {
            ShanKoeMee_Player* seat = SeatOf(uid);
            if (!seat) {
                // A player who has left costs one step instead of two.
                co_await engine::Wait(kDealStepSeconds);
                continue;
            }
            seat->ActiveGoShowCard(false);
            seat->StopFillTimer();
            core::SoundController::PlaySound("ChiaBai", 1, 1);
            FlySmallCard(*seat, kDealStepSeconds);
            co_await engine::Wait(kDealStepSeconds);
            // The wait may have outlived the seat's player.
            if ((seat = SeatOf(uid)) != nullptr) {
                const bool own = uid == InfoMain::Uid;
                // The own first card opens by itself; the second stays face down for the player to
                // turn over.
                if (own && c == 0 && !seat->ListCardItems.empty()) {
                    seat->ListCardItems[0]->node().SetActive(true);
                    seat->ListCardItems[0]->OpenCard(kOwnCardOpenSeconds, 0);
                } else if (own && c == 1) {
                    LoadFaceDown(*seat, 1, [this, uid] { KhiMoLaBai(uid, 1); });
                } else if (!own) {
                    // The others show only a count of small cards: 1 after the first round, 2
                    // after the second.
                    seat->SetLaBaiNhoUp(c + 1, true);
                }
            }
            co_await engine::Wait(kDealStepSeconds);
        }
        // The derived table says whether its dealer took a card; without one there is no pause.
        if (DealDealerCard(c)) co_await engine::Wait(kDealStepSeconds);
    }
    co_await engine::Wait(kDealEndSeconds);
    ActiveDealerDealAni(false, false);
    // The clock and the reveal area come after the last card has landed, and only for an own
    // player who is in this game.
    if (ShanKoeMee_Player* mine = MySeat(); mine && mine->trangThaiNguoiChoi == State::DangChoi) {
        mine->StartFillTimer(seconds, seconds);
        mine->ActiveGoShowCard(true);
    }
}

// ---- reveals

void ShanKoeMeeFrame::LatBaiResponse(const linklib::OperationResponse& response) {
    // The answer carries only the actions now open; the hand and its point come from what the deal
    // or the draw stored. With 0 the buttons stay hidden.
    const int32_t actions = response.parameters.GetInt(1);
    ActiveToggleTuDong(false);
    AnNutDatCuoc();
    if (actions != 0) HienNutHanhDong(actions);
    // A special hand has nothing left to decide.
    if (kieubaincchinh != KieuShanKoeMee::None) AnNutDatCuoc();
    // Looked up after the buttons are set, so those are right even when there is no own seat.
    ShanKoeMee_Player* mine = MySeat();
    if (!mine) return;
    mine->SetCards(cardsMainPlayer, 1);
    HieuUngHienDiem(*mine, kPointDelaySeconds, _diemncc, kieubaincchinh, _hesonhan, true, InfoMain::Uid);
    mine->StopFillTimer();
    mine->ActiveGoShowCard(false);
}

void ShanKoeMeeFrame::EventLatBai(const linklib::EventData& event) {
    Unhandled("EventLatBai", event.parameters);
    namespace K = ThamSoLatBaiShanKoeMee;
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(K::IdLat);
    if (!uid) return Dropped("EventLatBai", "key 1 is not a player id");
    // Without this flag the hand stays closed for the others.
    if (!p.GetBool(K::HienThiBai)) return;
    ShanKoeMee_Player* seat = SeatOf(*uid);
    // The own hand is opened by LatBaiResponse.
    if (!seat || *uid == InfoMain::Uid) return;
    const auto kind = static_cast<KieuShanKoeMee>(p.GetByte(K::KieuBai));
    // Only an automatic eight or nine is shown before the result.
    if (kind != KieuShanKoeMee::Auto8 && kind != KieuShanKoeMee::Auto9) return;
    seat->SetCards(SmallCompanion(p, K::BaiNguoiChoi), 1);
    seat->SetDiemLatBaiShanKoeMee(p.GetInt(K::Diem), kind, p.GetInt(K::HeSo), false, 0);
}

// ---- draws and the stand

void ShanKoeMeeFrame::EventDrawCard(const linklib::EventData& event) {
    Unhandled("EventDrawCard", event.parameters);
    const auto drawing = IntCompanion(event.parameters, ThamSoBocBaiShanKoeMee::IdNguoiBoc);
    if (drawing.empty()) return;
    ActiveDealerDealAni(true, false);
    for (const int32_t uid : drawing) {
        // -1 is the dealer, never a seat (an empty seat's id is -1 too).
        if (uid == -1) {
            // Handled before the seat lookup, which would otherwise be asked for id -1.
            DealerDraws();
            continue;
        }
        // ResponseDrawCard animates the own draw; doing it here too would fly a second card.
        if (uid == InfoMain::Uid) continue;
        ShanKoeMee_Player* seat = SeatOf(uid);
        if (!seat) continue;
        FlySmallCard(*seat, kDrawSeconds);
        // One routine per player, so all the cards fly at once. It gets the id rather than the
        // seat, since the player may leave during the flight.
        StartRoutine(HieuUngRutBaiNguoiKhac(uid));
    }
    // Once per event, however many players draw.
    core::SoundController::PlaySound("DealCard", 1, 1);
}

engine::Routine ShanKoeMeeFrame::HieuUngRutBaiNguoiKhac(int32_t uid) {
    // As long as the flight, so the third small card appears when the flying one arrives.
    co_await engine::Wait(kDrawSeconds);
    ActiveDealerDealAni(false, false);
    ShanKoeMee_Player* seat = SeatOf(uid);
    if (!seat) co_return;
    seat->ActiveBaiNho3(true, 2);
    seat->SetLaBaiNhoUp(3, true);
}

void ShanKoeMeeFrame::ResponseDrawCard(const linklib::OperationResponse& response) {
    namespace K = ThamSoBocBaiShanKoeMee;
    // The buttons go even when the server refuses the draw; the hand changes only on return code
    // 0.
    AnNutDatCuoc();
    if (response.returnCode != 0) return;
    const Params& p = response.parameters;
    const auto card = p.TryGetInt(K::LaBaiBoc);
    if (!card) return Dropped("ResponseDrawCard", "key 2 is not the card drawn");
    // Card, kind, point and multiplier are stored before the routine starts, because it reads the
    // last three from these fields after its wait, and a later reveal reloads the whole hand from
    // cardsMainPlayer.
    cardsMainPlayer.push_back(*card);
    kieubaincchinh = static_cast<KieuShanKoeMee>(p.GetByte(K::KieuBai));
    _diemncc = p.GetInt(K::Diem);
    _hesonhan = p.GetInt(K::HeSoNhan);
    ShanKoeMee_Player* mine = MySeat();
    if (!mine) return;
    ActiveDealerDealAni(true, false);
    FlySmallCard(*mine, kDrawSeconds);
    core::SoundController::PlaySound("DealCard", 1, 1);
    mine->ActiveGoShowCard(false);
    StartRoutine(HieuUngRutBaiMinh(p.GetBool(K::LatBai), *card));
}

// Adds the drawn card to the own hand, before or after the flight as DrawnCardLandsFirst()
// decides, then either opens it with the new point or leaves it face down for the player to turn.
engine::Routine ShanKoeMeeFrame::HieuUngRutBaiMinh(bool faceUp, int32_t card) {
    const bool first = DrawnCardLandsFirst();
    if (ShanKoeMee_Player* mine = MySeat(); mine && first) mine->AddCard(card, 0);
    co_await engine::Wait(kDrawSeconds);
    ActiveDealerDealAni(false, false);
    ShanKoeMee_Player* mine = MySeat();
    if (!mine) co_return;
    // Must come before LoadFaceDown, which finds the card's face in the hand.
    if (!first) mine->AddCard(card, 0);
    if (faceUp) {
        mine->OpenCard(ShanKoeMee_Player::kCardCount - 1);
        mine->ActiveGoShowCard(false);
        mine->SetDiemLatBaiShanKoeMee(_diemncc, kieubaincchinh, _hesonhan, false, 0);
    } else {
        // The point is not shown yet, since it would give the closed card away; KhiHienLaBaiMinh
        // is passed along as the card's callback.
        LoadFaceDown(*mine, ShanKoeMee_Player::kCardCount - 1, [this] { KhiHienLaBaiMinh(); });
        mine->ActiveGoShowCard(true);
    }
    mine->StopFillTimer();
}

// The answer's contents are not read: any answer to a stand takes the toggles and buttons away and
// stops the clock.
void ShanKoeMeeFrame::ResponseStopBlackJack(const linklib::OperationResponse& /*response*/) {
    ActiveToggleTuDong(false);
    AnNutDatCuoc();
    if (ShanKoeMee_Player* mine = MySeat()) mine->StopFillTimer();
}

// ---- registrations shown to everybody

void ShanKoeMeeFrame::EventCheckActionInTable(const linklib::EventData& event) {
    Unhandled("EventCheckActionInTable", event.parameters);
    namespace K = ThamSoDangKyLuotShanKoeMee;
    const auto uid = event.parameters.TryGetInt(K::IdNguoiChoi);
    if (!uid) return Dropped("EventCheckActionInTable", "key 1 is not a player id");
    ShanKoeMee_Player* seat = SeatOf(*uid);
    // The banker's registrations are not shown to the table.
    if (!seat || *uid == IDChuong) return;
    const int32_t action = event.parameters.GetInt(K::LoaiHanhDong);
    // Only a registered draw gets the green label; every other action value is shown as standing,
    // in red.
    if (action == static_cast<int32_t>(HanhDongTuDongShanKoeMee::TuDongBocLa3))
        seat->ThietLapTrangThai(ui::Localization::Get("rutshankoemee"), table::BackGroundBoard::kGreen,
                                false);
    else
        seat->ThietLapTrangThai(ui::Localization::Get("dungshankoemee"), table::BackGroundBoard::kRed, false);
}

}  // namespace shankoemee
