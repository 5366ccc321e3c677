/*
 * Fills one stake tile and, on a tap, asks the server for a seat at that stake. SetNoiDung stores
 * the stake in muccuoc, which is what the tap sends, so it has to run before the tile can be used.
 * The colours are worked out only at that moment, from the fill level and from the player's gold,
 * and stay until the next fill.
 */
#include "lobby/tablelist/ItemMucCuoc.h"

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

namespace lobby {

void ItemMucCuoc::Register() {
    engine::ComponentFactory::Register<ItemMucCuoc>("ItemMucCuoc");
}

void ItemMucCuoc::Awake() {
    Bind();
}

void ItemMucCuoc::Bind() {
    // Guards against a second click handler, as both Awake and SetNoiDung call this.
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    lblBet = engine::RequireChild<ui::Label>(n, "lblBet", "Label");
    progress = engine::RequireChild<ui::ProgressBar>(n, "progress", "ProgressBar");
    sprgress = engine::RequireChild<ui::Sprite>(n, "progress/fill", "Sprite");
    // Background and button sit on the tile's own node; a template without them still works, only
    // without tint or tap.
    sprBg = n.GetComponent<ui::Sprite>();
    sprCoNguoiChoi = engine::RequireChild<ui::Sprite>(n, "sprCoNguoiChoi", "Sprite");
    if (auto* button = n.GetComponent<ui::Button>()) button->onClick.Add([this] { ClickVaoBan(); });
}

void ItemMucCuoc::SetNoiDung(int64_t stake, float fill, int32_t /*index*/, int64_t minimum, bool hasPlayers) {
    Bind();
    muccuoc = stake;
    if (sprCoNguoiChoi) sprCoNguoiChoi->SetSpriteName(hasPlayers ? "on" : "off");
    if (progress) progress->SetValue(fill);
    // A fill of 0.2 turns the bar green, 0.5 yellow and 0.9 red.
    if (sprgress) {
        // The thresholds themselves and a full bar keep the colour the bar had.
        if (fill < 0.3f)
            sprgress->SetColor({0, 1, 0, 1});
        else if (fill > 0.3f && fill < 0.7f)
            sprgress->SetColor({1, 0.92f, 0.016f, 1});
        else if (fill > 0.7f && fill < 1.0f)
            sprgress->SetColor({1, 0, 0, 1});
    }
    if (lblBet) lblBet->SetText(core::ToolFormat::Format_MoneyBMK(stake));
    // Gold equal to the minimum keeps the tile white; one coin less turns stake, background and
    // player mark grey together.
    const engine::Color tint =
        core::InfoMain::SoTien < minimum ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
    if (lblBet) lblBet->SetColor(tint);
    if (sprBg) sprBg->SetColor(tint);
    if (sprCoNguoiChoi) sprCoNguoiChoi->SetColor(tint);
}

void ItemMucCuoc::ClickVaoBan() {
    // The grey tint is a hint only: the server decides whether the player may sit.
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    // Sends the stake and no table id, so the choice of table is left to the server.
    net::SendToServer::MJoinBoard(core::SaveData::GameIDCurrent, muccuoc);
}

}  // namespace lobby
