/*
 * Shows one box of the fruit bonus and sends its tap to the server. The board dresses a copy with
 * SetButton and numbers it with SetId; a tap sends that number, and the answer returns through the
 * board as EffectOpen, which shows the content either as a live opening or as a reveal. Bind runs
 * once, from Awake or from the first call that needs the parts.
 */
#include "slots/features/ItemBonusFruits.h"

#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "slots/features/BonusBoxPanel.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

using Loai = LoaiGiaiThuongBonusHoaQua;

// Copies no fields: the parts point below the template's own node, so the new box starts unbound
// and finds its own.
std::unique_ptr<engine::Component> ItemBonusFruits::Clone() const {
    return std::make_unique<ItemBonusFruits>();
}

void ItemBonusFruits::Bind() {
    // A second pass would add the click handler again, and one tap would then send two requests.
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    TienBt = self.FindDeep("TienBt");
    TienDb = self.FindDeep("TienDb");
    TienAni = self.FindDeep("TienAni");
    SpriteBo = self.FindDeep("SpriteBo");
    Spr_BongDen = self.FindDeep("Spr_BongDen");
    sprTienDacBiet = self.FindDeep("sprTienDacBiet");
    sprBongBo = self.FindDeep("sprBongBo");
    lblTienDacBiet = BonusPart<ui::Label>(self, "lblTienDacBiet");
    lblTienBt = BonusPart<ui::Label>(self, "lblTienBt");
    lbltienani = BonusPart<ui::Label>(self, "lbltienani");
    moneySound = BonusSound(self, "moneySound");
    specialSound = BonusSound(self, "specialSound");
    boSound = BonusSound(self, "boSound");
    if (auto* button = node().GetComponent<ui::Button>()) button->onClick.Add([this] { ClickMoHom(); });
}

void ItemBonusFruits::SetButton(const std::string& spriteName, bool canPick) {
    Bind();
    if (Spr_BongDen) {
        // An empty name keeps the cover's sprite, which lets the board lock and unlock a box
        // without knowing its fruit.
        if (auto* cover = Spr_BongDen->GetComponent<ui::Sprite>(); cover && !spriteName.empty()) {
            cover->SetSpriteName(spriteName);
            cover->MakePixelPerfect();
        }
        Spr_BongDen->SetActive(!canPick);
    }
    if (auto* button = node().GetComponent<ui::Button>()) button->SetInteractable(canPick);
    // The fruit itself stays white in both states; the cover alone makes a locked box look dark.
    if (auto* sprite = node().GetComponent<ui::Sprite>()) sprite->SetColor(engine::Color{1, 1, 1, 1});
}

void ItemBonusFruits::StopTaps() {
    if (auto* button = node().GetComponent<ui::Button>()) button->SetInteractable(false);
}

bool ItemBonusFruits::CanPick() const {
    auto* button = node().GetComponent<ui::Button>();
    return button && button->Interactable();
}

void ItemBonusFruits::ClickMoHom() {
    // Nothing is locked before the answer: a second tap asks again, and the server answers it.
    net::SendToServer::MoHomBonusHoaQua(idhom);
}

void ItemBonusFruits::EffectOpen(int64_t amount, Loai kind, bool revealed) {
    Bind();
    // The losing amount is tested before the kind, so -1 shows the losing symbol whatever kind
    // came with it.
    if (amount == -1) {
        ShowIfThere(SpriteBo, true);
        if (revealed) ShowIfThere(sprBongBo, true);
        PlayIfThere(boSound);
        return;
    }
    const std::string text = core::ToolFormat::Format_MoneyKMB(amount);
    // A reveal puts the cover on and writes the amount in a still label, then returns before the
    // coin effects and sounds.
    if (revealed) {
        ShowIfThere(Spr_BongDen, true);
        if (kind == Loai::Chet) {
            ShowIfThere(sprBongBo, true);
            return;
        }
        ShowIfThere(TienAni, false);
        ui::Label* label = lblTienBt;
        if (kind == Loai::XuCoSao) {
            ShowIfThere(sprTienDacBiet, true);
            label = lblTienDacBiet;
        }
        if (label) {
            label->node().SetActive(true);
            label->SetText(text);
        }
        return;
    }
    if (kind == Loai::XuCoSao) {
        RestartEffect(TienDb);
        PlayIfThere(specialSound);
    } else if (kind == Loai::Xu) {
        RestartEffect(TienBt);
        PlayIfThere(moneySound);
    }
    // Reached by a live opening with any amount but -1; a kind other than Xu or XuCoSao gets the
    // text without an effect or sound.
    ShowIfThere(TienAni, true);
    if (lbltienani) {
        lbltienani->node().SetActive(true);
        lbltienani->SetText(text);
    }
}

}  // namespace slots
