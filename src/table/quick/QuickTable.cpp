/*
 * Runs one quick betting table from the data in spec_, with virtual hooks for what a table adds of
 * its own. Awake finds the parts by name and builds the bet flows on them; the join answer then
 * sets labels, buttons, chip levels and bet controls to the state of the round. After that the
 * server's messages drive each round: the start resets the doors and hands over to StartBetting, a
 * result runs as a coroutine under runner, and the countdown stops that coroutine and clears the
 * table. Chips and stakes live in flows, while doors holds just the scene parts, and the two are
 * matched by door value. Nearly every part may be null, so the code tests a part or passes it to a
 * helper before using it.
 */
#include "table/quick/QuickTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/ClockController.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/MessageCheck.h"
#include "table/betting/PayoutRuns.h"
#include "table/effects/TweenMoney.h"

namespace quick {

using core::InfoMain;
using State = core::TrangThaiNguoiChoi;
using table::betting::BetFlows;
using table::parts::Find;
using table::parts::OnTap;
using table::parts::SetText;
using table::parts::Show;

namespace {

// A join in this phase calls neither JoinBettingState nor JoinRoundState and leaves the bet
// controls as they were.
constexpr uint8_t kPhaseNone = 0;
const engine::Color kYellow{1, 0.92f, 0.016f, 1};

void ShowLabel(ui::Label* label, bool shown) {
    table::parts::ShowPart(label, shown);
}
// Both waiting for a round and playing in one count as seated; every other state gets the
// watcher's buttons at the join.
bool OwnSeated() {
    return InfoMain::trangThaiNguoiChoi == State::NgoiCho || InfoMain::trangThaiNguoiChoi == State::DangChoi;
}

// A join's array of doors, as bytes or as 32-bit values.
std::optional<std::vector<int32_t>> JoinDoors(const QuickTableSpec& spec, const linklib::Params& p,
                                              std::optional<uint8_t> key) {
    if (!key) return std::nullopt;
    // Bytes are tried first, then 32-bit values, so callers see one type whichever of the two the
    // answer carries. An unset key returns before this without a log line, while a set key that
    // fits neither type is logged.
    if (auto bytes = p.TryGet<linklib::Bytes>(*key)) return DoorsOf(*bytes);
    if (auto wide = p.TryGet<std::vector<int32_t>>(*key)) return wide;
    engine::log::Warn("{}: the join's key {} is missing or of another type; its steps are left out",
                      spec.name, *key);
    return std::nullopt;
}

// A join key read for the steps that need it: a missing or mistyped key is logged once and leaves those
// steps out, the rest of the join goes on.
template <class T>
std::optional<T> JoinKey(const QuickTableSpec& spec, const linklib::Params& p, std::optional<uint8_t> key) {
    if (!key) return std::nullopt;
    auto value = p.TryGet<T>(*key);
    if (!value)
        engine::log::Warn("{}: the join's key {} is missing or of another type; its steps are left out",
                          spec.name, *key);
    return value;
}

// Turns the spec into what the shared bet flows need. The result is built once, in Awake, so a
// later change to the spec would not reach the flows.
table::betting::BetTableDescription Describe(const QuickTableSpec& spec) {
    table::betting::BetTableDescription d;
    d.name = spec.name;
    d.keys = {.door = 1,
              .stake = 2,
              .bettor = 4,
              .doorTotal = 5,
              .gold = 6,
              .result = 3,
              .doors = 2,
              .totals = 3,
              .amounts = 4};
    d.listBettorKey = 1;
    d.listGoldKey = 5;
    d.doubleTotalsByDoor = true;
    d.money = spec.money;
    d.doorWidth = spec.doorWidth;
    // Tied to the reset: a table whose reset hides the total's label needs the next written total
    // to show it again.
    d.showTotalOnWrite = spec.resetHidesTotals;
    d.emptyTotalWhenNothingLeft = !spec.zeroLabels;
    d.noSeatPoint = spec.noSeatPoint;
    d.resetOwnTotalEachRound = spec.resetClearsOwnTotal;
    // A door's own cap wins over the wide and narrow ones. With the default spec a wide door gets
    // 100 and a narrow one 10, but a wide door with its own cap of 30 gets 30.
    for (const QuickDoor& door : spec.doors)
        d.doors.push_back({.value = door.value,
                           .cap = door.cap.value_or(door.wide ? spec.wideCap : spec.narrowCap),
                           .area = door.area,
                           .chipName = spec.ownChipPrefix + door.name});
    // Sprite names count from 1 while the levels are indexed from 0: index 0 gives
    // "icon_Datchip1". Levels past kMaxLevels get no sprite, in line with the same limit in
    // FindQuickParts.
    for (size_t i = 0; i < spec.chipTimes.size() && i < BetFlows::kMaxLevels; ++i)
        d.chipSprites.push_back("icon_Datchip" + std::to_string(i + 1));
    d.refusals = spec.refusals;
    d.otherRefusal = {"kphaithoigiandatcuoc"};
    d.sendBet = spec.sendBet;
    d.sendWithdraw = [] { net::SendToServer::DatLaiCuoc(); };
    d.sendDouble = [] { net::SendToServer::GapDoiDatCuoc(); };
    return d;
}

}  // namespace

std::vector<int32_t> DoorsOf(const linklib::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The base class is built before spec_, so the rules must be read from the parameter; spec_ is not
// there yet. The lambda that captures it by reference is called on the spot, before the move into
// spec_. The body then has to use spec_, as the parameter has been moved from.
QuickTable::QuickTable(QuickTableSpec spec)
    : table::betting::BettingTable([this, &spec] {
          table::betting::BetSeatRules rules =
              table::betting::QuickTableSeatRules(spec.name, spec.counterLog, spec.standUpRow);
          // This one is kept for later calls, so it captures only the table and not the
          // constructor's parameter.
          rules.betControlsOff = [this] { SetBetControlsActive(false); };
          return rules;
      }()),
      spec_(std::move(spec)) {
    GameId = spec_.game;
}

QuickTable::~QuickTable() = default;

// Looks the parts up once; later calls return at the flag, which keeps the doors vector and
// pointers into it unchanged.
void QuickTable::FindQuickParts() {
    if (partsFound_) return;
    partsFound_ = true;
    engine::Node& n = node();
    doors.clear();
    for (const QuickDoor& door : spec_.doors) {
        engine::Node* root = n.FindDeep("door" + door.name);
        // A door without a node still gets its record, with null parts. That keeps doors parallel
        // to spec_.doors, and the tap handlers in Awake use one index for both.
        DoorParts parts{.EnumCua = door.value, .button = root};
        if (root) {
            parts.GoSang = root->FindDeep("GoSang");
            parts.Light = root->FindDeep("Light");
            parts.LblTiLe = Find<ui::Label>(*root, "LblTiLe");
            parts.LblCuoc = Find<ui::Label>(*root, "LblCuoc");
            parts.LblTongCuoc = Find<ui::Label>(*root, "LblTongCuoc");
            parts.LblThangThua = Find<ui::Label>(*root, "LblThangThua");
        }
        doors.push_back(parts);
    }
    // Both vectors get this size and are filled with nulls first, so index i is chip level i + 1
    // even when a toggle or label in the middle is missing.
    const size_t levels = std::min(spec_.chipTimes.size(), BetFlows::kMaxLevels);
    BtnCuocx.assign(levels, nullptr);
    LblTienCuoc.assign(levels, nullptr);
    for (size_t i = 0; i < levels; ++i) {
        BtnCuocx[i] = Find<ui::Toggle>(n, "BtnCuocx" + std::to_string(i + 1));
        LblTienCuoc[i] = Find<ui::Label>(n, "LblTienCuoc" + std::to_string(i + 1));
    }
    BtnGapDoi = n.FindDeep("BtnGapDoi");
    BtnDatLai = n.FindDeep("BtnDatLai");
    BtnMoiChoi = n.FindDeep("BtnMoiChoi");
    BtnNgoiXuong = n.FindDeep("BtnNgoiXuong");
    BtnXemDsNcTrongBan = n.FindDeep("BtnXemDsNcTrongBan");
    GoTongSoNguoi = n.FindDeep("GoTongSoNguoi");
    LblTongSoNguoi = Find<ui::Label>(n, spec_.counterLabel);
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    // The chip list must exist: Awake and HideAllChips dereference it without a test.
    if (!ListChipCuoc) ListChipCuoc = &n.CreateChild("ListChipCuoc");
    DongHo = Find<core::ClockController>(n, "DongHo");
}

// The order matters: the parts come first because the flows are built on the chip list and bound
// to the doors' labels, and the templates come before the flows because chipTemplate is
// dereferenced there.
void QuickTable::Awake() {
    table::BaseTable::Awake();
    FindQuickParts();
    GameId = spec_.game;
    if (auto* screen = table::GameScreenPort::Current(); screen && !banChoiTongQuan)
        banChoiTongQuan = screen->BackGround();
    HideFrameButtons();

    // A missing template leaves an empty stand-in, so that chips and items are still objects.
    chipTemplate = engine::Resources::Instantiate(spec_.chipTemplate);
    if (!chipTemplate) chipTemplate = std::make_unique<engine::Node>(spec_.chipTemplate);
    historyTemplate = engine::Resources::Instantiate(spec_.historyTemplate);
    if (!historyTemplate) historyTemplate = std::make_unique<engine::Node>(spec_.historyTemplate);

    flows = std::make_unique<BetFlows>(*this, Describe(spec_), *ListChipCuoc, *chipTemplate, random);
    flows->SetNoSeatNode(GoTongSoNguoi);
    for (size_t i = 0; i < doors.size(); ++i) {
        // The tap handler below captures the index, not this reference, which ends with the loop
        // pass. It lets a tap through when the controls are on, or when the spec leaves the
        // blocking to the colliders.
        DoorParts& door = doors[i];
        flows->BindDoor(door.EnumCua, door.LblTongCuoc, door.LblCuoc);
        OnTap(door.button, [this, i] {
            if (_chophepdat || !spec_.doorClicksFollowControls) TapDoor(spec_.doors[i]);
        });
        SetText(door.LblTiLe, "");
        SetText(door.LblCuoc, "");
        SetText(door.LblTongCuoc, "");
        ShowLabel(door.LblCuoc, false);
        ShowLabel(door.LblTongCuoc, false);
        ShowLabel(door.LblThangThua, false);
        Show(door.GoSang, false);
        Show(door.Light, false);
    }
    seats.Bind({.people = LblTongSoNguoi,
                .sitDown = BtnNgoiXuong,
                .invite = BtnMoiChoi,
                .playersList = BtnXemDsNcTrongBan});
    // A level is chosen when its toggle turns on (by a tap, or by SelectChipLevel).
    for (size_t i = 0; i < BtnCuocx.size(); ++i)
        if (BtnCuocx[i])
            BtnCuocx[i]->onChange.Add([this, level = static_cast<int>(i) + 1](bool on) {
                // The toggles that turn off report too; ignoring them keeps the level just chosen
                // from being overwritten by the one left.
                if (on) ClickCuoc(level);
            });
    OnTap(btnLuatChoi, [this] { clickOpenLuatchoi(); });
    OnTap(BtnDatLai, [this] {
        core::Tool::ShowLog("ClickDatLai  " + std::to_string(flows->TongTienNCDatCua));
        flows->ClickDatLai();
    });
    OnTap(BtnGapDoi, [this] {
        core::Tool::ShowLog("ClickGapDoi");
        flows->ClickGapDoi();
    });
    // Level 1 is the start value. The join answer passes it on to the toggles through
    // SelectChipLevel.
    flows->indexmuccuoc = 1;
}

void QuickTable::OnDisable() {
    // A table is made anew each time it is opened: a hidden one goes, with what only it used.
    runner.Stop();
    engine::Resources::UnloadUnused();
    // Destroying a node can itself disable it, so a node already on its way out is not destroyed a
    // second time.
    if (!node().PendingDestroy()) node().Destroy();
}

void QuickTable::HideFrameButtons() {
    if (table::BackGroundBoard* frame = Background()) {
        Show(frame->btnReady, false);
        Show(frame->btnStart, false);
    }
}

// ---- chips, doors and bets

void QuickTable::SelectChipLevel(int level) {
    // Levels count from 1: level 3 turns on index 2 and turns the others off. The highlight is
    // then set directly as well, so the sizes are right even if no toggle reports a change.
    for (size_t i = 0; i < BtnCuocx.size(); ++i)
        if (BtnCuocx[i]) BtnCuocx[i]->Set(static_cast<int>(i) + 1 == level);
    HighlightChipButton(level);
}

void QuickTable::HighlightChipButton(int level) {
    for (size_t i = 0; i < BtnCuocx.size(); ++i) {
        if (!BtnCuocx[i]) continue;
        // The chosen button has full size and the others the spec's smaller scale, 0.8 by default.
        // A level outside the range leaves all of them small.
        const float scale = static_cast<int>(i) + 1 == level ? 1.f : spec_.chipLevelSmall;
        BtnCuocx[i]->node().localScale = {scale, scale, scale};
    }
}

void QuickTable::ClickCuoc(int level) {
    flows->indexmuccuoc = level;
    HighlightChipButton(level);
}

void QuickTable::SetBetControlsActive(bool on) {
    // The request is overruled before it is stored, so _chophepdat holds what is really in force
    // and not what the caller asked for.
    if (spec_.watcherControlsOff && InfoMain::trangThaiNguoiChoi == State::DungXem) on = false;
    _chophepdat = on;
    for (ui::Toggle* level : BtnCuocx) table::parts::ShowPart(level, on);
    Show(BtnDatLai, on);
    Show(BtnGapDoi, on);
    // Doors stay visible when betting closes; only their colliders go off, while the chip levels
    // and the two bet buttons are hidden.
    for (const DoorParts& door : doors)
        if (auto* button = door.button ? door.button->GetComponent<ui::Button>() : nullptr)
            button->SetColliderEnabled(on);
}

void QuickTable::ResetDoors() {
    // Counters and chips first (the shared reset writes "0"s that the quick tables show as nothing).
    flows->ResetRound();
    for (const DoorParts& door : doors) {
        SetText(door.LblCuoc, "");
        SetText(door.LblTongCuoc, "");
        ShowLabel(door.LblCuoc, false);
        // Without resetHidesTotals the label stays shown with its text emptied above, ready for
        // the next total.
        if (spec_.resetHidesTotals) ShowLabel(door.LblTongCuoc, false);
        Show(door.GoSang, false);
        ShowLabel(door.LblThangThua, false);
        Show(door.Light, false);
    }
    // SetBetControlsActive(true) shows these two again, so a reset has to come before the betting
    // opens, as in EventStartGame; the other way round they would stay hidden while bets are
    // taken.
    Show(BtnDatLai, false);
    Show(BtnGapDoi, false);
    ResetDoorsExtra();
}

void QuickTable::TapDoor(const QuickDoor& door) {
    flows->ClickDoor(door.value);
}

// The pointer leads into doors and is null for a value the spec does not list, which callers must
// test since door values come from the server.
QuickTable::DoorParts* QuickTable::FindDoorParts(int32_t door) {
    for (DoorParts& parts : doors)
        if (parts.EnumCua == door) return &parts;
    return nullptr;
}

// Reads the chips' counter, whereas GetChipDaDat below reads how many are shown. A door the flows
// do not know counts as 0 in both.
int QuickTable::DoorBetCount(int32_t door) {
    const BetFlows::Door* d = FlowDoor(door);
    return d ? d->chips.Counter() : 0;
}

int QuickTable::GetChipDaDat(int32_t door) {
    const BetFlows::Door* d = FlowDoor(door);
    return d ? d->chips.Shown() : 0;
}

// ---- the join

void QuickTable::OnJoinTableResponse(const linklib::OperationResponse& response) {
    const linklib::Params& p = response.parameters;
    const QuickJoinKeys& k = spec_.join;
    auto* global = core::GlobalController::instance;
    if (k.rulesLink) {
        // A missing link is treated as an empty one: the address is cleared and the button hidden.
        const std::string link = p.TryGet<std::string>(*k.rulesLink).value_or("");
        SetRulesUrl(link);
        ShowRulesButton(!link.empty());
    }
    if (global) global->DeactiveAllPanel();
    // The shared join handling runs first; the chip level, hidden cards and hidden frame buttons
    // are set after it, and so are the own seat checks further down.
    table::BaseTable::OnJoinTableResponse(response);
    SelectChipLevel(flows->indexmuccuoc);
    HideCards();
    HideFrameButtons();
    if (global) global->ActiveLoading(false);
    JoinPrepare(p);

    // All keys are read before any step uses them. An empty optional skips just its own step, so
    // one bad key does not stop the rest. Odds are paired with doors only as far as the shorter
    // list goes: three doors with two odds leave the third label alone.
    const auto oddsDoors = JoinDoors(spec_, p, k.oddsDoors);
    const auto odds = k.odds ? JoinKey<std::vector<float>>(spec_, p, *k.odds) : std::nullopt;
    const auto people = JoinKey<int32_t>(spec_, p, k.people);
    const auto totals = JoinKey<std::vector<int64_t>>(spec_, p, k.totals);
    const auto seconds = JoinKey<int32_t>(spec_, p, k.countdown);
    const auto ownStakes = JoinKey<std::vector<int64_t>>(spec_, p, k.ownStakes);
    const auto ownDoors = JoinDoors(spec_, p, k.ownDoors);
    const auto totalsDoors = JoinDoors(spec_, p, k.totalsDoors);
    const auto stake = JoinKey<int64_t>(spec_, p, k.stake);
    const auto tableState = JoinKey<uint8_t>(spec_, p, k.tableState);
    const auto phase = JoinKey<uint8_t>(spec_, p, k.phase);

    // The odds of the listed doors; the others keep an empty label.
    if (oddsDoors && odds)
        for (size_t i = 0; i < std::min(oddsDoors->size(), odds->size()); ++i)
            if (DoorParts* door = FindDoorParts((*oddsDoors)[i]))
                SetText(door->LblTiLe, "(1 : " + fmt::format("{}", (*odds)[i]) + ")");
    // The people beyond the seats, or nothing.
    if (people) {
        // The count is kept twice, here for the full-table test below and in seats for the later
        // updates.
        _soNguoiChoiTrongBan = *people;
        seats.SoNguoiChoiTrongBan = *people;
        const std::string none = spec_.zeroLabels ? "0" : "";
        // If MaxPlayer were 9, 12 people would show "3", and 9 or fewer would show the empty text
        // or "0".
        SetText(LblTongSoNguoi, *people > MaxPlayer ? std::to_string(*people - MaxPlayer) : none);
    }
    // The own seat: a seated player sees no empty seat's sign and may invite; a watcher may sit down.
    if (OwnSeated()) {
        for (table::BasePlayer* seat : Seats())
            if (seat->Uid == -1) seat->SetStatusPlayer(State::TrongKhong);
        Show(BtnNgoiXuong, false);
        Show(BtnMoiChoi, true);
    } else {
        Show(BtnNgoiXuong, true);
        Show(BtnMoiChoi, false);
        // Takes back the rules button that the link may have shown at the top of this method; only
        // a seated player keeps it.
        ShowRulesButton(false);
    }
    // Comes after the seat branch because it overrules both of its outcomes. It reads the field,
    // so when the people key is missing the earlier count decides.
    if (_soNguoiChoiTrongBan >= table::betting::BetSeats::kFullTable) {
        Show(BtnNgoiXuong, false);
        Show(BtnMoiChoi, false);
    }
    // Every door's total (by door value, or by the doors that come with them).
    if (totals && (!k.totalsDoors || totalsDoors))
        for (size_t i = 0; i < totals->size(); ++i) {
            if (totalsDoors && i >= totalsDoors->size()) break;
            // Without a door list the index is the door value: totals of 500, 0 and 200 belong to
            // doors 0, 1 and 2. With a list, totals beyond its end are dropped by the break above.
            const int32_t value = totalsDoors ? (*totalsDoors)[i] : static_cast<int32_t>(i);
            DoorParts* door = FindDoorParts(value);
            // A total of zero is skipped unless the spec wants it shown; if shown, its text is "0"
            // in the flows' format with zeroLabels and empty without.
            if (!door || ((*totals)[i] <= 0 && !k.totalsShownWhenEmpty)) continue;
            SetText(door->LblTongCuoc,
                    (*totals)[i] == 0 && !spec_.zeroLabels ? std::string{} : flows->Money((*totals)[i]));
            ShowLabel(door->LblTongCuoc, true);
        }
    if (seconds && DongHo) DongHo->SetTime(static_cast<float>(*seconds), false);
    if (ownStakes && (ownDoors || !k.ownDoors))
        for (size_t j = 0; j < ownStakes->size(); ++j) {
            // A stake beyond the end of the door list gets -1 instead of reading past the list.
            const int32_t value =
                ownDoors ? (j < ownDoors->size() ? (*ownDoors)[j] : -1) : static_cast<int32_t>(j);
            DoorParts* door = FindDoorParts(value);
            if (!door || ((*ownStakes)[j] <= 0 && !spec_.zeroLabels)) continue;
            SetText(door->LblCuoc, flows->Money((*ownStakes)[j]));
            ShowLabel(door->LblCuoc, true);
        }
    if (stake)
        for (size_t i = 0; i < BtnCuocx.size(); ++i) {
            // With the default chipTimes a stake of 1000 gives 1000, 2000, 5000, 10000 and 20000.
            // The product saturates instead of overflowing, as the stake comes from the server.
            flows->tiencuoc[i] = core::SaturatingMul(*stake, spec_.chipTimes[i]);
            SetText(LblTienCuoc[i], flows->Money(flows->tiencuoc[i]));
        }
    // The running round's state.
    if (tableState && *tableState != 0) {
        // Any table state but 0 closes the betting and the phase is not looked at, so neither of
        // the join hooks below runs.
        SetBetControlsActive(false);
    } else if (tableState && phase) {
        if (*phase == k.bettingPhase) {
            SetBetControlsActive(true);
            JoinBettingState(p);
        } else if (*phase != kPhaseNone) {
            SetBetControlsActive(false);
            JoinRoundState(p);
        }
    }
    // Has the last word over the betting branch above: a watcher joins without controls on every
    // table, whether or not watcherControlsOff is set.
    if (InfoMain::trangThaiNguoiChoi == State::DungXem) SetBetControlsActive(false);
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
    BuildHistory(p);
}

// ---- the round

void QuickTable::EventStartGame(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventStartGame", event.parameters);
    const auto ids = check.Need<std::vector<int32_t>>(1);
    const auto seconds = check.Need<int32_t>(2);
    const auto golds = check.NeedArray<int64_t>(3, ids.size());
    // Nothing has been changed up to here, so a message that fails the check leaves the table as
    // it was. The loop below relies on golds having one entry per id.
    if (!check.Ok()) return;

    // Must come before StartBetting, which shows the buttons and round cards that belong to the
    // new round.
    ResetDoors();
    if (auto* global = core::GlobalController::instance) global->ActiveLoading(false);
    HideFrameButtons();
    // Negative ids and players without a seat on screen are passed over; their gold entry is
    // simply not used.
    for (size_t i = 0; i < ids.size(); ++i)
        if (table::BasePlayer* seat = ids[i] < 0 ? nullptr : FindPlayerById(ids[i])) seat->SetGold(golds[i]);
    StartBetting(seconds);
    core::Tool::LogEventWithParams(
        "STARTGAME", {{"Game", std::string(core::EnumGameIdName(GameId))}, {"Bet", std::to_string(Bet)}});
}

void QuickTable::StartBetting(int32_t seconds) {
    if (spec_.startOpensBetting) core::Tool::SetMessage(ui::Localization::Get("moidatcuoc"), kBannerSeconds);
    // A table that opens its betting later still passes through here, which turns the controls off
    // until then.
    SetBetControlsActive(spec_.startOpensBetting && InfoMain::trangThaiNguoiChoi != State::DungXem);
    if (DongHo) {
        DongHo->Stop();
        DongHo->SetTime(static_cast<float>(seconds), false);
    }
    ShowRoundStartCards();
}

void QuickTable::EventCountDownStartRound(const linklib::EventData& event) {
    table::betting::MessageCheck check("EventCountDownStartRound", event.parameters);
    const auto seconds = check.Need<int32_t>(1);
    if (!check.Ok()) return;
    core::Tool::SetMessage(ui::Localization::Get("demnguocvaovanmoi"), kBannerSeconds);
    // What the running result has not shown yet is dropped, but its gold and history are settled.
    runner.Stop();
    if (DongHo) {
        DongHo->Stop();
        DongHo->SetTime(static_cast<float>(seconds), false);
    }
    // Follows the stop of the result routine, which would otherwise go on moving chips and hiding
    // them on a table already cleared.
    ResetDoors();
    HideCards();
}

void QuickTable::LightDoors(const std::vector<int32_t>& results) {
    for (int32_t door : results)
        if (DoorParts* parts = FindDoorParts(door)) {
            Show(parts->GoSang, true);
            Show(parts->Light, true);
        }
}

void QuickTable::StartResult(QuickResult result, std::function<void()> history) {
    // The winning doors are copied into the handler, because result itself is moved into the
    // routine's lambda further down.
    if (!history) history = [this, results = result.results] { AppendResultHistory(results); };
    // Copies the ids and gold for the same reason: it has to be built before result is moved.
    table::betting::Settlement settlement{result.ids, result.goldPlayer, std::move(history)};
    runner.Start(*this, std::move(settlement),
                 [this, result = std::move(result)](table::betting::ResultRunner& r) {
                     return ResultRoutine(r, result);
                 });
}

// The result is taken by value so that the coroutine owns it across its waits. With the default
// waits and no optional ones, counted from the end of the prelude, lost chips leave at 1 second,
// payments come at 2, winners collect at 4 and the table resets at 6.
engine::Routine QuickTable::ResultRoutine(table::betting::ResultRunner& run, QuickResult result) {
    const auto& waits = spec_.resultWaits;
    co_await ResultPrelude(run, result);
    co_await engine::Wait(waits[0]);

    // The lost chips go to the bank.
    bool cochipbay = false;
    for (int32_t lost : result.loses)
        if (BetFlows::Door* door = FlowDoor(lost)) {
            table::betting::CollectDoor(*flows, *door, spec_.bank);
            // Only remembers that some door has chips to move, so that the sound plays once after
            // the loop and not once per door.
            if (!door->chips.Chips().empty() && door->chips.Shown() > 0) cochipbay = true;
        }
    if (cochipbay) core::SoundController::PlaySound("allin", 1, 1);
    co_await engine::Wait(waits[1]);

    // The bank pays the winning doors from each one's payout pool.
    cochipbay = false;
    for (size_t k = 0; k < result.winners.size(); ++k) {
        const int32_t wonDoor = result.winners[k].door;
        BetFlows::Door* won = FlowDoor(wonDoor);
        engine::log::Debug("index={} cuaLoses={} kq.CuaKq={} GetChipDaDat(kq.CuaKq)={}", k,
                           k < result.loses.size() ? std::to_string(result.loses[k]) : std::string{}, wonDoor,
                           GetChipDaDat(wonDoor));
        if (!won) continue;
        // Two things can leave a winning door unpaid: no pool for this index, or no chip counted
        // on the door.
        if (auto pool = PayoutPoolFor(k, wonDoor, result); pool && won->chips.Counter() >= 1)
            table::betting::PayOntoDoor(*flows, *won, *pool, spec_.bank);
        if (won->chips.Shown() > 0) cochipbay = true;
    }
    if (cochipbay) core::SoundController::PlaySound("allin", 1, 1);
    co_await engine::Wait(waits[2]);

    // The winners collect, each winner's run with the pool's chips of the same indexes.
    for (size_t k = 0; k < result.winners.size(); ++k)
        if (BetFlows::Door* won = FlowDoor(result.winners[k].door)) {
            // Asked again with the same k, so the winners share chips from the pool that paid this
            // door. Without a pool they collect only what lies on the door itself.
            auto pool = PayoutPoolFor(k, result.winners[k].door, result);
            table::betting::ShareDoor(*flows, *won, pool ? &pool->chips : nullptr, result.winners[k].ids);
        }
    // Still the flag of the payment step, as the collection's value was cleared before it.
    if (cochipbay && spec_.shareReplaysAllin) core::SoundController::PlaySound("allin", 1, 1);
    if (spec_.winnersWait) {
        co_await engine::Wait(*spec_.winnersWait);
        HideAllChips();
    }
    for (const PaidDoor& refund : result.refunds)
        if (BetFlows::Door* door = FlowDoor(refund.door))
            table::betting::ShareDoor(*flows, *door, nullptr, refund.ids);
    // History and gold are applied only now, after the chip steps, so neither gives the outcome
    // away early. If the routine is stopped before this point, the runner settles them instead.
    run.ApplyHistory();
    PlayResultGold(result.ids, result.goldWin);
    run.ApplyOwnGold();
    run.ApplyPlayersGold();
    co_await engine::Wait(waits[3]);

    if (spec_.cardsAwayWait) {
        PutCardsAway();
        co_await engine::Wait(*spec_.cardsAwayWait);
    }
    HideAllChips();
    // Clears labels, glow and counters after the chips are hidden; AfterResultReset follows so
    // that a table's own steps find the doors already reset.
    ResetDoors();
    AfterResultReset();
    run.Finish();
}

engine::Routine QuickTable::ResultPrelude(table::betting::ResultRunner& /*run*/,
                                          const QuickResult& /*result*/) {
    // Makes the default a coroutine that ends at once, so ResultRoutine can await it like a
    // table's own prelude.
    co_return;
}

void QuickTable::HideAllChips() {
    // Chips are switched off, not destroyed, and stay children of the list.
    for (const auto& chip : ListChipCuoc->Children()) chip->SetActive(false);
}

std::optional<table::betting::PayoutPool> QuickTable::PayoutPoolFor(size_t k, int32_t /*won*/,
                                                                    const QuickResult& result) {
    // Pairs winners with losers by index: with winners on doors 0 and 3 and only door 2 lost, door
    // 0 is paid from door 2 and door 3 gets no pool. A losing door unknown to the flows gives none
    // either.
    BetFlows::Door* pool = k < result.loses.size() ? FlowDoor(result.loses[k]) : nullptr;
    if (!pool) return std::nullopt;
    return table::betting::PayoutPool{pool->chips.Pool(), pool->chips.Cap()};
}

void QuickTable::PlayResultGold(const std::vector<int32_t>& ids, const std::vector<int64_t>& goldWin) {
    // Stops at the shorter list, so an id without a gain is left out.
    for (size_t j = 0; j < ids.size() && j < goldWin.size(); ++j) {
        const int64_t won = goldWin[j];
        // Comes before the seat test, so the own sound plays even without a seat on screen. A gain
        // of exactly 0 plays "Thua" but then shows no effect.
        if (ids[j] == InfoMain::Uid) core::SoundController::PlaySound(won > 0 ? "Thang" : "Thua", 1, 1);
        table::BasePlayer* seat = ids[j] < 0 ? nullptr : FindPlayerById(ids[j]);
        if (!seat || won == 0) continue;
        if (engine::Node* effect = seat->hieuUngTraTien) {
            effect->SetActive(true);
            ui::Label* value = Find<ui::Label>(*effect, "lblValue");
            if (value) value->SetColor(kYellow);
            // Losses run the money effect too, with their negative amount; the win light below is
            // for gains only and does not depend on the effect node.
            if (auto* money = effect->GetComponent<table::TweenMoney>())
                money->RunEffect(won, seat->node().WorldPosition(), false);
        }
        if (won > 0) seat->setWinLight();
    }
}

}  // namespace quick
