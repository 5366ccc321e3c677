// What the slot machine calls of its screen's controller (the control bar): the spin state, the auto
// toggle, the spin and stop buttons and the panel values the set-up fills. The controller implements it;
// until it exists, RecordingSlotController stands in (on the scenes and in tests).
#pragma once

#include <cstdint>
#include <string>

#include "core/ports/SlotPorts.h"

namespace engine {
class Node;
}
namespace linklib {
struct OperationResponse;
}
namespace ui {
class Label;
}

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

    // What the result display asks besides; the recording double keeps these defaults.
    virtual void CheckTangGiamTheoAuto() {}
    virtual void SetBtnX2() {}
    virtual void EnableBtnX2() {}
    virtual void SetIDVan(int64_t /*id*/) {}
    virtual int64_t TotalBet() const { return 0; }
    virtual void ActiveFreeSpinBonus() {}
    virtual void ResetBonusFreeSpin() {}
    virtual void SetWinFreeSpinBonus(core::SlotSymbol /*symbol*/) {}
    virtual void SetProgressBonusTangDan() {}
    virtual bool FreeSpinBannerShown() const { return false; }
    // The big/mega effect: its panel shown with the skeletal animation restarted on that animation.
    virtual void ShowWinEffect(const std::string& /*animation*/) {}
    virtual ui::Label* BigWinLabel() const { return nullptr; }
    // Where the flights go: the free-spin count of the banner, the bonus bar's label; the piggy template.
    virtual engine::Node* FreeSpinCountTarget() const { return nullptr; }
    virtual engine::Node* BonusProgressTarget() const { return nullptr; }
    // The stake DoSpin took for the spin under way: given back when the server did not play the spin.
    virtual void SettleStake(bool /*giveBack*/) {}
    // The server's piggy answer, for the piggy panel the controller makes when it first needs it.
    virtual void XemPiggy(const linklib::OperationResponse& /*answer*/) {}
};

}  // namespace slots
