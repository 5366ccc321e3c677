// The Baccarat table as the shared bet flows see it: its message keys (a withdrawal or a double names the
// player and his gold under other keys than a bet), five byte doors of at most 50 chips each with their
// landing areas, the refusal texts, the chip faces, blank labels, a double's totals door by door, and its
// three requests. The table adds the point of a bettor without a seat and its own callbacks.
#pragma once

#include "table/betting/BetTableDescription.h"

namespace baccarat {

table::betting::BetTableDescription DescribeBaccaratBets();

}  // namespace baccarat
