// A door's pool of chip objects: made on demand up to the door's cap, reused in turn after that, hidden
// between rounds and never destroyed while the table lives; each chip drawn lies above the earlier ones.
// Also the payout pools (chips that carry a payment onto a door) and the chip face by stake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Node;
}

namespace table::betting {

class BetRandom;

// Makes one new chip object (a copy of the table's chip template under its chip container), or null.
using ChipMaker = std::function<engine::Node*()>;

// Where chips land on a door. An axis is drawn as a whole number (the lower bound included, the upper
// excluded) unless it is marked real (any number between the bounds, both included); the bounds may come
// in either order and equal bounds give the bound (see BetRandom).
struct LandingArea {
    int xFrom = 0, xTo = 0;
    int yFrom = 0, yTo = 0;
    bool xReal = false, yReal = false;
    engine::Vec3 Draw(BetRandom& random) const;
};

class DoorChips {
  public:
    static constexpr int kFirstDepth = 5;

    explicit DoorChips(int cap, int firstDepth = kFirstDepth)
        : cap_(cap < 0 ? 0 : cap), firstDepth_(firstDepth), depth_(firstDepth) {}

    // The chip of the next bet on the door: the chip at counter mod cap when the pool already has it, a
    // new one while the pool is below its cap, else the pool's chips in turn (the cap+1-th bet reuses the
    // first, even when a payout grew the pool past the cap).
    // The chip is shown, gets the next depth, and the counter moves on. Null when no chip can be had.
    engine::Node* Next(const ChipMaker& make);
    // The chips the door shows: the counter, at most the cap.
    int Shown() const { return counter_ < cap_ ? counter_ : cap_; }
    // The pool's chip at `index`, or null outside it.
    engine::Node* At(int index) const;
    // A new betting phase: counter 0, depth from the first depth, every chip hidden and kept.
    void Reset();

    int Counter() const { return counter_; }
    // Sets the counter (a refund clears or lowers it); it never goes below 0, so a door never looks for
    // a chip before its first.
    void SetCounter(int value) { counter_ = value < 0 ? 0 : value; }
    int Depth() const { return depth_; }
    int Cap() const { return cap_; }
    const std::vector<engine::Node*>& Chips() const { return chips_; }
    // The pool itself, for a payment that borrows this door's chips (they are hidden while it lost).
    std::vector<engine::Node*>& Pool() { return chips_; }

  private:
    int cap_;
    int firstDepth_ = kFirstDepth;
    int depth_ = kFirstDepth;
    int counter_ = 0;
    std::vector<engine::Node*> chips_;
};

// Tops a payout pool up towards `wanted` chips, adding one while it holds at most `cap`. With
// `allOrNone`, nothing is added unless the whole number wanted can be reached. The pool's size after.
size_t TopUpPool(std::vector<engine::Node*>& pool, size_t wanted, int cap, bool allOrNone,
                 const ChipMaker& make);

// The sprite of a chip of `stake`: the first level whose stake equals it, else level 1 (a table has as
// many levels as sprites; an empty text when it has none).
const std::string& ChipSpriteName(std::span<const int64_t> stakes, std::span<const std::string> sprites,
                                  int64_t stake);

// Shows the chip, gives it a face and a depth.
void DressChip(engine::Node& chip, const std::string& sprite, int depth);

}  // namespace table::betting
