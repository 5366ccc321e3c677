// A money label that counts to a new amount instead of jumping to it (the lobby's jackpots).
#pragma once

#include <cstdint>

#include "platform/engine/Tween.h"

namespace engine {
class Component;
}
namespace ui {
class Label;
}

namespace core {

// How long a jackpot takes to count to its new amount.
inline constexpr double kMoneyCountSeconds = 4.8;

// Tweens `shown` from its value to `to` over `seconds`, writing each step into `shown` and into `label`
// as "#,###" ("0" for 0); it ends on `to` exactly and stops with `owner`. `shown` must live as long as
// `owner`.
engine::Tween CountMoney(engine::Component& owner, int64_t& shown, ui::Label* label, int64_t to,
                         double seconds = kMoneyCountSeconds);

}  // namespace core
