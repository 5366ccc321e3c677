/*
 * Fills one description of the Baccarat table, data plus three request callbacks, and returns it
 * by value for the shared bet code to work from. The callbacks capture nothing, so they stay valid
 * however long the description is kept.
 */
#include "games/baccarat/BaccaratBets.h"

#include "core/setup/MessageEnums.h"
#include "net/send/SendToServer.h"

namespace baccarat {

using table::betting::BetTableDescription;

BetTableDescription DescribeBaccaratBets() {
    constexpr int kCap = 50;
    BetTableDescription d;
    d.name = "GameBaccaratController";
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
    // Banker 0, Player 1, Tie 2, BankerPair 3, PlayerPair 4; a chip lands on whole numbers.
    d.doors = {{0, kCap, {260, 444, 70, -100}, {}},
               {1, kCap, {-444, -260, 70, -100}, {}},
               {2, kCap, {-80, 80, 60, 130}, {}},
               {3, kCap, {40, 160, -30, -110}, {}},
               {4, kCap, {-160, -40, -30, -110}, {}}};
    // Names the same five ids as the door table above, so a change to the doors has to be made in
    // both.
    d.doubleOrder = {0, 1, 2, 3, 4};
    d.chipSprites = {"icon_Datchip1", "icon_Datchip2", "icon_Datchip3", "icon_Datchip4"};
    d.refusals = {{1, {"tiendatkhongdu"}}, {3, {"hetthoigiandattien"}}};
    d.otherRefusal = {"kphaithoigiandatcuoc"};
    d.blankLabels = true;
    d.doubleTotalsByDoor = true;
    // The door arrives as a plain number and the cast checks nothing, so the ids above must match
    // the values of CuaBaccarat.
    d.sendBet = [](int64_t stake, int32_t door) {
        net::SendToServer::DatCuocBaccarat(stake, static_cast<core::CuaBaccarat>(door));
    };
    d.sendWithdraw = [] { net::SendToServer::DatLaiCuoc(); };
    d.sendDouble = [] { net::SendToServer::GapDoiDatCuoc(); };
    return d;
}

}  // namespace baccarat
