/*
 * Shows the gold granted for logging in and adds it after a tap. ThietLapNoiDungThuong fills the
 * label and plays the entrance; ClickMask clears the waiting flag in SaveData and starts
 * CreditRoutine. That routine takes the amount from SaveData, not from the label, then hides the
 * node, and OnDisable destroys it.
 */
#include "services/rewards/Popup_ThuongDangNhap.h"

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "core/ports/HallPanels.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "services/rewards/PhanThuongHomQua.h"

namespace rewards {

namespace {
// The popup's entrance: it grows from half its size while it rises into place.
constexpr float kVao = 0.3f;
const engine::Vec3 kTuDuoi{0, -60, 0};
}  // namespace

void Popup_ThuongDangNhap::Register() {
    engine::ComponentFactory::Register<Popup_ThuongDangNhap>("Popup_ThuongDangNhap");
}

void Popup_ThuongDangNhap::Awake() {
    // The lobby writes the amount on this label as well.
    lblgold = engine::RequireChild<ui::Label>(node(), "lblSoTien", "Label");
    Mask = engine::RequireNode(node(), "Mask");
    panel_ = engine::RequireChild<ui::Panel>(node(), "", "Panel");
    if (auto* tap = engine::RequireChild<ui::Button>(node(), "Mask", "Button"))
        tap->onClick.Add([this] { ClickMask(); });
}

void Popup_ThuongDangNhap::ThietLapNoiDungThuong(int64_t amount) {
    if (lblgold) lblgold->SetText(core::ToolFormat::Format_MoneyKMB(amount));
    node().SetActive(true);
    core::ToolTranform::ScaleObject(node(), {0.5f, 0.5f, 1}, engine::Vec3::One(), kVao);
    // The resting place is read before the tween moves the node: one laid out at y = 20 starts at
    // -40 and rises back to 20.
    const engine::Vec3 place = node().localPosition;
    core::ToolTranform::TweenObject(node(), place + kTuDuoi, place, kVao);
}

void Popup_ThuongDangNhap::ClickMask() {
    core::SoundController::PlaySound("TinhTien");
    // The mask is also the button, so hiding it keeps a second tap from starting a second credit.
    if (Mask) Mask->SetActive(false);
    // Made transparent instead of deactivated: OnDisable would destroy the node before
    // CreditRoutine had added the gold.
    if (panel_) panel_->SetAlphaValue(0);
    core::SaveData::GetInstance().thuongDangNhap = false;
    StartRoutine(CreditRoutine());
}

engine::Routine Popup_ThuongDangNhap::CreditRoutine() {
    co_await engine::Wait(kChoCong);
    auto& save = core::SaveData::GetInstance();
    // Hiding ends this routine: the gold and the next popups come first.
    core::InfoMain::SetGold(CongChan(core::InfoMain::SoTien, save.SotienthuongDangNhap));
    // Without a current game screen the gold is still added; only the refresh and the next popups
    // are skipped.
    if (auto* hall = core::HallScreenPort::Current()) {
        hall->UpdateGold();
        hall->ActivePanelFirst();
    }
    // Emptied only after the amount has been added, so a later read finds nothing left to grant.
    save.SotienthuongDangNhap = 0;
    node().SetActive(false);
}

void Popup_ThuongDangNhap::OnDisable() {
    node().Destroy();
    engine::Resources::UnloadUnused();
}

}  // namespace rewards
