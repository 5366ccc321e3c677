// The dealer of a game's tables, for the games this server deals itself.
#pragma once

#include <cstdint>
#include <memory>

#include "devserver/dealers/RoundEngine.h"

namespace devserver::dealers {

// Null for a game without a dealer here (its rounds come from scenarios only).
std::unique_ptr<DealerRules> RulesFor(uint8_t game);

}  // namespace devserver::dealers
