#include "games/xocdia/GameXocDiaController.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/widgets/ClockController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/BetFrame.h"
#include "table/betting/ChipLevels.h"

namespace xocdia {

using core::Cua;
using core::InfoMain;
using State = core::TrangThaiNguoiChoi;
using table::parts::Find;
using table::parts::SetText;
using table::parts::Show;

namespace {

constexpr engine::Vec3 kToastAt{0, 80, 0};
constexpr float kChipLevelSmall = 0.8f;
constexpr uint8_t kBettingPhase = 2;
constexpr uint8_t kCountdownPhase = 0;

struct DoorNames {
    Cua door;
    const char* suffix;  // of the button, own-stake, odds, highlight and win parts
    const char* pot;
};
constexpr std::array<DoorNames, GameXocDiaController::kDoors> kDoorNames{{
    {Cua::Chan, "Chan", "lblSoGoldPotChan"},
    {Cua::Le, "Le", "lblSoGoldPotLe"},
    {Cua::BonTrang, "4Trang", "lblSoGold4Trang"},
    {Cua::BonTham, "4Tham", "lblSoGold4Tham"},
    {Cua::BaTrang, "3Trang", "lblSoGold3Trang"},
    {Cua::BaTham, "3Tham", "lblSoGold3Tham"},
}};

std::string Money(int64_t amount) {
    return core::ToolFormat::Format_MoneyKMB(amount);
}

void OnTap(engine::Node* node, std::function<void()> handler) {
    if (auto* button = node ? node->GetComponent<ui::Button>() : nullptr)
        button->onClick.Add(std::move(handler));
}

// A join key read for the steps that need it: a missing or mistyped key is logged once and leaves those
// steps out.
template <class T>
std::optional<T> JoinKey(const linklib::Params& p, uint8_t key) {
    auto value = p.TryGet<T>(key);
    if (!value)
        engine::log::Warn("xocdia: the join's key {} is missing or of another type; its steps are left out",
                          key);
    return value;
}

std::vector<int32_t> DoorsOf(const linklib::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

GameXocDiaController::GameXocDiaController(const XocDiaGame& game)
    : table::betting::BettingTable([this, &game] {
          table::betting::BetSeatRules rules =
              game.seatRules ? game.seatRules() : table::betting::XocDiaSeatRules();
          rules.bankerId = [this] { return IdCai; };
          rules.betControlsOff = [this] { ActiveBetControls(false); };
          return rules;
      }()),
      playerBanker({.table = *this,
                    .IdCai = IdCai,
                    .posCaiMay = posCaiMay,
                    .registerButton = btnDKLamCai,
                    .toast = [this](const std::string& text) { ThongBaoNhanh(text, kToastSeconds); },
                    .ownBankerControlsOff = [this] { ActiveBetControls(false); },
                    .bankerChanged =
                        [this](bool house) {
                            if (game_.hasSmallDoorPanel) DimSmallDoors(house);
                        },
                    .name = "xocdia"}),
      game_(game) {
    GameId = game.game;
}

GameXocDiaController::~GameXocDiaController() = default;

void GameXocDiaController::FindXocDiaParts() {
    if (partsFound_) return;
    partsFound_ = true;
    engine::Node& n = node();
    for (size_t i = 0; i < kDoors; ++i) {
        const DoorNames& names = kDoorNames[i];
        const std::string suffix = names.suffix;
        doors[i] = {.door = names.door,
                    .button = n.FindDeep("btn" + suffix),
                    .pot = Find<ui::Label>(n, names.pot),
                    .own = Find<ui::Label>(n, "lblTienDat" + suffix),
                    .odds = Find<ui::Label>(n, "lblTiLe" + suffix),
                    .highlight = n.FindDeep("Hl" + suffix),
                    .win = n.FindDeep("win" + suffix)};
    }
    for (size_t i = 0; i < 4; ++i) {
        btnCuocx[i] = Find<ui::Toggle>(n, "btnCuocx" + std::to_string(i + 1));
        lblTiencuoc[i] = Find<ui::Label>(n, "lblTiencuoc" + std::to_string(i + 1));
    }
    btnDKLamCai = n.FindDeep("btnDKLamCai");
    btnGapDoi = n.FindDeep("btnGapDoi");
    btnDatlai = n.FindDeep("btnDatlai");
    btnCanTat = n.FindDeep("btnCanTat");
    btnBanChan = n.FindDeep("btnBanChan");
    btnBanLe = n.FindDeep("btnBanLe");
    btnMuaCua = n.FindDeep("btnMuaCua");
    lblMuacua = Find<ui::Label>(n, "lblMuacua");
    btnMoiChoi = n.FindDeep("btnMoiChoi");
    btnNgoiXuong = n.FindDeep("btnNgoiXuong");
    btnXemDsNcTrongBan = n.FindDeep("btnXemDsNcTrongBan");
    goTongSoNguoi = n.FindDeep("goTongSoNguoi");
    lblTongSoNguoiChoi = Find<ui::Label>(n, "lblTongSoNguoiChoi");
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    if (!ListChipCuoc) ListChipCuoc = &n.CreateChild("ListChipCuoc");
    XocBat = Find<ui::ClipPlayer>(n, "XocBat");
    GridLichSu = n.FindDeep("GridLichSu");
    LblSoVanChan = Find<ui::Label>(n, "LblSoVanChan");
    LblSoVanLe = Find<ui::Label>(n, "LblSoVanLe");
    donghoDemNgc = Find<core::ClockController>(n, "donghoDemNgc");
    panelCuaVi = game_.hasSmallDoorPanel ? Find<ui::Panel>(n, "panelCuaVi") : nullptr;
    sprdongxu.clear();
    if (engine::Node* coins = n.FindDeep("sprdongxu"))
        for (const auto& coin : coins->Children()) sprdongxu.push_back(coin->GetComponent<ui::Sprite>());
}

void GameXocDiaController::Awake() {
    table::BaseTable::Awake();
    FindXocDiaParts();
    GameId = game_.game;
    if (auto* screen = table::GameScreenPort::Current(); screen && !banChoiTongQuan)
        banChoiTongQuan = screen->BackGround();
    HideFrameButtons();

    // The templates: a missing one leaves an empty stand-in, so that chips and items are still objects.
    prefabChip = engine::Resources::Instantiate("Chip_prefab");
    if (!prefabChip) prefabChip = std::make_unique<engine::Node>("Chip_prefab");
    prefabLichSuTaiXiu = engine::Resources::Instantiate("prefabLichSuTaiXiu");
    if (!prefabLichSuTaiXiu) prefabLichSuTaiXiu = std::make_unique<engine::Node>("prefabLichSuTaiXiu");

    table::betting::BetTableDescription description = DescribeBets(game_);
    if (game_.hasSmallDoorPanel)
        description.onRefused = [this](uint8_t result) {
            if (result == 5) DimSmallDoors(true);
        };
    flows = std::make_unique<table::betting::BetFlows>(*this, std::move(description), *ListChipCuoc,
                                                       *prefabChip, random);
    flows->SetNoSeatNode(goTongSoNguoi);
    for (const DoorParts& door : doors) {
        flows->BindDoor(static_cast<int32_t>(door.door), door.pot, door.own);
        OnTap(door.button, [this, d = door.door] { ClickDoor(d); });
    }
    if (GridLichSu)
        history = std::make_unique<table::betting::HistoryStrip>(
            *GridLichSu, *prefabLichSuTaiXiu, kHistoryCap, engine::Vec3{game_.historyStep, 0, 0},
            [this](int32_t door) {
                if (door == static_cast<int32_t>(Cua::Chan)) return game_.chanPicture;
                if (door == static_cast<int32_t>(Cua::Le)) return game_.lePicture;
                return std::string{};
            });
    if (history) history->SetMarksNewest(game_.historyMarksNewest);
    seats.Bind({.people = lblTongSoNguoiChoi,
                .sitDown = btnNgoiXuong,
                .invite = btnMoiChoi,
                .playersList = btnXemDsNcTrongBan,
                .banker = btnDKLamCai});
    // A chip level is chosen when its toggle turns on (by a tap, or by SelectChipLevel).
    table::betting::ChooseLevelOnToggle(btnCuocx, [this](int level) { ClickCuoc(level); });
    OnTap(btnLuatChoi, [this] { clickOpenLuatchoi(); });
    OnTap(btnDatlai, [this] { flows->ClickDatLai(); });
    OnTap(btnGapDoi, [this] { flows->ClickGapDoi(); });
    OnTap(btnDKLamCai, [this] { ClickDKLamCai(); });
    OnTap(btnBanChan, [this] { ClickBanChan(); });
    OnTap(btnBanLe, [this] { ClickBanLe(); });
    OnTap(btnCanTat, [this] { ClickCanTat(); });
    OnTap(btnMuaCua, [this] { ClickMuaCua(); });
    // The bowl's clips may call the dealer and shaking hooks by name.
    if (XocBat) {
        XocBat->SetOperation("DungXocAni", [this] { DungXocAni(); });
        XocBat->SetOperation("ActiveDearler", [this] { ActiveDearler(); });
        XocBat->SetOperation("HienDearler", [this] { HienDearler(); });
        XocBat->SetOperation("PlayXocAni", [this] { PlayXocAni(); });
    }

    InitBetPlaces();
    flows->indexmuccuoc = 1;
    if (XocBat) XocBat->Stop();
    ResetDoorChips();
    if (game_.zeroHeadCountAtCreation) SetText(lblTongSoNguoiChoi, "0");
}

void GameXocDiaController::OnDisable() {
    runner.Stop();
    // A table is made anew each time it is opened: a hidden one goes, with what only it used.
    engine::Resources::UnloadUnused();
    if (!node().PendingDestroy()) node().Destroy();
}

void GameXocDiaController::HideFrameButtons() {
    if (table::BackGroundBoard* frame = Background()) {
        Show(frame->btnReady, false);
        Show(frame->btnStart, false);
    }
}

// ---- the screen

void GameXocDiaController::InitBetPlaces() {
    DanhSachCuaXocDia.clear();
    for (const DoorParts& door : doors) {
        SetText(door.own, "0");
        SetText(door.odds, "0");
        DanhSachCuaXocDia.emplace_back(door.door, door.own, door.button, door.odds);
    }
    ResetBatDauCuoc();
}

void GameXocDiaController::ResetBatDauCuoc() {
    // Totals and own stakes to "0", own stakes hidden, the chips hidden and counted from 0.
    flows->ResetRound();
    for (const DoorParts& door : doors) {
        Show(door.highlight, false);
        Show(door.win, false);
    }
    for (engine::Node* button : {btnBanChan, btnBanLe, btnCanTat, btnDatlai, btnGapDoi}) Show(button, false);
}

void GameXocDiaController::ResetDoorChips() {
    for (auto& door : flows->Doors()) door.chips.Reset();
    if (game_.resetOwnTotalEachRound) flows->TongTienNCDatCua = 0;
}

void GameXocDiaController::SelectChipLevel(int level) {
    for (size_t i = 0; i < 4; ++i)
        if (btnCuocx[i]) btnCuocx[i]->Set(static_cast<int>(i) + 1 == level);
    ShowChipLevel(level);
}

void GameXocDiaController::ShowChipLevel(int level) {
    for (size_t i = 0; i < 4; ++i) {
        if (!btnCuocx[i]) continue;
        const float scale = static_cast<int>(i) + 1 == level ? 1.f : kChipLevelSmall;
        btnCuocx[i]->node().localScale = {scale, scale, scale};
    }
}

void GameXocDiaController::ClickCuoc(int level) {
    flows->indexmuccuoc = level;
    ShowChipLevel(level);
}

void GameXocDiaController::setDemNguoc(int32_t seconds, int32_t /*ignored*/) {
    table::betting::StartClock(donghoDemNgc, seconds);
}

void GameXocDiaController::StopDemNguoc() {
    table::betting::StopClock(donghoDemNgc);
}

void GameXocDiaController::ThongBaoNhanh(const std::string& text, float seconds) {
    table::betting::Toast(text, seconds, kToastAt);
}

void GameXocDiaController::SetLichSu(std::span<const int32_t> values) {
    Show(GridLichSu, true);
    if (history) history->Rebuild(values);
    PulseNewestHistory();
    DemChan = history ? history->Count(static_cast<int32_t>(Cua::Chan)) : 0;
    DemLe = history ? history->Count(static_cast<int32_t>(Cua::Le)) : 0;
    SetText(LblSoVanChan, std::to_string(DemChan));
    SetText(LblSoVanLe, std::to_string(DemLe));
}

void GameXocDiaController::PulseNewestHistory() {
    if (engine::Node* newest = history && history->Size() > 0 ? history->Item(history->Size() - 1) : nullptr)
        if (auto* clip = game_.newestClip.empty() ? nullptr : newest->GetComponent<ui::ClipPlayer>())
            clip->Play(game_.newestClip);
}

void GameXocDiaController::SetDoorsOpen(bool open) {
    table::betting::OpenDoorButtons(doors, open);
}

void GameXocDiaController::ActiveBetControls(bool on, bool chipLevels) {
    if (chipLevels) table::betting::ShowChipLevelButtons(btnCuocx, on);
    Show(btnDatlai, on);
    Show(btnGapDoi, on);
    SetDoorsOpen(on);
}

void GameXocDiaController::DimSmallDoors(bool dimmed) {
    if (panelCuaVi) panelCuaVi->SetAlphaValue(dimmed ? kSmallDoorsDimmed : 1.f);
}

BetPlaceXocDia* GameXocDiaController::FindPlace(int32_t door) {
    for (auto& place : DanhSachCuaXocDia)
        if (static_cast<int32_t>(place.TenCua()) == door) return &place;
    return nullptr;
}

// ---- the door buttons

void GameXocDiaController::ClickDoor(Cua door) {
    flows->ClickDoor(static_cast<int32_t>(door));
}

// ---- the join

void GameXocDiaController::OnJoinTableResponse(const linklib::OperationResponse& response) {
    const linklib::Params& p = response.parameters;
    auto* global = core::GlobalController::instance;
    // 1. the rules link
    if (game_.rulesLinkAtJoin) {
        const std::string link = p.TryGet<std::string>(59).value_or("");
        SetRulesUrl(link);
        ShowRulesButton(!link.empty());
    }
    // 2. and 3.
    if (global) global->DeactiveAllPanel();
    table::BaseTable::OnJoinTableResponse(response);
    // 4.
    SelectChipLevel(flows->indexmuccuoc);
    // 5. the keys; a missing one leaves out the steps that need it
    const auto pots = JoinKey<std::vector<int64_t>>(p, 36);
    const auto ownStakes = JoinKey<std::vector<int64_t>>(p, 37);
    const auto ownDoors = JoinKey<linklib::Bytes>(p, 47);
    const auto people = JoinKey<int32_t>(p, 23);
    const auto seconds = JoinKey<int32_t>(p, 29);
    const auto banker = JoinKey<int32_t>(p, 30);
    const auto bet = JoinKey<int64_t>(p, 7);
    const auto factors = JoinKey<std::vector<float>>(p, 49);
    const auto buyer = JoinKey<int32_t>(p, 33);
    const auto results = JoinKey<linklib::Bytes>(p, 48);
    const auto oddsDoors = JoinKey<linklib::Bytes>(p, 51);
    const auto phase = JoinKey<uint8_t>(p, 4);
    // 6.
    if (banker) IdCai = *banker;
    if (people) {
        SoNguoiChoiTrongBan = *people;
        seats.SoNguoiChoiTrongBan = *people;
    }
    const bool watching = InfoMain::trangThaiNguoiChoi == State::DungXem;
    // 7. the banker
    if (game_.hasSmallDoorPanel && banker) DimSmallDoors(IdCai == -1);
    if (IdCai == -1 && SoNguoiChoiTrongBan >= 2 && !watching) {
        Show(btnDKLamCai, true);
    } else {
        Show(btnDKLamCai, false);
        if (IdCai >= 0)
            if (table::BasePlayer* seat = FindPlayerById(IdCai)) seat->SetOwner(true);
        if (buyer && *buyer >= 0)
            if (table::BasePlayer* seat = FindPlayerById(*buyer)) seat->SetOwner(true);
    }
    // 8.
    HideFrameButtons();
    // 9. the seats
    if (InfoMain::trangThaiNguoiChoi == State::DangChoi || InfoMain::trangThaiNguoiChoi == State::NgoiCho) {
        for (table::BasePlayer* seat : Seats())
            if (seat->Uid == -1) seat->SetStatusPlayer(State::TrongKhong);
        Show(btnNgoiXuong, false);
        Show(btnMoiChoi, true);
    } else if (watching) {
        Show(btnNgoiXuong, true);
        Show(btnMoiChoi, false);
        if (game_.rulesLinkAtJoin) ShowRulesButton(false);
    }
    // 10.
    if (SoNguoiChoiTrongBan >= table::betting::BetSeats::kFullTable) {
        Show(btnNgoiXuong, false);
        Show(btnMoiChoi, false);
    }
    // 11.
    if (global) global->ActiveLoading(false);
    HideFrameButtons();
    // 12. the pots
    if (pots)
        for (size_t i = 0; i < std::min(pots->size(), doors.size()); ++i)
            SetText(doors[i].pot, Money((*pots)[i]));
    // 13. the odds
    if (factors && oddsDoors)
        for (size_t i = 0; i < std::min(factors->size(), oddsDoors->size()); ++i)
            if (BetPlaceXocDia* place = FindPlace((*oddsDoors)[i])) {
                // Hidden until the server gives odds: a door without them shows none, not "0".
                SetText(place->lblTiLe(), "1x" + fmt::format("{}", (*factors)[i]));
                if (place->lblTiLe()) Show(&place->lblTiLe()->node(), true);
            }
    // 14. the head count
    if (people) seats.WriteLabel(game_.joinHeadCount, *people);
    // 15. and 16.
    if (seconds) setDemNguoc(*seconds);
    if (global) global->ActiveLoading(false);
    // 17. the own stakes
    if (ownStakes && ownDoors)
        for (size_t j = 0; j < std::min(ownStakes->size(), ownDoors->size()); ++j)
            if (BetPlaceXocDia* place = FindPlace((*ownDoors)[j]))
                SetText(place->LblTheHien(), Money((*ownStakes)[j]));
    // 18. the chip levels
    if (bet) {
        static constexpr std::array<int64_t, 4> kTimes{1, 2, 5, 10};
        for (size_t i = 0; i < 4; ++i) {
            flows->tiencuoc[i] = core::SaturatingMul(*bet, kTimes[i]);
            SetText(lblTiencuoc[i], Money(flows->tiencuoc[i]));
        }
    }
    // 19. the bowl
    if (XocBat) XocBat->Play("ResetBat");
    // 20. the phase
    const bool isBanker = InfoMain::Uid == IdCai;
    bool betting = false;
    if (phase) {
        if (*phase == kBettingPhase && !isBanker) {
            TopNotice("moidatcuoc");
            for (ui::Toggle* level : btnCuocx) table::parts::ShowPart(level, true);
            betting = true;
        } else if (*phase == kCountdownPhase) {
            ThongBaoNhanh(ui::Localization::Get("demnguocvaovanmoi"), kToastSeconds);
        } else {
            TopNotice("chovanmoi");
            StopDemNguoc();
            for (ui::Toggle* level : btnCuocx) table::parts::ShowPart(level, false);
        }
        ActiveBetControls(betting, false);
    }
    // 21.
    if (watching || isBanker) {
        ActiveBetControls(false);
        Show(btnDKLamCai, false);
    }
    // 22.
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
    // 23.
    if (results) SetLichSu(DoorsOf(*results));
}

// ---- the betting window and the bets

void GameXocDiaController::EventStartBet(const linklib::EventData& event) {
    const linklib::Params& p = event.parameters;
    table::betting::MessageCheck check("EventStartBet", p);
    const auto seconds = check.Need<int32_t>(28);
    if (!check.Ok()) return;
    if (!p.Has(8)) {
        engine::log::Warn("betting: EventStartBet dropped: key 8 is missing");
        return;
    }
    // The last round's payout is over: what it has not settled is settled now, its reset is not run.
    runner.Stop();
    ThongBaoNhanh(ui::Localization::Get("moidatcuoc"), kToastSeconds);
    ResetBatDauCuoc();
    const bool mayBet = InfoMain::Uid != IdCai && InfoMain::trangThaiNguoiChoi != State::DungXem;
    ActiveBetControls(mayBet);
    if (InfoMain::trangThaiNguoiChoi == State::DungXem) Show(btnDKLamCai, false);
    StopDemNguoc();
    setDemNguoc(seconds);
}

}  // namespace xocdia
