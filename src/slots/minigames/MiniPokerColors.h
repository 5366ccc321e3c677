// The colours of the mini poker's texts: winnings and the jackpot row in yellow, losses in red.
#pragma once

#include "platform/engine/Math.h"

namespace slots {

inline constexpr engine::Color kMiniPokerYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr engine::Color kMiniPokerRed{1, 0, 0, 1};
inline constexpr engine::Color kMiniPokerWhite{1, 1, 1, 1};
inline constexpr engine::Color kMiniPokerGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace slots
