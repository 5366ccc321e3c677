// The free-spin notice of the slot screen (the machine's `panelBonus`): the free spins a spin won, and at
// the end of a series its total. It closes itself after ten seconds: the spins notice starts the free
// spins, the total hands the series' win back to the machine, once.
//
// Parts found by name below it: skeleton_bg (optional), goFreeSpin, goTotal, lblSLSpin, lblContentSpin,
// lblSLGold, lblContentTotal, and the buttons btnBatDau and btnOK.
#pragma once

#include <cstdint>
#include <string>

#include "core/records/SlotRecords.h"
#include "platform/engine/Component.h"
#include "slots/machine/SlotFeaturePanels.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Label;
}

namespace slots {

class Panel_FreeSpin : public engine::Component, public FreeSpinPanelOps {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    core::SkeletonAnimation* skeleton_bg = nullptr;
    engine::Node *goFreeSpin = nullptr, *goTotal = nullptr;
    ui::Label *lblSLSpin = nullptr, *lblContentSpin = nullptr, *lblSLGold = nullptr,
              *lblContentTotal = nullptr;
    bool _batdau = false;
    int64_t tongsogoldthang = 0;
    int64_t goldThang = 0;
    core::KieuWin kieuWin = core::KieuWin::None;
    bool DaNhan = false;

    void SetContentFreeSpin(int32_t count) override;
    void SetContentTotal(int64_t seriesWin, const std::string& text, int64_t totalWin,
                         core::KieuWin kind) override;
    void ClickOK();
    void ClickBatDau();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    void Show();
    bool bound_ = false;
};

}  // namespace slots
