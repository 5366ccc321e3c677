/*
 * Registers the reward components and opens the reward popups for the game screen. Calls on the
 * installed port reach HallRewards, which passes the chest and daily popups to its RewardPopups
 * member and the honour and login rewards to free functions. MakeOnce keeps a Ref to each box
 * popup's node, and ChestPort and DailyPort read the same Ref to find the one that is open. The
 * other two popups are not kept here.
 */
#include "services/rewards/RewardPopups.h"

#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/ports/RewardsPort.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "services/rewards/ItemGiftcode.h"
#include "services/rewards/Item_SuKien.h"
#include "services/rewards/Panel_LevelUp.h"
#include "services/rewards/Panel_PhanThuong.h"
#include "services/rewards/Popup_EventGame.h"
#include "services/rewards/Popup_MoRuongThuong.h"
#include "services/rewards/Popup_MoThuongNgay.h"
#include "services/rewards/Popup_SDGiftCode.h"
#include "services/rewards/Popup_ThuongDangNhap.h"

namespace rewards {

namespace {
// A node marked for destruction can still be reached through its Ref. Treating it as gone keeps a
// closing popup from being given back as open or handed out through a port.
engine::Node* Live(const engine::Ref<engine::Node>& field) {
    engine::Node* node = field.Get();
    return node && !node->PendingDestroy() ? node : nullptr;
}

// Gives the open popup or a newly made one, or null on failure. The id counts only for a new
// popup: asking for box 7 and then box 9 while the first is open leaves it on box 7.
template <class Popup>
Popup* MakeOnce(engine::Ref<engine::Node>& field, engine::Node& parent, const char* resource, int id) {
    // One box at a time: an open popup goes on with its own box rather than being prepared again under it.
    if (engine::Node* open = Live(field)) return open->GetComponent<Popup>();
    engine::Node* popup = engine::Resources::Instantiate(resource, parent);
    if (!popup) return nullptr;
    core::Tool::Place(*popup, engine::Vec3::One(), {0, 0, 0});
    // Stored before the component check; if that fails, the node is destroyed and Live no longer
    // reports it.
    field = popup;
    popup->SetActive(true);
    auto* component = popup->GetComponent<Popup>();
    if (!component) {
        engine::log::Error("{} carries no {} component", resource, resource);
        popup->Destroy();
        return nullptr;
    }
    // Has to come after Awake for the daily popup, whose SetRuong walks the card lists that Awake
    // fills.
    component->SetRuong(id);
    return component;
}
// The game screen's reward popups: one game screen lives at a time, and its popups die with it.
class HallRewards final : public core::RewardsPort {
  public:
    core::Popup_MoRuongThuongPort* ChestPort() const override { return popups.ChestPort(); }
    core::Popup_MoThuongNgayPort* DailyPort() const override { return popups.DailyPort(); }
    void MoThuongNgay(engine::Node& parent, int id) override { popups.MoThuongNgay(parent, id); }
    void MoRuong(engine::Node& parent, int id) override { popups.MoRuong(parent, id); }
    void VinhDanh(engine::Node& parent) override { rewards::VinhDanh(parent); }
    void ThuongDangNhap(engine::Node& popup) override { rewards::ThuongDangNhap(popup); }

  private:
    RewardPopups popups;
};
// Has static lifetime, so the pointer given to RewardsPort::Install stays valid while the program
// runs.
HallRewards hallRewards;
}  // namespace

// Belongs before the first popup is opened, since the components are registered with the factory
// here by name.
void InstallRewards() {
    core::RewardsPort::Install(&hallRewards);
    Popup_MoThuongNgay::Register();
    Popup_MoRuongThuong::Register();
    Popup_ThuongDangNhap::Register();
    Panel_LevelUp::Register();
    Panel_PhanThuong::Register();
    Popup_SDGiftCode::Register();
    ItemGiftcode::Register();
    Popup_EventGame::Register();
    Item_SuKien::Register();
}

Popup_MoThuongNgay* RewardPopups::MoThuongNgay(engine::Node& parent, int id) {
    return MakeOnce<Popup_MoThuongNgay>(popupMoThuongNgay, parent, "Popup_MoThuongNgay", id);
}

Popup_MoRuongThuong* RewardPopups::MoRuong(engine::Node& parent, int id) {
    return MakeOnce<Popup_MoRuongThuong>(popupMoRuong, parent, "Popup_MoRuongThuong", id);
}

// Null when no chest is open or the last one is being destroyed.
core::Popup_MoRuongThuongPort* RewardPopups::ChestPort() const {
    engine::Node* popup = Live(popupMoRuong);
    return popup ? popup->GetComponent<Popup_MoRuongThuong>() : nullptr;
}

core::Popup_MoThuongNgayPort* RewardPopups::DailyPort() const {
    engine::Node* popup = Live(popupMoThuongNgay);
    return popup ? popup->GetComponent<Popup_MoThuongNgay>() : nullptr;
}

Panel_LevelUp* VinhDanh(engine::Node& parent) {
    auto& save = core::SaveData::GetInstance();
    // Taken out of SaveData before anything can fail, so one honour is shown at most once: a
    // second call finds null, even if the panel could not be made. `held` keeps the answer for
    // SetContent.
    const auto held = save.responseVinhDanh;
    save.responseVinhDanh = nullptr;
    if (!held) return nullptr;
    engine::Node* made = engine::Resources::Instantiate("Popup_LevelUp", parent);
    if (!made) return nullptr;
    core::Tool::Place(*made, engine::Vec3::One(), {0, 0, 0});
    auto* panel = made->GetComponent<Panel_LevelUp>();
    if (!panel) {
        engine::log::Error("Popup_LevelUp carries no Panel_LevelUp component");
        made->Destroy();
        return nullptr;
    }
    made->SetActive(true);
    panel->SetContent(*held);
    return panel;
}

// The node belongs to the caller, so a missing component is logged and the node left alone. The
// amount is read here for display and again by CreditRoutine, so it has to stay in SaveData until
// the credit.
Popup_ThuongDangNhap* ThuongDangNhap(engine::Node& popup) {
    auto* reward = popup.GetComponent<Popup_ThuongDangNhap>();
    if (!reward) {
        engine::log::Error("{} carries no Popup_ThuongDangNhap component", popup.Name());
        return nullptr;
    }
    reward->ThietLapNoiDungThuong(core::SaveData::GetInstance().SotienthuongDangNhap);
    return reward;
}

}  // namespace rewards
