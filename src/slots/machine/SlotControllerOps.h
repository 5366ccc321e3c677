// What the slot machine calls of its screen's controller (the control bar): the spin state, the auto
// toggle, the spin and stop buttons and the panel values the set-up fills. The controller implements it;
// until it exists, RecordingSlotController stands in (on the scenes and in tests).
#pragma once

#include <cstdint>
#include <string>

#include "core/ports/SlotPorts.h"

namespace slots {

class SlotControllerOps : public core::SlotMenuPort {
  public:
    // A spin runs, from the free roll to the last landing.
    virtual bool isSpinning() const = 0;
    virtual void SetSpinning(bool spinning) = 0;
    // The auto toggle's value, which the stop reads; setting it notifies the toggle's listeners.
    virtual bool AutoOn() const = 0;
    virtual void setBatTatAuto(bool on) = 0;

    // Spin controls.
    virtual void SetOnButtonSpin(bool ready) = 0;
    virtual void EnableBtnStop(bool on) = 0;
    virtual void ShowBtnStop(bool show) = 0;
    virtual void ShowBtnSpin(bool show) = 0;
    // The spin button's tap area, and its sprite white (on) or grey (off).
    virtual void SetBtnSpinTappable(bool on) = 0;
    virtual void DoSpin() = 0;

    // The panel values of the set-up.
    virtual void SetProgressPiggy(float percent) = 0;
    virtual void SetFreeSpins(int count) = 0;
    virtual void DisplayFreeSpins(bool show) = 0;
    virtual void SetBet() = 0;
    virtual void SetChoiThuToggle(bool on) = 0;  // the trial toggle togChoiThu, without its handler
    virtual void ClickChoiThu() = 0;
    virtual void SetMoney(int64_t amount) = 0;
    virtual void SetWinText(const std::string& text) = 0;
    virtual void SetWin(int64_t amount, bool withEffect) = 0;
    virtual void SetProgressBonus(int count) = 0;
    virtual void SetTienBonusFreeSpinTruocKhiQuay() = 0;
    virtual void SetSoLuotQuayDuocTang(int count) = 0;
    // The double-up button (absent in some themes) and the gamble hint.
    virtual bool HasBtnX2() const = 0;
    virtual void ShowBtnX2(bool show) = 0;
    virtual void ShowGamblingNotice(bool show) = 0;
    virtual void HideWinEffectPanel() = 0;
};

}  // namespace slots
