// What the Bau Cua board is to the shared bet flows: its keys, its seven drawn doors with their landing
// areas and one chip cap, its chip faces and refusal texts, and where it parts ways with the other tables.
#pragma once

#include "table/betting/BetTableDescription.h"

namespace baucua {

table::betting::BetTableDescription DescribeBoardBets(int chipCap);

}  // namespace baucua
