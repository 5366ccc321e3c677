// Where the parts of each client seat of a three-card table go, for a table of nine seats and of five.
#pragma once

#include <span>

#include "platform/engine/Math.h"

namespace threecard {

struct ThreeCardSeatPlace {
    engine::Vec3 anchor;    // the seat
    engine::Vec3 betPanel;  // its bet panel
    bool left;              // the bet panel's side flag handed to the seat
    engine::Vec3 cards;     // its small cards
    engine::Vec3 gift;      // its gift
    int chat;               // which chat bubble it uses
    engine::Vec3 points;    // its points label and first card
    engine::Vec3 chips;     // where its bet chips stack
};

// The places of a table of `seats` seats (9 or 5); empty for any other size.
std::span<const ThreeCardSeatPlace> ThreeCardLayout(int seats);

}  // namespace threecard
