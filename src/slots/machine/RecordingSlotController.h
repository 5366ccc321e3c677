// The slot controller's stand-in: it records every call the machine makes ("EnableBtnStop(false)") and
// keeps the spin state, the auto toggle and what the spin and stop buttons show, so a test reads "these
// calls, in this order" and a scene opened from the lobby has buttons that spin and stop the reels.
//
// On a scene it finds the optional children "btnSpin" and "btnStop" (Buttons): they are shown, hidden and
// made tappable as the calls say; a tap on spin resets the machine and starts its free roll (no request
// goes to the server: that is the controller's), a tap on stop, while tappable, stops the reels.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "slots/machine/SlotControllerOps.h"

namespace ui {
class Button;
}

namespace slots {

class SlotMachine;

class RecordingSlotController : public engine::Component, public SlotControllerOps {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    std::vector<std::string> calls;
    bool spinning = false;
    bool autoOn = false;
    bool stopShown = false, stopTappable = false;
    bool spinShown = true, spinTappable = true;
    bool hasBtnX2 = false;
    bool x2Shown = false, gamblingNoticeShown = false;
    SlotMachine* machine = nullptr;  // the open machine (SlotMachine::Instant) unless set

    // The calls whose text starts with `prefix`, in order.
    std::vector<std::string> Calls(const std::string& prefix) const;
    // The player's taps.
    void ClickSpin();
    void ClickStop();

    // SlotControllerOps
    bool isSpinning() const override { return spinning; }
    void SetSpinning(bool on) override;
    bool AutoOn() const override { return autoOn; }
    void setBatTatAuto(bool on) override;
    void SetOnButtonSpin(bool ready) override;
    void EnableBtnStop(bool on) override;
    void ShowBtnStop(bool show) override;
    void ShowBtnSpin(bool show) override;
    void SetBtnSpinTappable(bool on) override;
    void DoSpin() override;
    void SetProgressPiggy(float percent) override;
    void SetFreeSpins(int count) override;
    void DisplayFreeSpins(bool show) override;
    void SetBet() override;
    void SetChoiThuToggle(bool on) override;
    void ClickChoiThu() override;
    void SetMoney(int64_t amount) override;
    void SetWinText(const std::string& text) override;
    void SetWin(int64_t amount, bool withEffect) override;
    void SetProgressBonus(int count) override;
    void SetTienBonusFreeSpinTruocKhiQuay() override;
    void SetSoLuotQuayDuocTang(int count) override;
    bool HasBtnX2() const override { return hasBtnX2; }
    void ShowBtnX2(bool show) override;
    void ShowGamblingNotice(bool show) override;
    void HideWinEffectPanel() override;
    // core::SlotMenuPort
    void CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list) override;
    void TrungJackpot(const core::SuKienTrungJackpot& win) override;

  protected:
    void Awake() override;

  private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
    void Show();

    engine::Ref<ui::Button> btnSpin_, btnStop_;
};

}  // namespace slots
