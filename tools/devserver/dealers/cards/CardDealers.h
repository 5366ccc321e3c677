// The card games the local server deals itself, by game id.
#pragma once

#include <memory>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver::cards {

// The dealer of `game`'s tables, or none for a game this server does not deal.
std::unique_ptr<CardTable> MakeDealer(uint8_t game, TableHost host, int64_t stake, int32_t seats,
                                      uint64_t seed);
// The keys a join answer of `game`'s dealt tables carries for its dealer's rules (a lobby's own keys
// override them).
linklib::Params JoinKeysOf(uint8_t game);

}  // namespace devserver::cards
