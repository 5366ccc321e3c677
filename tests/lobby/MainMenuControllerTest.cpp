// The lobby's menu bar on the game screen: its counters, the exchange layout of its buttons, the way back
// and the logout, and the support page it opens.
#include <gtest/gtest.h>

#include "core/app/ClientConfig.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "lobby/LobbyFixture.h"
#include "lobby/menu/MainMenuController.h"
#include "net/link/NetworkConnection.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

using namespace lobby_test;

class MainMenuControllerTest : public LobbyFixture {
  protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        auto& save = core::SaveData::GetInstance();
        save.clientConfig = std::make_shared<core::ClientConfig>();
        save.countThu = 0;
        save.countSLGiftcode = 0;
        save.countSLDuocDuyet = 0;
        core::InfoMain::SoTien = 0;
    }
    lobby::MainMenuController& Menu(lobby::MainGameController& screen) {
        auto* menu = screen.thanhMenuSanhController->GetComponent<lobby::MainMenuController>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    static services::FakeDeviceBridge& Device() {
        return dynamic_cast<services::FakeDeviceBridge&>(services::Registry::Get().device());
    }
};

TEST_F(MainMenuControllerTest, TheExchangeLayoutNeedsTheMyanmarCarrierAndTheSwitch) {
    struct Case {
        std::string carrier;
        bool exchange;
        std::vector<float> xs;
        bool area;
    };
    const std::vector<float> on{-575, -425, -275, 275, 425, 575};
    const std::vector<float> off{-550, -330, -110, 110, 330, 550};
    for (const Case& c : {Case{"41401", true, on, true}, Case{"41401", false, off, false},
                          Case{"45201", true, off, false}, Case{"", true, off, false}}) {
        SCOPED_TRACE(c.carrier + (c.exchange ? " on" : " off"));
        Device().carrierCode = c.carrier;
        core::SaveData::GetInstance().clientConfig->BatTatConfig.BatTatDoiThuong = c.exchange;
        auto& menu = Menu(Enter());
        menu.ActiveGoDoiThuong();
        std::vector<float> xs;
        for (auto* b : {menu.BtnChinhSach, menu.BtnGifcode, menu.BtnThongBao, menu.BtnHomThu, menu.BtnHoTro,
                        menu.BtnVQMM}) {
            xs.push_back(b->localPosition.x);
            EXPECT_FLOAT_EQ(b->localPosition.y, 95);
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(menu.gobattatDoiThuong->ActiveSelf(), c.area);
        EXPECT_FALSE(menu.TenGame->ActiveSelf());
    }
}

TEST_F(MainMenuControllerTest, TheCountersShowTheStoreAndHideBelowOne) {
    auto& save = core::SaveData::GetInstance();
    auto& menu = Menu(Enter());
    save.countThu = 5;
    menu.UpdateNewMail(3);
    EXPECT_TRUE(menu.thumoi->ActiveSelf());
    EXPECT_EQ(menu.lblSoEmail->Text(), "5");
    menu.UpdateNewMail(0);
    EXPECT_FALSE(menu.thumoi->ActiveSelf());

    menu.UpdateSoLuongGiftcode(2);
    EXPECT_TRUE(menu.lblSLGiftcode->node().ActiveSelf());
    EXPECT_EQ(menu.lblSLGiftcode->Text(), "2");
    menu.UpdateSoLuongGiftcode(0);
    EXPECT_FALSE(menu.lblSLGiftcode->node().ActiveSelf());

    save.countSLDuocDuyet = 4;
    menu.ActiveNhanThuong(1);
    EXPECT_TRUE(menu.btnNhanThuong->ActiveSelf());
    EXPECT_FALSE(menu.btnDoiThuong->ActiveSelf());
    EXPECT_EQ(menu.lblSLDoiThuong->Text(), "4");
    menu.ActiveNhanThuong(0);
    EXPECT_FALSE(menu.btnNhanThuong->ActiveSelf());
    EXPECT_TRUE(menu.btnDoiThuong->ActiveSelf());

    core::InfoMain::SoTien = -700;
    Step();
    EXPECT_EQ(menu.lblSoGold->Text(), "0");
    core::InfoMain::SoTien = 1500;
    Step();
    EXPECT_EQ(menu.lblSoGold->Text(), core::ToolFormat::Format_MoneyKMB(1500));
}

TEST_F(MainMenuControllerTest, BackOnTheGridOnlyAsksAndTheLogoutRunsOnOk) {
    auto& screen = Enter();
    auto& menu = Menu(screen);
    auto* link = net::NetworkConnection::instance;
    ASSERT_NE(link, nullptr);
    const auto peer = link->CurrentPeer();
    core::SaveData::GetInstance().Logged = true;

    menu.ClickBack();
    PumpFor(0.3);
    EXPECT_TRUE(game.WithCode(3).empty()) << "only a question so far";
    auto* popup = core::GlobalController::instance->panelPopup;
    ASSERT_NE(popup, nullptr);
    popup->clickOk();

    EXPECT_EQ(Sent(3).size(), 1u);
    EXPECT_NE(link->CurrentPeer(), peer) << "a new game-link peer";
    EXPECT_FALSE(core::SaveData::GetInstance().Logged);
    PumpUntil([&] { return engine.SceneName() == "Scene_Login"; });
    EXPECT_EQ(engine.SceneName(), "Scene_Login");
}

TEST_F(MainMenuControllerTest, BackOnTheTableListLeavesTheRoomWithoutAsking) {
    auto& screen = Enter();
    screen.ActivePanelMenuGame(false);
    screen.ActivePanelListMucCuoc(true);
    Menu(screen).ClickBack();
    EXPECT_EQ(Sent(174).size(), 1u);
    EXPECT_TRUE(screen.panelMenuGame->ActiveSelf());
    EXPECT_FALSE(screen.panelListMucCuoc->ActiveSelf());
    EXPECT_TRUE(game.WithCode(3).empty());
}

TEST_F(MainMenuControllerTest, SupportOpensTheConfiguredPageOrPageFourForAnythingElse) {
    auto& menu = Menu(Enter());
    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    ASSERT_NE(links, nullptr);
    struct Case {
        std::string configured, page;
    };
    for (const Case& c : {Case{" hall.support_1 ", "hall.support_1"}, Case{"", "4"},
                          Case{"../../evil?x=1", "4"}, Case{"a b", "4"}, Case{std::string(65, 'a'), "4"},
                          Case{std::string(64, 'a'), std::string(64, 'a')}}) {
        SCOPED_TRACE(c.configured);
        core::SaveData::GetInstance().clientConfig->UserFanpageFb = c.configured;
        links->opened.clear();
        menu.ClickHoTro();
        ASSERT_EQ(links->opened.size(), 1u);
        const std::string& url = links->opened[0];
        EXPECT_EQ(url.substr(url.size() - c.page.size()), c.page) << url;
    }
}

}  // namespace
