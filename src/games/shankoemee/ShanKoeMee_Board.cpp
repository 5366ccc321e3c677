/*
 * Fills the table from a join answer, restores a game in progress, and reacts to a new banker or a
 * new game. Every path leads to the same few helpers for the banker, the pot and the rounds, which
 * keep IDChuong, tienPot, _tientrongpot and vecposBaker for later calls. The pot is held twice:
 * _tientrongpot feeds the slider, tienPot the fraction buttons. The parts of the board must be
 * found before any of this, so each entry that may come first asks for them.
 */
#include "games/shankoemee/ShanKoeMee_Board.h"

#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/ToolTranform.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/TableParts.h"

namespace shankoemee {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using State = core::TrangThaiNguoiChoi;
namespace K = ThamSoBanChoiShanKoeMee;

namespace {

// Clears the "not yet at a table" mark however the join answer ends.
struct JoinCompleted {
    ~JoinCompleted() { core::SaveData::GetInstance().ChuaDuocVaoBan = false; }
};

// Entry 0 of the chip places while another player holds the bottom seat's stake.
const engine::Vec3 kChipPosSeat0Restored{-111, -85, 0};

}  // namespace

void ShanKoeMee_Board::FindBoardParts() {
    // Awake, OnEnable and the join answer all call this, and whichever comes first does the
    // search. The flag is set even when a part is not found, so a missing part stays null and is
    // not searched for again.
    if (boardPartsFound_) return;
    boardPartsFound_ = true;
    engine::Node& n = node();
    sprbanker = n.FindDeep("sprbanker");
    NenPotChotVan = n.FindDeep("NenPotChotVan");
    LabelPot = table::parts::Find<ui::Label>(n, "LabelPot");
    lblTienPot = table::parts::Find<ui::Label>(n, "lblTienPot");
    FindStakeParts();
}

void ShanKoeMee_Board::Awake() {
    ShanKoeMeeFrame::Awake();
    FindBoardParts();
}

void ShanKoeMee_Board::OnEnable() {
    FindBoardParts();
    ActiveBanker(false);
    ShanKoeMeeFrame::OnEnable();
}

engine::Vec3 ShanKoeMee_Board::ChipPlace(int clientSeat) const {
    // Seat 0 alone has a movable place, since its chips sit differently for the own player and for
    // another one.
    return clientSeat == 0 ? chipPosSeat0 : ShanKoeMeeFrame::ChipPlace(clientSeat);
}

// ---- the banker and the pot

void ShanKoeMee_Board::ActiveBanker(bool show) {
    Show(sprbanker, show);
}

void ShanKoeMee_Board::SetPosBanker(engine::Vec3 from, engine::Vec3 to) {
    if (sprbanker) {
        sprbanker->SetActive(true);
        core::ToolTranform::TweenObject(*sprbanker, from, to, static_cast<float>(kBankerMoveSeconds));
    }
    // Kept even without a sprite: HienThiBanker passes it as the start of the next move, so the
    // banker mark travels from its last target.
    vecposBaker = to;
}

void ShanKoeMee_Board::HienThiTienPot(int64_t amount, bool animate) {
    // Sets only the slider's pot. Callers that also want the fraction buttons to follow must set
    // tienPot themselves.
    _tientrongpot = amount;
    Chips().HienThiTienPot(amount, animate);
}

void ShanKoeMee_Board::HienThiBanker(int32_t bankerId, int64_t pot) {
    ShanKoeMee_Player* banker = bankerId == -1 ? nullptr : SeatOf(bankerId);
    const ShanKoeMeeSeatLayout* row = banker ? LayoutOf(banker->ViTriClient) : nullptr;
    // One test covers three cases: no banker (-1), a banker without a seat, and a seat without a
    // layout row. All hide the mark and leave both pot fields untouched.
    if (!row) {
        ActiveBanker(false);
        return;
    }
    SetPosBanker(vecposBaker, row->bankerPos);
    if (ChipSlot(banker->ViTriClient)) Chips().TaoChipBanker(banker->ViTriClient, pot, row->localPos);
    HienThiTienPot(pot, true);
    tienPot = pot;
}

void ShanKoeMee_Board::SetSoVanChotLai(int32_t rounds, int64_t pot, bool showPot) {
    soVanChotLai = rounds;
    if (rounds < 1) {
        Show(NenPotChotVan, false);
    } else {
        Show(NenPotChotVan, true);
        if (LabelPot) LabelPot->SetText(std::to_string(rounds));
    }
    // Passing false leaves the pot to the caller; EventStartGame does so because it shows the pot
    // itself a few steps later.
    if (showPot) HienThiTienPot(pot, true);
}

void ShanKoeMee_Board::AnBetPanelBanker() {
    if (ShanKoeMee_Player* banker = IDChuong == -1 ? nullptr : SeatOf(IDChuong))
        banker->ActiveBetPanel(false);
}

// ---- joining

void ShanKoeMee_Board::OnJoinTableResponse(const linklib::OperationResponse& response) {
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement and clear
    // the mark before the join is handled.
    const JoinCompleted completed;
    const Params& p = response.parameters;
    FindBoardParts();

    // 1. the table as a join finds it
    PrepareForJoin();

    // 2. the seats; an answer the base cannot use seats nobody and ends here
    const bool usable = p.TryGetInt(K::LoaiGame) && p.TryGetInt(K::SoNguoiMax) &&
                        p.TryGetLong(K::TienCuocBan) && p.TryGet<std::vector<int32_t>>(K::DSIDNguoiChoi);
    // The base gets the answer even when the check above failed; only afterwards does the method
    // stop, also when the base has seated nobody.
    table::BaseTable::OnJoinTableResponse(response);
    if (!usable || Seats().empty()) return Dropped("OnJoinTableResponse", "the table could not be seated");

    // 3. and 4.
    ResetAllPlayer();
    SetPosAllPlayer();
    Chips().LocMucChip(Bet);

    // 5. the banker and the bank
    if (table::BackGroundBoard* board = Background()) board->ShowReadyStart(false, false);
    // A missing banker becomes -1, which HienThiBanker treats as no banker.
    IDChuong = p.GetInt(K::IDChuong, -1);
    const int64_t pot = p.GetLong(K::TienTrongPot);
    HienThiBanker(IDChuong, pot);
    // Asks for the pot to be shown, because HienThiBanker skips it when there is no banker to
    // place.
    SetSoVanChotLai(p.GetInt(K::SoVanChotLai), pot, true);

    // 6. and 7. the empty seats and the own seat
    SeatEmptyAndOwnOnJoin();

    // 8. a game in progress
    if (p.GetByte(K::TrangThaiBanChoi, 1) == static_cast<uint8_t>(table::TrangThaiBanChoi::DangChoi))
        RestoreGame(p);
}

void ShanKoeMee_Board::RestoreGame(const Params& p) {
    // Read before anything is changed, so an answer without a phase leaves the table just as the
    // join set it up.
    const auto phase = p.TryGet<uint8_t>(K::VongChoi);
    if (!phase)
        return Dropped("OnJoinTableResponse", "key 30 (the phase) is missing; the game is not restored");
    const auto ids = p.GetArray<int32_t>(K::DSIDNguoiChoi);
    const auto stakes = LongCompanion(p, K::TienGoldDatCua);
    // Not parallel to ids: this list names only the players who staked, and the stakes are matched
    // to it.
    const auto staked = SmallCompanion(p, K::DSIDNCDaDatCuoc);
    const int32_t turn = p.GetInt(K::TurnTime);
    const auto kinds = SmallCompanion(p, K::KieuBai);
    _hesonhan = p.GetInt(K::HeSoNCChinh);
    _diemncc = p.GetInt(K::DiemBaiNCChinh);
    const auto handsText = p.TryGetString(K::BaiNCTrongBan);
    // No text means no hands, and a first card of -1 counts the same. The phases below then still
    // set their panels but lay no hands on the table.
    const auto hands = handsText ? HandsOf(*handsText) : std::vector<std::vector<int32_t>>{};
    cardsMainPlayer = SmallCompanion(p, K::MangBaiDuocChia);
    kieubaincchinh = static_cast<KieuShanKoeMee>(p.GetByte(K::KieuBaiNCC));
    // A missing or zero pot keeps the amount the join has already shown.
    if (const int64_t pot = p.GetLong(K::TienTrongPot); pot > 0) HienThiTienPot(pot, true);

    // b. the stakes, walked by the ids of the players who staked
    if (std::any_of(stakes.begin(), stakes.end(), [](int64_t stake) { return stake > 0; }))
        chipPosSeat0 = kChipPosSeat0Restored;
    // Comes after chipPosSeat0 is settled, as ChipPlace answers from that field for the bottom
    // seat.
    RestoreStakes(staked, stakes);

    // c. the own cards
    RestoreOwnCards(ids, p.GetInt(K::ButtonHanhDong));

    // d. the phase
    const bool handsKnown = !hands.empty() && !hands.front().empty() && hands.front().front() != -1;
    const auto points = p.TryGet<std::vector<int32_t>>(K::Diem);
    const auto results = SmallCompanion(p, K::TrangThaiThangHoaThua);
    const auto multipliers = SmallCompanion(p, K::DSHeSo);
    // Null tells the display methods that no points were sent, which an empty list could not be
    // told apart from.
    const std::vector<int32_t>* pointsShown = points ? &*points : nullptr;
    auto hidePanels = [this] {
        Show(goDatCuoc, false);
        Show(MucCuocGame, false);
    };
    switch (static_cast<LoaiHanhDongShanKoeMee>(*phase)) {
        case LoaiHanhDongShanKoeMee::DatCuoc: {
            SetDongHo(turn, kStakeNotice);
            const bool betting = Listed(ListPlayerIds, InfoMain::Uid) &&
                                 InfoMain::trangThaiNguoiChoi == State::DangChoi && InfoMain::Uid != IDChuong;
            Show(goDatCuoc, betting);
            Show(MucCuocGame, betting);
            // Lets Update start polling the slider, so a player who rejoins in the staking phase
            // can go on. The banker and anyone not playing get false.
            clicked = betting;
            break;
        }
        case LoaiHanhDongShanKoeMee::ChiaBai:
            AnNutDatCuoc();
            for (int32_t uid : ids) {
                ShanKoeMee_Player* seat = SeatOf(uid);
                // The id list may hold players who sit at the table without playing; they get
                // neither a timer nor cards.
                if (!seat || seat->trangThaiNguoiChoi != State::DangChoi) continue;
                if (uid == InfoMain::Uid)
                    seat->StartFillTimer(turn, turn);
                else
                    seat->SetLaBaiNhoUp(2, true);
            }
            break;
        case LoaiHanhDongShanKoeMee::LatLa3:
        case LoaiHanhDongShanKoeMee::BankerBocLa3:
            hidePanels();
            if (handsKnown) HienThiBaiVaoBan(ids, hands, pointsShown, results, multipliers, kinds);
            break;
        case LoaiHanhDongShanKoeMee::TinhKQ: {
            hidePanels();
            if (handsKnown) HienThiKetQua(ids, hands, pointsShown, results, multipliers, kinds);
            const auto changes = LongCompanion(p, K::SoGoldThangThua);
            // Gold changes pair with ids by index, and the shorter list ends the walk. They are
            // shown even when the hands are not known.
            for (size_t i = 0; i < ids.size() && i < changes.size(); ++i)
                if (ShanKoeMee_Player* seat = SeatOf(ids[i])) seat->EffectChangeMoney(changes[i]);
            break;
        }
        case LoaiHanhDongShanKoeMee::LatBai:
        case LoaiHanhDongShanKoeMee::BocLa3:
        case LoaiHanhDongShanKoeMee::Xet:
            hidePanels();
            if (handsKnown) HienThiKetQua(ids, hands, pointsShown, results, multipliers, kinds);
            break;
        default:
            engine::log::Warn("shankoemee: phase {} is not one this client knows; nothing restored", *phase);
            break;
    }
}

// ---- the banker changes

void ShanKoeMee_Board::ChangeOwnerEvent(const linklib::EventData& event) {
    Unhandled("ChangeOwnerEvent", event.parameters);
    const auto banker = event.parameters.TryGetInt(1);
    const auto pot = event.parameters.TryGetLong(2);
    if (!banker || !pot) return Dropped("ChangeOwnerEvent", "key 1 (banker) or 2 (pot) is wrong");
    Show(NenPotChotVan, false);
    if (LabelPot) LabelPot->SetText("0");
    // The old chips go before HienThiBanker lays the new banker's pile; the other way round, the
    // new pile would be cleared too.
    Chips().XoaTatCaChip();
    ChangeOwner(*banker);
    IDChuong = *banker;
    HienThiBanker(*banker, *pot);
    // Repeated because HienThiBanker returns early when the new banker has no seat here, and the
    // slider would keep the old pot.
    _tientrongpot = *pot;
}

// ---- a game starts

void ShanKoeMee_Board::EventStartGame(const linklib::EventData& event) {
    Unhandled("EventStartGame", event.parameters);
    namespace G = ThamSoBDGameShanKoeMee;
    const Params& p = event.parameters;
    const auto players = p.TryGet<std::vector<int32_t>>(G::DSIdNguoiChoi);
    const auto banker = p.TryGetInt(G::IdBanker);
    const auto seconds = p.TryGetInt(G::TurnTime);
    const auto pot = p.TryGetLong(G::TongTienPot);
    // The gold list is not among the required keys; without it the loop below has nothing to walk
    // and the game still starts.
    if (!players || !banker || !seconds || !pot)
        return Dropped("EventStartGame", "key 1 (players), 2 (banker), 3 (seconds) or 5 (pot) is wrong");
    const auto golds = LongCompanion(p, G::TienGold);

    // A result routine left from the last game is stopped before the seats are reset, so it cannot
    // go on working over the new game.
    StopRoutineIfRunning(hieuungtinhkq);
    if (dongHoDemNguoc) dongHoDemNguoc->node().SetActive(false);
    ResetAllPlayer();
    HienTenNguoiChoi();
    ResetAuto();
    SetDongHo(*seconds, kStakeNotice);

    IDChuong = *banker;
    // The cast gives null for an empty entry or another kind of seat, and those are skipped. The
    // reset runs before the new gold is written.
    for (table::BasePlayer* base : Seats())
        if (auto* seat = dynamic_cast<ShanKoeMee_Player*>(base)) seat->ResetAll();
    for (size_t i = 0; i < players->size() && i < golds.size(); ++i)
        if (ShanKoeMee_Player* seat = SeatOf((*players)[i])) seat->SetDisplayGold(golds[i]);

    SetSoVanChotLai(p.GetInt(G::SoVanBankerChotLai), *pot, false);
    // Looks the banker up through IDChuong, so it must come after the new id is stored.
    AnBetPanelBanker();
    tienPot = *pot;
    HienThiTienPot(*pot, true);

    // Spectators and the banker do not stake: their controls are hidden and the slider polling
    // stops.
    if (!Listed(*players, InfoMain::Uid) || InfoMain::Uid == IDChuong) {
        Show(goDatCuoc, false);
        Show(MucCuocGame, false);
        clicked = false;
    } else {
        Show(goDatCuoc, false);
        Show(BetSlider, false);
        AnNutDatCuoc();
        Show(btnCuocLai, true);
        Show(MucCuocGame, true);
        // Called once tienPot holds the new pot, so labels and clicks use one amount. A pot of
        // 10,000 gives 2,500, 4,000, 5,000 and 6,660.
        HienMucCuoc(*pot);
    }

    table::BaseTable::EventStartGame(event);
    SetShowWin(false);
    core::SoundController::PlaySound("startShan", 1, 1);
}

}  // namespace shankoemee
