/*
 * Supplies the chips that lie on a door: where one lands, which object is used, and its face and
 * depth. A door's counter picks the chip and its growing depth orders the pile; a reset rewinds
 * both and keeps the objects. Payment pools grow by a separate routine with its own limit.
 */
#include "table/betting/DoorChips.h"

#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/betting/BetRandom.h"

namespace table::betting {

namespace {

float DrawAxis(BetRandom& random, int from, int to, bool real) {
    if (real) return random.Real(static_cast<float>(from), static_cast<float>(to));
    return static_cast<float>(random.Whole(from, to));
}

}  // namespace

engine::Vec3 LandingArea::Draw(BetRandom& random) const {
    const float x = DrawAxis(random, xFrom, xTo, xReal);
    const float y = DrawAxis(random, yFrom, yTo, yReal);
    return {x, y, 0};
}

engine::Node* DoorChips::Next(const ChipMaker& make) {
    // A cap of 0 would divide by zero in the modulo below.
    if (cap_ == 0) return nullptr;
    const auto size = static_cast<int>(chips_.size());
    engine::Node* chip = nullptr;
    if (counter_ < size) {
        // A payout may have grown the pool past the cap: the bets still rotate through the first cap.
        chip = chips_[static_cast<size_t>(counter_ % cap_)];
    } else if (size < cap_ && counter_ < cap_) {
        // A failed make leaves counter and depth as they were, so the next bet tries the same
        // place again.
        chip = make ? make() : nullptr;
        if (!chip) return nullptr;
        chips_.push_back(chip);
    } else if (size > 0) {
        // With a cap of 3 and a full pool, counter 3 gives index 0 and counter 4 index 1.
        const int index = counter_ % cap_;
        if (index >= size) return nullptr;  // an earlier chip could not be made: nothing to reuse
        chip = chips_[static_cast<size_t>(index)];
    } else {
        return nullptr;
    }
    ++counter_;
    chip->SetActive(true);
    // Depth grows on reuse too, so a chip taken again lies on top.
    chip->depth = depth_++;
    return chip;
}

engine::Node* DoorChips::At(int index) const {
    if (index < 0 || index >= static_cast<int>(chips_.size())) return nullptr;
    return chips_[static_cast<size_t>(index)];
}

void DoorChips::Reset() {
    counter_ = 0;
    depth_ = firstDepth_;
    for (auto* chip : chips_) chip->SetActive(false);
}

size_t TopUpPool(std::vector<engine::Node*>& pool, size_t wanted, int cap, bool allOrNone,
                 const ChipMaker& make) {
    // A negative cap must stop here: the unsigned casts below could turn it into a huge limit.
    if (cap < 0 || pool.size() >= wanted) return pool.size();
    // A chip is added while the pool holds no more than the cap, so it ends at cap + 1 at most.
    const size_t limit = static_cast<size_t>(cap) + 1;
    // With cap 9 the limit is 10: a wish for 12 adds nothing here, but without allOrNone it can
    // fill the pool to 10.
    if (allOrNone && wanted > limit) return pool.size();
    while (pool.size() < wanted && pool.size() <= static_cast<size_t>(cap)) {
        engine::Node* chip = make ? make() : nullptr;
        if (!chip) break;
        pool.push_back(chip);
    }
    return pool.size();
}

const std::string& ChipSpriteName(std::span<const int64_t> stakes, std::span<const std::string> sprites,
                                  int64_t stake) {
    // Static, because the returned reference must outlive the call.
    static const std::string kNone;
    if (sprites.empty()) return kNone;
    for (size_t level = 0; level < stakes.size() && level < sprites.size(); ++level)
        if (stakes[level] == stake) return sprites[level];
    return sprites[0];
}

void DressChip(engine::Node& chip, const std::string& sprite, int depth) {
    chip.SetActive(true);
    if (auto* face = chip.GetComponent<ui::Sprite>()) face->SetSpriteName(sprite);
    chip.depth = depth;
}

}  // namespace table::betting
