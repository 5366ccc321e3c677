/*
 * Shows a level-up or honour award from a server response and passes its coins on when the button
 * is tapped. Awake finds the parts, SetContent fills them and keeps the amount in soxu, and
 * ClickNhanThuong hides the panel and hands soxu to the global controller. Hiding also ends the
 * panel, through OnDisable.
 */
#include "services/rewards/Panel_LevelUp.h"

#include <string>

#include "core/app/GlobalController.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace rewards {

using ui::Localization;

void Panel_LevelUp::Register() {
    engine::ComponentFactory::Register<Panel_LevelUp>("Panel_LevelUp");
}

// Must run before SetContent, which does not look up the parts itself: a part that is still null
// is skipped and keeps its old look.
void Panel_LevelUp::Awake() {
    const engine::Node& self = node();
    lblLevel = engine::RequireChild<ui::Label>(self, "lblLevel", "Label");
    lbltenlevel = engine::RequireChild<ui::Label>(self, "lbltenlevel", "Label");
    lblSoXu = engine::RequireChild<ui::Label>(self, "lblSoXu", "Label");
    lblNut = engine::RequireChild<ui::Label>(self, "btnNhanThuong/lblNut", "Label");
    gohdlenlvel = engine::RequireNode(self, "gohdlenlvel");
    sprPhuongTien = engine::RequireChild<ui::Sprite>(self, "sprPhuongTien", "Sprite");
    if (auto* button = engine::RequireChild<ui::Button>(self, "btnNhanThuong", "Button"))
        button->onClick.Add([this] { ClickNhanThuong(); });
}

void Panel_LevelUp::SetContent(const core::Response& response) {
    const linklib::Params& p = response.parameters;
    // Parameters by key: 1 the kind, 2 the level, 3 the coins, 4 the name put into the
    // "nangcapphuongtien" text. The cast takes any byte; a kind not named in the switch gets the
    // level text.
    const auto kind = static_cast<KieuVinhDanh>(p.GetByte(1));
    const int32_t level = p.GetInt(2);
    soxu = p.GetLong(3);
    if (lbltenlevel)
        lbltenlevel->SetText(Localization::Format(Localization::Get("nangcapphuongtien"), p.GetString(4)));
    if (lblLevel) {
        switch (kind) {
            case KieuVinhDanh::DaiGia:
                lblLevel->SetKey("vinhdanhdaigia");
                break;
            case KieuVinhDanh::NoiTieng:
                lblLevel->SetKey("vinhdanhnoitieng");
                break;
            default:
                lblLevel->SetText(Localization::Format(Localization::Get("levelup"), level));
                break;
        }
    }
    // Shown for Level alone, so an unnamed kind has the level text without this node.
    if (gohdlenlvel) gohdlenlvel->SetActive(kind == KieuVinhDanh::Level);
    if (sprPhuongTien) {
        // Level 7 picks the sprite "Level7", whatever the kind. The resize follows the name so
        // that it works on the new sprite.
        sprPhuongTien->SetSpriteName("Level" + std::to_string(level));
        sprPhuongTien->MakePixelPerfect();
    }
    // Zero or a negative amount counts as no reward: the coin line is hidden and the button gets
    // the "xacnhan" caption.
    const bool gold = soxu > 0;
    if (lblSoXu) {
        lblSoXu->node().SetActive(gold);
        if (gold)
            lblSoXu->SetText("+" + core::ToolFormat::Format_MoneyKMB(soxu) + " " +
                             Localization::Get("coins"));
    }
    if (lblNut) lblNut->SetKey(gold ? "Nhanthuong" : "xacnhan");
}

// The amount is handed over even when it is 0, so the controller hears of each tap.
void Panel_LevelUp::ClickNhanThuong() {
    node().SetActive(false);
    if (auto* global = core::GlobalController::instance)
        global->SetNhanThuongVinhDanh(soxu);
    else
        engine::log::Warn("level-up: no global controller to hand the reward of {} to", soxu);
}

// Any way of disabling the panel destroys its node, so it serves one award and the next needs a
// new panel.
void Panel_LevelUp::OnDisable() {
    node().Destroy();
}

}  // namespace rewards
