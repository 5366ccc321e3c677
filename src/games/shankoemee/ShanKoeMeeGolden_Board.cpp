/*
 * Runs the golden table outside the play of the cards: it finds the table's parts, offers and
 * shows stakes, and takes a player through joining, game start, leaving and the countdown. A join
 * seats the players first, then works out the stake amounts, and only then restores a game in
 * progress, because the restored controls depend on both. Server events are checked for their
 * required keys before they change the table. Round changes stop the result routine before
 * clearing, since that routine clears the table too. The `clicked` flag links the stake controls
 * to Update, which recomputes the slider's stake every frame while it is set.
 */
#include "games/shankoemee/ShanKoeMeeGolden_Board.h"

#include <algorithm>
#include <limits>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/shankoemee/ShanKoeMeeStakeMath.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/CardScript.h"
#include "table/GameScreenPort.h"
#include "table/SliderFloor.h"
#include "table/TableParts.h"

namespace shankoemee {

using core::HanhDongTuDongShanKoeMee;
using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;
namespace K = ThamSoBanChoiShanKoeMeeGold;

namespace {

// Clears the flag in its destructor, so a join that is dropped halfway resets it just as a
// completed one does, with no call needed before each return.
struct JoinCompleted {
    ~JoinCompleted() { core::SaveData::GetInstance().ChuaDuocVaoBan = false; }
};

// Parts are looked up by name and may be null, so every show or hide goes through this check.
template <class T>
void ShowPart(T* part, bool shown) {
    if (part) part->node().SetActive(shown);
}

}  // namespace

void ShanKoeMeeGolden_Board::FindGoldenParts() {
    // Awake, OnEnable and the join all call this, since each needs the parts, whichever comes
    // first. Only the first call does the work; repeating it would bind the buttons again and one
    // click could stake more than once.
    if (goldenPartsFound_) return;
    goldenPartsFound_ = true;
    using table::parts::Find;
    engine::Node& n = node();
    for (size_t i = 0; i < LaBaiBanker.size(); ++i)
        LaBaiBanker[i] = Find<table::CardScript>(n, "LaBaiBanker" + std::to_string(i));
    LabelDiemBanker = Find<ui::Label>(n, "LabelDiemBanker");
    LabelKieuBaiBanker = Find<ui::Label>(n, "LabelKieuBaiBanker");
    LabelHeSoBanker = Find<ui::Label>(n, "LabelHeSoBanker");
    Spine3LaBanker = Find<core::SkeletonAnimation>(n, "Spine3LaBanker");
    SpineAuto8Banker = Find<core::SkeletonAnimation>(n, "SpineAuto8Banker");
    SpineAuto9Banker = Find<core::SkeletonAnimation>(n, "SpineAuto9Banker");
    for (size_t i = 0; i < btnCuoc.size(); ++i) {
        btnCuoc[i] = n.FindDeep("btnCuoc" + std::to_string(i));
        // Searched below its own button, because every stake button has a label with the same name
        // "lbl".
        lblTiencuoc[i] = btnCuoc[i] ? Find<ui::Label>(*btnCuoc[i], "lbl") : nullptr;
    }
    BindStakeButtons();
}

void ShanKoeMeeGolden_Board::BindStakeButtons() {
    BindClick(node().FindDeep("btnDatCuoc"), [this] { clickBtnCuoc(); });
    // The index is captured, not the amount: tiencuoc is read at the click, so the buttons follow
    // the amounts set by a later join without being bound again.
    for (size_t i = 0; i < btnCuoc.size(); ++i) BindClick(btnCuoc[i], [this, i] { clickCuoc(tiencuoc[i]); });
}

void ShanKoeMeeGolden_Board::Awake() {
    ShanKoeMeeFrame::Awake();
    FindGoldenParts();
}

void ShanKoeMeeGolden_Board::OnEnable() {
    // Found before the stake buttons are switched off below, which would otherwise pass over
    // buttons not yet known.
    FindGoldenParts();
    ShanKoeMeeFrame::OnEnable();
    ActiveNutMucCuoc(false);
}

void ShanKoeMeeGolden_Board::Update() {
    table::BaseTable::Update();  // no timed clearing after a result: the result routine clears itself
    // The slider is read every frame rather than through a change event, and only while the own
    // player is in the game.
    if (clicked && InfoMain::trangThaiNguoiChoi == State::DangChoi) UpdateSlider();
}

// ---- stakes

void ShanKoeMeeGolden_Board::ActiveNutMucCuoc(bool show) {
    for (size_t i = 0; i < btnCuoc.size(); ++i) {
        if (!btnCuoc[i]) continue;
        btnCuoc[i]->SetActive(show);
        // Compared with the gold held before staking, not the gold left now. With 1000 at the
        // start and 400 staked, a button of 1000 stays enabled, and one of 1001 does not.
        if (auto* button = btnCuoc[i]->GetComponent<ui::Button>())
            button->SetInteractable(show && TienTruocKhiDat >= tiencuoc[i]);
    }
}

void ShanKoeMeeGolden_Board::UpdateSlider() {
    const ShanKoeMee_Player* mine = MySeat();
    if (!mine || !Slider) return;
    // The own gold and the stake already placed both go into the calculation, so it is redone from
    // their current values each time.
    const SliderStake s =
        TinhMucCuocGold(Slider->Value(), Bet, _hesotangcuoc, mine->Gold, mine->GetBetRound());
    ShowSliderStake(s);
}

// Shared by a stake made during betting and the first stake placed at game start. The amount given
// is set as the seat's stake for the round, not added to it.
void ShanKoeMeeGolden_Board::ShowStake(ShanKoeMee_Player& seat, int64_t stake) {
    seat.setBetRound(stake);
    seat.setBetPanel(stake);
    seat.ActiveBetPanel(true);
    const int client = seat.ViTriClient;
    // The amount and its panel are shown for any seat; chips are laid only where the seat has both
    // a layout row and a chip slot.
    if (const ShanKoeMeeSeatLayout* row = LayoutOf(client); row && ChipSlot(client))
        Chips().TaoChipPlayer(client, stake, row->localPos, row->chipPos);
}

void ShanKoeMeeGolden_Board::EventStartBet(const linklib::EventData& event) {
    Unhandled("EventStartBet", event.parameters);
    const Params& p = event.parameters;
    const auto uid = p.TryGetInt(1);
    const auto stake = p.TryGetLong(2);
    const auto gold = p.TryGetLong(3);
    // All three are required before anything changes, so a seat never shows a new stake beside an
    // old gold amount.
    if (!uid || !stake || !gold)
        return Dropped("EventStartBet", "key 1 (player), 2 (stake) or 3 (gold) is wrong");
    if (ShanKoeMee_Player* seat = SeatOf(*uid)) {
        ShowStake(*seat, *stake);
        ShowServerGold(*seat, *gold);
    }
    // The seat display above serves every player; the controls below belong to the own player
    // alone.
    if (*uid != InfoMain::Uid) return;
    // The own stake may be raised while the betting lasts.
    AnNutDatCuoc();
    Show(btnCuocLai, true);
    ActiveNutMucCuoc(true);
}

// ---- the table cleared

void ShanKoeMeeGolden_Board::HideDealer() {
    // The points label is hidden through its parent plate, the same node SetPointBanker switches
    // on.
    if (LabelDiemBanker) Show(LabelDiemBanker->node().Parent(), false);
    ShowPart(LabelKieuBaiBanker, false);
    ShowPart(Spine3LaBanker, false);
    ShowPart(SpineAuto8Banker, false);
    ShowPart(SpineAuto9Banker, false);
    ShowPart(LabelHeSoBanker, false);
    for (table::CardScript* card : LaBaiBanker) ShowPart(card, false);
}

// Clears the shared table and then the dealer's parts. The players' own data is not covered:
// callers that begin a new round follow it with ResetAllPlayer.
void ShanKoeMeeGolden_Board::ResetVanMoi() {
    ResetBanChoi();
    HideDealer();
    ActiveDealerDealAni(false, false);
}

// Only switches toggles on: a flag that is absent leaves its toggle as it was, and both may be set
// together.
void ShanKoeMeeGolden_Board::SetHanhDongDaDangKy(int32_t flags) {
    if (flags == 0) return;
    if ((flags & static_cast<int32_t>(HanhDongTuDongShanKoeMee::TuDongDang)) != 0 && ToggleDung)
        ToggleDung->Set(true);
    if ((flags & static_cast<int32_t>(HanhDongTuDongShanKoeMee::TuDongBocLa3)) != 0 && ToggleRut)
        ToggleRut->Set(true);
}

// ---- joining

void ShanKoeMeeGolden_Board::OnJoinTableResponse(const linklib::OperationResponse& response) {
    const JoinCompleted completed;
    const Params& p = response.parameters;
    FindGoldenParts();
    PrepareForJoin();
    ActiveDealerDealAni(false, false);

    // Tested here but acted on only after the shared join below, which runs in either case; an
    // unusable answer then stops before the golden table sets itself up.
    const bool usable = p.TryGetInt(K::LoaiGame) && p.TryGetInt(K::SoNguoiMax) &&
                        p.TryGetLong(K::TienCuocBan) && p.TryGet<std::vector<int32_t>>(K::DSIDNguoiChoi);
    table::BaseTable::OnJoinTableResponse(response);
    if (!usable || Seats().empty()) return Dropped("OnJoinTableResponse", "the table could not be seated");

    ResetVanMoi();
    ResetAllPlayer();
    SetPosAllPlayer();
    ActiveNutMucCuoc(false);
    if (table::BackGroundBoard* board = Background()) board->ShowReadyStart(false, false);

    _hesotangcuoc = p.GetInt(K::HeSoTangCuocToiDa);
    // The factor must be stored first, as the amounts are computed from it. Labels and buttons
    // then use the same tiencuoc entries.
    tiencuoc = MucCuocGold(Bet, _hesotangcuoc);
    for (size_t i = 0; i < lblTiencuoc.size(); ++i)
        if (lblTiencuoc[i]) lblTiencuoc[i]->SetText(core::ToolFormat::Format_MoneyKMB(tiencuoc[i]));

    SeatEmptyAndOwnOnJoin();
    const uint8_t state = p.GetByte(K::TrangThaiBanChoi, 1);
    engine::log::Debug("trangthaibanchoi={}", state);
    // Comes last: the restored stake buttons compare against tiencuoc, and the restored hands need
    // the seats filled above.
    if (state == static_cast<uint8_t>(table::TrangThaiBanChoi::DangChoi)) RestoreGame(p);
}

// Rebuilds a running game for a player who joins in the middle: stakes first, then the own hand
// and its actions, then whatever the current phase shows of the others and the dealer.
void ShanKoeMeeGolden_Board::RestoreGame(const Params& p) {
    // The phase decides everything below, so without it nothing is restored at all.
    const auto phase = p.TryGet<uint8_t>(K::VongChoi);
    if (!phase)
        return Dropped("OnJoinTableResponse", "key 30 (the phase) is missing; the game is not restored");
    engine::log::Debug("--TrangThaiBanChoi.DangChoi: vongchoi={}", *phase);
    const auto ids = p.GetArray<int32_t>(K::DSIDNguoiChoi);
    RestoreStakes(SmallCompanion(p, K::DSIDNCDaDatCuoc), LongCompanion(p, K::TienGoldDatCua));

    cardsMainPlayer = SmallCompanion(p, K::MangBaiDuocChia);
    kieubaincchinh = static_cast<KieuShanKoeMee>(p.GetByte(K::KieuBaiNCC));
    _diemncc = p.GetInt(K::DiemBaiNCC);
    _hesonhan = p.GetInt(K::HeSoNCChinh);
    const auto hands = HandsAt(p, K::BaiNCTrongBan);
    // A first card of -1 stands for no hand. The hand is restored only for a listed own player
    // whose seat is in the game, not for a spectator.
    if (Listed(ids, InfoMain::Uid) && !cardsMainPlayer.empty() && cardsMainPlayer.front() != -1)
        if (ShanKoeMee_Player* mine = MySeat(); mine && mine->trangThaiNguoiChoi == State::DangChoi) {
            mine->SetCards(cardsMainPlayer, 1);
            mine->StopFillTimer();
            ActiveNutHanhDong(p.GetInt(K::ButtonHanhDong));
            SetHanhDongDaDangKy(p.GetInt(K::HanhDongDangKy));
        }

    // Decided by the first card of the first hand alone: {{-1, -1}, ...} counts as unknown, and
    // the phases below then draw backs or nothing instead of faces.
    const bool handsKnown = !hands.empty() && !hands.front().empty() && hands.front().front() != -1;
    const auto points = p.TryGet<std::vector<int32_t>>(K::Diem);
    // Null when the key is absent, which tells the display functions that no points were sent. It
    // points into the optional above, which has to outlive the calls below.
    const std::vector<int32_t>* pointsShown = points ? &*points : nullptr;
    const auto results = SmallCompanion(p, K::TrangThaiThangHoaThua);
    const auto multipliers = SmallCompanion(p, K::DSHeSo);
    const auto kinds = SmallCompanion(p, K::KieuBai);
    switch (static_cast<LoaiHanhDongShanKoeMee>(*phase)) {
        case LoaiHanhDongShanKoeMee::DatCuoc: {
            SetDongHo(p.GetInt(K::TurnTime), kStakeNotice);
            const bool betting =
                Listed(ListPlayerIds, InfoMain::Uid) && InfoMain::trangThaiNguoiChoi == State::DangChoi;
            ActiveNutMucCuoc(betting);
            Show(goDatCuoc, betting);
            // Lets Update follow the slider again for a player who is betting, and stops it for
            // everyone else.
            clicked = betting;
            break;
        }
        case LoaiHanhDongShanKoeMee::LatLa3:
        case LoaiHanhDongShanKoeMee::BankerBocLa3:
            Show(goDatCuoc, false);
            if (handsKnown) HienThiBaiVaoBan(ids, hands, pointsShown, results, multipliers, kinds);
            break;
        case LoaiHanhDongShanKoeMee::TinhKQ: {
            Show(goDatCuoc, false);
            if (handsKnown) HienThiKetQua(ids, hands, pointsShown, results, multipliers, kinds, true);
            const auto changes = LongCompanion(p, K::SoGoldThangThua);
            // Bound by both lists, so a shorter list of changes leaves the remaining players
            // without a money effect.
            for (size_t i = 0; i < ids.size() && i < changes.size(); ++i)
                if (ShanKoeMee_Player* seat = SeatOf(ids[i])) seat->EffectChangeMoney(changes[i]);
            SetCardsBanker(SmallCompanion(p, K::BaiBanker), true);
            SetPointBanker(p.GetInt(K::DiemBaiBanker),
                           static_cast<KieuShanKoeMee>(p.GetByte(K::KieuBaiBanker)),
                           p.GetInt(K::HeSoBaiBanker));
            break;
        }
        case LoaiHanhDongShanKoeMee::ChiaBai:
        case LoaiHanhDongShanKoeMee::LatBai:
        case LoaiHanhDongShanKoeMee::BocLa3:
        case LoaiHanhDongShanKoeMee::Xet:
            Show(goDatCuoc, false);
            if (handsKnown) {
                // With the hands known they are shown directly, and the face-down deal below is
                // skipped.
                HienThiKetQua(ids, hands, pointsShown, results, multipliers, kinds, true);
                break;
            }
            // The hands are not known yet, so the dealer gets two backs at the places
            // DealDealerCard uses, put there at full size without the deal animation.
            for (int c = 0; c < 2; ++c)
                if (table::CardScript* card = LaBaiBanker[static_cast<size_t>(c)]) {
                    card->node().localPosition = {c == 0 ? -25.0f : 25.0f, 0, 0};
                    card->node().localScale = engine::Vec3::One();
                    card->SetCard("Back", false, {}, {});
                    card->node().SetActive(true);
                }
            ShowPart(LaBaiBanker[2], false);
            for (int32_t uid : ids) {
                // The own seat is left out because its real cards were set above; backs would
                // cover them.
                ShanKoeMee_Player* seat = uid == InfoMain::Uid ? nullptr : SeatOf(uid);
                if (seat && seat->trangThaiNguoiChoi == State::DangChoi) seat->SetLaBaiNhoUp(2, true);
            }
            break;
        default:
            engine::log::Warn("shankoemee: phase {} is not one this client knows; nothing restored", *phase);
            break;
    }
}

// ---- a game starts

void ShanKoeMeeGolden_Board::EventStartGame(const linklib::EventData& event) {
    Unhandled("EventStartGame", event.parameters);
    namespace G = ThamSoBDGameShanKoeMee;
    const Params& p = event.parameters;
    const auto players = p.TryGet<std::vector<int32_t>>(G::DSIdNguoiChoi);
    const auto seconds = p.TryGetInt(G::TurnTime);
    if (!players || !seconds) return Dropped("EventStartGame", "key 1 (players) or 3 (seconds) is wrong");
    const auto golds = LongCompanion(p, G::TienGold);
    const auto stakes = LongCompanion(p, G::TienCuoc);

    // Stopped before the reset: a result routine left running would reach its own clearing a few
    // seconds later and wipe the new round's stakes.
    StopRoutineIfRunning(hieuungtinhkq);
    if (dongHoDemNguoc) dongHoDemNguoc->node().SetActive(false);
    ResetVanMoi();
    ResetAllPlayer();
    HienTenNguoiChoi();
    ResetAuto();
    SetDongHo(*seconds, kStakeNotice);

    if (!Listed(*players, InfoMain::Uid)) {
        ActiveNutMucCuoc(false);
        Show(goDatCuoc, false);
        // Stops Update from working the slider for a player who sits this round out.
        clicked = false;
    } else {
        // Taken before the first stakes are shown further down, which replace the gold with the
        // server's new amount. ActiveNutMucCuoc below already relies on it.
        if (const ShanKoeMee_Player* mine = MySeat()) TienTruocKhiDat = mine->Gold;
        AnNutDatCuoc();
        Show(btnCuocLai, true);
        ActiveNutMucCuoc(true);
    }

    table::BaseTable::EventStartGame(event);
    core::SoundController::PlaySound("startShan", 1, 1);

    // The server placed a first stake for the players already.
    for (size_t i = 0; i < players->size() && i < stakes.size(); ++i) {
        ShanKoeMee_Player* seat = SeatOf((*players)[i]);
        // A stake of 0 or less means none was placed for that player, and his gold is then left
        // alone too.
        if (!seat || stakes[i] <= 0) continue;
        ShowStake(*seat, stakes[i]);
        if (i < golds.size()) ShowServerGold(*seat, golds[i]);
    }
}

// ---- leaving and the next round

void ShanKoeMeeGolden_Board::EventExitTable(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    // The own exit, and an event whose player cannot be read, go to the shared handling; only
    // another player's exit is dealt with here.
    if (!uid || *uid == InfoMain::Uid) return ShanKoeMeeFrame::EventExitTable(event);
    Unhandled("EventExitTable", event.parameters);
    ShanKoeMee_Player* seat = SeatOf(*uid);
    if (!seat) return;
    EmptySeat(*seat, true);
    // The id leaves the list so that later checks against ListPlayerIds no longer count the player
    // as seated.
    std::erase(ListPlayerIds, *uid);
}

void ShanKoeMeeGolden_Board::EventCountDownStartRound(const linklib::EventData& event) {
    Unhandled("EventCountDownStartRound", event.parameters);
    const auto seconds = event.parameters.TryGetInt(1);
    if (!seconds) return Dropped("EventCountDownStartRound", "key 1 is not the seconds");
    // The countdown may arrive while the last result is still playing. The routine is stopped
    // first, and the resets below do the clearing it no longer reaches.
    StopRoutineIfRunning(hieuungtinhkq);
    SetDongHo(*seconds, "demnguocvaovanmoi");
    ResetVanMoi();
    ResetAllPlayer();
}

}  // namespace shankoemee
