// The slot gamble rounds on their theme's scene with the real control bar, opened by the double-up button
// and answered through the real dispatch and link, on the manual clock, with a recording audio.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "core/shell/RecordingAudio.h"
#include "slots/SlotControllerFixture.h"

namespace slots_test {

class GambleFixture : public SlotControllerFixture {
  protected:
    static constexpr double kFrame = 0.01;
    shell_test::ScopedAudio audio;

    void SetUp() override {
        SlotControllerFixture::SetUp();
        core::SoundController::SetEnableFlag(true);
    }
    void TearDown() override {
        core::SoundController::SetEnableFlag(false);
        SlotControllerFixture::TearDown();
    }

    // Frames of manual time with the server serviced between them, so the link stays up through rounds
    // that last many seconds.
    void Run(double seconds, double frameSeconds) {
        const int frames = static_cast<int>(seconds / frameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) {
            server.Service();
            Step(frameSeconds);
        }
    }
    // Opens the theme with the gold, and the double-up with the last spin's win.
    void DoubleUp(core::EnumGameId theme, int64_t gold, int64_t win) {
        core::InfoMain::SoTien = gold;
        Open(theme);
        slots::SlotMachine::Instant->TienNguoiChoi = gold;
        Run(0.6, kFrame);
        Data::SoTienWin = win;
        bar->ClickX2Gambling();
        Step(kFrame);
    }
    template <class Panel>
    Panel& Round() {
        auto* panel = dynamic_cast<Panel*>(slots::SlotMachine::Instant->GamblePanel());
        // Thrown, so the test fails instead of going on with no round.
        if (!panel) throw std::runtime_error("the theme has no such gamble round");
        return *panel;
    }
    void Answer(int32_t code, linklib::Params p, int16_t returnCode = 0) {
        net::ReciveFromServer::parse(dispatch_test::Response(code, returnCode, std::move(p)));
        Step(kFrame);
    }
    // A tap as the input system delivers it: only on an active control whose collider takes it.
    static void Tap(ui::Toggle* toggle) {
        ASSERT_NE(toggle, nullptr);
        if (toggle->node().ActiveInHierarchy() && toggle->ColliderEnabled() && toggle->AcceptsPointer())
            toggle->OnPointerClick({});
    }
    static void Tap(engine::Node* control) {
        ASSERT_NE(control, nullptr);
        auto* button = control->GetComponent<ui::Button>();
        ASSERT_NE(button, nullptr);
        if (control->ActiveInHierarchy() && button->ColliderEnabled()) button->Click();
    }
    static bool Shown(const engine::Node* n) { return n && n->ActiveInHierarchy(); }
    static std::string Sprite(const engine::Node* n) {
        auto* s = n ? n->GetComponent<ui::Sprite>() : nullptr;
        return s ? s->SpriteName() : "<no sprite>";
    }
    static bool WhiteAndTappable(const engine::Node* n) {
        auto* b = n->GetComponent<ui::Button>();
        return b->ColliderEnabled() && b->Interactable() &&
               n->GetComponent<ui::Sprite>()->GetColor() == engine::Color{1, 1, 1, 1};
    }
    static bool GreyAndInert(const engine::Node* n) {
        auto* b = n->GetComponent<ui::Button>();
        return !b->ColliderEnabled() &&
               n->GetComponent<ui::Sprite>()->GetColor() == engine::Color{0.5f, 0.5f, 0.5f, 1};
    }
    // A collect (or a close that collects) from `before` gold: the amount comes back to the gold 3 s later,
    // and the bar shows it 0.6 s after that.
    void ExpectGoldBackAfterThreeSeconds(int64_t before, int64_t after) {
        Run(2.9, kFrame);
        EXPECT_EQ(core::InfoMain::SoTien, before) << "too early";
        Run(0.2, kFrame);
        EXPECT_EQ(core::InfoMain::SoTien, after);
        Run(0.6, kFrame);
        EXPECT_EQ(Gold(), core::ToolFormat::Format_Money(after));
    }
    std::string Toast() { return ToastShown() ? ToastText() : "<none>"; }
    std::string Gold() { return Text(bar->moneyLabel); }
};

}  // namespace slots_test
