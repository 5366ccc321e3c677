// A theme's slot scene with its real control bar and jackpot panels, on the login scene's shell with the
// real dispatch and the game link on loopback, on the manual clock.
#pragma once

#include <string>
#include <vector>

#include "core/app/SoundController.h"
#include "core/records/DataJackPotSlot.h"
#include "core/records/SlotThemes.h"
#include "net/DispatchFixture.h"
#include "platform/engine/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "slots/SlotSceneFixture.h"
#include "slots/features/InstallSlotFeatures.h"
#include "slots/features/Panel_ChooseJackPot.h"
#include "slots/machine/SlotController.h"

namespace slots_test {

class SlotControllerFixture : public dispatch_test::DispatchLinkFixture {
  protected:
    using Data = core::DataJackPotSlot;
    slots::SlotController* bar = nullptr;
    std::vector<std::string> mounted;

    void SetUp() override {
        dispatch_test::DispatchLinkFixture::SetUp();
        slots::InstallSlotMachine();
        slots::InstallSlotFeatures();
        Data::Reset();
        core::SlotThemes::Load(core::SlotThemes::DefaultFile());
        slots::Line::Random().Seed(20261230);
        core::InfoMain::Uid = 42;
        ConnectGame();
        PumpFor(0.3);
    }
    void TearDown() override {
        dispatch_test::DispatchLinkFixture::TearDown();
        for (const auto& name : mounted) engine::Resources::Unmount(name);
        Data::Reset();
    }

    // Loads the theme's scene from its package and runs its set-up.
    void Open(core::EnumGameId theme) {
        Data::CurrentGameID = theme;
        core::SaveData::GameIDCurrent = theme;
        // A screen still open puts its gold back as it goes: the case's gold is what it holds.
        if (slots::SlotMachine* open = slots::SlotMachine::Instant) {
            open->TienNguoiChoi = core::InfoMain::SoTien;
            open->gambleStake = 0;
        }
        ASSERT_TRUE(LoadThemeScene(engine, theme, mounted));
        Step(0.01);
        bar = slots::SlotController::Instance;
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(slots::SlotMachine::Instant->Controller(), bar);
    }
    void OpenTayDuKy() { Open(core::EnumGameId::GSlotTayDuKy); }

    // Requests of `code` the server has had, once the link had time to carry any in flight.
    std::vector<linklib::ServerRequest> Heard(int32_t code) {
        PumpFor(0.3);
        return game.WithCode(code);
    }
    static std::string Text(const ui::Label* label) { return label ? label->Text() : "<no label>"; }
    static bool Grey(const ui::Button* button) {
        return !button->Interactable() &&
               button->node().GetComponent<ui::Sprite>()->GetColor() == engine::Color{0.5f, 0.5f, 0.5f, 1};
    }
    static bool White(const ui::Button* button) {
        return button->Interactable() &&
               button->node().GetComponent<ui::Sprite>()->GetColor() == engine::Color{1, 1, 1, 1};
    }
    static std::vector<core::ConfigJackpot> Tiers() {
        using core::JackpotType;
        return {{JackpotType::Minor, 100, 999},
                {JackpotType::Major, 1000, 4999},
                {JackpotType::Grand, 5000, 10000}};
    }
    slots::Panel_ChooseJackPot& Choice() {
        return *bar->PanelChonMucCuocJackPot->GetComponent<slots::Panel_ChooseJackPot>();
    }
};

}  // namespace slots_test
