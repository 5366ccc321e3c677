/*
 * Shows one denomination and keeps the panel's choice in step with its toggle. Init fills the row
 * and compares the price with the player's gold; SetId, run by toggle changes, stores or withdraws
 * the id and opens or closes the next step. Both paint the same label, so the order inside Init
 * matters.
 */
#include "services/shop/exchange/Item_PriceExchange.h"

#include "core/app/InfoMain.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "services/shop/exchange/ExchangeMoneyController.h"

namespace shop {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kFaded{1, 1, 1, 0.5f};
constexpr engine::Color kBlack{0, 0, 0, 1};
}  // namespace

void Item_PriceExchange::Register() {
    engine::ComponentFactory::Register<Item_PriceExchange>("Item_PriceExchange");
}

void Item_PriceExchange::Awake() {
    Bind();
}

void Item_PriceExchange::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    LabelTien = engine::RequireChild<ui::Label>(n, "LabelTien", "Label");
    LabelXu = engine::RequireChild<ui::Label>(n, "LabelXu", "Label");
    ToggleDoi = engine::RequireChild<ui::Toggle>(n, "", "Toggle");
    if (ToggleDoi) ToggleDoi->onChange.Add([this](bool) { SetId(); });
}

void Item_PriceExchange::Init(const std::string& id, const std::string& text, int64_t price,
                              bool selectFirst) {
    Bind();
    // Switched off before the new id and colours are set: the change handler compares the old id
    // with the panel's choice and paints the label black, which would undo the faded colour below.
    if (ToggleDoi) ToggleDoi->Set(false);
    if (LabelTien) LabelTien->SetText(text);
    if (LabelXu)
        LabelXu->SetText(core::ToolFormat::Format_Money(price) + " " + ui::Localization::Get("coins"));
    Id = id;
    ui::Sprite* sprite = ToggleDoi ? ToggleDoi->node().GetComponent<ui::Sprite>() : nullptr;
    // A price equal to the gold still counts as affordable: with 5000 gold, 5000 passes and 5001
    // does not.
    available_ = core::InfoMain::SoTien >= price;
    if (!available_) {
        if (LabelTien) LabelTien->SetColor(kFaded);
        if (sprite) sprite->SetColor(kFaded);
        // Without its collider the row takes no tap, and the return below also keeps selectFirst
        // from choosing it.
        if (ToggleDoi) ToggleDoi->SetColliderEnabled(false);
        return;
    }
    if (LabelTien) LabelTien->SetColor(kBlack);
    if (sprite) sprite->SetColor(kWhite);
    if (ToggleDoi) ToggleDoi->SetColliderEnabled(true);
    if (selectFirst && ToggleDoi) ToggleDoi->Set(true);  // its change handler chooses this one
}

void Item_PriceExchange::SetId() {
    // A copy on its way out (the lists were rebuilt) must not change the new choice.
    if (node().PendingDestroy() || !ToggleDoi) return;
    ExchangeMoneyController* panel = owner.Get();
    if (ToggleDoi->Value()) {
        if (panel) {
            panel->IdMenhGia = Id;
            panel->SetNextStep1(true);
        }
        if (LabelTien) LabelTien->SetColor(kWhite);
        return;
    }
    // Withdraws the choice only while it is still this row's. If "B" was switched on first and
    // stored its id, the later switch-off of "A" finds "B" here and leaves it alone.
    if (panel && panel->IdMenhGia == Id) {
        panel->IdMenhGia.clear();
        panel->SetNextStep1(false);
    }
    if (LabelTien) LabelTien->SetColor(kBlack);
}

}  // namespace shop
