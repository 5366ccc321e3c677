/*
 * Builds the record that tells the shared bet flows how this board's doors, limits and server
 * calls work, and answers questions about single doors. The controller's Awake uses
 * DescribeBoardBets while making the flows; the door operations then go through that flows object,
 * finding a door by its number. FlowDoor gives null before the flows exist or for a door they do
 * not know, so the queries have a fallback, while ClickDoor needs the flows to be there.
 */
#include "games/baucua/BauCuaBoardBets.h"

#include "games/baucua/BauCuaBoardController.h"
#include "net/send/SendToServer.h"

namespace baucua {

using core::Cua;
using table::betting::BetTableDescription;
using table::betting::LandingArea;

namespace {
constexpr int32_t Value(Cua door) {
    return static_cast<int32_t>(door);
}
// The board's landing areas: the right column's x and the top row's y are drawn as real numbers.
constexpr LandingArea Area(int xFrom, int xTo, bool xReal, int yFrom, int yTo, bool yReal) {
    // The ranges come in with each flag beside its axis, but LandingArea takes both ranges first
    // and the two flags last, so the order changes here.
    return LandingArea{xFrom, xTo, yFrom, yTo, xReal, yReal};
}
constexpr bool kReal = true;
constexpr bool kWhole = false;
}  // namespace

BetTableDescription DescribeBoardBets(int chipCap) {
    BetTableDescription d;
    d.name = "BauCuaBoardController";
    // The join reads 33, 34 and 44 too, for the pots, the own stakes and their doors; the numbers
    // have to stay the same in both places.
    d.keys = {.door = 24,
              .stake = 32,
              .bettor = 31,
              .doorTotal = 35,
              .gold = 37,
              .result = 36,
              .doors = 44,
              .totals = 33,
              .amounts = 34};
    // Six doors form two columns, x 250 to 350 and -250 to -150, in three rows; XapBa lies between
    // them, at x -10 to 100 in the lowest row.
    d.doors = {{Value(Cua::Bau), chipCap, Area(250, 350, kReal, 120, 185, kReal), "chipbau"},
               {Value(Cua::Cua), chipCap, Area(-250, -150, kWhole, 120, 185, kReal), "chipcua"},
               {Value(Cua::Tom), chipCap, Area(250, 350, kReal, 5, 70, kWhole), "chiptom"},
               {Value(Cua::Ca), chipCap, Area(-250, -150, kWhole, 5, 70, kWhole), "chipca"},
               {Value(Cua::Huou), chipCap, Area(250, 350, kReal, -115, -45, kWhole), "chiphuou"},
               {Value(Cua::Ga), chipCap, Area(-250, -150, kWhole, -115, -45, kWhole), "chipga"},
               {Value(Cua::XapBa), chipCap, Area(-10, 100, kWhole, -115, -45, kWhole), "chipxapba"}};
    // The table's view of a double gives every door's total in the order of the door records.
    d.doubleOrder = {Value(Cua::Bau),  Value(Cua::Cua), Value(Cua::Tom),  Value(Cua::Ca),
                     Value(Cua::Huou), Value(Cua::Ga),  Value(Cua::XapBa)};
    d.chipSprites = {"Chip6", "Chip5", "Chip3", "Chip9"};
    d.refusals = {{1, {"tiendatkhongdu"}},
                  {2, {"kphaithoigiandatcuoc"}},
                  {3, {"hetthoigiandattien"}},
                  {4, {"lamcaikdcdatcua"}}};
    d.noSeatPoint = engine::Vec3{-100, 310, 0};
    d.listNoSeatPoint = engine::Vec3{580, 180, 0};
    d.resetOwnTotalEachRound = false;
    d.doubledChipsAtUnitScale = true;
    d.everyNewChipAtUnitScale = true;
    d.betSoundOnEveryDoor = true;
    d.ownStateNeedsStake = true;
    d.ownStakesKeepVisibility = true;
    // This is the fixed default of 50, not the chipCap argument, so another cap does not move the
    // threshold.
    d.ownDoubleTotalsByDoor = true;
    // Only a cap above this can show more chips on a door than the counter-keeping rule allows.
    d.withdrawLowersCounterAbove = BauCuaBoardController::kDefaultChipCap;
    d.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocBauCua(stake, static_cast<Cua>(door));
    };
    d.sendWithdraw = [] { net::SendToServer::DatLaiCuoc(); };
    d.sendDouble = [] { net::SendToServer::GapDoiDatCuoc(); };
    return d;
}

// ---- the board's door operations

table::betting::BetFlows::Door* BauCuaBoardController::FlowDoor(Cua door) {
    return flows ? flows->FindDoor(Value(door)) : nullptr;
}

void BauCuaBoardController::ClickDoor(Cua door) {
    // ClickCuoc changes only t and the buttons, so the level is copied here on each tap; otherwise
    // the flows would still hold the level of an earlier tap.
    flows->indexmuccuoc = t;
    flows->ClickDoor(Value(door));
}

int BauCuaBoardController::SoLuotCuocTheoCua(Cua door) {
    const auto* d = FlowDoor(door);
    // The fallback is the cap rather than 0, so a caller comparing the count with the cap sees an
    // undrawn door as full.
    return d ? d->chips.Counter() : SLChipCua;
}

int BauCuaBoardController::GetShownChipCount(Cua door) {
    const auto* d = FlowDoor(door);
    return d ? d->chips.Shown() : SLChipCua;
}

std::vector<engine::Node*> BauCuaBoardController::GetDoorChipList(Cua door) {
    const auto* d = FlowDoor(door);
    // The list is a copy: changing it leaves the door's own list alone, though the nodes in it are
    // the same ones.
    return d ? d->chips.Chips() : std::vector<engine::Node*>{};
}

}  // namespace baucua
