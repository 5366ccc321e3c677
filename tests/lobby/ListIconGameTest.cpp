// The lobby's icon grid built from the game list as the dispatch stores it, and the icons' clicks.
#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/ports/LobbyPort.h"
#include "core/records/DataJackPotSlot.h"
#include "core/widgets/SkeletonAnimation.h"
#include "lobby/LobbyFixture.h"
#include "lobby/icons/ItemGame.h"
#include "lobby/icons/ListIconGame.h"
#include "lobby/packages/SlotAbstractItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenPosition.h"
#include "support/ScreenRects.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;
using linklib::Value;

class ListIconGameTest : public LobbyFixture {
  protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        auto& save = core::SaveData::GetInstance();
        save.NDThongBaoSV.clear();
        save.JsonBanner.clear();
        auto* g = core::GlobalController::instance;
        g->firstLoadJackpot = false;
        g->GameIdFirst.clear();
        g->ShowFirst.clear();
        g->TienJackpotFirst.clear();
    }
    // The game list (message 44) through the dispatch: ids, states, links and badges.
    void GameList(Params p) { net::ReciveFromServer::parse(Response(44, 0, std::move(p))); }
    static lobby::ListIconGame& Grid(lobby::MainGameController& screen) {
        auto* grid = screen.panelMenuGame->GetComponent<lobby::ListIconGame>();
        EXPECT_NE(grid, nullptr);
        return *grid;
    }
    static std::vector<std::string> Cells(lobby::ListIconGame& grid) {
        std::vector<std::string> names;
        for (const auto& child : grid.ListGame->Children()) {
            auto* item = child->GetComponent<lobby::ItemGame>();
            names.push_back(item ? std::string(core::EnumGameIdName(item->idgame)) : child->Name());
        }
        return names;
    }
    static lobby::ItemGame* Icon(lobby::ListIconGame& grid, size_t cell) {
        return grid.ListGame->Children().at(cell)->GetComponent<lobby::ItemGame>();
    }
};

TEST_F(ListIconGameTest, SlotIconsStartAPairAndEveryOtherIdMakesNoIcon) {
    GameList(Params{{1, linklib::Bytes{2, 31, 7, 8, 32, 18, 40}},
                    {2, linklib::Bytes{0, 0, 0, 0, 0, 0, 0}},
                    {3, std::vector<std::string>{"", "", "", "", "", "", ""}},
                    {4, linklib::Bytes{0, 0, 0, 0, 0, 0, 0}}});
    auto& screen = Enter();
    auto& grid = Grid(screen);
    EXPECT_TRUE(grid.cloned);
    // Poker fills cell 0, so each slot icon is pushed to the next even cell by a spacer before it.
    const std::vector<std::string> want{"GPoker",     "ItemGameNull", "SlotThanTai",    "ItemGameNull",
                                        "GLieng",     "ItemGameNull", "SlotXengHoaQua", "ItemGameNull",
                                        "GMiniPoker", "GMiniBauCua"};
    EXPECT_EQ(Cells(grid), want);
    EXPECT_EQ(grid.SlotThanTaiItem, grid.ListGame->Children().at(2).get());
    EXPECT_EQ(grid.SlotXengHoaQuaItem, grid.ListGame->Children().at(6).get());

    // A later list does not rebuild the icons.
    GameList(Params{{1, linklib::Bytes{3}}});
    Step();
    EXPECT_EQ(Cells(grid), want);

    // The slot icons are tiles that keep their packages; the grid's own entry to the fruit slot asks the
    // server directly.
    EXPECT_NE(grid.SlotXengHoaQuaItem->GetComponent<lobby::SlotXengHoaQuaItem>(), nullptr);
    EXPECT_NE(grid.SlotThanTaiItem->GetComponent<lobby::SlotThanTaiItem>(), nullptr);
    Sent(14);
    const size_t before = game.WithCode(14).size();
    grid.ClickHoaQua();
    auto sent = Sent(14, before + 1);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().parameters.Get<uint8_t>(1), 32);
    EXPECT_TRUE(core::GlobalController::instance->LoadingShown());
}

TEST_F(ListIconGameTest, AnIconShowsItsStateAndBadgeAndAShortOrMissingListIsReadWithDefaults) {
    // Only the ids are complete: the companions give out after the first and second games.
    GameList(Params{{1, linklib::Bytes{2, 7, 11}}, {2, linklib::Bytes{1, 0}}, {4, linklib::Bytes{2}}});
    auto& screen = Enter();
    auto& grid = Grid(screen);
    ASSERT_EQ(Cells(grid), (std::vector<std::string>{"GPoker", "GLieng", "GXiTo"}));
    struct Case {
        size_t cell;
        float alpha;
        bool badge;
        std::string badgeSprite;
    };
    for (const Case& c : {Case{0, 0.5f, true, "Hot"}, Case{1, 1, false, ""}, Case{2, 1, false, ""}}) {
        SCOPED_TRACE(c.cell);
        lobby::ItemGame* icon = Icon(grid, c.cell);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->spGame->GetColor().a, c.alpha);
        EXPECT_FLOAT_EQ(icon->lblTenGame->GetColor().a, c.alpha);
        EXPECT_EQ(icon->spGame->SpriteName(), std::string(core::EnumGameIdName(icon->idgame)));
        EXPECT_EQ(icon->lblTenGame->Key(), std::string(core::EnumGameIdName(icon->idgame)));
        EXPECT_EQ(icon->goNew->ActiveSelf(), c.badge);
        if (c.badge) {
            EXPECT_EQ(icon->goNew->GetComponent<ui::Sprite>()->SpriteName(), c.badgeSprite);
        }
    }
}

TEST_F(ListIconGameTest, AGameListWithoutIdsGivesAnEmptyGrid) {
    GameList(Params{{2, linklib::Bytes{0, 1}}});
    auto& screen = Enter();
    EXPECT_TRUE(Cells(Grid(screen)).empty());
}

TEST_F(ListIconGameTest, AClickEntersAnOpenGameAndAComingGameOnlySaysSo) {
    GameList(Params{{1, linklib::Bytes{2, 7, 11}},
                    {2, linklib::Bytes{1, 1, 0}},
                    {3, std::vector<std::string>{"https://example.org/soon", "", ""}},
                    {4, linklib::Bytes{0, 0, 0}}});
    auto& screen = Enter();
    auto& grid = Grid(screen);
    PumpFor(0.2);
    const size_t before = game.WithCode(14).size();

    Icon(grid, 0)->ClickItem();  // under maintenance, with a link: still to come
    PumpFor(0.3);
    EXPECT_EQ(game.WithCode(14).size(), before);
    auto* toast = core::GlobalController::instance->panelPopupToast;
    EXPECT_TRUE(toast->Showing());
    EXPECT_EQ(toast->Text(), ui::Localization::Get("gamesapra"));

    // Under maintenance without a link, and open: both ask the server.
    for (size_t cell : {1u, 2u}) {
        SCOPED_TRACE(cell);
        const size_t sent = game.WithCode(14).size();
        Icon(grid, cell)->ClickItem();
        auto requests = Sent(14, sent + 1);
        ASSERT_EQ(requests.size(), sent + 1);
        EXPECT_EQ(requests.back().parameters.Get<uint8_t>(1), static_cast<uint8_t>(Icon(grid, cell)->idgame));
    }
}

TEST_F(ListIconGameTest, JackpotsWaitingForTheGridAreShownAndCountedOverFourPointEightSeconds) {
    GameList(
        Params{{1, linklib::Bytes{2, 7, 11}}, {2, linklib::Bytes{0, 0, 0}}, {4, linklib::Bytes{0, 0, 0}}});
    auto* g = core::GlobalController::instance;
    g->firstLoadJackpot = true;
    // Lieng's entry comes first, and Xi To's has no flag: the walk stops at the shortest list.
    g->GameIdFirst = {G::GLieng, G::GPoker, G::GXiTo};
    g->ShowFirst = {false, true};
    g->TienJackpotFirst = {0, 1'234'567, 99};
    auto& grid = Grid(Enter());
    lobby::ItemGame* poker = Icon(grid, 0);
    lobby::ItemGame* lieng = Icon(grid, 1);
    ASSERT_NE(poker, nullptr);
    ASSERT_NE(lieng, nullptr);
    EXPECT_TRUE(poker->Jackpot->ActiveSelf());
    EXPECT_FALSE(lieng->Jackpot->ActiveSelf());
    ASSERT_NE(poker->spinJackpot, nullptr);
    EXPECT_FLOAT_EQ(poker->spinJackpot->timeScale, 3);

    Step(2.4);
    const int64_t midway = poker->_tweenMoneyJackpot;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1'234'567);
    Step(2.5);
    EXPECT_EQ(poker->LabelJackpot->Text(), "1,234,567");
    EXPECT_FLOAT_EQ(poker->spinJackpot->timeScale, 1);
    EXPECT_EQ(lieng->LabelJackpot->Text(), "0");
    EXPECT_EQ(Icon(grid, 2)->_tweenMoneyJackpot, 0);
    EXPECT_FALSE(Icon(grid, 2)->Jackpot->ActiveSelf());

    // The value already shown does not start the count again; a count down to nothing shows "0".
    poker->TweenMoneyJackpot(1'234'567);
    EXPECT_FLOAT_EQ(poker->spinJackpot->timeScale, 1);
    poker->TweenMoneyJackpot(0);
    EXPECT_FLOAT_EQ(poker->spinJackpot->timeScale, 3);
    Step(5);
    EXPECT_EQ(poker->LabelJackpot->Text(), "0");
    EXPECT_EQ(poker->_tweenMoneyJackpot, 0);
}

TEST_F(ListIconGameTest, LiveJackpotUpdatesReachTheGridsIconsAndSlotTilesOnlyWhileTheScreenLives) {
    GameList(
        Params{{1, linklib::Bytes{2, 31, 7}}, {2, linklib::Bytes{0, 0, 0}}, {4, linklib::Bytes{0, 0, 0}}});
    auto& grid = Grid(Enter());
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    lobby::ItemGame* poker = Icon(grid, 0);
    ASSERT_NE(poker, nullptr);
    auto* tile = grid.SlotThanTaiItem->GetComponent<lobby::SlotAbstractItem>();
    ASSERT_NE(tile, nullptr);

    // The casino list before a table is entered: the poker icon shows its jackpot and counts to it.
    net::ReciveFromServer::parse(Event(222, Params{{1, linklib::Bytes{static_cast<uint8_t>(G::GPoker)}},
                                                   {2, std::vector<int64_t>{4'000'000}},
                                                   {3, std::vector<bool>{true}}}));
    // A slot jackpot update: each tile takes its own game's entry.
    net::ReciveFromServer::parse(Event(
        179, Params{{1, Value(R"([{"IdGame":31,"SoTienHuMinor":5,"SoTienHuMajor":60,"SoTienHuGrand":700}])")},
                    {2, Value(false)}}));
    Step(5);
    EXPECT_TRUE(poker->Jackpot->ActiveSelf());
    EXPECT_EQ(poker->LabelJackpot->Text(), "4,000,000");
    EXPECT_EQ(tile->LblGrand->Text(), "700");
    EXPECT_EQ(tile->LblMinor->Text(), "5");

    // Someone else's casino jackpot counts the icon to the new amount and hides its mark.
    net::ReciveFromServer::parse(Event(223, Params{{1, Value(static_cast<uint8_t>(G::GPoker))},
                                                   {2, Value(int32_t{999})},
                                                   {3, Value("Lan")},
                                                   {4, Value(int64_t{4'000'000})},
                                                   {5, Value(int64_t{100})},
                                                   {6, Value(false)}}));
    Step(5);
    EXPECT_FALSE(poker->Jackpot->ActiveSelf());
    EXPECT_EQ(poker->LabelJackpot->Text(), "100");

    // Without the game screen the updates reach no lobby.
    EXPECT_NE(core::LobbyPort::Current(), nullptr);
    EnterScene("Scene_Login");
    Step();
    EXPECT_EQ(core::LobbyPort::Current(), nullptr);
    core::DataJackPotSlot::ListClassJackPot.clear();
}

TEST_F(ListIconGameTest, TheNoticeLineScrollsTheJoinedNoticesAndNoNoticeHidesIt) {
    core::SaveData::GetInstance().NDThongBaoSV = {"Welcome", "Double gold tonight"};
    auto& grid = Grid(Enter());
    ASSERT_NE(grid.lblNotify, nullptr);
    EXPECT_EQ(grid.lblNotify->Text(), "Welcome        Double gold tonight        ");
    auto* tween = grid.lblNotify->node().GetComponent<ui::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    const float w = grid.lblNotify->PrintedSize().x * grid.lblNotify->node().localScale.x;
    ASSERT_GT(w, 100);
    EXPECT_FLOAT_EQ(tween->from.x, 350);
    EXPECT_FLOAT_EQ(tween->to.x, -w);
    EXPECT_NEAR(tween->duration, w / 1000 * 7 + 10, 1e-3);
    EXPECT_EQ(tween->style, ui::Tweener::Style::Loop);
    EXPECT_TRUE(tween->Running());

    // The server's notice event with no lines empties the line.
    net::ReciveFromServer::parse(Event(93, Params{{1, std::vector<std::string>{}}}));
    EXPECT_FALSE(grid.Notify->ActiveSelf());
    EXPECT_FALSE(grid.backgroundnoti->ActiveSelf());
}

TEST_F(ListIconGameTest, TheStripArrowsFollowItsScrollValue) {
    auto& grid = Grid(Enter());
    ASSERT_NE(grid.progrMiniGame, nullptr);
    struct Case {
        float value;
        bool left, right;
    };
    for (const Case& c : {Case{0, false, true}, Case{0.05f, false, true}, Case{0.5f, true, true},
                          Case{0.95f, true, false}, Case{1, true, false}}) {
        SCOPED_TRACE(c.value);
        grid.progrMiniGame->SetValue(c.value);
        Step();
        EXPECT_EQ(grid.trai->ActiveSelf(), c.left);
        EXPECT_EQ(grid.phai->ActiveSelf(), c.right);
    }
    grid.progrMiniGame->SetValue(0.5f);
    grid.ClickPhai();
    EXPECT_NEAR(grid.progrMiniGame->Value(), 0.7f, 1e-5);
    grid.ClickTrai();
    grid.ClickTrai();
    EXPECT_NEAR(grid.progrMiniGame->Value(), 0.3f, 1e-5);
}

TEST_F(ListIconGameTest, EveryIconIsReachedByDraggingTurningTheWheelOrMovingTheStrip) {
    // The local server's list: fifteen table games, then the four slots, twelve columns in all.
    GameList(
        Params{{1, linklib::Bytes{2, 3, 4, 7, 11, 23, 28, 39, 41, 42, 43, 44, 45, 46, 47, 31, 32, 33, 34}}});
    auto& grid = Grid(Enter());
    Sent(14);  // the lobby's own arrival, so that a game entered later would be counted
    Step();
    ASSERT_NE(grid.ScrollGame, nullptr);
    ASSERT_NE(grid.SlotTayDuKyItem, nullptr);
    engine::Node& view = grid.ScrollGame->node();
    engine::Node& first = *grid.ListGame->Children().front();
    engine::Node& last = *grid.SlotTayDuKyItem;
    auto& input = ui::InputSystem::For(engine);
    const engine::Vec3 centre = view.WorldPosition();
    // Where a player can tap the icon: its centre inside the view, nothing else in front of it.
    const auto reachable = [&](engine::Node& icon) {
        const engine::Vec3 at = icon.WorldPosition();
        return input.HitTest({at.x, at.y}) == &icon;
    };
    // The view lies inside the panel, which keeps clear of the screen's sides where the mini-game
    // buttons rest.
    EXPECT_NEAR(view.WorldPosition().x - view.size.x / 2, -235, 0.5);
    EXPECT_NEAR(view.WorldPosition().x + view.size.x / 2, 490, 0.5);
    EXPECT_LE(grid.node().size.x / 2, 500);
    EXPECT_TRUE(reachable(first));
    EXPECT_FALSE(reachable(last));
    EXPECT_FALSE(input.Click(last));

    input.Wheel({centre.x, centre.y}, {0, -40});
    Step();
    EXPECT_TRUE(reachable(last));
    // At the end the last column's right edge is the view's.
    EXPECT_NEAR(last.WorldPosition().x + 100, 490, 0.5);
    EXPECT_FLOAT_EQ(grid.progrMiniGame->Value(), 1);
    EXPECT_FALSE(grid.phai->ActiveSelf());
    EXPECT_FALSE(reachable(first));

    grid.ClickTrai();
    grid.ClickTrai();
    grid.ClickTrai();
    grid.ClickTrai();
    grid.ClickTrai();
    Step();
    EXPECT_TRUE(reachable(first));
    EXPECT_NEAR(first.WorldPosition().x - 100, -235, 0.5);

    // A drag from an icon moves the grid and taps nothing.
    const size_t asked = game.WithCode(14).size();
    input.PointerDown({centre.x, centre.y});
    for (int i = 1; i <= 4; ++i) input.PointerMove({centre.x - 600.0f * static_cast<float>(i), centre.y});
    input.PointerUp({centre.x - 2400, centre.y});
    Step();
    EXPECT_TRUE(reachable(last));
    EXPECT_FLOAT_EQ(grid.progrMiniGame->Value(), 1);
    PumpFor(0.3);
    EXPECT_EQ(game.WithCode(14).size(), asked);  // the drag entered no game
}

// Four banners of the kinds the server sends, as the login answer stores them.
constexpr const char* kFourBanners =
    R"([{"GameId": 2, "Url": "https://example.org/a", "ImgUrl": "https://example.org/a.png", "Loai": 0},
        {"GameId": 40, "Url": "", "ImgUrl": "https://example.org/b.png", "Loai": 1},
        {"GameId": 0, "Url": "", "ImgUrl": "https://example.org/c.png", "Loai": 2},
        {"GameId": 2, "Url": "", "ImgUrl": "https://example.org/d.png", "Loai": 3}])";

// The mini games' windows stay open over the lobby while the player goes on: a tap on a window's body,
// where none of its own buttons lies, must not open the game whose icon lies under it.
TEST_F(ListIconGameTest, AMiniGameWindowTakesTheTapsOnItsBodySoTheIconsUnderItStayShut) {
    GameList(
        Params{{1, linklib::Bytes{2, 3, 4, 7, 11, 23, 28, 39, 41, 42, 43, 44, 45, 46, 47, 31, 32, 33, 34}}});
    auto& screen = Enter();
    auto& grid = Grid(screen);
    Step();
    auto& input = ui::InputSystem::For(engine);
    for (const char* path : {"MainGame/panelTaiXiu", "MainGame/PanelBauCuaMini", "MainGame/PanelMiniPoker"}) {
        SCOPED_TRACE(path);
        engine::Node* window = engine.Find(path);
        ASSERT_NE(window, nullptr);
        window->SetActive(true);
        Step();
        const auto body = testing_support::RectOf(*window);
        int under = 0;
        for (const auto& icon : grid.ListGame->Children()) {
            const engine::Vec3 at = icon->WorldPosition();
            if (at.x <= body.left || at.x >= body.right || at.y <= body.bottom || at.y >= body.top) continue;
            ++under;
            engine::Node* hit = input.HitTest({at.x, at.y});
            ASSERT_NE(hit, nullptr);
            EXPECT_TRUE(hit == window || hit->IsChildOf(*window))
                << icon->Name() << ": the tap reaches " << hit->Path();
        }
        EXPECT_GT(under, 0) << "the window lies over the icon grid";
        // Folded away (mini poker scales its body to nothing while its spins play on) or closed, it takes
        // no tap.
        engine::Node* main = window->Find("Main");
        ASSERT_NE(main, nullptr);
        for (const bool closed : {false, true}) {
            if (closed)
                window->SetActive(false);
            else
                main->localScale = engine::Vec3{0, 0, 0};
            Step();
            const engine::Vec3 centre = window->WorldPosition();
            engine::Node* hit = input.HitTest({centre.x, centre.y});
            EXPECT_TRUE(hit == nullptr || !hit->IsChildOf(*window)) << closed << ": " << hit->Path();
        }
        main->localScale = engine::Vec3::One();
    }
}

TEST_F(ListIconGameTest, TheCarouselMovesABannerEveryFourSecondsTakesOverADragAndStartsAgain) {
    core::SaveData::GetInstance().JsonBanner = kFourBanners;
    auto& grid = Grid(Enter());
    ASSERT_EQ(grid.ListgoBanner.size(), 4u);
    ASSERT_EQ(grid.ListToggleBanner.size(), 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(grid.ListgoBanner[k]->localPosition.x, 245.0f * k);
    engine::Node* strip = grid.UIWrapContentGrid;
    engine::Node* dragged = grid.ScrollViewBanner->GetComponent<ui::ScrollView>()->Content();
    const auto dotOn = [&](size_t k) {
        return grid.ListToggleBanner[k]->GetComponent<ui::Toggle>()->Value();
    };

    Step(3.9);
    EXPECT_FLOAT_EQ(strip->localPosition.x, 0);
    Step(0.2);
    Step(1.5);
    EXPECT_NEAR(strip->localPosition.x, -245, 0.01);
    EXPECT_TRUE(dotOn(1));

    // The player dragged the strip by a banner and a bit: the carousel goes on from there.
    dragged->localPosition.x = -250;
    Step(2.5);
    Step(1.5);
    EXPECT_NEAR(strip->localPosition.x, -740, 0.01);
    EXPECT_FLOAT_EQ(dragged->localPosition.x, 0);
    EXPECT_TRUE(dotOn(3));
    EXPECT_FALSE(dotOn(1));

    // Past the last banner it is back at the first at once.
    Step(4);
    Step();
    EXPECT_FLOAT_EQ(strip->localPosition.x, 0);
    EXPECT_TRUE(dotOn(0));
}

TEST_F(ListIconGameTest, OneBannerNeverMovesAndABannerListThatIsNotOneMakesNone) {
    core::SaveData::GetInstance().JsonBanner = R"([{"GameId": 2, "Url": "", "ImgUrl": "", "Loai": 2}])";
    auto& grid = Grid(Enter());
    ASSERT_EQ(grid.ListgoBanner.size(), 1u);
    Step(9);
    Step(2);
    EXPECT_FLOAT_EQ(grid.UIWrapContentGrid->localPosition.x, 0);

    for (const char* broken : {"{\"GameId\": 2}", "[{\"GameId\": \"two\"}]", "not json"}) {
        SCOPED_TRACE(broken);
        core::SaveData::GetInstance().JsonBanner = broken;
        auto& again = Grid(Enter());
        EXPECT_TRUE(again.ListgoBanner.empty());
        EXPECT_TRUE(again.UIWrapContentGrid->Children().empty());
    }
}

// The lobby's two box buttons: the daily reward's nine cards (box 0) and the chest (box 2), each made once
// under the game screen's camera; a card picked, or the chest tapped, asks the server for that box.
TEST_F(ListIconGameTest, TheBoxButtonsOpenTheDailyCardsAndTheChestThatAskForTheirBox) {
    auto& screen = Enter();
    engine::Node* menu = screen.panelMenuGame;
    ASSERT_NE(menu, nullptr);
    const auto tap = [](engine::Node* n) {
        ASSERT_NE(n, nullptr);
        auto* button = n->GetComponent<ui::Button>();
        ASSERT_NE(button, nullptr);
        button->Click();
    };
    tap(menu->Find("btnThuongNgay"));
    engine::Node* daily = screen.Camera->Find("Popup_MoThuongNgay");
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->ActiveInHierarchy());
    tap(menu->Find("btnThuongNgay"));
    size_t dailies = 0;
    for (const auto& child : screen.Camera->Children()) dailies += child->Name() == "Popup_MoThuongNgay";
    EXPECT_EQ(dailies, 1u) << "a second tap goes on with the open popup";
    tap(daily->Find("GoContent/the4"));
    auto asked = Sent(197);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parameters.TryGetInt(1), 0);

    tap(menu->Find("btnMoHom"));
    engine::Node* chest = screen.Camera->Find("Popup_MoRuongThuong");
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->ActiveInHierarchy());
    EXPECT_EQ(core::SaveData::IDHomDangMo, 2);
    tap(chest->Find("aniRuong"));
    asked = Sent(197, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].parameters.TryGetInt(1), 2);
}

}  // namespace
