/*
 * Asks the server for the promotion when the panel wakes, and writes the bonus text from the
 * figures in SaveData when it is shown. Both buttons merely deactivate the node; OnDisable then
 * destroys it, so hiding by any route ends the panel.
 */
#include "services/shop/Panel_MoNap.h"

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

namespace shop {

void Panel_MoNap::Register() {
    engine::ComponentFactory::Register<Panel_MoNap>("Panel_MoNap");
}

void Panel_MoNap::Awake() {
    lblPhanTramKM = engine::RequireChild<ui::Label>(node(), "lblPhanTramKM", "Label");
    if (auto* b = engine::RequireChild<ui::Button>(node(), "btnMoNap", "Button"))
        b->onClick.Add([this] { ClickMoNap(); });
    if (auto* b = engine::RequireChild<ui::Button>(node(), "btnDong", "Button"))
        b->onClick.Add([this] { ClickDong(); });
    net::SendToServer::XemKhuyenMai(core::SaveData::GetInstance().StoreTT);
}

void Panel_MoNap::OnEnable() {
    if (!lblPhanTramKM) return;
    const auto& save = core::SaveData::GetInstance();
    // The text shows the sum of the two percentages: 50 and 20 give 70. Below 1 for the first, a
    // fixed text is used and no sum is made.
    if (save.PhamTramKMNapLanDau < 1)
        lblPhanTramKM->SetKey("TBMoNapKCoKM");
    else
        lblPhanTramKM->SetText(ui::Localization::Format(
            ui::Localization::Get("TBMoNapKM"), save.PhamTramKMNapLanDau + save.PhamTramKMNapLonNhat));
}

void Panel_MoNap::ClickDong() {
    node().SetActive(false);
}

void Panel_MoNap::ClickMoNap() {
    // Hiding leads to OnDisable, which destroys this node, so nothing after this line uses a
    // member of the panel.
    node().SetActive(false);
    if (auto* g = core::GlobalController::instance) g->ActivePanelShop(true);
}

void Panel_MoNap::OnDisable() {
    node().Destroy();
}

}  // namespace shop
