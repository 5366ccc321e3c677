/*
 * Shows one past spin as a row: SetLichSu binds the labels and card sprites on first use, then
 * writes the id, time, stake, signed result and card faces. The sprite list keeps an entry for
 * each card position even when a lookup gives null, so entry j stays matched to card j.
 */
#include "slots/minigames/ItemLichSuMiniPoker.h"

#include "core/format/ToolFormat.h"
#include "core/records/Class_LaBai.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "slots/minigames/MiniPokerColors.h"

namespace slots {

std::unique_ptr<engine::Component> ItemLichSuMiniPoker::Clone() const {
    return std::make_unique<ItemLichSuMiniPoker>();
}

void ItemLichSuMiniPoker::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    Sprite = engine::RequireNode(self, "Sprite");
    LblId = engine::RequireChild<ui::Label>(self, "LblId", "Label");
    LblTime = engine::RequireChild<ui::Label>(self, "LblTime", "Label");
    LblTienDat = engine::RequireChild<ui::Label>(self, "LblTienDat", "Label");
    LblTienThangThua = engine::RequireChild<ui::Label>(self, "LblTienThangThua", "Label");
    LaBais.clear();
    for (int j = 1; j <= kCards; ++j)
        LaBais.push_back(engine::RequireChild<ui::Sprite>(self, "LaBai" + std::to_string(j), "Sprite"));
}

void ItemLichSuMiniPoker::SetLichSu(int /*index*/, int64_t id, const std::string& time, int64_t stake,
                                    int64_t result, const std::vector<int32_t>& cards) {
    Bind();
    using core::ToolFormat;
    if (LblId) LblId->SetText("#" + std::to_string(id));
    if (LblTime) LblTime->SetText(time);
    if (LblTienDat) LblTienDat->SetText(ToolFormat::Format_Money(stake));
    if (LblTienThangThua) {
        if (result > 0) {
            // The sign is written by hand and the formatter gets the amount without it: 500
            // becomes "+" and the text for 500, and -500 becomes "-" and that same text.
            LblTienThangThua->SetText("+" + ToolFormat::Format_Money(result));
            LblTienThangThua->SetColor(kMiniPokerYellow);
        } else if (result < 0) {
            // The lowest amount has no positive: it reads as the largest one.
            LblTienThangThua->SetText("-" +
                                      ToolFormat::Format_Money(result == INT64_MIN ? INT64_MAX : -result));
            LblTienThangThua->SetColor(kMiniPokerRed);
        } else {
            LblTienThangThua->SetText("0");
        }
    }
    for (size_t j = 0; j < LaBais.size(); ++j) {
        if (!LaBais[j]) continue;
        // A short list is filled up with -1: with three cards sent, entries 3 and 4 show the back.
        // Ids past the last sprite are ignored.
        const int32_t card = j < cards.size() ? cards[j] : -1;
        LaBais[j]->SetSpriteName(core::Class_LaBai(core::EnumGameId::GPoker, card, 0).SpriteName());
    }
}

}  // namespace slots
