// The house Bau Cua dealer (game 4 without the board): three dice of the six faces Bau, Cua, Tom, Ca, Ga
// and Huou, and 21 doors, each face and each pair of faces (a door's value the bit set of its faces).
#pragma once

#include <memory>
#include <vector>

#include "devserver/dealers/RoundEngine.h"

namespace devserver::dealers {

// The dice as faces (1, 2, 4, 8, 16, 32): a face wins once for each die that shows it, a pair even money
// when both its faces show; every other door loses.
RoundResult BauCuaRound(const std::vector<int32_t>& dice);

std::unique_ptr<DealerRules> MakeBauCua();

}  // namespace devserver::dealers
