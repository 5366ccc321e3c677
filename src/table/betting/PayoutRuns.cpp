#include "table/betting/PayoutRuns.h"

#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/betting/BetMath.h"

namespace table::betting {

using core::ToolTranform;

namespace {
void Leave(BetFlows& flows, engine::Node& chip, engine::Vec3 target) {
    ToolTranform::TweenThenDeactive(chip, target, flows.Description().leaveSeconds);
}
}  // namespace

int CollectDoor(BetFlows& flows, BetFlows::Door& door, engine::Vec3 target) {
    int flew = 0;
    for (engine::Node* chip : door.chips.Chips()) {
        if (!chip->ActiveSelf()) continue;
        Leave(flows, *chip, target);
        ++flew;
    }
    return flew;
}

int PayOntoDoor(BetFlows& flows, BetFlows::Door& door, PayoutPool pool, engine::Vec3 start) {
    const int shown = door.chips.Shown();
    if (door.chips.Counter() < 1 || shown < 1) return 0;
    TopUpPool(pool.chips, door.chips.Chips().size(), pool.cap, pool.allOrNone,
              [&] { return flows.MakePoolChip(); });
    int flew = 0;
    for (int i = 0; i < shown && static_cast<size_t>(i) < pool.chips.size(); ++i) {
        engine::Node* own = door.chips.At(i);
        engine::Node* paid = pool.chips[static_cast<size_t>(i)];
        if (!own || !paid) break;
        const auto* face = own->GetComponent<ui::Sprite>();
        DressChip(*paid, face ? face->SpriteName() : std::string{}, paid->depth);
        ToolTranform::TweenObject(*paid, start, flows.LandingPoint(door), flows.Description().leaveSeconds);
        ++flew;
    }
    return flew;
}

void ShareDoor(BetFlows& flows, BetFlows::Door& door, const std::vector<engine::Node*>* pool,
               std::span<const int32_t> winners) {
    const auto runs = ShareRuns(door.chips.Shown(), static_cast<int>(winners.size()));
    for (size_t k = 0; k < runs.size(); ++k) {
        const engine::Vec3 target = flows.PlayerPoint(winners[k]);
        for (int i = runs[k].begin; i < runs[k].end; ++i) {
            if (engine::Node* chip = door.chips.At(i)) Leave(flows, *chip, target);
            if (pool && static_cast<size_t>(i) < pool->size())
                Leave(flows, *(*pool)[static_cast<size_t>(i)], target);
        }
    }
}

}  // namespace table::betting
