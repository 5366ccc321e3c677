/*
 * Turns a stake into a small pile of chip sprites: a random count chosen by the size of the
 * amount, each with a random face, cloned and flown so that they land one after another. New chips
 * are appended to the caller's list, so a caller replacing a stake must empty it first.
 */
#include "games/threecard/ThreeCardChips.h"

#include <string>

#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"

namespace threecard {

// Large amounts are scaled before the brackets are tested: 2,000,000,000,000 becomes 2,000,000,000
// and then 2,000,000, which draws 5 to 7 chips.
int DrawChipCount(int64_t amount, table::EffectRandom& random) {
    constexpr int64_t kBillion = 1'000'000'000, kTrillion = 1'000'000'000'000;
    if (amount <= 0) return 0;
    if (amount >= kTrillion) amount /= 1000;
    if (amount >= kBillion && amount < kTrillion) amount /= 1000;
    if (amount <= 900'000) return random.Range(3, 6);
    if (amount <= 9'000'000) return random.Range(5, 8);
    if (amount <= 9'000'000'000) return random.Range(6, 9);
    return random.Range(7, 10);
}

std::string RandomChipFace(table::EffectRandom& random) {
    return "Chip" + std::to_string(random.Range(1, 14));
}

table::ChipStack& BuildThreeCardChips(const table::ChipStackPlace& place, table::ChipStack& list,
                                      int64_t amount, engine::Vec3 from, engine::Vec3 to,
                                      table::EffectRandom& random) {
    const int count = DrawChipCount(amount, random);
    for (int i = 0; i < count; ++i) {
        engine::Node* chip =
            core::Tool::Clone(place.chipTemplate, place.ListChipCuoc, engine::Vec3::One(), from);
        // A failed clone leaves a gap at its height, since the others are placed by i.
        if (!chip) continue;
        chip->SetActive(true);
        if (auto* sprite = chip->GetComponentInChildren<ui::Sprite>(true))
            sprite->SetSpriteName(RandomChipFace(random));
        const engine::Vec3 start{from.x, from.y - 30, from.z};
        const engine::Vec3 end{to.x, to.y + 5.0f * static_cast<float>(i), to.z};
        core::ToolTranform::TweenObject(*chip, start, end, 0.15f * static_cast<float>(i + 1));
        list.emplace_back(chip);
    }
    core::SoundController::PlaySound("cuoc", 1, 1);
    return list;
}

}  // namespace threecard
