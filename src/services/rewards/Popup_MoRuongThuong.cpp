/*
 * Opens a chest, shows its prizes and flies them one after another before crediting them. SetRuong
 * puts the closed box up, a click on it sends the request, and MoRuongResponse stores the prizes
 * and brings out the claim button. The claim then runs as a chain, ClickClaim, ChayItem2,
 * ChayItem3, CongThuong, in which each Fly names the step to run on arrival. The flags opened_,
 * claiming_ and credited_ are not reset here, so each stage happens once per instance, and hiding
 * the popup destroys it.
 */
#include "services/rewards/Popup_MoRuongThuong.h"

#include <algorithm>
#include <string>

#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "services/rewards/PhanThuongHomQua.h"

namespace rewards {

namespace {
// Step 2 is the opening and any other value the claim; box 1 has its own event names, and every
// other id shares the second pair.
const char* OpenGift(int step) {
    const bool first = core::SaveData::IDHomDangMo == 1;
    switch (step) {
        case 2:
            return first ? "OpenGift_1_2" : "OpenGift_2_2";
        default:
            return first ? "OpenGift_1_3" : "OpenGift_2_3";
    }
}
}  // namespace

void Popup_MoRuongThuong::Register() {
    engine::ComponentFactory::Register<Popup_MoRuongThuong>("Popup_MoRuongThuong");
}

void Popup_MoRuongThuong::Awake() {
    const engine::Node& self = node();
    own_ = engine::RequireChild<core::SkeletonAnimation>(self, "", "SkeletonAnimation");
    aniRuong = engine::RequireChild<core::SkeletonAnimation>(self, "aniRuong", "SkeletonAnimation");
    aniNhan = engine::RequireChild<core::SkeletonAnimation>(self, "aniNhan", "SkeletonAnimation");
    for (int i = 0; i < kSoO; ++i) {
        // Slots count from 0 and their nodes from 1: slot 0 is item1.
        const std::string item = "item" + std::to_string(i + 1);
        goItems[i] = engine::RequireChild<ui::Sprite>(self, item, "Sprite");
        lblItemsName[i] = engine::RequireChild<ui::Label>(self, item + "/lblItemsName", "Label");
    }
    Content = engine::RequireNode(self, "Content");
    btnClaim_ = engine::RequireNode(self, "Content/btnClaim");
    if (auto* open = engine::RequireChild<ui::Button>(self, "aniRuong", "Button"))
        open->onClick.Add([this] { ClickMoRuong(); });
    if (auto* claim = engine::RequireChild<ui::Button>(self, "Content/btnClaim", "Button"))
        claim->onClick.Add([this] { ClickClaim(); });
    if (auto* close = engine::RequireChild<ui::Button>(self, "btnClose", "Button"))
        close->onClick.Add([this] { Close(); });
}

void Popup_MoRuongThuong::SetRuong(int id) {
    idRuong = id;
    if (aniRuong) {
        aniRuong->node().localPosition = {0, 0, 0};
        aniRuong->Play("Ruong xuat hien", false);
    }
    if (aniNhan) aniNhan->node().SetActive(false);
    if (Content) Content->SetActive(true);
    // Nothing to claim before the box has opened.
    if (btnClaim_) btnClaim_->SetActive(false);
}

void Popup_MoRuongThuong::ClickMoRuong() {
    // The click only asks; opened_ is set by the answer, so a refused box can be tried again.
    if (opened_) return;
    ticket_ = core::NextMoHomTicket();
    net::SendToServer::MoRuongThuong(idRuong);
}

void Popup_MoRuongThuong::MoRuongResponse(const core::Response& response) {
    ticket_ = 0;
    const linklib::Params& p = response.parameters;
    if (!DuocMo(p, "chest", "ruongchuadcmo")) return;
    const auto kinds = p.TryGet<linklib::Bytes>(3);
    const auto amounts = p.TryGet<std::vector<int64_t>>(4);
    if (!kinds || !amounts) {
        engine::log::Warn("chest: key 3 (byte array) or key 4 (integer array) is wrong; dropped");
        return;
    }
    // This check comes before the prize lists are written, so a late answer cannot replace the
    // prizes of a box already open.
    if (opened_) {
        engine::log::Warn("chest: a second opening answer for an open box; dropped");
        return;
    }
    // Both lists are cut to one length, as Credit walks them with a single index: 2 kinds and 3
    // amounts leave 2 prizes, and the third amount is dropped.
    const size_t n = std::min({kinds->size(), amounts->size(), static_cast<size_t>(kSoO)});
    if (kinds->size() != n || amounts->size() != n)
        engine::log::Warn("chest: {} kinds and {} amounts for {} slots; {} kept", kinds->size(),
                          amounts->size(), kSoO, n);
    opened_ = true;
    dsphanthuong.assign(kinds->begin(), kinds->begin() + static_cast<std::ptrdiff_t>(n));
    DSGiaTriPhanThuong.assign(amounts->begin(), amounts->begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i = 0; i < n; ++i) ShowChestPrize(i, dsphanthuong[i], DSGiaTriPhanThuong[i]);
    if (aniRuong) aniRuong->Play("Ruong mo", false);
    if (own_) own_->Play("MoRuongThuongAnim", false);
    // The opening animation's sound cue: the stand-in animation has no events of its own.
    ChayNhac();
    if (btnClaim_) btnClaim_->SetActive(true);
    core::Tool::LogEvent(OpenGift(2));
}

void Popup_MoRuongThuong::ShowChestPrize(size_t slot, uint8_t kind, int64_t amount) {
    if (slot >= goItems.size()) return;
    if (goItems[slot]) goItems[slot]->node().SetActive(true);
    HienPhanThuong(goItems[slot], lblItemsName[slot], kind, amount);
}

void Popup_MoRuongThuong::ChayNhac() {
    core::SoundController::PlaySound("NhacMoRuong");
}

void Popup_MoRuongThuong::ClickClaim() {
    // Refuses a claim before the box is open, and a second press during the flight, which would
    // start the chain twice.
    if (!opened_ || claiming_) return;
    claiming_ = true;
    core::Tool::LogEvent(OpenGift(3));
    if (Content) Content->SetActive(false);
    core::SoundController::PlaySound("NhacNhanThuong");
    Fly(0, &Popup_MoRuongThuong::ChayItem2);
}

void Popup_MoRuongThuong::ChayItem2() {
    core::SoundController::PlaySound("NhacNhanThuong");
    // SetRuong hid the receiving animation, so it is switched on before its first restart; the
    // later steps find it on.
    if (aniNhan) aniNhan->node().SetActive(true);
    RestartReceive();
    Hide(0);
    Fly(1, &Popup_MoRuongThuong::ChayItem3);
}

void Popup_MoRuongThuong::ChayItem3() {
    core::SoundController::PlaySound("NhacNhanThuong");
    RestartReceive();
    Hide(1);
    Fly(2, &Popup_MoRuongThuong::CongThuong);
}

void Popup_MoRuongThuong::CongThuong() {
    RestartReceive();
    Hide(2);
    // The credit comes before the closing; OnDisable calls Credit again, and credited_ turns that
    // call into nothing.
    Credit();
    Close();
}

void Popup_MoRuongThuong::Fly(size_t slot, void (Popup_MoRuongThuong::*arrived)()) {
    // The popup can be closed in mid-flight, which destroys it, so the callback holds a Ref and
    // does nothing once the popup is gone.
    auto next = [self = engine::Ref<Popup_MoRuongThuong>(this), arrived] {
        if (auto* popup = self.Get()) (popup->*arrived)();
    };
    engine::Node* item = goItems[slot] ? &goItems[slot]->node() : nullptr;
    if (!item || !item->ActiveInHierarchy()) {
        // A slot the answer left empty takes its turn all the same, so the last credit still comes.
        Invoke("bay", kBay, next);
        return;
    }
    // Both ends of the flight are world positions; without aniNhan the item heads for the world
    // origin.
    const engine::Vec3 to = aniNhan ? aniNhan->node().WorldPosition() : engine::Vec3{0, 0, 0};
    core::ToolTranform::TweenObjectPosSecene(*item, item->WorldPosition(), to, kBay, next);
    core::ToolTranform::ScaleObject(*item, item->localScale, {0.3f, 0.3f, 0.3f}, kBay);
}

void Popup_MoRuongThuong::Hide(size_t slot) {
    if (goItems[slot]) goItems[slot]->node().SetActive(false);
}

void Popup_MoRuongThuong::RestartReceive() {
    if (aniNhan) aniNhan->Play("nhan", false);
}

void Popup_MoRuongThuong::Credit() {
    // Reached from CongThuong and from OnDisable, so a repeat must change nothing. A box that
    // never opened credits nothing.
    if (credited_ || !opened_) return;
    credited_ = true;
    // The result is ignored: a kind CongPhanThuong does not know is logged there, and the
    // remaining prizes are still added.
    for (size_t i = 0; i < dsphanthuong.size(); ++i) CongPhanThuong(dsphanthuong[i], DSGiaTriPhanThuong[i]);
}

void Popup_MoRuongThuong::Close() {
    node().SetActive(false);
}

void Popup_MoRuongThuong::OnDisable() {
    // An opened box is the player's even when the popup is closed before its prizes have flown.
    Credit();
    // Destruction comes last, since the credit reads the prize lists held by this component, which
    // goes with its node.
    node().Destroy();
}

}  // namespace rewards
