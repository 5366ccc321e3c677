// The lobby's icon grid built from the game list as the dispatch stores it, and the icons' clicks.
#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "core/popups/PopupMessageCenter.h"
#include "lobby/LobbyFixture.h"
#include "lobby/icons/ItemGame.h"
#include "lobby/icons/ListIconGame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;

class ListIconGameTest : public LobbyFixture {
  protected:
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

}  // namespace
