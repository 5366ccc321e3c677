// The session outlives a return to the login screen: only the logged-in flag goes, nothing that waits is
// lost.
#include <gtest/gtest.h>

#include "core/records/ClassLuuDSGame.h"
#include "core/shell/ShellFixture.h"
#include "platform/link/PeerListener.h"

namespace {

// Fills the session with one value of each kind that may be waiting while the lobby scene is up,
// then returns to the login scene and checks that the logged-in flag is the one thing that went.
// The session is a singleton that outlives the test, so the values set here are put back by hand
// at the end.
class SessionLifecycleTest : public shell_test::ShellFixture {};

TEST_F(SessionLifecycleTest, ReturnToLoginClearsOnlyLoggedAndKeepsWhatWaits) {
    auto& save = core::SaveData::GetInstance();
    // Into the lobby first, so the return really changes the scene.
    global().ChangeScene("Scene_MainGame");
    while (engine.SceneName() != "Scene_MainGame") Step();

    save.Logged = true;
    save.Purchases().Add({true, "receipt-1", "gold_pack_2", 77, core::ProductType::Consumable});
    save.ThayAvar = true;
    save.AnhUpload = {0x89, 'P', 'N', 'G'};
    // One response object goes into both fields, so the later comparisons show that the very same
    // pointer is still held, not merely an equal answer.
    auto notice = std::make_shared<linklib::OperationResponse>();
    notice->operationCode = 200;
    save.reponseSuKien = notice;
    save.responseVinhDanh = notice;
    save.DSGameData = std::make_shared<core::ClassLuuDSGame>();
    save.DSGameData->ListIDGame = {core::EnumGameId::GPoker, core::EnumGameId::GXocDia};
    save.SoTienCongSV = 5000;
    save.NoiDungChat = {"hello"};
    core::SaveData::GameIDCurrent = core::EnumGameId::GPoker;

    save.QuayLaiManHinhDangNhap();
    // Checked before any step: the flag drops within the call itself, while the scene change needs
    // further frames to finish.
    EXPECT_FALSE(save.Logged);
    while (engine.SceneName() != "Scene_Login") Step();
    // Gives the freshly loaded login scene time to run, so data dropped by its start-up would be
    // noticed too.
    Run(1.2);

    EXPECT_EQ(&core::SaveData::GetInstance(), &save) << "the session object is never replaced";
    // Must stop the test on failure, because the next lines index entry 0.
    ASSERT_EQ(save.Purchases().Entries().size(), 1u)
        << "a charged purchase must still be confirmed after the next login";
    EXPECT_EQ(save.Purchases().Entries()[0].TenItemIAP, "gold_pack_2");
    EXPECT_EQ(save.Purchases().Entries()[0].IDThanhToan, 77);
    EXPECT_TRUE(save.ThayAvar);
    EXPECT_EQ(save.AnhUpload.size(), 4u);
    EXPECT_EQ(save.reponseSuKien, notice);
    EXPECT_EQ(save.responseVinhDanh, notice);
    ASSERT_NE(save.DSGameData, nullptr);
    EXPECT_EQ(save.DSGameData->ListIDGame.size(), 2u);
    EXPECT_EQ(save.SoTienCongSV, 5000);
    EXPECT_EQ(save.NoiDungChat, std::vector<std::string>{"hello"});
    EXPECT_EQ(core::SaveData::GameIDCurrent, core::EnumGameId::GPoker);

    // The fixture's SetUp resets the flag and the purchases but not the other fields, so without
    // these lines they would leak into the next test of the process.
    save.Purchases() = {};
    save.reponseSuKien.reset();
    save.responseVinhDanh.reset();
    save.DSGameData.reset();
    save.ThayAvar = false;
    save.AnhUpload.clear();
    save.SoTienCongSV = 0;
    save.NoiDungChat.clear();
    core::SaveData::GameIDCurrent = core::EnumGameId::Lobby;
}

}  // namespace
