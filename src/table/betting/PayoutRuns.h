// The chip flights of a payout that every banked table shares: a losing door's chips collected by the
// payer, the payment flown onto a winning door from a payout pool (which pool — the paired door's list,
// the k-th losing door's, a door's extra list, the other side's — is the table's choice), and a winning
// door's chips shared out among its winners in disjoint runs. Flights take 0.5 s; chips that leave are
// hidden when they arrive.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "table/betting/BetFlows.h"

namespace engine {
class Node;
}
namespace table {
class BasePlayer;
}

namespace table::betting {

// Every shown chip of the door flies to `target`; the number that flew.
int CollectDoor(BetFlows& flows, BetFlows::Door& door, engine::Vec3 target);

// A payout pool and how it grows (see TopUpPool).
struct PayoutPool {
    std::vector<engine::Node*>& chips;
    int cap;
    bool allOrNone = false;
};

// The payment onto `door`: the pool is topped up to the door's own chip count, and entry i of the pool
// takes the face of the door's chip i and flies from `start` onto the door, for each chip the door shows
// and the pool holds. The number that flew.
int PayOntoDoor(BetFlows& flows, BetFlows::Door& door, PayoutPool pool, engine::Vec3 start);

// The door's shown chips (and the pool's chips of the same indexes, when given) shared among `winners`
// in disjoint runs, each run flying to its winner (a winner without a seat: `noSeat` when given, else the
// flows' no-seat point). No winners: nothing moves.
void ShareDoor(BetFlows& flows, BetFlows::Door& door, const std::vector<engine::Node*>* pool,
               std::span<const int32_t> winners, std::optional<engine::Vec3> noSeat = {});

// The seat's money effect: shown, running `amount` from the seat's place; with `yellow` its value label
// is yellow (a player's own win or loss, as against the banker's).
void RunSeatMoney(BasePlayer& seat, int64_t amount, bool yellow = false);
// The own player's voice at the end of a round: a "Thang" clip for a win, else a "Thua" clip.
void PlayOwnVoice(int64_t won);

}  // namespace table::betting
