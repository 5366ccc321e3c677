// The slot machine's set-up on a theme's scene from its package, with the game link on loopback: what it
// tells the server, the loading indicator, the global controller's machine and the panel's values in order.
#include <gtest/gtest.h>

#include "core/records/SlotThemes.h"
#include "net/LinkTestFixture.h"
#include "slots/SlotSceneFixture.h"

namespace slots_test {
namespace {

using Data = core::DataJackPotSlot;

// What a test leaves behind here is static: the Data fields and the mounted packages outlive the
// fixture object. SetUp therefore resets Data before a test and TearDown does it again after.
class SlotMachineSetUpTest : public link_test::LinkTestFixture {
  protected:
    // The recording controller must be installed before a scene is loaded, because the test later
    // casts the machine's controller to RecordingSlotController and reads the calls it kept.
    void SetUp() override {
        LinkTestFixture::SetUp();
        slots::InstallSlotMachine();
        InstallRecordingController();
        Data::Reset();
        core::SlotThemes::Load(core::SlotThemes::DefaultFile());
    }
    void TearDown() override {
        LinkTestFixture::TearDown();
        // Unmounting happens here and not at the end of the test body, so it also runs when an
        // ASSERT leaves the body early.
        for (const char* name : {"gamehoaqua", "common"}) engine::Resources::Unmount(name);
        Data::Reset();
    }
};

TEST_F(SlotMachineSetUpTest, TheSetUpSaysOnceThatThePlayerIsInAndHidesTheLoading) {
    ConnectGame();
    PumpFor(0.3);
    // Connecting may already have sent messages with code 16, so the test counts them first and
    // later expects exactly one more.
    const size_t before = game.WithCode(16).size();
    // The indicator is switched on first; otherwise finding it hidden after the load would prove
    // nothing.
    global().ActiveLoading(true);
    // Each value is different so that it can be recognised in the recorded calls: 12345 comes back
    // in SetMoney, 700 in SetWin, 2 in SetSoLuotQuayDuocTang and 40 in SetProgressPiggy.
    core::InfoMain::SoTien = 12345;
    Data::SoTienWin = 700;
    Data::SoLuotQuayDuocTang = 2;
    Data::PiggyPercent = 40;
    Data::CurrentGameID = core::EnumGameId::GSlotHoaQua;
    ASSERT_TRUE(MountBuiltPackage("gamehoaqua"));
    ASSERT_TRUE(MountBuiltPackage("common"));
    ASSERT_TRUE(engine::SceneLoader::Load(engine, "GameHoaQua"));
    Step();
    auto* machine = slots::SlotMachine::Instant;
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(global().slotMachine, machine);
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_EQ(machine->TienNguoiChoi, 12345);
    EXPECT_EQ(machine->listHighLight.size(), 20u);
    EXPECT_EQ(machine->VachCuoiHighLight.size(), 20u);
    for (engine::Node* line : machine->listHighLight) EXPECT_FALSE(line->ActiveSelf());

    // Half a second of pumping gives the message time to arrive, and a wrongly repeated one time
    // to show up.
    PumpFor(0.5);
    const auto entered = game.WithCode(16);
    ASSERT_EQ(entered.size(), before + 1);
    EXPECT_EQ(entered.back().parameters.Size(), 1u);  // {0: 16} and nothing else

    auto* bar = dynamic_cast<slots::RecordingSlotController*>(machine->Controller());
    ASSERT_NE(bar, nullptr);
    // The whole vector is compared, so an extra, missing or swapped call fails. The order has
    // visible effects: SetWinText(0) comes before SetWin(700, true), so the win kept in Data is
    // what the panel shows last.
    const std::vector<std::string> expected = {"SetProgressPiggy(40)",
                                               "SetFreeSpins(0)",
                                               "DisplayFreeSpins(false)",
                                               "SetBet",
                                               "SetChoiThuToggle(false)",
                                               "SetMoney(12345)",
                                               "SetWinText(0)",
                                               "SetProgressBonus(0)",
                                               "SetChoiThuToggle(false)",
                                               "ClickChoiThu",
                                               "SetOnButtonSpin(true)",
                                               "SetFreeSpins(0)",
                                               "DisplayFreeSpins(false)",
                                               "SetTienBonusFreeSpinTruocKhiQuay",
                                               "SetSoLuotQuayDuocTang(2)",
                                               "SetWin(700, true)"};
    EXPECT_EQ(bar->calls, expected);

    // Leaving the scene lets the global controller forget the machine.
    EnterScene("Elsewhere");
    Step();
    // Both pointers live longer than the scene, so they must be null once the machine is gone.
    EXPECT_EQ(global().slotMachine, nullptr);
    EXPECT_EQ(slots::SlotMachine::Instant, nullptr);
}

}  // namespace
}  // namespace slots_test
