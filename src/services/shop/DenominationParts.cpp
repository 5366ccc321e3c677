/*
 * Binds the labels, sprites and nodes of a price item, then paints them from one set of amounts.
 * FindParts has to run before ShowLook, because ShowLook passes over parts whose pointer is still
 * null. ShowLook sets both the shown and the hidden state of the parts it switches, so the same
 * item can be painted again with other values.
 */
#include "services/shop/DenominationParts.h"

#include <string>

#include "core/format/ToolFormat.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace shop {

namespace {
void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
void SetShown(ui::Sprite* sprite, bool shown) {
    if (sprite) sprite->node().SetActive(shown);
}
std::string Coins(int64_t amount) {
    return core::ToolFormat::Format_MoneyKMB(amount) + " " + ui::Localization::Get("coins");
}
}  // namespace

void DenominationParts::FindParts(const engine::Node& item) {
    using engine::RequireChild;
    LabelMenhGiaNap = RequireChild<ui::Label>(item, "LabelMenhGiaNap", "Label");
    LabelSoXuNhan = RequireChild<ui::Label>(item, "Offset/LabelSoXuNhan", "Label");
    LabelSoXuCu = RequireChild<ui::Label>(item, "Offset/LabelSoXuCu", "Label");
    LabelDacBiet = RequireChild<ui::Label>(item, "SpriteDacBiet/LabelDacBiet", "Label");
    LabelBonus = RequireChild<ui::Label>(item, "Bonus/LabelBonus", "Label");
    BgSprite = RequireChild<ui::Sprite>(item, "", "Sprite");
    SpriteDacBiet = RequireChild<ui::Sprite>(item, "SpriteDacBiet", "Sprite");
    Bonus = engine::RequireNode(item, "Bonus");
    Lucky = engine::RequireNode(item, "Lucky");
    SpriteXu = RequireChild<ui::Sprite>(item, "SpriteXu", "Sprite");
}

void DenominationParts::ShowLook(int64_t gold, int64_t former, int32_t bonus, uint8_t kind, bool lucky,
                                 int index, engine::Vec3 withFormer, engine::Vec3 alone) {
    static const engine::Color kWhite{1, 1, 1, 1};
    static const engine::Color kBlack{0, 0, 0, 1};
    if (LabelSoXuNhan) LabelSoXuNhan->SetText(Coins(gold));
    // The former amount shows only when it exists and differs. Gold 500 with former 400 shows both
    // and puts the gold at `withFormer`; a former amount of 0 or 500 hides it and puts the gold at
    // `alone`.
    const bool showFormer = former != 0 && former != gold;
    if (LabelSoXuCu) {
        LabelSoXuCu->SetText("[s]" + Coins(former) + "[/s]");
        LabelSoXuCu->node().SetActive(showFormer);
    }
    if (LabelSoXuNhan) LabelSoXuNhan->node().localPosition = showFormer ? withFormer : alone;
    // A bonus of 0 leaves the old text as it is, unseen because the next step hides the whole
    // Bonus node.
    if (LabelBonus && bonus != 0) LabelBonus->SetText(std::to_string(bonus) + "%");
    SetShown(Bonus, bonus != 0);
    // The toolkit's labels have no bold face: the most popular item is told by its black gold instead.
    if (kind == 2 || kind == 1) {
        if (LabelDacBiet) LabelDacBiet->SetText(kind == 2 ? "BEST\nPRICE" : "MOST\nPOPULAR");
        SetShown(SpriteDacBiet, true);
        if (SpriteDacBiet) SpriteDacBiet->SetSpriteName(kind == 2 ? "xanh-napxu" : "do-napxu");
        SetShown(SpriteXu, false);
        if (BgSprite) BgSprite->SetSpriteName(kind == 2 ? "bg-tim-napxu" : "bg-iten-vang");
        if (LabelSoXuNhan) LabelSoXuNhan->SetColor(kind == 2 ? kWhite : kBlack);
    } else {
        SetShown(SpriteDacBiet, false);
        SetShown(SpriteXu, true);
        // Pictures count from 1 while the index counts from 0: index 0 takes iconShop_Tien1.
        if (SpriteXu) SpriteXu->SetSpriteName("iconShop_Tien" + std::to_string(index + 1));
        if (BgSprite) BgSprite->SetSpriteName("bg-item-xephang");
        // Both branches set the colour, or an item painted as kind 1 before would keep its black
        // gold.
        if (LabelSoXuNhan) LabelSoXuNhan->SetColor(kWhite);
    }
    SetShown(Lucky, lucky);
}

}  // namespace shop
