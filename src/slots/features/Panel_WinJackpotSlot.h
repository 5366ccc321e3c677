// The player's own jackpot in the open slot game (template "PanelHieuUngTrungJackPot", made by the slot
// machine): the tier's animation, the amount counted up, the collect button, and the collect itself, by
// the button or on its own 5 s after the start. The collect puts the won gold on the slot screen's label,
// lets the machine land its reels (SlotMachine::DaNhanXongJackPot) and then the panel goes.
//
// Parts found by name below it: mask, goNhanTien, lblTienWin, btnNhanTien (with its Button) and
// aniHieuUng (a SkeletonAnimation with "minor", "major" and "grand").
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Tween.h"
#include "slots/machine/SlotFeaturePanels.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Label;
}

namespace slots {

enum class JackpotType : int32_t { Minor = 1, Major = 2, Grand = 3 };

class Panel_WinJackpotSlot : public engine::Component, public WinJackpotSlotOps {
  public:
    std::unique_ptr<engine::Component> Clone() const override;
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Node* mask = nullptr;
    engine::Node* goNhanTien = nullptr;
    ui::Label* lblTienWin = nullptr;
    engine::Node* btnNhanTien = nullptr;
    core::SkeletonAnimation* aniHieuUng = nullptr;
    // The clips of the fanfare and of the coin burst.
    std::string trungjackSound = "TrungJackpot";
    std::string bungXuSound = "BungXu";
    int64_t tienthang = 0;
    int64_t tienmajor = 0;
    int64_t tienminor = 0;
    int64_t tiengrand = 0;
    int64_t tienuser = 0;

    void SetEffect(int32_t type, int64_t amount) override;
    void ClickNhan();
    void PlaySoundBungXu();
    void Disable();

  protected:
    void Awake() override;

  private:
    void Bind();
    void RunJackpotCounter(int64_t amount);
    void ShowCollectButton();
    engine::Routine EffectReceiver();
    bool bound_ = false;
    bool collecting_ = false;
    engine::Tween count_;
};

}  // namespace slots
