/*
 * Flies chips between doors, payout pools and players at the end of a round, and starts the seats'
 * money effect and the player's voice. All flights take leaveSeconds from the flows' description.
 * Chips that leave for a payer or winner are hidden on arrival, while those paid onto a door stay
 * visible. PayOntoDoor and ShareDoor both match pool entry i with the door's chip i, so the order
 * of a pool must not change between them.
 */
#include "table/betting/PayoutRuns.h"

#include "core/app/SoundController.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/BasePlayer.h"
#include "table/betting/BetMath.h"
#include "table/effects/TweenMoney.h"

namespace table::betting {

using core::ToolTranform;

namespace {
constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

void Leave(BetFlows& flows, engine::Node& chip, engine::Vec3 target) {
    ToolTranform::TweenThenDeactive(chip, target, flows.Description().leaveSeconds);
}
}  // namespace

int CollectDoor(BetFlows& flows, BetFlows::Door& door, engine::Vec3 target) {
    int flew = 0;
    for (engine::Node* chip : door.chips.Chips()) {
        // Inactive chips neither fly nor count towards the result.
        if (!chip->ActiveSelf()) continue;
        Leave(flows, *chip, target);
        ++flew;
    }
    return flew;
}

int PayOntoDoor(BetFlows& flows, BetFlows::Door& door, PayoutPool pool, engine::Vec3 start) {
    const int shown = door.chips.Shown();
    // A door with no counted or no shown chip is not paid, and the pool is not grown for it.
    if (door.chips.Counter() < 1 || shown < 1) return 0;
    TopUpPool(pool.chips, door.chips.Chips().size(), pool.cap, pool.allOrNone,
              [&] { return flows.MakePoolChip(); });
    int flew = 0;
    // The pool can be smaller than the number of shown chips, so both bounds are needed: 12 shown
    // chips and a pool of 8 allow at most 8 flights.
    for (int i = 0; i < shown && static_cast<size_t>(i) < pool.chips.size(); ++i) {
        engine::Node* own = door.chips.At(i);
        engine::Node* paid = pool.chips[static_cast<size_t>(i)];
        // A gap ends the payment, so the returned number covers an unbroken run from index 0.
        if (!own || !paid) break;
        const auto* face = own->GetComponent<ui::Sprite>();
        DressChip(*paid, face ? face->SpriteName() : std::string{}, paid->depth);
        ToolTranform::TweenObject(*paid, start, flows.LandingPoint(door), flows.Description().leaveSeconds);
        ++flew;
    }
    return flew;
}

void ShareDoor(BetFlows& flows, BetFlows::Door& door, const std::vector<engine::Node*>* pool,
               std::span<const int32_t> winners, std::optional<engine::Vec3> noSeat) {
    const auto runs = ShareRuns(door.chips.Shown(), static_cast<int>(winners.size()));
    for (size_t k = 0; k < runs.size(); ++k) {
        const engine::Vec3 target =
            noSeat ? flows.SeatPointOr(winners[k], *noSeat) : flows.PlayerPoint(winners[k]);
        // Run k belongs to winners[k], and its end is exclusive: a run from 3 to 6 sends chips 3,
        // 4 and 5.
        for (int i = runs[k].begin; i < runs[k].end; ++i) {
            if (engine::Node* chip = door.chips.At(i)) Leave(flows, *chip, target);
            // A pool shorter than the door is allowed; the door's own chips beyond its end still
            // fly.
            if (pool && static_cast<size_t>(i) < pool->size())
                Leave(flows, *(*pool)[static_cast<size_t>(i)], target);
        }
    }
}

}  // namespace table::betting

namespace table::betting {

void RunSeatMoney(BasePlayer& seat, int64_t amount, bool yellow) {
    if (!seat.hieuUngTraTien) return;
    seat.hieuUngTraTien->SetActive(true);
    auto* money = seat.hieuUngTraTien->GetComponent<TweenMoney>();
    if (!money) return;
    money->RunEffect(amount, seat.node().WorldPosition(), false);
    // The color is changed only for yellow; otherwise the label keeps the one it has.
    if (ui::Label* value = yellow ? money->lblValue.Get() : nullptr) value->SetColor(kYellow);
}

void PlayOwnVoice(int64_t won) {
    core::SoundController* sound = core::SoundController::instance;
    if (!sound) return;
    // A result of exactly 0 is not a win and plays a "Thua" clip.
    core::SoundController::PlaySound(won > 0 ? sound->PlayRandomThangThua("Thang", 9)
                                             : sound->PlayRandomThangThua("Thua", 4));
}

}  // namespace table::betting
