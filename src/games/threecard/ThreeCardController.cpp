/*
 * Runs a three-card table outside the betting steps: it finds the controls, gives the seats their
 * places, shows the banker on a fixed seat and follows players in and out. Event handlers check
 * the keys they need first and drop the event when one is missing. A join works in a fixed order:
 * the base seats the players, ResetGame clears, InitPositions sets places and chip lists,
 * SetBankerSeat moves the banker, and RebuildRound restores a round in play on that ground. Update
 * does the timed work, steered by clicked for the slider and by showwin with startTime for
 * clearing a result.
 */
#include "games/threecard/ThreeCardController.h"

#include <algorithm>
#include <optional>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/records/SharedRecords.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/threecard/ThreeCardDragDrop.h"
#include "games/threecard/ThreeCardLayout.h"
#include "games/threecard/ThreeCardParams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/TableParts.h"

namespace threecard {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using table::parts::ShowPart;
using ui::Localization;
using State = core::TrangThaiNguoiChoi;

using params::Contains;

// GameId holds a valid game from the start; Awake replaces it when the current game is one of the
// two served here.
ThreeCardController::ThreeCardController() {
    GameId = core::EnumGameId::GBaCay;
}

// Null both for an index past the end and for a seat that is not a ThreeCardPlayer, so callers
// test the result and skip such seats.
ThreeCardPlayer* ThreeCardController::Seat(size_t client) const {
    const auto seats = Seats();
    return client < seats.size() ? dynamic_cast<ThreeCardPlayer*>(seats[client]) : nullptr;
}

ThreeCardPlayer* ThreeCardController::SeatOf(int32_t uid) const {
    return dynamic_cast<ThreeCardPlayer*>(FindPlayerById(uid));
}

ThreeCardPlayer* ThreeCardController::FindPlayerByViTriClient(int client) const {
    for (table::BasePlayer* seat : Seats())
        if (seat->ViTriClient == client) return dynamic_cast<ThreeCardPlayer*>(seat);
    return nullptr;
}

double ThreeCardController::Now() const {
    auto* e = engine();
    return e ? e->clock().Time() : 0;
}

// ---- lifecycle

void ThreeCardController::Awake() {
    // One board serves both games: it is made for the game being opened.
    const core::EnumGameId current = core::SaveData::GameIDCurrent;
    // Set before BaseTable::Awake, so the base already starts with the right game. Another current
    // id leaves the constructor's GBaCay.
    if (current == core::EnumGameId::GBaCay || current == core::EnumGameId::GBaiCao) GameId = current;
    BaseTable::Awake();
    FindThreeCardParts();
    core::SoundController::PlaySound("vaothoatban", 1, 1);
}

void ThreeCardController::FindThreeCardParts() {
    // Awake, OnEnable and the join answer all call this, and the flag lets it work once. A second
    // pass would have BindButtons add each handler again, and one press would then act twice.
    if (partsFound_) return;
    partsFound_ = true;
    const engine::Node& n = node();
    using table::parts::Find;
    goDatCuoc = n.FindDeep("goDatCuoc");
    btnOkCuoc = n.FindDeep("btnOkCuoc");
    btnGopGa = n.FindDeep("btnGopGa");
    goLatBai = n.FindDeep("goLatBai");
    btnHuyCuoc = n.FindDeep("btnHuyCuoc");
    btnCuocLai = n.FindDeep("btnCuocLai");
    btnNanBai = n.FindDeep("btnNanBai");
    btnLatBai = n.FindDeep("btnLatBai");
    sprBaiNan = Find<ui::Sprite>(n, "sprBaiNan");
    nanbaidrag = Find<ThreeCardDragDrop>(n, "nanbaidrag");
    if (nanbaidrag) nanbaidrag->bacaybaicaoboard = this;
    lblBetValue = Find<ui::Label>(n, "lblBetValue");
    lblTienGa = Find<ui::Label>(n, "lblTienGa");
    lblDiemNCChinh = Find<ui::Label>(n, "lblDiemNCChinh");
    BetSlider = Find<ui::Slider>(n, "BetSlider");
    aniGopGa = Find<core::SkeletonAnimation>(n, "aniGopGa");
    togTuGopGa = Find<ui::Toggle>(n, "togTuGopGa");
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    lblThongBao = Find<ui::Label>(n, "lblThongBao");
    dongHoDemNguoc = Find<core::ClockController>(n, "dongHoDemNguoc");
    goTongKet = n.FindDeep("goTongKet");
    for (size_t r = 0; r < lbltienTK.size(); ++r) {
        lbltienTK[r] = Find<ui::Label>(n, "lbltienTK" + std::to_string(r));
        lblTD[r] = Find<ui::Label>(n, "lblTD" + std::to_string(r));
    }
    // The templates ride inactive under the table, so that every copy is the table's own.
    chipTemplate = n.FindDeep("ChipTemplate");
    bainhogo = n.FindDeep("BaiNhoTemplate");
    if (!chipTemplate || !ListChipCuoc)
        engine::log::Warn("threecard: the table has no chip template or layer");
    BindButtons();
}

void ThreeCardController::BindButtons() {
    // A node that was not found, or has no Button, is passed over, so a table may lack some of the
    // controls.
    auto bind = [](engine::Node* node, auto action) {
        if (auto* button = node ? node->GetComponent<ui::Button>() : nullptr) button->onClick.Add(action);
    };
    const engine::Node& n = node();
    bind(goDatCuoc, [this] { clickBtnCuoc(); });
    bind(btnOkCuoc, [this] { clickAcceptSlider(); });
    bind(n.FindDeep("btnAllIn"), [this] { ClickAllIn(); });
    // k is captured by value, so each of the four buttons keeps its own share: btnCuoc3Phan5 calls
    // ClickCuocPhan5(3), a stake of three fifths of the cap.
    for (int k = 1; k <= 4; ++k)
        bind(n.FindDeep("btnCuoc" + std::to_string(k) + "Phan5"), [this, k] { ClickCuocPhan5(k); });
    bind(btnCuocLai, [this] { ClickCuocLai(); });
    bind(btnHuyCuoc, [this] { ClickHuyCuoc(); });
    bind(btnGopGa, [this] { ClickGopGa(); });
    bind(btnNanBai, [this] { ClickNanBai(); });
    bind(btnLatBai, [this] { ClickLatBai(); });
    if (togTuGopGa) togTuGopGa->onChange.Add([this](bool) { ClickTogAutoGopGa(); });
}

void ThreeCardController::Start() {
    if (BetSlider) BetSlider->SetSteps(kSliderSteps);
}

void ThreeCardController::OnEnable() {
    FindThreeCardParts();
    Show(goDatCuoc, false);
    PlaceToggle();
    clicked = false;
    ShowSlider(false);
    Show(ListChipCuoc, true);
    demmobai = 0;
    BaseTable::OnEnable();  // DaVaoBan: ready for the table's events
}

void ThreeCardController::OnDisable() {
    // destroying_ lets the teardown run once, even if destroying the node were to disable it
    // again.
    if (destroying_) return;
    destroying_ = true;
    // Each visit makes a new table: nothing this one started may call back into it.
    StopAllRoutines();
    CancelInvoke();
    hieuungchiabai = hieuungtinhkq = hieuunghienbangtongket = {};
    // Chips, routines and tweens go before the node, because their callbacks can point into the
    // table and its seats.
    for (size_t s = 0; s < listChipsNC.size(); ++s) ClearSeatChips(s);
    for (table::BasePlayer* seat : DSNguoiChoi) {
        seat->StopAllRoutines();
        seat->CancelInvoke();
        if (auto* e = engine()) e->tweens().KillTweensOf(seat->node());
    }
    node().Destroy();
    engine::Resources::UnloadUnused();
}

void ThreeCardController::Update() {
    if (InfoMain::trangThaiNguoiChoi == State::DangChoi && clicked) UpdateSlider();
    if (showwin && Now() > startTime + kResultSeconds) {
        // Cleared before ResetGame so that a result is wiped once, when kResultSeconds have passed
        // since startTime, and not again in each later frame.
        showwin = false;
        ResetGame();
    }
}

// ---- small operations of the frame

void ThreeCardController::PlaceToggle() {
    if (togTuGopGa) togTuGopGa->node().localPosition = kTogglePlace;
}

void ThreeCardController::ShowSlider(bool shown) {
    ShowPart(BetSlider, shown);
}

void ThreeCardController::ShowCountdown(int32_t seconds) {
    if (seconds < 1 || !dongHoDemNguoc) return;
    dongHoDemNguoc->node().localScale = engine::Vec3::One();
    dongHoDemNguoc->SetTime(static_cast<float>(seconds), false);
}

void ThreeCardController::ShowCountdownText(int32_t seconds, const std::string& text) {
    // The side pot is put in place even when no seconds remain, because this step comes before the
    // early return.
    if (SidePot()) {
        if (aniGopGa) aniGopGa->node().localPosition = kSidePot;
        if (table::BackGroundBoard* board = Background()) board->SetActiveDealer(false);
    }
    if (seconds < 1) return;
    ShowCountdown(seconds);
    if (lblThongBao) {
        lblThongBao->SetText(text);
        lblThongBao->node().SetActive(true);
    }
}

// Starts or cancels the wait after which Update clears the result. startTime has to be renewed
// together with the flag, or an old time could wipe the result at once.
void ThreeCardController::ShowWin(bool flag) {
    showwin = flag;
    startTime = Now();
}

void ThreeCardController::HideTongKet() {
    for (size_t r = 0; r < lbltienTK.size(); ++r) {
        ShowPart(lbltienTK[r], false);
        ShowPart(lblTD[r], false);
    }
    Show(goTongKet, false);
}

// Fills one line of the summary. The sign of the amount picks both the title and the form of the
// text: row 1 with -5,000 takes lothuong and the minus form, with 0 it takes cuocthuong. Rows past
// 3 are ignored.
void ThreeCardController::FillTongKetRow(size_t row, int64_t amount) {
    static constexpr std::array<std::array<const char*, 3>, 4> kTitles{{
        {"laiga", "loga", "ga"},
        {"laithuong", "lothuong", "cuocthuong"},
        {"laide", "lode", "de"},
        {"tonglai", "tonglo", "tong"},
    }};
    if (row >= kTitles.size()) return;
    const size_t title = amount > 0 ? 0 : (amount < 0 ? 1 : 2);
    std::string text;
    // Negating the smallest int64_t overflows, so that one value is shown as the largest positive
    // one after the minus.
    if (amount > 0)
        text = " [FBD603FF]+" + core::ToolFormat::Format_MoneyKMB(amount) + "[-]";
    else if (amount < 0)
        text = "[FF0000FF]-" +
               core::ToolFormat::Format_MoneyKMB(amount == std::numeric_limits<int64_t>::min()
                                                     ? std::numeric_limits<int64_t>::max()
                                                     : -amount) +
               "[-]";
    else
        text = " [FFFFFFFF]0[-]";
    if (lblTD[row]) {
        lblTD[row]->SetKey(kTitles[row][title]);
        lblTD[row]->node().SetActive(true);
    }
    if (lbltienTK[row]) {
        lbltienTK[row]->SetText(text);
        lbltienTK[row]->node().SetActive(true);
    }
}

void ThreeCardController::Rung(int32_t uid) {
    // The platform has no vibration service yet: the request is only logged.
    if (uid == InfoMain::Uid && InfoMain::Chedorung) engine::log::Debug("threecard: vibrate");
}

// ---- ResetGame and positions

void ThreeCardController::ResetGame() {
    // Clears what the last round left; called at a round's start, at the countdown, when a result
    // has had its time and after a join. Destroying the children of ListChipCuoc removes the chip
    // nodes, so the lists just have to forget them.
    if (ListChipCuoc) core::Tool::DestroyAllChild(*ListChipCuoc);
    for (auto& chips : listChipsNC) chips.clear();
    HideTongKet();
    ShowPart(aniGopGa, false);
    if (table::BackGroundBoard* board = Background()) {
        board->SetActiveDealer(true);
        board->DealerNgoiIm();
    }
    if (togTuGopGa) togTuGopGa->node().SetActive(false);
    Show(goLatBai, false);
    Show(btnGopGa, false);
    contributed_ = false;
    // A kGuiLatBai call still waiting belongs to the old round and must not fire in the next.
    CancelInvoke(kGuiLatBai);
    for (size_t i = 0; i < Seats().size(); ++i) {
        ThreeCardPlayer* seat = Seat(i);
        if (!seat) continue;
        seat->ResetSumBet();
        seat->ResetBetRound();
        seat->ActivePanelBet(false);
        if (SidePot()) seat->ActiveChicken(false);
        seat->ActiveBackCards(false);
        ShowPart(seat->lblDiem, false);
        seat->ClearCard();
        seat->ResetAll();
    }
}

void ThreeCardController::InitPositions() {
    auto layout = ThreeCardLayout(MaxPlayer);
    // A size without places of its own keeps the last table's; before any table, no seat would know where
    // its cards, stake and points go (the own points plate fell on the own picture), so the first one
    // takes the places of the smaller layout that seats it.
    if (layout.empty() && betPanelPos.empty()) layout = ThreeCardLayout(MaxPlayer <= 5 ? 5 : 9);
    if (!layout.empty()) {
        // A table of another size keeps the places of the last one.
        localPos = {};
        // These lists are filled side by side and read with one index, the client seat, so they
        // have to be emptied and refilled together.
        vitrivatpham.clear();
        betPanelPos.clear();
        chipPos.clear();
        cardpos.clear();
        vitrilabaidau.clear();
        indexpanelchat.clear();
        canlebet.clear();
        for (size_t i = 0; i < layout.size(); ++i) {
            const ThreeCardSeatPlace& place = layout[i];
            localPos[i] = place.anchor;
            betPanelPos.push_back(place.betPanel);
            canlebet.push_back(place.left);
            cardpos.push_back(place.cards);
            vitrivatpham.push_back(place.gift);
            indexpanelchat.push_back(place.chat);
            vitrilabaidau.push_back(place.points);
            chipPos.push_back(place.chips);
        }
    }
    const size_t places = betPanelPos.size();
    for (size_t i = 0; i < Seats().size(); ++i) {
        ThreeCardPlayer* seat = Seat(i);
        if (!seat) continue;
        // A layout kept from a smaller table can have fewer places than there are seats; the seats
        // beyond it get no new position, which avoids reading past the lists.
        if (i >= places) {
            engine::log::Warn("threecard: client seat {} has no place on a table of {}", i, MaxPlayer);
            continue;
        }
        seat->SetPos(localPos[i], betPanelPos[i], canlebet[i] ? 1 : 0, cardpos[i], vitrivatpham[i],
                     indexpanelchat[i], vitrilabaidau[i]);
    }
    // The old chips are destroyed before assign forgets them. SetSeatChips checks its seat against
    // the new lists, one for each seat of MaxPlayer, so stakes of the joined table can be laid
    // only after this.
    for (size_t s = 0; s < listChipsNC.size(); ++s) ClearSeatChips(s);
    listChipsNC.assign(static_cast<size_t>(std::max(MaxPlayer, 0)), {});
}

// ---- the banker's seat

void ThreeCardController::SetBankerSeat(int32_t bankerId) {
    // Shows the banker on client seat kBankerSeat, unless the own player is banker and stays in
    // place. Depending on that seat, the banker moves in and leaves the old seat empty, is already
    // there, or swaps with the player sitting there. After a move the client seat need not match
    // the server seat, so look players up by id with SeatOf.
    const auto seats = Seats();
    if (bankerId == InfoMain::Uid) {
        for (table::BasePlayer* seat : seats) seat->SetOwner(false);
        if (table::BasePlayer* mine = FindMyPlayer()) mine->SetOwner(true);
        return;
    }
    // Empty seats carry Uid -1, so looking up -1 could return one of them as banker. An unknown
    // banker changes nothing.
    table::BasePlayer* banker = bankerId == -1 ? nullptr : FindPlayerById(bankerId);
    if (!banker) return;
    if (seats.size() <= kBankerSeat) {
        engine::log::Warn("threecard: a table of {} has no banker's seat; the banker stays where he is",
                          seats.size());
        for (table::BasePlayer* seat : seats) seat->SetOwner(seat == banker);
        return;
    }
    table::BasePlayer* place = seats[kBankerSeat];
    // Copies the player but no seat number: neither ViTriClient nor ViTriServer is passed, so the
    // position stays with the seat.
    auto copyInto = [](table::BasePlayer& to, const table::BasePlayer& from) {
        to.SetDataPlayer(from.Uid, from.TenHienThi, from.Gold, from.Bet, from.trangThaiNguoiChoi, from.Avarta,
                         from.idVatPham);
    };
    if (place->Uid == -1) {
        copyInto(*place, *banker);
        place->SetOwner(true);
        banker->SetStatusPlayer(State::TrongKhong);
    } else if (place == banker) {
        for (table::BasePlayer* seat : seats) seat->SetOwner(false);
        place->SetOwner(true);
    } else {
        // Copied out first: each SetDataPlayer overwrites the seat it fills.
        struct Held {
            int32_t uid;
            std::string name;
            int64_t gold, bet;
            State state;
            std::string avatar;
            int32_t gift;
        };
        const Held sitting{place->Uid,      place->TenHienThi,         place->Gold,
                           place->Bet,      place->trangThaiNguoiChoi, place->Avarta,
                           place->idVatPham};
        copyInto(*place, *banker);
        // Filled from the held copy, because place already contains the banker at this point;
        // reading it again would seat the banker twice.
        banker->SetDataPlayer(sitting.uid, sitting.name, sitting.gold, sitting.bet, sitting.state,
                              sitting.avatar, sitting.gift);
        place->SetOwner(true);
        banker->SetOwner(false);
    }
}

void ThreeCardController::ChangeOwnerEvent(const linklib::EventData& event) {
    const auto owner = event.parameters.TryGetInt(1);
    if (!owner) return params::Dropped("ChangeOwnerEvent", "key 1 is not the new banker's id");
    ChangeOwner(*owner);
    // Recorded apart from the seat marks because later steps, such as EventStartBet and
    // ShowPlayersCards, compare player ids with IDChuong.
    IDChuong = *owner;
    SetBankerSeat(*owner);
}

void ThreeCardController::EventCountDownStartRound(const linklib::EventData& event) {
    const auto seconds = event.parameters.TryGetInt(1);
    if (!seconds) return params::Dropped("EventCountDownStartRound", "key 1 is not the seconds");
    // Both routines are stopped first, so that neither goes on working on the table that ResetGame
    // clears below.
    if (hieuungtinhkq) StopRoutine(hieuungtinhkq);
    if (hieuunghienbangtongket) StopRoutine(hieuunghienbangtongket);
    ShowCountdown(*seconds);
    if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(true);
    showwin = false;
    ResetGame();
}

// ---- the join answer

void ThreeCardController::OnJoinTableResponse(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    // The base's own keys first: an answer it would refuse changes nothing here either.
    if (!params::JoinAnswerUsable(p)) {
        BaseTable::OnJoinTableResponse(response);  // logs what is wrong and changes nothing
        return;
    }
    FindThreeCardParts();
    // 1. the controls of a table being entered
    if (dongHoDemNguoc) dongHoDemNguoc->Stop();
    ShowPart(lblThongBao, false);
    if (table::BackGroundBoard* board = Background()) {
        board->SetActiveThongBaoVanMoi(false);
        board->ShowDungLen(false);
        board->UpdatePosInfoBoard(false);
    }
    Show(goDatCuoc, false);
    PlaceToggle();
    for (engine::Node* part : {goLatBai, btnLatBai, btnNanBai, btnGopGa, btnCuocLai, btnHuyCuoc})
        Show(part, false);
    ShowPart(aniGopGa, false);
    clicked = false;
    ShowSlider(false);
    Show(ListChipCuoc, true);

    // 2. and 3. everybody seated, the table cleared and laid out
    BaseTable::OnJoinTableResponse(response);
    // Follows the base answer, which seats the players, since it goes through Seats(). It also
    // hides the side pot and clears contributed_, so it must precede RebuildRound.
    ResetGame();
    if (aniGopGa) aniGopGa->node().localPosition = kSidePot;
    if (table::BackGroundBoard* board = Background()) {
        board->SetActiveDealer(true);
        board->DealerNgoiIm();
    }
    InitPositions();

    // 4. the banker and the stake limit
    if (table::BackGroundBoard* board = Background()) board->ShowReadyStart(false, false);
    IDChuong = params::OptionalInt(p, 15, -1, "OnJoinTableResponse");
    // A missing limit becomes 0, which StakeTimes turns into a cap of 0, so no raise is offered.
    HeSoTangCuoc = params::OptionalInt(p, 29, 0, "OnJoinTableResponse");

    // 5. the empty seats of a seated player, or the watching label
    if (Seated(InfoMain::trangThaiNguoiChoi)) {
        InviteIntoFirstEmptySeat();
    } else if (table::BackGroundBoard* board = Background()) {
        board->ShowDangXem(true);
    }

    // 6. and 7.
    SetBankerSeat(IDChuong);
    if (Status == table::TrangThaiBanChoi::DangChoi) RebuildRound(p);

    // 8. the table's events reach it from now on
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
}

void ThreeCardController::RebuildRound(const Params& p) {
    static constexpr std::string_view kName = "OnJoinTableResponse";
    // The phase decides the last part of the rebuilding: 0 shows the others' cards face down, 1
    // opens betting, 3 and above restores results, and 2 adds nothing beyond the pot, the stakes
    // and the own cards.
    const auto phase = p.TryGet<uint8_t>(25);
    if (!phase) {
        engine::log::Warn("threecard: a round in play without its phase (key 25); nothing of it is rebuilt");
        return;
    }
    const int32_t seconds = params::OptionalInt(p, 16, 0, kName);
    const auto round = params::Ints(p, 8, kName);
    const bool mineListed = Contains(ListPlayerIds, InfoMain::Uid);
    const bool iPlay = InfoMain::trangThaiNguoiChoi == State::DangChoi;

    // 1. the side pot
    if (SidePot()) {
        const int64_t pot = params::OptionalLong(p, 23, 0, kName);
        if (pot > 0) {
            if (lblTienGa) lblTienGa->SetText(core::ToolFormat::Format_Money(pot));
            ShowPart(aniGopGa, true);
            if (table::BackGroundBoard* board = Background()) board->SetActiveDealer(false);
        }
        const auto contributors = params::Ints(p, 30, kName);
        for (int32_t uid : contributors)
            if (ThreeCardPlayer* seat = SeatOf(uid)) seat->ActiveChicken(true);
        // ResetGame cleared this flag during the join; restoring it keeps btnGopGa from being
        // offered twice in one round.
        contributed_ = Contains(contributors, InfoMain::Uid);
        if (*phase == 1) {
            const bool offer = mineListed && iPlay && !contributed_;
            Show(btnGopGa, offer);
            if (togTuGopGa) togTuGopGa->node().SetActive(offer);
        }
    }

    // 2. the stakes
    const auto stakeIds = params::Ints(p, 19, kName);
    const auto stakes = params::Longs(p, 24, kName);
    for (size_t i = 0; i < stakeIds.size(); ++i) {
        ThreeCardPlayer* seat = SeatOf(stakeIds[i]);
        if (!seat) continue;
        // Stakes are matched to ids by index; a missing one counts as 0, which hides the bet panel
        // instead of laying chips.
        const int64_t stake = i < stakes.size() ? stakes[i] : 0;
        if (stake > 0) {
            SetSeatChips(static_cast<size_t>(seat->ViTriClient), stake);
            seat->SetBetRound(stake);
            seat->SetBetPanel(stake);
            seat->ActiveBetPanel(true);
            seat->ActivePanelBet(true);
        } else {
            seat->ActiveBetPanel(false);
            seat->ActivePanelBet(false);
        }
    }

    // 3. the own cards
    kieubaincchinh = params::OptionalInt(p, 28, -1, kName);
    if (p.Has(20)) {
        const auto own = params::Ints(p, 20, kName);
        ThreeCardPlayer* mine = MySeat();
        // The own hand is laid out only if the player is listed in the round and still playing,
        // and the first card is not -1.
        if (Contains(round, InfoMain::Uid) && !own.empty() && own[0] != -1 && mine &&
            mine->trangThaiNguoiChoi == State::DangChoi) {
            mine->SetCards(own, true);
            if (SidePot())
                mine->SetPoint(kieubaincchinh);
            else
                mine->SetKieuBaiBaiCao(kieubaincchinh);
            Show(goLatBai, false);
        }
    }

    // 4. the phase
    if (*phase == 0) {
        CloseBetPanel();
        ShowCountdownText(seconds, Localization::Get("demnguoclatbai"));
        for (int32_t uid : round) {
            ThreeCardPlayer* seat = SeatOf(uid);
            // The own seat is left out because its cards were handled in step 3.
            if (!seat || uid == InfoMain::Uid || seat->trangThaiNguoiChoi != State::DangChoi) continue;
            seat->ActiveBackCard1(true);
            seat->ActiveBackCard2(true);
            seat->ActiveBackCard3(true);
        }
    } else if (*phase == 1) {
        ShowCountdownText(seconds, Localization::Get("moidatcuoc"));
        const bool bets = mineListed && iPlay && InfoMain::Uid != IDChuong;
        Show(goDatCuoc, bets);
        // Lets Update start UpdateSlider at once; if the table offers no slider, that method
        // clears the flag again.
        clicked = bets;
        PlaceToggle();
    } else if (*phase >= 3) {
        Show(btnGopGa, false);
        Show(goDatCuoc, false);
        if (togTuGopGa) togTuGopGa->node().SetActive(false);
        RestoreResults(p);
        if (seconds > 0) ShowCountdownText(seconds, Localization::Get("demnguoclatbai"));
        const auto money = params::Longs(p, 31, kName);
        for (size_t i = 0; i < round.size() && i < money.size(); ++i)
            if (ThreeCardPlayer* seat = SeatOf(round[i])) seat->SetActiveWinMoney(money[i], false);
    }
}

void ThreeCardController::RestoreResults(const Params& p) {
    static constexpr std::string_view kName = "OnJoinTableResponse";
    if (!SidePot()) return;  // the game without the side pot shows no cards of a finished round
    const auto round = params::Ints(p, 8, kName);
    const auto hands = params::HandsAndPoints(p);
    if (!hands) return;
    const auto& [cards, points] = *hands;
    // An empty first hand, or a first card of -1, ends the restoring here: there is nothing to
    // turn up.
    if (cards.empty() || cards[0].empty() || cards[0][0] == -1) return;
    ShowPlayersCards(round, cards, points, params::Ints(p, 33, kName), params::Ints(p, 34, kName));
    if (!Contains(round, InfoMain::Uid)) return;
    Show(goTongKet, true);
    // Rows 0 to 3 come from keys 35 to 38, in the order of kTitles; a missing key shows as 0.
    for (size_t row = 0; row < 4; ++row)
        FillTongKetRow(row, params::OptionalLong(p, static_cast<uint8_t>(35 + row), 0, kName));
}

// Turns up each hand and writes its result. The other lists run parallel to ids and may be
// shorter: a missing point counts as -1, a missing kind or multiplier as 0. An empty points list
// shows the cards without a result.
void ThreeCardController::ShowPlayersCards(const std::vector<int32_t>& ids,
                                           const std::vector<std::vector<int32_t>>& cards,
                                           const std::vector<int32_t>& points,
                                           const std::vector<int32_t>& kinds,
                                           const std::vector<int32_t>& multipliers) {
    for (size_t i = 0; i < ids.size() && i < cards.size(); ++i) {
        ThreeCardPlayer* seat = TurnUpHand(ids[i], cards[i]);
        if (!seat) continue;
        if (!points.empty()) {
            const int client = seat->ViTriClient;
            const int side = (client == 6 || client == 7) ? 2 : ((client == 2 || client == 3) ? 1 : 0);
            const int32_t kind = i < kinds.size() ? kinds[i] : 0;
            // The kind comes from the server, so it is held to 0 to 255 before the cast; 300 would
            // become 255.
            seat->SetResult(i < points.size() ? points[i] : -1,
                            static_cast<KQBaCay>(std::clamp(kind, 0, 255)),
                            i < multipliers.size() ? multipliers[i] : 0, side);
        }
        if (ids[i] == IDChuong) seat->ShowOwnerCards();
    }
}

// ---- players joining, standing up and leaving

void ThreeCardController::EventJoinTable(const linklib::EventData& event) {
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto serverSeat = p.TryGetInt(4);
    if (!uid || !serverSeat)
        return params::Dropped("EventJoinTable", "key 1 (player) or 4 (server seat) is wrong");
    // Checked before ToLocalSeatIndex, which would otherwise work on a seat the table does not
    // have.
    if (*serverSeat < 0 || *serverSeat >= MaxPlayer)
        return params::Dropped("EventJoinTable", "the server seat is not one of the table's");
    ListPlayerIds.push_back(*uid);

    table::BasePlayer* chosen = nullptr;
    const auto seats = Seats();
    const int client = ToLocalSeatIndex(*serverSeat);
    if (client >= 0 && static_cast<size_t>(client) < seats.size() &&
        seats[static_cast<size_t>(client)]->Uid == -1) {
        chosen = seats[static_cast<size_t>(client)];
        chosen->ViTriServer = *serverSeat;
    } else {
        // Client seat 4 may hold the banker drawn away from his own seat: the newcomer takes the first
        // empty one instead of covering him.
        for (table::BasePlayer* seat : seats)
            if (seat->Uid == -1) {
                chosen = seat;
                break;
            }
    }
    if (chosen)
        chosen->SetDataPlayer(*uid, p.GetString(2), p.GetLong(3), Bet, static_cast<State>(p.GetByte(5)),
                              p.GetString(6), p.GetInt(7));
    else
        engine::log::Warn("threecard: player {} joined a full table; not seated", *uid);

    // For a seated player one empty seat at a time shows the invitation. If none does now, the
    // first empty one gets it; otherwise the last one found with goMoiChoi active keeps it and the
    // other empty seats become TrongKhong.
    if (!Seated(InfoMain::trangThaiNguoiChoi)) return;
    table::BasePlayer* inviting = nullptr;
    for (table::BasePlayer* seat : seats)
        if (seat->Uid == -1 && seat->goMoiChoi && seat->goMoiChoi->ActiveSelf()) inviting = seat;
    if (!inviting) {
        for (table::BasePlayer* seat : seats)
            if (seat->Uid == -1) {
                seat->SetStatusPlayer(State::MoiChoi);
                break;
            }
        return;
    }
    for (table::BasePlayer* seat : seats)
        if (seat->Uid == -1 && seat != inviting) seat->SetStatusPlayer(State::TrongKhong);
}

void ThreeCardController::ClearSeatChips(size_t client) {
    if (client >= listChipsNC.size()) return;
    for (auto& chip : listChipsNC[client])
        if (engine::Node* n = chip.Get()) {
            // A chip may still be flying, so its tween is stopped before the node goes.
            if (auto* e = engine()) e->tweens().KillTweensOf(*n);
            n->Destroy();
        }
    listChipsNC[client].clear();
}

// Empties a seat both for leaving the table and for standing up. EventExitTable passes fold as
// true and EventStandUp as false, and even then only a player still in play is folded.
void ThreeCardController::FreeSeat(ThreeCardPlayer& seat, bool fold) {
    ClearSeatChips(static_cast<size_t>(seat.ViTriClient));
    if (fold && seat.trangThaiNguoiChoi == State::DangChoi) seat.Fold();
    seat.ClearCard();
    seat.EndTurn();
    if (SidePot()) seat.ActiveChicken(false);
    seat.ResetAll();
    // Taken before the status changes, so that the id erased from ListPlayerIds is the leaver's,
    // whatever that change does to the seat.
    const int32_t uid = seat.Uid;
    seat.SetStatusPlayer(GetFreeSeatStatus());
    std::erase(ListPlayerIds, uid);
    // With at most one player left, the notice of a new round is taken down.
    if (ListPlayerIds.size() <= 1)
        if (table::BackGroundBoard* board = Background()) board->SetActiveThongBaoVanMoi(false);
}

void ThreeCardController::EventStandUp(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return params::Dropped("EventStandUp", "key 1 is not a player id");
    if (ThreeCardPlayer* seat = SeatOf(*uid)) FreeSeat(*seat, false);
    if (*uid != InfoMain::Uid) return;
    for (table::BasePlayer* seat : Seats())
        if (seat->Uid == -1) seat->SetStatusPlayer(State::DungXem);
    HideActionButtons();
    // Other methods read this global state: once it is DungXem, Update leaves the slider alone.
    InfoMain::trangThaiNguoiChoi = State::DungXem;
    InfoMain::DaTungNgoi = true;
    if (table::BackGroundBoard* board = Background()) {
        board->ShowDangXem(true);
        if (board->btnHuyDKThoat && board->btnHuyDKThoat->ActiveSelf()) {
            board->btnHuyDKThoat->SetActive(false);
            Show(board->btnThoatNgay, true);
        }
    }
}

void ThreeCardController::EventExitTable(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid) return params::Dropped("EventExitTable", "key 1 is not a player id");
    if (*uid == InfoMain::Uid) {
        // The own exit skips FreeSeat, as OnDisable clears the chips of all seats when the table
        // goes.
        BaseTable::EventExitTable(event);  // the game screen closes the table, which hides and goes
        return;
    }
    if (ThreeCardPlayer* seat = SeatOf(*uid)) FreeSeat(*seat, true);
}

}  // namespace threecard
