/*
 * Turns the betting messages of a table into label texts, gold figures and chip flights. A click
 * only asks the server through a callback of the description; labels, gold and chips change when
 * an answer or a table event comes in. A handler reads the keys it needs through MessageCheck
 * before it changes anything, so a broken message leaves the table as it was. The doors share one
 * chip container and template, yet each has its own chips and labels. The handlers also share the
 * own gold in InfoMain::SoTien and the own staked total, which ResponseBet raises and the own
 * withdrawal clears.
 */
#include "table/betting/BetFlows.h"

#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Node.h"
#include "platform/link/Params.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/BasePlayer.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/BetMath.h"
#include "table/betting/BetRandom.h"
#include "table/betting/MessageCheck.h"

namespace table::betting {

using core::InfoMain;
using core::ToolTranform;
using parts::SetText;

namespace {
// The result byte of an accepted bet; any other value is looked up among the description's
// refusals.
constexpr uint8_t kBetOk = 0;
constexpr int16_t kDoubleNotEnoughGold = -1;

// A player's seat; an id below 0 is nobody (the table's lookup would give an empty seat for -1).
BasePlayer* SeatOf(const BaseTable& table, int32_t uid) {
    return uid < 0 ? nullptr : table.FindPlayerById(uid);
}

void Show(ui::Label* label, bool shown) {
    parts::ShowPart(label, shown);
}
}  // namespace

// Table, container, template and random source are kept by reference and must outlive this object;
// the description is moved in and owned.
BetFlows::BetFlows(BaseTable& table, BetTableDescription description, engine::Node& chipContainer,
                   const engine::Node& chipTemplate, BetRandom& random)
    : table_(table),
      description_(std::move(description)),
      chipContainer_(chipContainer),
      chipTemplate_(chipTemplate),
      random_(random) {
    // The loop reads the member, since the parameter has been moved from by now. The class itself
    // fills the list only here, so a pointer from FindDoor stays good unless a caller resizes the
    // list through Doors().
    doors_.reserve(description_.doors.size());
    for (const auto& spec : description_.doors) doors_.push_back(Door{spec, DoorChips(spec.cap)});
}

// The labels are kept as plain pointers and stay the caller's. A value that names no door is
// ignored.
void BetFlows::BindDoor(int32_t value, ui::Label* total, ui::Label* own) {
    if (Door* door = FindDoor(value)) {
        door->total = total;
        door->own = own;
    }
}

// The first door with the value wins. An unknown value gives null, and since door values come from
// the server, each caller has to test for it.
BetFlows::Door* BetFlows::FindDoor(int32_t value) {
    for (auto& door : doors_)
        if (door.spec.value == value) return &door;
    return nullptr;
}

// The smaller of the two sizes: four chip faces give 4, so the fifth slot of tiencuoc is not used
// for bets, and seven faces would still give 5.
size_t BetFlows::Levels() const {
    return std::min(description_.chipSprites.size(), tiencuoc.size());
}

// Only the first Levels() stakes are passed on, so a slot without a chip face takes no part in the
// choice.
const std::string& BetFlows::ChipSprite(int64_t stake) const {
    return ChipSpriteName(std::span<const int64_t>(tiencuoc.data(), Levels()), description_.chipSprites,
                          stake);
}

// With showTotalOnWrite the label is shown even when the text is empty.
void BetFlows::WriteTotal(Door& door, const std::string& text) const {
    SetText(door.total, text);
    if (description_.showTotalOnWrite) Show(door.total, true);
}

// The random source is handed on, so the number and order of these calls matter when a seeded run
// is replayed.
engine::Vec3 BetFlows::LandingPoint(const Door& door) const {
    return door.spec.area.Draw(random_);
}

// Falls back in order: the seat's position, the description's fixed point, the node from
// SetNoSeatNode, and at last the origin.
engine::Vec3 BetFlows::PlayerPoint(int32_t uid) const {
    if (BasePlayer* seat = SeatOf(table_, uid)) return seat->node().localPosition;
    if (description_.noSeatPoint) return *description_.noSeatPoint;
    return noSeatNode_ ? noSeatNode_->localPosition : engine::Vec3{};
}

engine::Vec3 BetFlows::SeatPointOr(int32_t uid, engine::Vec3 noSeat) const {
    if (BasePlayer* seat = SeatOf(table_, uid)) return seat->node().localPosition;
    return noSeat;
}

// The list point replaces only the fallback of a player without a seat; a seated player's chips
// still go to the seat.
engine::Vec3 BetFlows::ListPoint(int32_t uid) const {
    if (description_.listNoSeatPoint && !SeatOf(table_, uid)) return *description_.listNoSeatPoint;
    return PlayerPoint(uid);
}

std::string BetFlows::Money(int64_t amount) const {
    return description_.money == MoneyFormat::BMK ? core::ToolFormat::Format_MoneyBMK(amount)
                                                  : core::ToolFormat::Format_MoneyKMB(amount);
}

engine::Node* BetFlows::MakeChip() {
    return engine::Clone(chipTemplate_, chipContainer_);
}

engine::Node* BetFlows::MakePoolChip() {
    engine::Node* chip = MakeChip();
    if (chip) chip->SetName("chipclone");
    return chip;
}

void BetFlows::Notice(const std::string& key) const {
    if (auto* screen = GameScreenPort::Current()) screen->Banner(ui::Localization::Get(key));
}

// A literal text is shown as it is; otherwise the text is a localization key.
void BetFlows::Refusal(const RefusalText& text) const {
    if (auto* screen = GameScreenPort::Current())
        screen->Banner(text.literal ? text.text : ui::Localization::Get(text.text));
}

// Name, scale and position are set inside the lambda, so they apply only to a chip that is made in
// this call. The result can be null, and an empty name leaves the clone's own.
engine::Node* BetFlows::DrawChip(Door& door, const std::string& name, bool unitScale) {
    return door.chips.Next([&]() -> engine::Node* {
        engine::Node* chip = MakeChip();
        if (chip && !name.empty()) chip->SetName(name);
        if (chip && (unitScale || description_.everyNewChipAtUnitScale)) {
            chip->localScale = {1, 1, 1};
            chip->localPosition = {};
        }
        return chip;
    });
}

// ---- placing a bet

void BetFlows::ClickDoor(int32_t door) {
    BasePlayer* seat = SeatOf(table_, InfoMain::Uid);
    // The level counts from 1, so with four levels 1 to 4 pass and 5 is refused. Without the lower
    // test a level of 0 would pass the upper one and index in front of the array.
    if (!seat || indexmuccuoc < 1 || static_cast<size_t>(indexmuccuoc) > Levels()) return;
    const int64_t stake = tiencuoc[static_cast<size_t>(indexmuccuoc - 1)];
    // A stake equal to the gold is allowed. Nothing is deducted here; the gold moves when
    // ResponseBet brings the new amount.
    if (seat->Gold < stake) {
        Notice("tiendatkhongdu");
        return;
    }
    if (description_.sendBet) description_.sendBet(stake, door);
}

// Shows a bet placed at the table. The bettor's gold and the own state are updated before the door
// is looked up, so a door this table lacks costs only the label and the chip, not the right gold.
void BetFlows::EventBet(const linklib::Params& p) {
    const BetKeys& k = description_.keys;
    MessageCheck check("EventBet", p);
    const int32_t value = check.Door(k.door, description_.doorWidth);
    const auto stake = check.Need<int64_t>(k.stake);
    const auto bettor = check.Need<int32_t>(k.bettor);
    const auto total = check.Need<int64_t>(k.doorTotal);
    const auto gold = check.Need<int64_t>(k.gold);
    if (!check.Ok()) return;

    if (bettor == InfoMain::Uid && (stake > 0 || !description_.ownStateNeedsStake))
        InfoMain::trangThaiNguoiChoi = core::TrangThaiNguoiChoi::DangChoi;
    if (BasePlayer* seat = SeatOf(table_, bettor)) seat->SetGold(gold);
    const engine::Vec3 start = PlayerPoint(bettor);
    // The sound plays at most once per bet: here even for an unknown door, or further down once
    // the door is found.
    if (description_.betSoundOnEveryDoor) core::SoundController::PlaySound(description_.betSound);
    Door* door = FindDoor(value);
    if (!door) return;
    if (!description_.betSoundOnEveryDoor) core::SoundController::PlaySound(description_.betSound);
    WriteTotal(*door, Money(total));
    if (description_.blankLabels) Show(door->total, true);
    // The total is already written, so a missing chip costs only the flight.
    if (engine::Node* chip = DrawChip(*door, {})) {
        DressChip(*chip, ChipSprite(stake), chip->depth);
        ToolTranform::TweenObject(*chip, start, LandingPoint(*door), description_.betSeconds);
    }
}

void BetFlows::ResponseBet(const linklib::Params& p) {
    const BetKeys& k = description_.keys;
    MessageCheck check("ResponseBet", p);
    // The result is checked by itself first, because a refusal is answered without looking at
    // door, stake or gold. The second check covers the keys of an accepted bet.
    const auto result = check.Need<uint8_t>(k.result);
    if (!check.Ok()) return;
    if (result != kBetOk) {
        const auto found = description_.refusals.find(result);
        const RefusalText& text =
            found != description_.refusals.end() ? found->second : description_.otherRefusal;
        Refusal(text);
        // Runs after the banner, and gets the raw code so that the table can react to single
        // refusals.
        if (description_.onRefused) description_.onRefused(result);
        return;
    }
    const int32_t value = check.Door(k.door, description_.doorWidth);
    const auto stake = check.Need<int64_t>(k.stake);
    const auto total = check.Need<int64_t>(k.doorTotal);
    const auto gold = check.Need<int64_t>(k.gold);
    if (!check.Ok()) return;

    BasePlayer* seat = SeatOf(table_, InfoMain::Uid);
    if (seat) seat->SetGold(gold);
    InfoMain::trangThaiNguoiChoi = core::TrangThaiNguoiChoi::DangChoi;
    core::SoundController::PlaySound(description_.betSound);
    Door* door = FindDoor(value);
    // The server's gold counts even when the door is unknown, so the own gold must still follow it
    // before leaving.
    if (!door) {
        InfoMain::SoTien = gold;
        return;
    }
    if (description_.onOwnBet) description_.onOwnBet(value);
    WriteTotal(*door, Money(total));
    SetText(door->own, Money(stake));
    if (!description_.ownStakesKeepVisibility) Show(door->own, true);
    if (description_.blankLabels) Show(door->total, true);
    // The own total only grows with what was staked: a stake below 0 from the server takes nothing off
    // (the two buttons read 0 as "no bet"), and a sum past 64 bits stays at the largest.
    if (stake > 0) TongTienNCDatCua = core::SaturatingAdd(TongTienNCDatCua, stake);
    // The face is the gold the bet took, read before the own gold changes.
    const int64_t taken = core::SaturatingSub(InfoMain::SoTien, gold);
    if (engine::Node* chip = DrawChip(*door, door->spec.chipName)) {
        DressChip(*chip, ChipSprite(taken), chip->depth);
        ToolTranform::TweenObject(*chip, PlayerPoint(InfoMain::Uid), LandingPoint(*door),
                                  description_.betSeconds);
    }
    // With 5000 held and a new gold of 4500 the chip above gets the face for 500. Set before the
    // subtraction, this would make the difference 0 for every bet.
    InfoMain::SoTien = gold;
}

// ---- withdrawing and doubling

void BetFlows::ClickDatLai() {
    // The own total is the local sign of an accepted bet. It is not cleared on the click but in
    // EventReBet, once the server has confirmed the withdrawal.
    if (TongTienNCDatCua == 0) {
        Notice("datcuoctruoc");
        return;
    }
    if (description_.sendWithdraw) description_.sendWithdraw();
}

// Gold is not compared here: too little of it comes back as code -1 in ResponseDoubleBet.
void BetFlows::ClickGapDoi() {
    if (TongTienNCDatCua == 0) {
        Notice("datcuoctruoc");
        return;
    }
    if (description_.sendDouble) description_.sendDouble();
}

// The message carries a door list and two arrays in the same order: what stays on each door and
// what is taken back. Both are requested with the door count, because the loop below uses one
// index for all three.
void BetFlows::EventReBet(const linklib::Params& p) {
    const BetKeys& k = description_.keys;
    MessageCheck check("EventReBet", p);
    const auto who = check.Need<int32_t>(description_.ListBettor());
    const auto doors = check.Doors(k.doors, description_.doorWidth);
    const auto left = check.NeedArray<int64_t>(k.totals, doors.size());
    const auto back = check.NeedArray<int64_t>(k.amounts, doors.size());
    const auto gold = check.Need<int64_t>(description_.ListGold());
    if (!check.Ok()) return;

    // The own label of every door is cleared, not just of the listed ones: an own withdrawal ends
    // the whole stake, and the own total goes to 0 with it.
    if (who == InfoMain::Uid) {
        for (auto& door : doors_) {
            SetText(door.own, Cleared());
            if (!description_.ownStakesKeepVisibility) Show(door.own, false);
        }
        TongTienNCDatCua = 0;
        InfoMain::SoTien = gold;
        if (description_.onOwnWithdrawal) description_.onOwnWithdrawal();
    }
    if (BasePlayer* seat = SeatOf(table_, who)) seat->SetGold(gold);
    const engine::Vec3 target = ListPoint(who);
    for (size_t i = 0; i < doors.size(); ++i) {
        Door* door = FindDoor(doors[i]);
        if (!door) continue;
        const bool nothingLeft =
            left[i] == 0 && (description_.blankLabels || description_.emptyTotalWhenNothingLeft);
        WriteTotal(*door, nothingLeft ? std::string{} : Money(left[i]));
        // Read once, before a counter can be lowered, since both the run and the choice to lower
        // depend on it. With 7 chips shown, 100 back and 200 left the run is 4 to 7, so the last
        // three chips are meant to leave.
        const int shown = door->chips.Shown();
        const ChipRun run = WithdrawRun(shown, back[i], left[i]);
        const bool lowers =
            description_.withdrawLowersCounterAbove && shown > *description_.withdrawLowersCounterAbove;
        // The number shown is asked again before each chip: where the counter is lowered it shrinks.
        for (int c = run.begin; c < std::min(run.end, door->chips.Shown()); ++c) {
            engine::Node* chip = door->chips.At(c);
            if (!chip) break;  // the pool is shorter than the door shows: this door's moves end
            ToolTranform::TweenThenDeactive(*chip, target, description_.leaveSeconds);
            if (lowers) door->chips.SetCounter(door->chips.Counter() - 1);
        }
    }
}

void BetFlows::ResponseDoubleBet(int16_t returnCode, const linklib::Params& p) {
    // Every negative code is a refusal: only -1 says why (not enough gold); the others are told as the
    // wrong time to bet. Nothing else changes.
    if (returnCode < 0) {
        Refusal(returnCode == kDoubleNotEnoughGold ? RefusalText{"tiendatkhongdu"}
                                                   : description_.otherRefusal);
        return;
    }
    const BetKeys& k = description_.keys;
    MessageCheck check("ResponseDoubleBet", p);
    const auto doors = check.Doors(k.doors, description_.doorWidth);
    // The expected length follows the layout: one total per listed door, or one per entry of
    // doubleOrder.
    const auto totals = check.NeedArray<int64_t>(
        k.totals, description_.ownDoubleTotalsByDoor ? doors.size() : DoubleTotalsCount(doors));
    const auto own = check.NeedArray<int64_t>(k.amounts, doors.size());
    const auto gold = check.Need<int64_t>(description_.ListGold());
    if (!check.Ok()) return;

    if (BasePlayer* seat = SeatOf(table_, InfoMain::Uid)) seat->SetGold(gold);
    // Three layouts of the totals: paired with the listed doors and written here, in the fixed
    // doubleOrder, or, with doubleTotalsByDoor alone, left to the chip loop, which writes them
    // only for doors with an own stake.
    if (description_.ownDoubleTotalsByDoor) {
        for (size_t i = 0; i < doors.size(); ++i)
            if (Door* door = FindDoor(doors[i])) WriteTotal(*door, Money(totals[i]));
    } else if (!description_.doubleTotalsByDoor) {
        WriteDoubleTotals(doors, totals);
    }
    InfoMain::SoTien = gold;
    // Without a seat (no behaviour is fixed for it) the chips start where a seatless player's do.
    const engine::Vec3 start = ListPoint(InfoMain::Uid);
    core::SoundController::PlaySound(description_.betSound, 1, 1);
    for (size_t j = 0; j < doors.size(); ++j) {
        Door* door = FindDoor(doors[j]);
        if (!door) continue;
        SetText(door->own, Money(own[j]));
        // A door without an own stake has its own label written above but gets no chips and no
        // sound.
        if (own[j] < 1) continue;
        // The index is in range: doubleTotalsByDoor makes the requested count equal to the door
        // count in both cases above.
        if (description_.doubleTotalsByDoor) WriteTotal(*door, Money(totals[j]));
        // One to four chips of random levels: only the labels carry the amounts.
        for (int n = 0; n < random_.Whole(1, 5); ++n) {
            // This sound comes once per chip on that one door, on top of the single sound for the
            // whole answer.
            if (description_.extraSoundDoor == door->spec.value)
                core::SoundController::PlaySound(description_.betSound, 1, 1);
            engine::Node* chip = DrawChip(*door, {}, description_.doubledChipsAtUnitScale);
            // Ends the chips of this door only; the next door is still served.
            if (!chip) break;
            // Whole leaves its upper bound out, so the level is 0 to 3 and stays inside the five
            // slots of tiencuoc.
            const auto level = static_cast<size_t>(random_.Whole(0, 4));
            DressChip(*chip, ChipSprite(tiencuoc[level]), chip->depth);
            ToolTranform::TweenObject(*chip, start, LandingPoint(*door), description_.betSeconds);
        }
    }
}

// The table's view of a double changes gold and door totals only; own labels and chip flights
// belong to ResponseDoubleBet.
void BetFlows::EventDoubleBet(const linklib::Params& p) {
    const BetKeys& k = description_.keys;
    MessageCheck check("EventDoubleBet", p);
    const auto who = check.Need<int32_t>(description_.ListBettor());
    // The door list is requested only where the totals are paired with it; otherwise it stays
    // empty and doubleOrder names the doors.
    const auto doors = description_.doubleTotalsByDoor ? check.Doors(k.doors, description_.doorWidth)
                                                       : std::vector<int32_t>{};
    const auto totals = check.NeedArray<int64_t>(k.totals, DoubleTotalsCount(doors));
    const auto gold = check.Need<int64_t>(description_.ListGold());
    if (!check.Ok()) return;

    if (BasePlayer* seat = SeatOf(table_, who)) seat->SetGold(gold);
    if (who == InfoMain::Uid) InfoMain::SoTien = gold;
    WriteDoubleTotals(doors, totals);
}

// With a doubleOrder of six doors the message must carry six totals, however many doors were
// doubled.
size_t BetFlows::DoubleTotalsCount(const std::vector<int32_t>& doors) const {
    return description_.doubleTotalsByDoor ? doors.size() : description_.doubleOrder.size();
}

// Stops at the end of the shorter list and skips values that name no door.
void BetFlows::WriteDoubleTotals(const std::vector<int32_t>& doors, const std::vector<int64_t>& totals) {
    const std::vector<int32_t>& order = description_.doubleTotalsByDoor ? doors : description_.doubleOrder;
    for (size_t i = 0; i < order.size() && i < totals.size(); ++i)
        if (Door* door = FindDoor(order[i])) WriteTotal(*door, Money(totals[i]));
}

std::string BetFlows::Cleared() const {
    return description_.blankLabels ? std::string{} : std::string{"0"};
}

void BetFlows::ResetRound() {
    for (auto& door : doors_) {
        SetText(door.total, Cleared());
        if (description_.blankLabels) Show(door.total, false);
        SetText(door.own, Cleared());
        if (!description_.ownStakesKeepVisibility) Show(door.own, false);
        door.chips.Reset();
    }
    // Without this setting the own total lives on into the next round, and the withdraw and double
    // buttons keep accepting clicks until an own withdrawal clears it.
    if (description_.resetOwnTotalEachRound) TongTienNCDatCua = 0;
}

}  // namespace table::betting
