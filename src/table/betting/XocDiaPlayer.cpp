#include "table/betting/XocDiaPlayer.h"

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "table/TableParts.h"
#include "table/effects/TweenMoney.h"

namespace table::betting {

namespace {
using G = core::EnumGameId;

void Place(engine::Node* block, engine::Vec3 scale, engine::Vec3 position) {
    if (!block) return;
    block->localScale = scale;
    block->localPosition = position;
}

// The tables whose side seats carry their pay-out label lower, clear of the doors.
bool LowersSideLabel(G game) {
    return game == G::GXocDia || game == G::GKenXocDia || game == G::GBauCua;
}
}  // namespace

std::unique_ptr<engine::Component> XocDiaPlayer::Clone() const {
    return std::unique_ptr<engine::Component>(new XocDiaPlayer(*this));
}

void XocDiaPlayer::Register() {
    engine::ComponentFactory::Register<XocDiaPlayer>("XocDiaPlayer");
}

void XocDiaPlayer::Awake() {
    BasePlayer::Awake();
    FindBlocks();
}

void XocDiaPlayer::FindBlocks() {
    if (blocksFound_) return;
    blocksFound_ = true;
    ScaleTT = node().FindDeep("ScaleTT");
    ScaleAva = node().FindDeep("ScaleAva");
    // The template's pay label carries no component of its own: the seat gives it one, so that refunds
    // and payouts can show their amounts on it.
    if (hieuUngTraTien && !hieuUngTraTien->GetComponent<TweenMoney>()) {
        auto& money = hieuUngTraTien->AddComponent<TweenMoney>();
        money.lblValue = parts::Find<ui::Label>(*hieuUngTraTien, "lblValue");
    }
}

void XocDiaPlayer::SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                 TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) {
    BasePlayer::SetDataPlayer(uid, name, gold, bet, state, avatar, giftId);
    FindBlocks();
    // The table marks the banker again after it has put its players down.
    parts::Show(winLight, false);
    parts::Show(iconOwner, false);
    if (hieuUngTraTien) hieuUngTraTien->localPosition = kPayEffect;
    // The win light frames the avatar: it takes the avatar's size, or on a smaller seat it would lie over
    // the gold under it.
    if (Uid == core::InfoMain::Uid) {
        Place(ScaleAva, engine::Vec3::One(), {});
        Place(ScaleTT, engine::Vec3::One(), {});
        Place(winLight, engine::Vec3::One(), {});
    } else {
        // The z scale is 0 as the layout has it; drawing and touch use only x and y.
        Place(ScaleAva, kOtherScaleAva, kOtherBlockOffset);
        Place(ScaleTT, kOtherScaleTT, kOtherBlockOffset);
        Place(winLight, kOtherScaleAva, kOtherBlockOffset);
        if (ViTriClient == 0)
            node().localPosition = GameId == G::GBauCua ? kOtherOnOwnPlaceBauCua : kOtherOnOwnPlace;
    }
    if (LowersSideLabel(core::SaveData::GameIDCurrent) && (ViTriClient == 4 || ViTriClient == 5) &&
        hieuUngTraTien)
        if (engine::Node* label = hieuUngTraTien->Child(0)) label->localPosition = kPayEffectSideLabel;
}

}  // namespace table::betting
