// The result effect over a table: the win or loss banner with its amount, the thirteen-card games'
// announcements, the shot between two seats, and the money paid to a point. It hides itself 3 s after
// the last StartEffect.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "table/effects/FlyingMoney.h"
#include "table/effects/HieuUng.h"

namespace ui {
class Label;
class SpriteAnimation;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}

namespace table {

class EffectResultTable : public engine::Component {
  public:
    EffectResultTable();

    std::vector<engine::Ref<engine::Node>> ListMoneys;
    engine::Ref<ui::Label> lblSoTienThang, lblSoTienThua;  // optional
    engine::Ref<ui::Label> LblThang, LblThua;
    engine::Ref<core::SkeletonAnimation> aniThang, aniThua;
    engine::Ref<core::SkeletonAnimation> AniToiTrang, AniCong;  // optional
    engine::Ref<engine::Node> KhauSung, VetDan;
    engine::Ref<ui::SpriteAnimation> aniTiaLua;
    // The effect object's own animation clips; the shot plays "HieuUngSap3Chi" on it.
    engine::Ref<core::SkeletonAnimation> animation;
    float MONEY_START_Y = 50;
    engine::Vec3 MONEY_END_POSTION;
    std::vector<engine::Vec3> ListMoneyPosition;
    engine::RoutineHandle hide;

    // Points are world points: for SapLang the money's later target, for Sap3Chi the muzzle and the mark.
    void StartEffect(HieuUng kind, int64_t amount, engine::Vec3 point1, engine::Vec3 point2);

    // The payment, bound to the effect's animation events.
    void OnPay(engine::Vec3 target);
    void onPay2(engine::Vec3 from, engine::Vec3 target);
    void ChayHieuUngBayXu() { OnPay(MONEY_END_POSTION); }
    void onMove(engine::Vec3 unused);
    void onMoveFinished();

    MoneyFlight& Flight() { return flight_; }

  private:
    // Shows a banner: its animation (restarted) and its label with the text.
    void ShowBanner(core::SkeletonAnimation* ani, ui::Label* label, const std::string& text, bool selectMain);
    // The amount label grows to scale 10 while it rises from y -245 to -69.
    void RiseAmount(ui::Label* label);
    engine::Routine HideLater(double seconds);
    MoneyFlight flight_;
};

}  // namespace table
