// The rules popup from the lobby: the shipped rules text of the open game under its title, the first
// exact entry of a game, and the text shown from its top on every opening.
#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "lobby/LobbyFixture.h"
#include "lobby/rules/Popup_LuatChoiGame.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Label.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;
using lobby::Popup_LuatChoiGame;

// Tries the lookup of a game's rules on a small list, then the popup that shows the result. The
// screen opens the popup for the current game, holds it in panelLuatChoi, and that handle reads
// null a frame after closing. The same component also serves the top-up guide, made from another
// template, where it switches between a notice and a guide.
TEST(RulesLookupTest, TheFirstExactKeyWins) {
    const lobby::ListLuatChoi list{
        {{"GPokerX", "not this"}, {"gpoker", "nor this"}, {"GPoker", "first"}, {"GPoker", "second"}}};
    // The longer key and the lower-case key stand first and are both passed over, so neither a
    // prefix nor a match that ignores case is enough. Of the two equal keys the earlier one wins.
    EXPECT_EQ(Popup_LuatChoiGame::ContentOf(list, G::GPoker), "first");
    // A game without an entry gives an empty text, which is what the check over all the table
    // games below relies on.
    EXPECT_EQ(Popup_LuatChoiGame::ContentOf(list, G::GLieng), "");
}

class Popup_LuatChoiGameTest : public LobbyFixture {};

TEST_F(Popup_LuatChoiGameTest, TheRulesOfTheOpenGameShowUnderItsTitleFromTheTop) {
    auto& screen = Enter();
    // Set before the call, which takes no argument and shows the rules of the current game.
    core::SaveData::GameIDCurrent = G::GLieng;
    screen.SetBangLuatChoiTungGame();
    ASSERT_NE(screen.panelLuatChoi.Get(), nullptr);
    auto* popup = screen.panelLuatChoi->GetComponent<Popup_LuatChoiGame>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lblTieuDe->Text(), "Rules of Lieng");
    EXPECT_NE(popup->lblContent->Text().find("three cards"), std::string::npos) << popup->lblContent->Text();
    EXPECT_TRUE(popup->node().ActiveSelf());

    // Every game with a table has its text in the shipped resource.
    for (G game : screen.ListBanChoiKeys()) {
        SCOPED_TRACE(std::string(core::EnumGameIdName(game)));
        EXPECT_FALSE(Popup_LuatChoiGame::ContentOf(Popup_LuatChoiGame::VietLanguages, game).empty());
    }

    // The text is drawn over the popup, not under its background.
    Step();
    const auto covers = ui::NodesCovering(engine, popup->lblContent->node());
    EXPECT_TRUE(covers.empty()) << covers.back()->Path() << " is drawn over the rules";

    popup->scrool->localPosition = {0, 300, 0};
    // Filling in the same game again still puts the scrolled text back at 0, at once and without a
    // frame.
    popup->ThietLapNoiDungLuatChoi(G::GLieng);
    EXPECT_EQ(popup->scrool->localPosition.y, 0.0f);

    // Closed, it goes; the next opening makes a new one.
    popup->node().Find("btnDong")->GetComponent<ui::Button>()->onClick.Invoke();
    Step();
    EXPECT_EQ(screen.panelLuatChoi.Get(), nullptr);
}

}  // namespace

namespace {

TEST_F(Popup_LuatChoiGameTest, TheFirstTopUpNoticeClosesTheRulesAndOpensTheShop) {
    auto& screen = lobby_test::LobbyFixture::Enter();
    screen.SetBangLuatChoiTungGame();
    auto* popup = screen.panelLuatChoi->GetComponent<Popup_LuatChoiGame>();
    popup->OpenTB();
    ASSERT_TRUE(popup->ContentTB->ActiveSelf());
    auto& global = *core::GlobalController::instance;
    // Checked first, so that the shop found open below was opened by the button.
    ASSERT_FALSE(global.panelShop->ActiveSelf());
    popup->node().Find("ContentTB/btnNapLanDau")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(global.panelShop->ActiveSelf());
    EXPECT_TRUE(global.panelLoading->ActiveSelf());
    Step();
    EXPECT_EQ(screen.panelLuatChoi.Get(), nullptr);
}

TEST_F(Popup_LuatChoiGameTest, TheTopUpGuideIsTheSamePopupWithItsOwnContent) {
    engine::Node* made = engine::Resources::Instantiate("PanelHuongDanNap", Top("Shop"));
    ASSERT_NE(made, nullptr);
    auto* guide = made->GetComponent<Popup_LuatChoiGame>();
    ASSERT_NE(guide, nullptr);
    guide->OpenTB();
    // Called while the notice is open: it has to hide the notice as well as show the guide, or
    // both would stand in the popup together.
    guide->ClickHDNapXuQuaSim();
    EXPECT_EQ(guide->lblTieuDe->Text(), "Guide");
    EXPECT_TRUE(guide->ContentHDNap->ActiveSelf());
    EXPECT_FALSE(guide->ContentTB->ActiveSelf());
}

TEST_F(Popup_LuatChoiGameTest, TheGuideOpensOnceAndGoesWhenClosed) {
    auto& screen = lobby_test::LobbyFixture::Enter();
    screen.SetBangHuongDan();
    // A second call while the guide is open must keep to the one already there; the count by name
    // would show a copy.
    screen.SetBangHuongDan();
    EXPECT_EQ(Named(screen, "Popup_HDGame"), 1u);
    engine::Node* guide = screen.panelHuongDan.Get();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->ActiveSelf());
    guide->Find("btnDong")->GetComponent<ui::Button>()->onClick.Invoke();
    Step();
    EXPECT_EQ(screen.panelHuongDan.Get(), nullptr);
    screen.SetBangHuongDan();
    EXPECT_NE(screen.panelHuongDan.Get(), nullptr);
}

}  // namespace
