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
#include "platform/ui/Localization.h"

namespace {

using namespace lobby_test;

// Drives the lobby's menu bar through its click and update methods, then checks the bar's nodes
// and labels, the requests that reached the game server double, the page handed to the link opener
// and the scene. A test enters the game screen with Enter(), fetches the controller with Menu()
// and then acts on it. Much of the state lives in objects shared with the lobby: SaveData,
// InfoMain, GlobalController and the service registry. A value the bar reads, such as the carrier
// code or a stored count, therefore has to be set before the call that uses it.
class MainMenuControllerTest : public LobbyFixture {
  protected:
    // The store and the gold amount are shared and not part of the fixture object, so a count left
    // by one test would show up in the next. Only the fields named here are reset; a test that
    // depends on another one, such as Logged, sets it itself.
    void SetUp() override {
        LobbyFixture::SetUp();
        auto& save = core::SaveData::GetInstance();
        save.clientConfig = std::make_shared<core::ClientConfig>();
        save.countThu = 0;
        save.countSLGiftcode = 0;
        save.countSLDuocDuyet = 0;
        core::InfoMain::SoTien = 0;
    }
    // The lookup goes through the given screen's own bar, so after another Enter() the controller
    // has to be fetched again, as the layout test does for each case.
    lobby::MainMenuController& Menu(lobby::MainGameController& screen) {
        auto* menu = screen.thanhMenuSanhController->GetComponent<lobby::MainMenuController>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // A cast to a reference throws std::bad_cast if another kind of device is registered, so a
    // wrong setup fails here and not later on a missing carrier code.
    static services::FakeDeviceBridge& Device() {
        return dynamic_cast<services::FakeDeviceBridge&>(services::Registry::Get().device());
    }
};

// Both conditions are needed: of the four cases only carrier 41401 with the switch on gets the
// exchange layout. The right carrier with the switch off, another carrier and an empty one all
// fall back to the even layout.
TEST_F(MainMenuControllerTest, TheExchangeLayoutNeedsTheMyanmarCarrierAndTheSwitch) {
    struct Case {
        std::string carrier;
        bool exchange;
        std::vector<float> xs;
        bool area;
    };
    // With the exchange on, the buttons stand 150 apart in two groups of three, with 550 between
    // -275 and 275. With it off, all six are 220 apart.
    const std::vector<float> on{-575, -425, -275, 275, 425, 575};
    const std::vector<float> off{-550, -330, -110, 110, 330, 550};
    for (const Case& c : {Case{"41401", true, on, true}, Case{"41401", false, off, false},
                          Case{"45201", true, off, false}, Case{"", true, off, false}}) {
        SCOPED_TRACE(c.carrier + (c.exchange ? " on" : " off"));
        Device().carrierCode = c.carrier;
        core::SaveData::GetInstance().clientConfig->BatTatConfig.BatTatDoiThuong = c.exchange;
        auto& menu = Menu(Enter());
        // Called explicitly, so the layout is worked out from this case's carrier and switch
        // whatever entering the screen did.
        menu.ActiveGoDoiThuong();
        std::vector<float> xs;
        // The order here is the left-to-right order of the expected positions; moving a button in
        // one list means moving it in the other.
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

TEST_F(MainMenuControllerTest, EachCountSitsOnTheCornerOfTheButtonItCounts) {
    // A bare number beside another count says nothing: the gift codes waiting mark the Gift code button,
    // the new mails the Mail button, as the free turns mark the Lucky wheel's.
    core::SaveData::GetInstance().countThu = 2;
    auto& menu = Menu(Enter());
    menu.UpdateSoLuongGiftcode(2);
    menu.UpdateSoLuotVqmm();
    menu.UpdateNewMail(2);
    // Takes the world position as the button's centre and adds half its unscaled size, which gives
    // the top right corner: a button at (100, 50) sized 80 by 60 gives (140, 80).
    auto corner = [](const engine::Node& button) {
        const engine::Vec3 c = button.WorldPosition();
        return engine::Vec3{c.x + button.size.x / 2, c.y + button.size.y / 2, 0};
    };
    struct Case {
        const engine::Node* count;
        const engine::Node* button;
    };
    for (const Case c : {Case{&menu.lblSLGiftcode->node(), menu.BtnGifcode},
                         Case{&menu.lblVqmm->node(), menu.BtnVQMM}, Case{menu.thumoi, menu.BtnHomThu}}) {
        ASSERT_NE(c.button, nullptr);
        SCOPED_TRACE(c.count->Name());
        const engine::Vec3 at = c.count->WorldPosition(), want = corner(*c.button);
        // Half the counter's own size is the tolerance, so the corner must fall within the
        // counter: one 30 wide may be off by 15 at most.
        EXPECT_NEAR(at.x, want.x, c.count->size.x / 2);
        EXPECT_NEAR(at.y, want.y, c.count->size.y / 2);
    }
}

TEST_F(MainMenuControllerTest, TheCountersShowTheStoreAndHideBelowOne) {
    auto& save = core::SaveData::GetInstance();
    auto& menu = Menu(Enter());
    save.countThu = 5;
    // The argument and the stored count differ to tell them apart: 3 makes the marker visible,
    // while the text is the stored 5.
    menu.UpdateNewMail(3);
    EXPECT_TRUE(menu.thumoi->ActiveSelf());
    EXPECT_EQ(menu.lblSoEmail->Text(), "5");
    // The store still holds 5, so it is the argument 0 that hides the marker.
    menu.UpdateNewMail(0);
    EXPECT_FALSE(menu.thumoi->ActiveSelf());

    menu.UpdateSoLuongGiftcode(2);
    EXPECT_TRUE(menu.lblSLGiftcode->node().ActiveSelf());
    EXPECT_EQ(menu.lblSLGiftcode->Text(), "2");
    menu.UpdateSoLuongGiftcode(0);
    EXPECT_FALSE(menu.lblSLGiftcode->node().ActiveSelf());

    save.countSLDuocDuyet = 4;
    // The same split as for mail: 1 swaps the exchange button for the reward button, and the label
    // reads the stored 4. An argument of 0 swaps them back.
    menu.ActiveNhanThuong(1);
    EXPECT_TRUE(menu.btnNhanThuong->ActiveSelf());
    EXPECT_FALSE(menu.btnDoiThuong->ActiveSelf());
    EXPECT_EQ(menu.lblSLDoiThuong->Text(), "4");
    menu.ActiveNhanThuong(0);
    EXPECT_FALSE(menu.btnNhanThuong->ActiveSelf());
    EXPECT_TRUE(menu.btnDoiThuong->ActiveSelf());

    // No update method is called for the gold: the label picks up the new amount in the next
    // frame. A negative amount reads as 0.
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
    // Set first, so that finding it false later shows that the logout cleared it.
    core::SaveData::GetInstance().Logged = true;

    menu.ClickBack();
    // Gives a request time to arrive; without the wait, the empty check below could pass too
    // early.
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
    // Puts the screen in the state ClickBack must recognise: grid hidden, table list shown. Here
    // it sends 174 and swaps the panels back at once, with no logout request.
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
    // Blanks around the name are trimmed, but one inside it, or characters as in the third case,
    // lead to page 4. The length limit is inclusive: 64 characters are kept, 65 are not.
    for (const Case& c : {Case{" hall.support_1 ", "hall.support_1"}, Case{"", "4"},
                          Case{"../../evil?x=1", "4"}, Case{"a b", "4"}, Case{std::string(65, 'a'), "4"},
                          Case{std::string(64, 'a'), std::string(64, 'a')}}) {
        SCOPED_TRACE(c.configured);
        core::SaveData::GetInstance().clientConfig->UserFanpageFb = c.configured;
        // Cleared for each case, so the single entry expected below belongs to this click.
        links->opened.clear();
        menu.ClickHoTro();
        ASSERT_EQ(links->opened.size(), 1u);
        const std::string& url = links->opened[0];
        // Only the end of the address is compared; what stands before the page is left open.
        EXPECT_EQ(url.substr(url.size() - c.page.size()), c.page) << url;
    }
}

// A request the bar's buttons send: its code and, when it has one, the byte it carries under `key`.
struct Request {
    // The path of the button below the bar's node, as Find takes it.
    const char* button;
    int32_t code;
    // 0 means that no parameter is checked for this request.
    int key = 0;
    uint8_t value = 0;
};

TEST_F(MainMenuControllerTest, EachButtonAsksTheServerForItsPage) {
    auto& screen = Enter();
    auto* g = core::GlobalController::instance;
    Sent(14);  // the lobby arrival's own request
    for (const Request& r :
         {Request{"btnBanBe", 75}, Request{"btnInmenu/BtnHomThu", 80, 1, 0},
          Request{"btnInmenu/BtnThongBao", 10}, Request{"txtAva", 31}, Request{"btnXepHang", 77, 1, 1},
          Request{"btnInmenu/BtnVQMM", 14, 1, 10}, Request{"btnInListCuoc/btnTaiXiu", 143, 255, 25}}) {
        SCOPED_TRACE(r.button);
        // The previous button may have left the loading panel up, which would hide whether this
        // click raises it.
        g->ActiveLoading(false);
        // The table list's buttons are the ones shown while it is.
        Menu(screen).ActiveButtonInMenu(std::string_view(r.button).substr(0, 13) != "btnInListCuoc");
        // Counted relative to what was already sent, because the wheel's code 14 is also sent on
        // arrival: with one there already, the click must make it two.
        const size_t before = game.WithCode(r.code).size();
        auto* button = screen.thanhMenuSanhController->Find(r.button)->GetComponent<ui::Button>();
        ASSERT_NE(button, nullptr);
        // Clicking the button itself also tests that it is wired to its handler.
        button->Click();
        auto sent = Sent(r.code, before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        if (r.key) {
            EXPECT_EQ(sent.back().parameters.Get<uint8_t>(r.key), r.value);
        }
        // Only the mini game opens without the loading panel.
        EXPECT_EQ(g->LoadingShown(), r.code != 143);
    }
    EXPECT_TRUE(core::SaveData::GetInstance().showVqmm);
    // The rankings' loading panel says what it waits for.
    g->ActiveLoading(false);
    Menu(screen).ClickXepHang();
    auto* reconnect = g->panelLoading->Find("lblReconnect");
    EXPECT_TRUE(reconnect->ActiveSelf());
    EXPECT_EQ(reconnect->GetComponent<ui::Label>()->Text(), ui::Localization::Get("dangtaidulieu"));
}

TEST_F(MainMenuControllerTest, TheShopTheTermsAndTheOtherIapOpenWithoutAPageRequest) {
    auto& screen = Enter();
    auto& menu = Menu(screen);
    auto* g = core::GlobalController::instance;
    menu.ClickNapThe();
    EXPECT_TRUE(g->panelShop->ActiveSelf());
    EXPECT_TRUE(g->LoadingShown());

    // The guide copies the terms under the bar, the terms under the camera, a new copy each click.
    const auto copies = [](engine::Node& parent) {
        // Counts direct children only, adding 1 for each matching name.
        size_t n = 0;
        for (const auto& child : parent.Children()) n += child->Name() == "PanelDieuKhoan";
        return n;
    };
    menu.ClickHuongDan();
    menu.ClickDieuKhoan();
    screen.thanhMenuSanhController->Find("btnInmenu/BtnChinhSach")->GetComponent<ui::Button>()->Click();
    // Three clicks give one copy under the bar and two under the camera, so the BtnChinhSach
    // button opens the same terms as ClickDieuKhoan.
    EXPECT_EQ(copies(*screen.thanhMenuSanhController), 1u);
    EXPECT_EQ(copies(*screen.Camera), 2u);

    // Going to another purchase only logs out on the server: the player stays on the game screen.
    menu.ClickGoToAnotherIAP();
    EXPECT_EQ(Sent(3).size(), 1u);
    // Leaves time for a scene change to show, since code 3 is also what the ordinary logout sends
    // before going to the login scene.
    PumpFor(0.3);
    EXPECT_EQ(engine.SceneName(), "Scene_MainGame");
}

TEST_F(MainMenuControllerTest, TheExchangeButtonOnAnOpenExchangeLeavesNoIndicatorWaiting) {
    auto& screen = Enter();
    auto& menu = Menu(screen);
    auto* g = core::GlobalController::instance;
    g->ActiveLoading(false);
    menu.ClickDoiThuong();
    EXPECT_TRUE(screen.panelDoiThuong->ActiveSelf());
    EXPECT_TRUE(g->LoadingShown());
    g->ActiveLoading(false);  // as the list's answer does
    // The second click finds the exchange open: it must stay open and not raise the loading panel
    // again.
    menu.ClickDoiThuong();
    EXPECT_TRUE(screen.panelDoiThuong->ActiveSelf());
    EXPECT_FALSE(g->LoadingShown());
}

TEST_F(MainMenuControllerTest, TheServersCountersAndANewNameReachTheBar) {
    auto& screen = Enter();
    auto& menu = Menu(screen);
    // Message 81 (new mail) and 113 (new gift codes), as the dispatch hands them on.
    net::ReciveFromServer::parse(Response(81, 0, Params{{1, int32_t{3}}}));
    net::ReciveFromServer::parse(Response(113, 0, Params{{1, int32_t{2}}}));
    EXPECT_TRUE(menu.thumoi->ActiveSelf());
    // The mail label reads the store, which SetUp put at 0, so the dispatch has to store the 3
    // before it updates the bar.
    EXPECT_EQ(menu.lblSoEmail->Text(), "3");
    EXPECT_TRUE(menu.lblSLGiftcode->node().ActiveSelf());
    EXPECT_EQ(menu.lblSLGiftcode->Text(), "2");
    screen.SetMenuUserName("Someone");
    EXPECT_EQ(menu.lblUsername->Text(), "Someone");
}

}  // namespace
