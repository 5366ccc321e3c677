#include "games/poker/PokerSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format/ToolFormat.h"
#include "table/RoundToMultiple.h"

namespace poker {

SliderStep RaiseFromSlider(int64_t gold, int64_t bet, float value, int64_t toCall) {
    SliderStep s;
    if (gold <= 0 || bet <= 0) return s;
    s.offered = true;
    s.steps = gold / bet;
    // The nearest whole step, halves to the even one; the float is widened as it is, so 0.5 stays 0.5.
    s.k = static_cast<int64_t>(std::nearbyint(static_cast<double>(value) * static_cast<double>(s.steps)));
    s.k = std::clamp<int64_t>(s.k, 0, s.steps);
    // bet x k never passes gold, since k <= gold / bet.
    s.amount = table::RoundToMultiple(bet * s.k, kRaiseUnit);
    // The value is compared as the widget holds it: 0.97 on the slider is the float 0.97.
    const bool allIn = std::fabs(value) > kAllInAbove;
    // A rounding past the gold would ask for more than the player has: it is all he has.
    if (allIn || s.amount >= gold) s.amount = gold;
    s.label = core::ToolFormat::Format_MoneyKMB(s.amount);
    s.action = s.amount == gold ? core::LoaiHanhDongCuocPoker::AllIn : core::LoaiHanhDongCuocPoker::Raise;
    const int64_t least = toCall > std::numeric_limits<int64_t>::max() - bet
                              ? std::numeric_limits<int64_t>::max()
                              : std::max<int64_t>(toCall, 0) + bet;
    s.floor = std::min(1.0, static_cast<double>(least) / static_cast<double>(gold));
    return s;
}

}  // namespace poker
