/*
 * Connects the board's nodes to the shared bet flows and seats, and puts on screen what the server
 * sends at a join and at the opening of betting. Awake has to run first: it finds the parts, makes
 * the flows, and binds doors, seats and buttons; the join and the round reset then use the flows
 * without a null test. The join rebuilds the screen from whichever keys arrived, and EventStartBet
 * opens or closes the controls. Both weigh IdCai and the player's state to decide who may bet.
 */
#include "games/baucua/BauCuaBoardController.h"

#include <algorithm>
#include <optional>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/widgets/ClockController.h"
#include "games/baucua/BauCuaBoardBets.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/BetFrame.h"
#include "table/betting/ChipLevels.h"
#include "table/betting/MessageCheck.h"

namespace baucua {

using core::Cua;
using core::InfoMain;
using State = core::TrangThaiNguoiChoi;
using table::parts::Find;
using table::parts::OnTap;
using table::parts::SetText;
using table::parts::Show;

namespace {

constexpr engine::Vec3 kToastAt{0, 105, 0};
constexpr uint8_t kBettingPhase = 2;
constexpr uint8_t kCountdownPhase = 0;
constexpr const char* kReader = "baucua board: the join";

struct DoorNames {
    Cua door;
    const char* suffix;     // of the button and the two labels
    const char* highlight;  // the highlights and lights are named apart
    const char* light;
};
// The order here becomes the order of the doors array. The names cannot be built from one suffix:
// Cua's highlight starts with a small h, and XapBa's button is btn3Con while its light is LtXapBa.
constexpr std::array<DoorNames, BauCuaBoardController::kDrawnDoors> kDoorNames{{
    {Cua::Bau, "Bau", "HlBau", "LtBau"},
    {Cua::Cua, "Cua", "hlCua", "LtCua"},
    {Cua::Tom, "Tom", "HlTom", "LtTom"},
    {Cua::Ca, "Ca", "HlCa", "LtCa"},
    {Cua::Huou, "Huou", "HlHuou", "LtHuou"},
    {Cua::Ga, "Ga", "HlGa", "LtGa"},
    {Cua::XapBa, "3Con", "HlXapBa", "LtXapBa"},
}};
// The history counters' animals, in the order of the counts.
constexpr std::array<const char*, 6> kAnimals{"Bau", "Cua", "Tom", "Ca", "Huou", "Ga"};

std::string Money(int64_t amount) {
    return core::ToolFormat::Format_MoneyKMB(amount);
}

template <class T>
std::optional<T> JoinKey(const linklib::Params& p, uint8_t key) {
    return table::betting::OptionalKey<T>(kReader, p, key);
}

}  // namespace

// The base is built before this class's own fields, so the seat rules only capture this; their
// hooks read IdCai and XocBat when called, which has to be after construction.
BauCuaBoardController::BauCuaBoardController()
    : table::betting::BettingTable([this] {
          table::betting::BetSeatRules rules = table::betting::BauCuaBoardSeatRules();
          // A function rather than a value, because the join can change IdCai long after the rules
          // were handed over.
          rules.bankerId = [this] { return IdCai; };
          rules.betControlsOff = [this] { ActiveBetControls(false); };
          rules.onOwnStandUp = [this] {
              if (XocBat) XocBat->Play("ResetBat");
          };
          return rules;
      }()),
      playerBanker({.table = *this,
                    .IdCai = IdCai,
                    .posCaiMay = posCaiMay,
                    .registerButton = btnXinLamCai,
                    .toast = [this](const std::string& text) { ThongBaoNhanh(text, kToastSeconds); },
                    .ownBankerControlsOff = [this] { ActiveBetControls(false); },
                    .bankerChanged = {},
                    .name = "baucua board"}) {
    GameId = core::EnumGameId::GBauCua;
}

BauCuaBoardController::~BauCuaBoardController() = default;

void BauCuaBoardController::Register() {
    engine::ComponentFactory::Register<BauCuaBoardController>("BauCuaBoardController");
}

void BauCuaBoardController::FindBoardParts() {
    // The search runs once. A second pass would also hide history counters that SetLichSu has
    // already brought into view.
    if (partsFound_) return;
    partsFound_ = true;
    engine::Node& n = node();
    for (size_t i = 0; i < kDrawnDoors; ++i) {
        const DoorNames& names = kDoorNames[i];
        const std::string suffix = names.suffix;
        doors[i] = DoorParts{.door = names.door,
                             .button = n.FindDeep("btn" + suffix),
                             .pot = Find<ui::Label>(n, "lblSoGoldPot" + suffix),
                             .own = Find<ui::Label>(n, "lblSoGoldCuoc" + suffix),
                             .highlight = n.FindDeep(names.highlight),
                             .light = n.FindDeep(names.light)};
    }
    // Part names count from 1 and the arrays from 0, so entry 0 holds btnCuocx1 and lblTiencuoc1.
    for (size_t i = 0; i < 4; ++i) {
        btnCuocx[i] = Find<ui::Toggle>(n, "btnCuocx" + std::to_string(i + 1));
        lblTiencuoc[i] = Find<ui::Label>(n, "lblTiencuoc" + std::to_string(i + 1));
    }
    for (size_t i = 0; i < 3; ++i) {
        xx[i] = Find<ui::Sprite>(n, "xx" + std::to_string(i + 1));
        sprLs[i] = Find<ui::Sprite>(n, "sprLs" + std::to_string(i + 1));
    }
    // The order of kAnimals ties labels to counts: lblLs[2] is lblLsTom and later shows counts[2].
    for (size_t i = 0; i < kAnimals.size(); ++i) {
        lblLs[i] = Find<ui::Label>(n, std::string("lblLs") + kAnimals[i]);
        lblLsNgoai[i] = Find<ui::Label>(n, std::string("lblLs") + kAnimals[i] + "Ngoai");
        // The history's counters wait for the first history: zeros would stand over the table's title.
        for (ui::Label* counter : {lblLs[i], lblLsNgoai[i]})
            if (counter) counter->node().SetActive(false);
    }
    btnXinLamCai = n.FindDeep("btnXinLamCai");
    btnDatLai = n.FindDeep("btnDatLai");
    btnGapDoi = n.FindDeep("btnGapDoi");
    btnMoiChoi = n.FindDeep("btnMoiChoi");
    btnNgoiXuong = n.FindDeep("btnNgoiXuong");
    btnXemDsNcTrongBan = n.FindDeep("btnXemDsNcTrongBan");
    lblTongSoNguoiChoi = Find<ui::Label>(n, "lblTongSoNguoiChoi");
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    // Awake passes this node to the flows by dereferencing it, so unlike the other parts it is
    // created when the template lacks it.
    if (!ListChipCuoc) ListChipCuoc = &n.CreateChild("ListChipCuoc");
    XocBat = Find<ui::ClipPlayer>(n, "XocBat");
    Bat = n.FindDeep("Bat");
    donghoDemNgc = Find<core::ClockController>(n, "donghoDemNgc");
    ListLichSu = n.FindDeep("ListLichSu");
    DanhSachLichSu = n.FindDeep("DanhSachLichSu");
    lichsuvantrc = Find<ui::Label>(n, "lichsuvantrc");
    btnXemLichSu = n.FindDeep("btnXemLichSu");
    btnTatLichSu = n.FindDeep("btnTatLichSu");
}

void BauCuaBoardController::Awake() {
    table::BaseTable::Awake();
    FindBoardParts();
    GameId = core::EnumGameId::GBauCua;
    t = 1;
    if (auto* screen = table::GameScreenPort::Current(); screen && !banChoiTongQuan)
        banChoiTongQuan = screen->BackGround();
    if (table::BackGroundBoard* frame = Background()) {
        Show(frame->btnReady, false);
        Show(frame->btnStart, false);
    }
    // A missing chip template leaves an empty stand-in, so that chips are still objects.
    prefabChip = engine::Resources::Instantiate("Chip_prefab");
    if (!prefabChip) prefabChip = std::make_unique<engine::Node>("Chip_prefab");
    // ListChipCuoc and prefabChip are dereferenced here, so both must be set by now. SLChipCua is
    // read at this moment: changing it later alters the fallback of the door queries, but not the
    // cap already written into the door records.
    flows = std::make_unique<table::betting::BetFlows>(*this, DescribeBoardBets(SLChipCua), *ListChipCuoc,
                                                       *prefabChip, random);
    for (const DoorParts& door : doors) {
        // These are the same two labels that InitBetPlaces stores in DanhSachCuaTomCuaCa, so the
        // flows and the join write to the same places.
        flows->BindDoor(static_cast<int32_t>(door.door), door.pot, door.own);
        OnTap(door.button, [this, d = door.door] { ClickDoor(d); });
    }
    seats.Bind({.people = lblTongSoNguoiChoi,
                .sitDown = btnNgoiXuong,
                .invite = btnMoiChoi,
                .playersList = btnXemDsNcTrongBan,
                .banker = btnXinLamCai});
    // A chip level is chosen when its toggle turns on (by a tap, or by SelectChipLevel).
    table::betting::ChooseLevelOnToggle(btnCuocx, [this](int level) { ClickCuoc(level); });
    OnTap(btnDatLai, [this] { flows->ClickDatLai(); });
    OnTap(btnGapDoi, [this] { flows->ClickGapDoi(); });
    OnTap(btnXinLamCai, [this] { ClickDKLamCai(); });
    OnTap(btnXemLichSu, [this] { ClickXemListLichSu(); });
    OnTap(btnTatLichSu, [this] { ClickTatListLichSu(); });
    if (XocBat) {
        // The clip player reaches these methods by name. BatDauXocDia and DungXocDia do nothing,
        // but are set so that a clip naming them finds an operation.
        XocBat->SetOperation("PlayXocAni", [this] { PlayXocAni(); });
        XocBat->SetOperation("DungXocAni", [this] { DungXocAni(); });
        XocBat->SetOperation("HienDearler", [this] { HienDearler(); });
        XocBat->SetOperation("BatDauXocDia", [this] { BatDauXocDia(); });
        XocBat->SetOperation("DungXocDia", [this] { DungXocDia(); });
    }

    InitBetPlaces();
    // Eight doors, one more than the board draws: XapDoi can be in a result but has no button,
    // labels or chips here.
    listCuaKQBauCua = {Cua::Tom, Cua::Ca, Cua::Cua, Cua::Ga, Cua::Bau, Cua::Huou, Cua::XapDoi, Cua::XapBa};
    ResetDoorChips();
}

void BauCuaBoardController::OnDisable() {
    // A board is made anew each time it is opened: a hidden one goes, with what only it used.
    engine::Resources::UnloadUnused();
    // The test keeps a node that is already on its way out from being destroyed a second time when
    // this runs during its removal.
    if (!node().PendingDestroy()) node().Destroy();
}

// ---- the screen

void BauCuaBoardController::InitBetPlaces() {
    // Clearing first keeps a second call from listing each door twice. FindPlace gives pointers
    // into this vector, so none may be kept across this call.
    DanhSachCuaTomCuaCa.clear();
    for (const DoorParts& door : doors) {
        SetText(door.own, "0");
        SetText(door.pot, "0");
        DanhSachCuaTomCuaCa.emplace_back(door.door, door.pot, door.own, door.button);
    }
}

void BauCuaBoardController::ResetBatDauCuoc() {
    if (XocBat) XocBat->Stop();
    // Totals and own stakes to "0" (their visibility stays), the chips hidden and counted from 0; the own
    // total is kept.
    flows->ResetRound();
    for (const DoorParts& door : doors) {
        Show(door.highlight, false);
        Show(door.light, false);
    }
    // Only withdraw and double are hidden here; the level buttons and the door buttons are left to
    // ActiveBetControls.
    Show(btnDatLai, false);
    Show(btnGapDoi, false);
    Show(Bat, true);
    ResetDoorChips();
}

// Goes through the flows without a null test, so it may run only once Awake has made them.
void BauCuaBoardController::ResetDoorChips() {
    for (auto& door : flows->Doors()) door.chips.Reset();
}

void BauCuaBoardController::ClickCuoc(int level) {
    t = level;
    ShowChipLevel(level);
}

void BauCuaBoardController::setDemNguoc(int32_t seconds) {
    table::betting::StartClock(donghoDemNgc, seconds);
}

void BauCuaBoardController::StopDemNguoc() {
    table::betting::StopClock(donghoDemNgc);
}

void BauCuaBoardController::ThongBaoNhanh(const std::string& text, float seconds) {
    table::betting::Toast(text, seconds, kToastAt);
}

std::string BauCuaBoardController::GetDoorSpriteName(Cua door) {
    switch (door) {
        case Cua::Bau:
            return "Bau";
        case Cua::Cua:
            return "Cua";
        case Cua::Tom:
            return "Tom";
        case Cua::Ca:
            return "Ca";
        case Cua::Ga:
            return "Ga";
        case Cua::Huou:
            return "Huou";
        default:
            return {};
    }
}

void BauCuaBoardController::SetLichSu(std::span<const int32_t> counts, std::span<const int32_t> last) {
    // Without a last result nothing is written, not even the counts, so counters that are still
    // hidden stay hidden.
    if (last.empty()) return;
    // A shorter counts array writes the counters it has.
    for (size_t i = 0; i < std::min(counts.size(), lblLs.size()); ++i) {
        for (ui::Label* counter : {lblLs[i], lblLsNgoai[i]}) {
            if (!counter) continue;
            counter->SetText(std::to_string(counts[i]));
            // Undoes the hiding done in FindBoardParts. With four counts, only the first four
            // animals' counters are filled and shown.
            counter->node().SetActive(true);
        }
    }
    // The counts are already on screen at this point; a result without exactly three faces only
    // leaves the three result sprites as they were.
    if (last.size() != sprLs.size()) return;
    // A face of Cua::Tom gives the sprite bg_Tom; a number that is no die face gives only the
    // prefix.
    for (size_t i = 0; i < sprLs.size(); ++i)
        if (sprLs[i]) sprLs[i]->SetSpriteName("bg_" + GetDoorSpriteName(static_cast<Cua>(last[i])));
}

void BauCuaBoardController::SetDoorsOpen(bool open) {
    table::betting::OpenDoorButtons(doors, open);
}

void BauCuaBoardController::ActiveBetControls(bool on, bool chipLevels) {
    if (chipLevels) table::betting::ShowChipLevelButtons(btnCuocx, on);
    Show(btnDatLai, on);
    Show(btnGapDoi, on);
    SetDoorsOpen(on);
}

// Messages carry doors as numbers, so the match is on the enum's value. The result is null for a
// door that is not drawn, and the caller has to test for it.
CuaTomCuaCa* BauCuaBoardController::FindPlace(int32_t door) {
    for (auto& place : DanhSachCuaTomCuaCa)
        if (static_cast<int32_t>(place.TenCua()) == door) return &place;
    return nullptr;
}

// ---- the join

void BauCuaBoardController::OnJoinTableResponse(const linklib::OperationResponse& response) {
    // The numbered steps depend on their order, as later ones overrule earlier ones: at a full
    // table, step 7 hides the sit-down or invite button that step 6 has just shown.
    const linklib::Params& p = response.parameters;
    auto* global = core::GlobalController::instance;
    // 1.
    table::BaseTable::OnJoinTableResponse(response);
    // 2. the keys; a missing one leaves out the steps that need it
    const auto pots = JoinKey<std::vector<int64_t>>(p, 33);
    const auto ownStakes = JoinKey<std::vector<int64_t>>(p, 34);
    const auto stakeDoors = JoinKey<linklib::Bytes>(p, 44);
    const auto people = JoinKey<int32_t>(p, 23);
    const auto seconds = JoinKey<int32_t>(p, 29);
    const auto banker = JoinKey<int32_t>(p, 30);
    const auto bet = JoinKey<int64_t>(p, 7);
    const auto counts = JoinKey<std::vector<int32_t>>(p, 50);
    const auto last = JoinKey<std::vector<int32_t>>(p, 51);
    const auto phase = JoinKey<uint8_t>(p, 4);
    if (XocBat) XocBat->Play("ResetBat");
    if (people) {
        // The count is kept twice, for the banker button in step 4 and for the shared seat
        // handling. Without key 23, step 4 goes by the count held from before.
        SoNguoiChoi = *people;
        seats.SoNguoiChoiTrongBan = *people;
    }
    // 3. the banker (-1, the house, is nobody's seat)
    if (banker) IdCai = *banker;
    // A negative id skips the search. An id of 0 or more may still match no seat, which is why the
    // pointer is tested before use.
    table::BasePlayer* bankerSeat = IdCai >= 0 ? FindPlayerById(IdCai) : nullptr;
    // Puts back the level held in t, so a join does not change the player's earlier choice.
    SelectChipLevel(t);
    // 4.
    if (IdCai == -1 && SoNguoiChoi >= 2) {
        // Registering takes a house banker and at least two people. With IdCai -1 and one person
        // the other branch runs: the button is hidden, posCaiMay stays as it was, and no seat is
        // marked as owner.
        Show(btnXinLamCai, true);
        posCaiMay = kHouseBanker;
    } else {
        Show(btnXinLamCai, false);
        if (bankerSeat) bankerSeat->SetOwner(true);
    }
    // 5.
    if (table::BackGroundBoard* frame = Background()) Show(frame->btnStart, false);
    // 6. the seats
    const bool watching = InfoMain::trangThaiNguoiChoi == State::DungXem;
    if (Seated(InfoMain::trangThaiNguoiChoi)) {
        // Uid -1 marks a seat without a player. Its state is set only when the own player is
        // seated; otherwise the seats are left alone.
        for (table::BasePlayer* seat : Seats())
            if (seat->Uid == -1) seat->SetStatusPlayer(State::TrongKhong);
        Show(btnNgoiXuong, false);
        Show(btnMoiChoi, true);
    } else {
        Show(btnNgoiXuong, true);
        Show(btnMoiChoi, false);
    }
    // 7. the head count
    if (people) {
        if (*people >= table::betting::BetSeats::kFullTable) {
            Show(btnNgoiXuong, false);
            Show(btnMoiChoi, false);
        }
        seats.WriteLabel(table::betting::PeopleLabel::OverNine, *people);
    }
    // 8.
    if (seconds) setDemNguoc(*seconds);
    if (global) global->ActiveLoading(false);
    // 9. and 10. the own stakes and the pots, each paired with its door
    if (stakeDoors) {
        // The label argument picks which of a place's two labels is written, so one pairing loop
        // serves both the own stakes and the pots.
        const auto write = [&](const std::vector<int64_t>& amounts, auto label) {
            // Entry i of the amounts belongs to byte i of the doors. The shorter list sets the
            // end: with three doors and two amounts, the third door's label keeps its text.
            for (size_t i = 0; i < std::min(amounts.size(), stakeDoors->size()); ++i)
                if (CuaTomCuaCa* place = FindPlace((*stakeDoors)[i]))
                    SetText(label(*place), Money(amounts[i]));
        };
        if (ownStakes) write(*ownStakes, [](CuaTomCuaCa& place) { return place.lblTienDat(); });
        if (pots) write(*pots, [](CuaTomCuaCa& place) { return place.LblPot(); });
    }
    // 11. the chip levels
    if (bet) {
        static constexpr std::array<int64_t, 4> kTimes{1, 2, 5, 10};
        for (size_t i = 0; i < 4; ++i) {
            // A base bet of 1000 gives levels of 1000, 2000, 5000 and 10000. The saturating
            // product stops at the limit of the type, so a huge base cannot wrap round to a
            // negative stake. The flows keep the full amount, and the label shows the short form.
            flows->tiencuoc[i] = core::SaturatingMul(*bet, kTimes[i]);
            SetText(lblTiencuoc[i], Money(flows->tiencuoc[i]));
        }
    }
    // 12. the phase
    if (phase) {
        // Uses the IdCai settled in step 3. The banker takes no bets of his own, so for him the
        // betting phase is treated like a phase without betting.
        const bool betting = *phase == kBettingPhase && InfoMain::Uid != IdCai;
        if (betting) {
            TopNotice("moidatcuoc");
        } else {
            TopNotice("chovanmoi");
            // The clock that step 8 may have started goes on in the countdown phase. It is stopped
            // in other phases of this branch, which includes phase 2 when the own player is the
            // banker.
            if (*phase != kCountdownPhase) StopDemNguoc();
        }
        ActiveBetControls(betting);
    }
    // 13.
    if (watching) {
        // Step 12 does not ask whether the player is watching, so this has to come after it. It
        // hides the chip levels as well, which EventStartBet leaves alone.
        ActiveBetControls(false);
        Show(btnXinLamCai, false);
    }
    // 14.
    if (counts && last) SetLichSu(*counts, *last);
    // 15.
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
}

// ---- the betting window

void BauCuaBoardController::EventStartBet(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    table::betting::MessageCheck check("EventStartBet", p);
    const auto seconds = check.Need<int32_t>(28);
    // A failed read is noted in check, so seconds may be used only after this test.
    if (!check.Ok()) return;
    // Only the presence of key 8 matters here; its value is not read. The test stands before the
    // first change to the screen, so a dropped event leaves the board as it was.
    if (!p.Has(8)) {
        engine::log::Warn("baucua board: EventStartBet dropped: key 8 is missing");
        return;
    }
    ThongBaoNhanh(ui::Localization::Get("moidatcuoc"), kToastSeconds);
    // A countdown from the join or an earlier phase may still be running, so it is ended before
    // the new one starts.
    StopDemNguoc();
    setDemNguoc(seconds);
    // Both tests are needed: a seated banker passes the second one, and a watcher passes the
    // first.
    if (InfoMain::Uid != IdCai && InfoMain::trangThaiNguoiChoi != State::DungXem) {
        ActiveBetControls(true);
    } else {
        // The chip levels stay as they are; the banker loses his register button too.
        ActiveBetControls(false, false);
        Show(btnXinLamCai, false);
    }
}

}  // namespace baucua
