// The poker hand of five cards, as mini poker names and pays it. A card id c (0-51) is rank c / 4 (0 the
// two .. 12 the ace) and suit c % 4, as the client draws it.
#pragma once

#include <array>
#include <cstdint>

#include "slots/minigames/HandTypes.h"

namespace devserver::minigames {

// The hands by the number the client's pay table and hand names read.
using slots::HandTypes;

HandTypes HandOf(const std::array<int32_t, 5>& cards);

}  // namespace devserver::minigames
