/*
 * Fills a three-slot panel through one of two entry points and settles it on one button. SetId
 * lays out gift-code prizes, CongTienTuServer a single gold change, and nhangc tells
 * ClickNhanThuong which of them is on screen. A claim of gifts credits nothing and only plays the
 * flight, while a gold change may be added to the player's gold at that click. Both paths end by
 * switching the node off, and OnDisable then destroys it, so an instance serves one showing.
 */
#include "services/rewards/Panel_PhanThuong.h"

#include <algorithm>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "services/rewards/PhanThuongHomQua.h"

namespace rewards {

using ui::Localization;

namespace {
void Grow(engine::Node* slot) {
    if (slot) core::ToolTranform::ScaleObject(*slot, {0, 0, 0}, engine::Vec3::One(), 1);
}
}  // namespace

void Panel_PhanThuong::Register() {
    engine::ComponentFactory::Register<Panel_PhanThuong>("Panel_PhanThuong");
}

void Panel_PhanThuong::Awake() {
    const engine::Node& self = node();
    ItemPhanThuong1 = engine::RequireNode(self, "ItemPhanThuong1");
    ItemPhanThuong2 = engine::RequireNode(self, "ItemPhanThuong2");
    ItemPhanThuong3 = engine::RequireNode(self, "ItemPhanThuong3");
    phanthuong1 = engine::RequireChild<ui::Sprite>(self, "ItemPhanThuong1/phanthuong1", "Sprite");
    phanthuong2 = engine::RequireChild<ui::Sprite>(self, "ItemPhanThuong2/phanthuong2", "Sprite");
    phanthuong3 = engine::RequireChild<ui::Sprite>(self, "ItemPhanThuong3/phanthuong3", "Sprite");
    lbl1 = engine::RequireChild<ui::Label>(self, "ItemPhanThuong1/lbl1", "Label");
    lbl2 = engine::RequireChild<ui::Label>(self, "ItemPhanThuong2/lbl2", "Label");
    lbl3 = engine::RequireChild<ui::Label>(self, "ItemPhanThuong3/lbl3", "Label");
    aniNen = engine::RequireChild<core::SkeletonAnimation>(self, "aniNen", "SkeletonAnimation");
    goNhanQua = engine::RequireNode(self, "goNhanQua");
    lblNhanQua_ = engine::RequireChild<ui::Label>(self, "goNhanQua/lblNhanQua", "Label");
    lblLyDo = engine::RequireChild<ui::Label>(self, "lblLyDo", "Label");
    Popup = engine::RequireChild<ui::Texture>(self, "Popup", "Texture");
    if (auto* button = engine::RequireChild<ui::Button>(self, "goNhanQua", "Button"))
        button->onClick.Add([this] { ClickNhanThuong(); });
}

void Panel_PhanThuong::SetButtonText(const char* key) {
    if (lblNhanQua_) lblNhanQua_->SetKey(key);
}

std::string Panel_PhanThuong::GiftTextFormat(int32_t kind) {
    switch (kind) {
        case kGold:
            return Localization::Get("slgold");
        case kLuotVQMM:
            return Localization::Get("slVQMM");
        default:
            return {};
    }
}

void Panel_PhanThuong::SetId(const std::vector<int32_t>& kinds, const std::vector<int64_t>& amounts) {
    if (goNhanQua) goNhanQua->SetActive(true);
    SetButtonText("NHANQUA");
    // All slots go dark first, so those beyond the gift count stay hidden and ShowGiftItem has
    // only to switch on the ones it fills.
    for (engine::Node* slot : Slots())
        if (slot) slot->SetActive(false);
    if (kinds.size() != amounts.size())
        engine::log::Warn(
            "reward panel: {} gift kinds and {} amounts; the kinds without an amount are skipped",
            kinds.size(), amounts.size());
    // The smallest of the three sizes keeps the indexes below in range: 3 kinds with 2 amounts
    // show 2 gifts, 5 of each show 3, and empty lists show none.
    const size_t shown = std::min({kinds.size(), amounts.size(), Slots().size()});
    if (kinds.size() > Slots().size()) engine::log::Warn("reward panel: {} gifts for 3 slots", kinds.size());
    for (size_t a = 0; a < shown; ++a) ShowGiftItem(a, kinds[a], amounts[a]);
    // One gift sits in the centre and two sit 200 to either side of it; with three, the slots keep
    // the positions they already have.
    if (shown == 1 && ItemPhanThuong1) ItemPhanThuong1->localPosition = {0, 0, 0};
    if (shown == 2) {
        if (ItemPhanThuong1) ItemPhanThuong1->localPosition = {-200, 0, 0};
        if (ItemPhanThuong2) ItemPhanThuong2->localPosition = {200, 0, 0};
    }
    for (size_t a = 0; a < shown; ++a) Grow(Slots()[a]);
    if (lblLyDo) lblLyDo->SetText("");
    // Marks the content as gifts, so the claim takes the flight branch and leaves the gold alone.
    nhangc = true;
    core::SoundController::PlaySound("nhanqua");
    Open();
    if (auto* hall = core::HallScreenPort::Current())
        if (auto* codes = hall->panelGiftCode()) codes->Hide();
}

void Panel_PhanThuong::ShowGiftItem(size_t slot, int32_t kind, int64_t amount) {
    if (slot >= Slots().size()) return;
    if (engine::Node* item = Slots()[slot]) item->SetActive(true);
    ui::Sprite* picture = Pictures()[slot];
    ui::Label* label = Labels()[slot];
    // The slot is already active here, so an unknown kind still takes its place in the layout,
    // with the template's picture and text and no credit.
    if (kind != kGold && kind != kLuotVQMM) {
        engine::log::Warn("reward panel: a gift of unknown kind {} ({}) is shown as it stands", kind, amount);
        return;
    }
    if (picture) {
        picture->SetSpriteName(kind == kGold ? "iconShop_Tien8" : "itemVQMM");
        picture->MakePixelPerfect();
    }
    if (label)
        label->SetText(Localization::Format(GiftTextFormat(kind), core::ToolFormat::Format_MoneyKMB(amount)));
    // Wheel turns are the player's as the panel opens; gold comes with the server's own update.
    if (kind == kLuotVQMM) {
        core::InfoMain::SoLuotVQMM = CongChan(core::InfoMain::SoLuotVQMM, amount);
        if (auto* hall = core::HallScreenPort::Current()) hall->UpdateSoLuotVqmm();
    }
}

void Panel_PhanThuong::CongTienTuServer(int64_t amount, const std::string& reason) {
    if (lblLyDo) lblLyDo->SetText(reason);
    if (goNhanQua) goNhanQua->SetActive(true);
    // Amount and flag are kept for the click: ClickNhanThuong adds this sum, and false sends it
    // down the gold branch.
    sotientanggiam = amount;
    nhangc = false;
    if (ItemPhanThuong2) ItemPhanThuong2->SetActive(false);
    if (ItemPhanThuong3) ItemPhanThuong3->SetActive(false);
    if (ItemPhanThuong1) {
        ItemPhanThuong1->localPosition = {0, 0, 0};
        ItemPhanThuong1->SetActive(true);
        Grow(ItemPhanThuong1);
    }
    if (phanthuong1) {
        phanthuong1->SetSpriteName("iconShop_Tien6");
        phanthuong1->node().size = {175, 150};
    }
    // Zero counts as taken too. The number is shown without its sign, as the wording carries the
    // direction: -1500 uses bicongtruxu and +1500 uses congtruxu, both with the short form of
    // 1500.
    const bool taken = amount <= 0;
    SetButtonText(taken ? "Dong" : "NHANQUA");
    if (lbl1)
        lbl1->SetText(Localization::Format(Localization::Get(taken ? "bicongtruxu" : "congtruxu"),
                                           core::ToolFormat::Format_MoneyKMB(core::SaturatingAbs(amount))));
    core::SoundController::PlaySound("nhanqua");
    Open();
}

void Panel_PhanThuong::Open() {
    SetEnabled(true);
    node().SetActive(true);
}

void Panel_PhanThuong::ClickNhanThuong() {
    if (!nhangc) {
        auto& save = core::SaveData::GetInstance();
        // With CongTienTrucTiep set, the gold is not added a second time. Otherwise the signed
        // amount is summed, so 500 gold and -200 leave 300, and the lobby is refreshed once the
        // new total is in.
        if (!save.CongTienTrucTiep) {
            core::InfoMain::SetGold(CongChan(core::InfoMain::SoTien, sotientanggiam));
            if (auto* hall = core::HallScreenPort::Current()) hall->UpdateGold();
        }
        save.SoTienCongSV = 0;
        node().SetActive(false);
        return;
    }
    // The button goes before the flight starts, so a second press cannot start the tweens again
    // from half-way.
    if (goNhanQua) goNhanQua->SetActive(false);
    // Every prize reaches the bar in 1 s; the first shrinks a little longer, so the panel it closes is
    // still there when the last prize lands.
    constexpr float kFlight = 1.f;
    const std::array<float, 3> seconds{1.1f, 1.f, 1.f};
    for (size_t i = 0; i < Slots().size(); ++i) {
        engine::Node* slot = Slots()[i];
        if (!slot) continue;
        core::ToolTranform::TweenObject(*slot, slot->localPosition, kDichBay, kFlight);
        // Only the first slot gets a closing callback; on the others it would close the panel at 1
        // s, before the longer shrink is over.
        core::ToolTranform::Done last;
        if (i == 0)
            last = [self = engine::Ref<Panel_PhanThuong>(this)] {
                if (auto* panel = self.Get()) panel->HidePanel();
            };
        core::ToolTranform::ScaleObject(*slot, engine::Vec3::One(), {0.7f, 0.7f, 0.7f}, seconds[i], 0, last);
    }
}

void Panel_PhanThuong::HidePanel() {
    node().SetActive(false);
}

// Hiding ends the panel's life: HidePanel and the gold branch only switch the node off, and the
// destruction follows from here.
void Panel_PhanThuong::OnDisable() {
    node().Destroy();
}

}  // namespace rewards
