// The Xoc Dia dealer (game 3), banked by the house or by a player who asks: four coins shaken under the
// bowl, each white or red, and the doors Chan (an even count of red) and Le (odd), four white, four red,
// three white and three red. Its rounds open with the start 18 and the shake, a player banker covers or
// sells Chan or Le after the betting, and the bowl's opening (60) pays them. Two house players sit and bet.
#pragma once

#include <memory>
#include <vector>

#include "devserver/dealers/RoundEngine.h"

namespace devserver::dealers {

// The round from the coins (1 red, as the table draws a coin that is not 0; 0 white): the two doors it wins,
// the even or odd door first and then the small door of the colours (the two-and-two split wins no small door
// and names a door nobody bets).
RoundResult XocDiaRound(const std::vector<int32_t>& coins);

std::unique_ptr<DealerRules> MakeXocDia();

}  // namespace devserver::dealers
