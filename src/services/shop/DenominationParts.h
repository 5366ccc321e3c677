// The look shared by a top-up denomination and a store item: the gold, the struck-through former amount,
// the bonus, the special kind (best price, most popular) and the lucky mark.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace shop {

struct DenominationParts {
    ui::Label* LabelMenhGiaNap = nullptr;
    ui::Label* LabelSoXuNhan = nullptr;
    ui::Label* LabelSoXuCu = nullptr;
    ui::Label* LabelDacBiet = nullptr;
    ui::Label* LabelBonus = nullptr;
    ui::Sprite* BgSprite = nullptr;
    ui::Sprite* SpriteDacBiet = nullptr;
    engine::Node* Bonus = nullptr;
    engine::Node* Lucky = nullptr;
    ui::Sprite* SpriteXu = nullptr;

    // The parts by their names under the item (the gold labels under "Offset", which brings the places
    // the look gives them into the item).
    void FindParts(const engine::Node& item);
    // Gold and former amount, bonus, kind and lucky mark; the gold label sits at `withFormer` when the
    // former amount shows, else at `alone`. `index` numbers the coin picture of a plain item.
    void ShowLook(int64_t gold, int64_t former, int32_t bonus, uint8_t kind, bool lucky, int index,
                  engine::Vec3 withFormer, engine::Vec3 alone);
};

}  // namespace shop
