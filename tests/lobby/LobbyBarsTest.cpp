// The lobby's bottom bar, the banners' taps and the coin path the mini-game button leaves behind.
#include <gtest/gtest.h>

#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/ports/WinMiniGamePort.h"
#include "core/widgets/Panel_Loading.h"
#include "lobby/LobbyFixture.h"
#include "lobby/banners/ItemBanner.h"
#include "lobby/menu/MainMenuController.h"
#include "lobby/menu/Panel_ThanhMenuDuoi.h"
#include "lobby/minigame/ButtonMiniGameDragDrop.h"
#include "net/link/LinkComponent.h"
#include "net/link/NetworkConnection.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/Sprite.h"
#include "table/BaseTable.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;

// Puts the purse, the mail count, the promotion flag and the banner list in a known state on top
// of the lobby fixture. These live in a singleton and in statics that outlast a single test, so a
// value left by one test would otherwise show up on the next one's bar.
class LobbyBarsTest : public LobbyFixture {
  protected:
    // The base connects the link and resets the session but loads no scene. A test can therefore
    // still overwrite these values before it calls Enter or Arrive.
    void SetUp() override {
        LobbyFixture::SetUp();
        auto& save = core::SaveData::GetInstance();
        save.countThu = 0;
        save.KhuyenMai = false;
        save.JsonBanner.clear();
        core::InfoMain::SoTien = 0;
    }
    // Looks the bar up through the screen at each call, so the screen must already be loaded by
    // Enter or Arrive.
    lobby::Panel_ThanhMenuDuoi& Bar(lobby::MainGameController& screen) {
        auto* bar =
            screen.ThanhMenuDuoi ? screen.ThanhMenuDuoi->GetComponent<lobby::Panel_ThanhMenuDuoi>() : nullptr;
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    // Waits for the arrival's own request so that what the test counts afterwards is its own.
    lobby::MainGameController& Arrive() {
        auto& screen = Enter();
        // Message 14 goes out on arrival. Sent pumps until the server has it, so it cannot turn up
        // late among the requests a test counts.
        Sent(14);
        return screen;
    }
};

// The name and the purse are set before Enter, so the first checks cover what the bar shows on
// arrival. The later change to the purse covers the refresh while it is on screen.
TEST_F(LobbyBarsTest, ThePlayerLineCutsTheNameAndNeverShowsMoneyBelowZero) {
    core::InfoMain::TenHienThi = "AVeryLongDisplayNameOfThirty";
    core::InfoMain::SoTien = -5;
    core::SaveData::GetInstance().KhuyenMai = true;
    auto& bar = Bar(Enter());
    EXPECT_EQ(bar.lblUsername->Text(), core::ToolFormat::ShowUserName("AVeryLongDisplayNameOfThirty", 18));
    // The name has 28 characters, so limits of 18 and 12 cut it differently. Without this check
    // the line above would still pass if the helper ignored its limit.
    EXPECT_NE(bar.lblUsername->Text(), core::ToolFormat::ShowUserName("AVeryLongDisplayNameOfThirty", 12));
    EXPECT_EQ(bar.lblSoLua->Text(), "0");
    EXPECT_TRUE(bar.goKM->ActiveSelf());
    EXPECT_FALSE(bar.goTBChatRieng->ActiveSelf());
    EXPECT_FALSE(bar.goTBGift->ActiveSelf());
    // Nothing tells the bar about the new amount. One step is enough for it to pick up the static
    // value and shorten 2,500,000 to 2,500K.
    core::InfoMain::SoTien = 2'500'000;
    Step();
    EXPECT_EQ(bar.lblSoLua->Text(), "2,500K");
}

TEST_F(LobbyBarsTest, TheBadgesShowTheStoresMailCountAndTheClosedMenusMark) {
    auto& save = core::SaveData::GetInstance();
    auto& bar = Bar(Enter());
    struct Case {
        // `stored` goes into the save data's countThu and `argument` is what ShowThuMoi receives.
        // They differ on purpose, to tell which of the two drives which badge.
        int stored, argument;
        bool marker;
        std::string shown;
        bool outside;
    };
    // With 5 stored and 3 passed, the number reads 5: the argument decides whether the marker
    // shows, the store supplies the figure. With 2 stored and 0 passed, the marker hides but the
    // outside mark stays, because that one follows the store.
    for (const Case& c :
         {Case{5, 3, true, "5", true}, Case{2, 0, false, "", true}, Case{0, 0, false, "", false}}) {
        SCOPED_TRACE(c.stored);
        save.countThu = c.stored;
        bar.ShowThuMoi(c.argument);
        EXPECT_EQ(bar.thumoi->ActiveSelf(), c.marker);
        if (c.marker) {
            EXPECT_EQ(bar.lblSoluongthumoi->Text(), c.shown);
        }
        EXPECT_EQ(bar.imgBaoMailNgoai->ActiveSelf(), c.outside);
        // showEmail takes no argument and sets the mark inside the menu from the stored count
        // alone. It must leave the outside mark as ShowThuMoi set it while the menu is closed.
        bar.showEmail();
        EXPECT_EQ(bar.imgBaoMail->ActiveSelf(), c.stored >= 1);
        EXPECT_EQ(bar.imgBaoMailNgoai->ActiveSelf(), c.outside);
    }
    // Unlike the mail badge, this one takes both its visibility and its number from the argument.
    bar.ShowSLGiftcodeMoi(4);
    EXPECT_TRUE(bar.goGCMoi->ActiveSelf());
    EXPECT_EQ(bar.lblSLGiftcode->Text(), "4");
    bar.ShowSLGiftcodeMoi(0);
    EXPECT_FALSE(bar.goGCMoi->ActiveSelf());

    // The menu opens at once and closes half a second after the tap that closes it.
    save.countThu = 1;
    // One letter is waiting, yet the outside mark hides while the menu is open. It returns once
    // the menu has really closed, not at the tap.
    bar.BatMenu();
    EXPECT_TRUE(bar.Menu->ActiveSelf());
    EXPECT_FALSE(bar.imgBaoMailNgoai->ActiveSelf());
    bar.DongMenu();
    // 0.4 s is still short of the half second; the next 0.2 s brings the total to 0.6 s and past
    // it.
    Step(0.4);
    EXPECT_TRUE(bar.Menu->ActiveSelf());
    Step(0.2);
    EXPECT_FALSE(bar.Menu->ActiveSelf());
    EXPECT_TRUE(bar.imgBaoMailNgoai->ActiveSelf());
}

TEST_F(LobbyBarsTest, TheBarsButtonsAskForTheirPages) {
    auto& screen = Arrive();
    auto* g = core::GlobalController::instance;
    Bar(screen).BatMenu();
    struct Case {
        const char* button;
        int32_t code;
        bool loading;
    };
    for (const Case& c : {Case{"txtAva", 31, true}, Case{"Menu/btnSuKien", 10, true},
                          Case{"Menu/btnHopThu", 80, false}, Case{"Menu/btnBanBe", 75, true}}) {
        SCOPED_TRACE(c.button);
        // Clears the spinner left by the previous case, so the check below sees what this button
        // alone did. The mail button is the one that must leave it off.
        g->ActiveLoading(false);
        // Counting from what was there before keeps the check exact even if the same code was
        // already sent earlier. Two requests from one click would fail it as well.
        const size_t before = game.WithCode(c.code).size();
        screen.ThanhMenuDuoi->Find(c.button)->GetComponent<ui::Button>()->Click();
        ASSERT_EQ(Sent(c.code, before + 1).size(), before + 1);
        EXPECT_EQ(g->LoadingShown(), c.loading);
    }
    screen.ThanhMenuDuoi->Find("Menu/btnShop")->GetComponent<ui::Button>()->Click();
    EXPECT_TRUE(g->panelShop->ActiveSelf());
}

TEST_F(LobbyBarsTest, AtATableTheBarGivesWayToTheTablesOwnControlsAndComesBackOnLeaving) {
    auto& screen = Arrive();
    screen.LoadGameFromResource(G::GPoker);
    Step();
    ASSERT_NE(screen.BanHienTai(), nullptr);
    engine::Node* chat = screen.banChoi_TongQuan->Find("btnMoChatText");
    ASSERT_NE(chat, nullptr);
    auto& input = ui::InputSystem::For(engine);
    // The table's chat button in the bottom corner, its lower edge where the bar's menu button lay.
    const engine::Vec3 at = chat->WorldPosition();
    // Two taps: the centre, and a point 4 units above the lower edge. For a button 60 high the
    // second lies 26 below the centre.
    for (const float dy : {0.0f, -chat->size.y / 2 + 4}) {
        engine::Node* hit = input.HitTest({at.x, at.y + dy});
        // A hit on a child of the button, such as its label, counts as a hit on the button.
        EXPECT_TRUE(hit && (hit == chat || hit->IsChildOf(*chat)))
            << dy << ": the tap reaches " << (hit ? hit->Path() : "nothing");
    }
    // The hit test tells who receives the tap, not what the player sees, so drawing over the
    // button is checked separately, for the bar itself and for everything beneath it.
    for (const engine::Node* over : ui::NodesCovering(engine, *chat))
        if (over->IsChildOf(*screen.ThanhMenuDuoi) || over == screen.ThanhMenuDuoi)
            ADD_FAILURE() << over->Path() << " is drawn over the table's chat button";

    core::SaveData::GetInstance().ThoatBan = false;
    screen.Exit();
    Step();
    ASSERT_TRUE(screen.ThanhMenuDuoi->ActiveInHierarchy()) << "back in the lobby, its bar is back";
    Bar(screen).BatMenu();
    Step();
    screen.ThanhMenuDuoi->Find("Menu/btnHopThu")->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(Sent(80).size(), 1u);
}

TEST_F(LobbyBarsTest, BackAsksOnTheGridAndOnTheTableListOnlyShowsTheGrid) {
    auto& screen = Arrive();
    auto& bar = Bar(screen);
    auto* link = net::NetworkConnection::instance;
    const auto peer = link->CurrentPeer();

    // Sets up the table list by hand, with the grid hidden, so the first Back has something to
    // return from.
    screen.ActivePanelMenuGame(false);
    screen.ActivePanelListMucCuoc(true);
    bar.ClickBack();
    EXPECT_TRUE(screen.panelMenuGame->ActiveSelf());
    EXPECT_FALSE(screen.panelListMucCuoc->ActiveSelf());

    bar.ClickBack();
    // The absence of a request cannot be waited for, so the link gets 0.3 s in which a wrong one
    // would have arrived.
    PumpFor(0.3);
    EXPECT_TRUE(game.WithCode(3).empty()) << "only a question so far";
    EXPECT_TRUE(game.WithCode(174).empty()) << "the bottom bar does not leave the room itself";
    // Confirming sends message 3, replaces the connection's peer and ends in the login scene. The
    // peer was saved at the start of the test for this comparison.
    core::GlobalController::instance->panelPopup->clickOk();
    EXPECT_EQ(Sent(3).size(), 1u);
    EXPECT_NE(link->CurrentPeer(), peer);
    PumpUntil([&] { return engine.SceneName() == "Scene_Login"; });
    EXPECT_EQ(engine.SceneName(), "Scene_Login");
}

TEST_F(LobbyBarsTest, ABannerTapOpensWhatItsKindSays) {
    auto& screen = Arrive();
    // The registry holds a double that records addresses instead of opening them. The cast reaches
    // its list and fails the test early if another opener is installed.
    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    ASSERT_NE(links, nullptr);
    auto& banner = screen.Camera->CreateChild("Banner").AddComponent<lobby::ItemBanner>();
    auto* g = core::GlobalController::instance;

    // Web: only http and https addresses reach the browser.
    for (const auto& [url, opened] :
         std::vector<std::pair<std::string, bool>>{{"https://example.org/event", true},
                                                   {"javascript:alert(1)", false},
                                                   {"file:///etc/passwd", false}}) {
        SCOPED_TRACE(url);
        // The opener keeps its list between cases, so an address from the previous case would be
        // counted again.
        links->opened.clear();
        banner.SetItemBanner("", core::LoaiBanner::Web, url, G::Lobby);
        banner.OnClick();
        EXPECT_EQ(links->opened.size(), opened ? 1u : 0u);
    }

    banner.SetItemBanner("", core::LoaiBanner::MiniGame, "", G::GBauCuaMini);
    banner.OnClick();
    // The newest request is read, since the banner's own tap is the last to have asked. Parameter
    // 255 carries 40 for this mini-game.
    EXPECT_EQ(Sent(143).back().parameters.Get<uint8_t>(255), 40);

    banner.SetItemBanner("", core::LoaiBanner::GameBanChoi, "", G::GPoker);
    banner.OnClick();
    EXPECT_EQ(Sent(19).back().parameters.Get<uint8_t>(1), 2);

    // The shop opens here, without asking the server.
    const size_t sent = game.requests.size();
    banner.SetItemBanner("", core::LoaiBanner::NapXu, "", G::Lobby);
    banner.OnClick();
    EXPECT_TRUE(g->panelShop->ActiveSelf());
    PumpFor(0.3);
    EXPECT_EQ(game.requests.size(), sent);
}

// Stands in for the mini-game win effect: remembers where its coins start.
class CoinPath : public engine::Component, public core::Panel_WinMiniGamePort {
  public:
    // A list rather than a single position, so the test can also tell that one drop reports
    // exactly once.
    std::vector<engine::Vec3> starts;
    void SetCoinPathStart(engine::Vec3 world) override { starts.push_back(world); }
};

TEST_F(LobbyBarsTest, ADropPutsTheCoinPathsStartWhereTheButtonWasLetGo) {
    auto& screen = Enter();
    auto& path = screen.PanelTienBay->AddComponent<CoinPath>();
    auto* b = screen.NutDiChuyenMiniGame->GetComponent<lobby::ButtonMiniGameDragDrop>();
    ASSERT_NE(b, nullptr);
    b->node().localPosition = {100, 20, 0};
    ui::PointerEvent e;
    ASSERT_TRUE(b->OnDragStart(e));
    e.delta = {10, 10};
    b->OnDrag(e);
    // Read before OnDragEnd, so the expected point is the place of release whatever the drop then
    // does to the button's position.
    const engine::Vec3 letGo = b->node().WorldPosition();
    b->OnDragEnd(e);
    ASSERT_EQ(path.starts.size(), 1u);
    EXPECT_FLOAT_EQ(path.starts[0].x, letGo.x);
    EXPECT_FLOAT_EQ(path.starts[0].y, letGo.y);
}

TEST_F(LobbyBarsTest, TheLoadingSpinnerTurnsAStepEveryTwentiethOfASecondFromItsShowing) {
    Enter();
    auto* g = core::GlobalController::instance;
    auto* spinner = g->panelLoading->GetComponent<core::Panel_Loading>();
    ASSERT_NE(spinner, nullptr);
    engine::Node* image = g->panelLoading->Find("spinner");
    // Hiding first makes the next call a real showing. The reconnect line is switched on by hand
    // to prove that a plain showing turns it off.
    g->ActiveLoading(false);
    g->panelLoading->Find("lblReconnect")->SetActive(true);
    g->ActiveLoading(true);
    EXPECT_FALSE(g->panelLoading->Find("lblReconnect")->ActiveSelf());
    const float start = image->localRotation;
    Step(0.04);
    EXPECT_FLOAT_EQ(image->localRotation, start);
    Step(0.02);
    // The first step falls at 0.05 s, between the checks at 0.04 and 0.06. Each step is 22.5
    // degrees, so sixteen of them make a full turn.
    EXPECT_FLOAT_EQ(image->localRotation, start - 22.5f);
    // Showing it again starts the wait again but keeps the angle.
    Step(0.03);
    // By now 0.09 s have passed since the first showing. Had the timer run on, the next 0.04 s
    // would cross 0.10 and turn the image; starting over, it has to wait until 0.05 again.
    g->ActiveLoading(false);
    g->ActiveLoading(true);
    Step(0.04);
    EXPECT_FLOAT_EQ(image->localRotation, start - 22.5f);
    Step(0.02);
    EXPECT_FLOAT_EQ(image->localRotation, start - 45);
}

// The loading panel as the link shows it while it connects.
struct ConnectingLink : net::LinkComponent {
    using net::LinkComponent::ShowLoading;
};

// The friends list asked for and never answered: the spinner goes at ten seconds with a word to the player.
// The link's own connecting wait is not an answer and keeps the spinner until the link says.
TEST_F(LobbyBarsTest, AnUnansweredRequestTakesTheSpinnerDownAfterTenSecondsAndSaysSo) {
    auto& screen = Arrive();
    auto* g = core::GlobalController::instance;
    auto* menu = screen.thanhMenuSanhController->GetComponent<lobby::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    menu->ClickBanBe();
    EXPECT_TRUE(g->LoadingShown());
    // Stops just short of the limit; the further 0.2 s brings the wait to 10.1 s.
    Run(9.9, 0.1);
    EXPECT_TRUE(g->LoadingShown());
    EXPECT_FALSE(g->panelPopupToast->Showing());
    Run(0.2, 0.1);
    EXPECT_FALSE(g->LoadingShown());
    ASSERT_TRUE(g->panelPopupToast->Showing());
    EXPECT_EQ(g->panelPopupToast->Text(), "The server did not answer. Please try again.");
    EXPECT_EQ(Sent(75).size(), 1u) << "the request went out and was left unanswered";

    // Shown again, the wait starts from nothing.
    Run(3);
    g->ActiveLoading(true);
    // 6 s before the second showing and 9.5 s after it make 15.5 in all. The spinner survives
    // because the limit counts from the latest showing.
    Run(6, 0.1);
    g->ActiveLoading(false);
    g->ActiveLoading(true);
    Run(9.5, 0.1);
    EXPECT_TRUE(g->LoadingShown());

    ConnectingLink::ShowLoading(true, "dangketnoi");
    // Three times the ordinary limit, so a connecting wait that timed out like a request would be
    // caught here.
    Run(30, 0.1);
    EXPECT_TRUE(g->LoadingShown());
    ConnectingLink::ShowLoading(false);
    EXPECT_FALSE(g->LoadingShown());
}

// A panel that opens while the spinner waits (here the guide, as a push would open one) is the player's to
// read: the spinner goes at once and nothing of it is drawn over the panel. A panel already open when the
// spinner is shown, or shown again, stays beneath it while it waits.
TEST_F(LobbyBarsTest, APanelOpenedWhileTheSpinnerWaitsIsNeverDrawnBeneathIt) {
    auto& screen = Arrive();
    auto* g = core::GlobalController::instance;
    auto* menu = screen.thanhMenuSanhController->GetComponent<lobby::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    // Tells whether any part of the loading panel is drawn over `panel`. The covering node may be
    // a child such as the spinner image, so each one is followed up through its parents.
    const auto spinnerOver = [&](const engine::Node& panel) {
        for (engine::Node* n : ui::NodesCovering(engine, panel))
            for (engine::Node* up = n; up; up = up->Parent())
                if (up == g->panelLoading) return true;
        return false;
    };

    screen.ActiveSetting(true);
    engine::Node* before = screen.panelThietLap.Get();
    ASSERT_NE(before, nullptr);
    menu->ClickBanBe();
    Run(2, 0.1);
    ASSERT_TRUE(g->LoadingShown()) << "a panel opened before the spinner waits beneath it";
    EXPECT_TRUE(spinnerOver(*before));

    screen.SetBangHuongDan();
    engine::Node* after = screen.panelHuongDan.Get();
    ASSERT_NE(after, nullptr);
    ASSERT_TRUE(after->ActiveInHierarchy());
    // The spinner is checked after a step has run, which gives it the chance to notice the newly
    // opened panel.
    Step();
    EXPECT_FALSE(g->LoadingShown());
    EXPECT_FALSE(spinnerOver(*after));
    // Runs past the moment the original ten seconds would have ended, showing that the countdown
    // was dropped along with the picture and no late message follows.
    Run(10, 0.1);
    EXPECT_FALSE(g->LoadingShown());
    EXPECT_FALSE(g->panelPopupToast->Showing()) << "the panel answered the wait: nothing to apologise for";

    // Shown again over both, for a request of its own, it waits its ten seconds.
    g->ActiveLoading(true);
    Run(5, 0.1);
    EXPECT_TRUE(g->LoadingShown());
    EXPECT_TRUE(spinnerOver(*after));
    // Asked for again while it turns, it stays over a panel that opened in between.
    ASSERT_NE(screen.panelDoiTen, nullptr);
    screen.panelDoiTen->SetActive(true);
    // Called before any step runs, so the panel already counts as open when the spinner is asked
    // for again. With a step in between, the spinner would give way as it did to the guide.
    g->ActiveLoading(true);
    Step();
    EXPECT_TRUE(g->LoadingShown());
    EXPECT_TRUE(spinnerOver(*screen.panelDoiTen));
}

}  // namespace
