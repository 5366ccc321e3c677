// A game's room through the real dispatch (response 6): the table form's rows, their sorting, the stake
// form's tiles, and responses whose parallel arrays are short.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "lobby/LobbyFixture.h"
#include "lobby/tablelist/ItemChonBanChoi.h"
#include "lobby/tablelist/ItemMucCuoc.h"
#include "lobby/tablelist/ListBoard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;

class ListBoardTest : public LobbyFixture {
  protected:
    lobby::ListBoard& Board() {
        auto& screen = Enter();
        auto* board = screen.panelListMucCuoc->GetComponent<lobby::ListBoard>();
        EXPECT_NE(board, nullptr);
        return *board;
    }
    // Tables 11, 12, 13 (ids), as the server sends them.
    static Params Tables() {
        return Params{{3, false},
                      {1, std::vector<int64_t>{500, 100, 500}},
                      {4, std::vector<int32_t>{11, 12, 13}},
                      {5, std::vector<int32_t>{3, 5, 1}},
                      {6, std::vector<int32_t>{5, 5, 9}},
                      {7, std::vector<int64_t>{5000, 1000, 2000}},
                      {8, std::vector<bool>{true, false, false}},
                      {9, std::vector<bool>{false, false, false}}};
    }
    void Send(Params p) { net::ReciveFromServer::parse(Response(6, 0, std::move(p))); }
    static std::vector<int32_t> Ids(const lobby::ListBoard& b) {
        std::vector<int32_t> ids;
        for (auto* row : b.Rows()) ids.push_back(row->IDBan);
        return ids;
    }
    // `n` tables (ids 1..n) or `n` stake levels, enough to scroll.
    static Params ManyTables(int n) {
        std::vector<int32_t> ids, counts(n, 1);
        for (int i = 1; i <= n; ++i) ids.push_back(i);
        return Params{{3, false},
                      {1, std::vector<int64_t>(n, 100)},
                      {4, ids},
                      {5, counts},
                      {6, counts},
                      {7, std::vector<int64_t>(n, 100)},
                      {8, std::vector<bool>(n, false)}};
    }
    static Params ManyStakes(int n) {
        return Params{{3, true}, {1, std::vector<int64_t>(n, 100)}, {2, std::vector<float>(n, 0.5f)}};
    }
    static std::vector<lobby::ItemMucCuoc*> Tiles(const lobby::ListBoard& b) {
        std::vector<lobby::ItemMucCuoc*> tiles;
        for (const auto& child : b.gridMucCuoc->Children())
            if (!child->PendingDestroy()) tiles.push_back(child->GetComponent<lobby::ItemMucCuoc>());
        return tiles;
    }
    static float Top(const engine::Node& area) {
        return area.GetComponent<ui::ScrollView>()->ContentBounds().max.y;
    }
    static std::vector<float> Ys(const lobby::ListBoard& b) {
        std::vector<float> ys;
        for (auto* row : b.Rows()) ys.push_back(row->node().localPosition.y);
        return ys;
    }
};

TEST_F(ListBoardTest, TheTableFormLaysRowsOutAndFillsThem) {
    core::SaveData::GameIDCurrent = G::GPoker;
    auto& screen = Enter();
    auto& board = *screen.panelListMucCuoc->GetComponent<lobby::ListBoard>();
    Send(Tables());
    EXPECT_TRUE(board.goDSBan->ActiveSelf());
    EXPECT_FALSE(board.goDSMucCuoc->ActiveSelf());
    EXPECT_FALSE(board.lblKCoBan->ActiveSelf());
    EXPECT_EQ(board.lblTenGame->Text(), "Poker");
    ASSERT_EQ(Ids(board), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(Ys(board), (std::vector<float>{0, -62, -124}));

    const auto rows = board.Rows();
    EXPECT_EQ(rows[0]->lblsong->Text(), "3/5");
    EXPECT_EQ(rows[0]->lblstt->Text(), "11");
    EXPECT_EQ(rows[0]->lblTiencan->Text(), "5,000");
    EXPECT_EQ(rows[0]->lbltrangthai->Text(), "Playing");
    EXPECT_EQ(rows[0]->lbltrangthai->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(rows[1]->lbltrangthai->Text(), "Waiting");
    EXPECT_EQ(rows[1]->lbltrangthai->GetColor(), (engine::Color{194 / 255.0f, 154 / 255.0f, 1, 1}));
    EXPECT_FLOAT_EQ(rows[0]->progresSN->Value(), 0.6f);
    EXPECT_FLOAT_EQ(rows[1]->progresSN->Value(), 1.0f);
    // The bar's fill: white while seats are free, light red when the table is full.
    auto fill = [](const lobby::ItemChonBanChoi* r) {
        return r->progresSN->node().Child(1)->GetComponent<ui::Sprite>()->GetColor();
    };
    EXPECT_EQ(fill(rows[0]), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(fill(rows[1]), (engine::Color{1, 148 / 255.0f, 148 / 255.0f, 1}));
    // The table list's own buttons show in the menu bar, the lobby's are hidden.
    EXPECT_TRUE(screen.thanhMenuSanhController->Find("btnInListCuoc")->ActiveSelf());
    EXPECT_FALSE(screen.thanhMenuSanhController->Find("btnInmenu")->ActiveSelf());
    // A row click asks for that table, without a password.
    rows[2]->node().GetComponent<ui::Button>()->onClick.Invoke();
    const auto joined = Sent(9);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].parameters.TryGet<uint8_t>(1), static_cast<uint8_t>(G::GPoker));
    EXPECT_EQ(joined[0].parameters.TryGet<int32_t>(3), 13);
    EXPECT_EQ(joined[0].parameters.TryGet<std::string>(4), std::string());
    EXPECT_TRUE(core::GlobalController::instance->panelLoading->ActiveSelf());
    // A row filled again for a table without seats empties its bar.
    rows[0]->Init(0, 11, 500, 5000, true, 0, 0, false);
    EXPECT_EQ(rows[0]->lblsong->Text(), "0/0");
    EXPECT_FLOAT_EQ(rows[0]->progresSN->Value(), 0.0f);
}

TEST_F(ListBoardTest, SortsAreStableAndAlternateWithTheirArrows) {
    auto& board = Board();
    Send(Tables());
    const std::vector<float> places{0, -62, -124};
    struct Case {
        void (lobby::ListBoard::*click)();
        int arrow;
        std::vector<int32_t> ascending, descending;
    };
    // Stakes 500, 100, 500: the equal 11 and 13 keep their order both ways.
    const Case cases[] = {{&lobby::ListBoard::ClickOrderTienCuoc, 0, {12, 11, 13}, {11, 13, 12}},
                          {&lobby::ListBoard::ClickOrderSoNguoi, 1, {13, 11, 12}, {12, 11, 13}},
                          {&lobby::ListBoard::ClickOrderTienCan, 2, {12, 13, 11}, {11, 13, 12}},
                          {&lobby::ListBoard::ClickOrderTrangThai, 3, {12, 13, 11}, {11, 12, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        Send(Tables());  // a new list starts every button ascending
        (board.*c.click)();
        EXPECT_EQ(Ids(board), c.ascending);
        EXPECT_EQ(Ys(board), places);
        EXPECT_EQ(board.sprTG[c.arrow]->localRotation, 0.0f);
        (board.*c.click)();
        EXPECT_EQ(Ids(board), c.descending);
        EXPECT_EQ(Ys(board), places);
        EXPECT_EQ(board.sprTG[c.arrow]->localRotation, 180.0f);
        (board.*c.click)();
        EXPECT_EQ(Ids(board), c.ascending);
    }
    // A second button starts ascending whatever the first did.
    Send(Tables());
    board.ClickOrderTienCuoc();
    board.ClickOrderSoNguoi();
    EXPECT_EQ(Ids(board), (std::vector<int32_t>{13, 11, 12}));
    // The sort buttons on the panel are wired.
    Send(Tables());
    board.node().Find("goDSBan/btnTienCan")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Ids(board), (std::vector<int32_t>{12, 13, 11}));
}

TEST_F(ListBoardTest, ShortArraysAndSeatlessTablesAreShownWithDefaults) {
    auto& board = Board();
    // Two tables; the companions stop after the first, one has no seats, key 9 is missing.
    Send(Params{{3, false},
                {1, std::vector<int64_t>{100}},
                {4, std::vector<int32_t>{21, 22}},
                {5, std::vector<int32_t>{0}},
                {6, std::vector<int32_t>{0}},
                {7, std::vector<int64_t>{}},
                {8, std::vector<bool>{}}});
    const auto rows = board.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->lblsong->Text(), "0/0");
    EXPECT_FLOAT_EQ(rows[0]->progresSN->Value(), 0.0f);  // an empty bar, not a division by zero
    EXPECT_EQ(rows[1]->IDBan, 22);
    EXPECT_EQ(rows[1]->tiencuocban, 0);
    EXPECT_EQ(rows[1]->lbltrangthai->Text(), "Waiting");

    // An empty list shows the no-table notice and sorting moves nothing.
    Send(Params{{3, false}, {1, std::vector<int64_t>{}}, {4, std::vector<int32_t>{}}});
    Step();
    EXPECT_TRUE(board.lblKCoBan->ActiveSelf());
    board.ClickOrderTienCuoc();
    EXPECT_TRUE(board.Rows().empty());
}

TEST_F(ListBoardTest, AnAnswerWithoutABoolFormIsDroppedAndTheListStaysAsItWas) {
    auto& board = Board();
    Send(Tables());
    const Params unreadable[] = {
        {{3, std::string("false")}, {1, std::vector<int64_t>{100}}},
        {{3, int32_t{0}}, {1, std::vector<int64_t>{100}}},
        {{1, std::vector<int64_t>{100}}},
    };
    for (const Params& p : unreadable) {
        Send(p);
        EXPECT_EQ(Ids(board), (std::vector<int32_t>{11, 12, 13}));
        EXPECT_EQ(board.Rows().at(0)->lblsong->Text(), "3/5");
        EXPECT_FALSE(board.lblKCoBan->ActiveSelf());
    }
}

TEST_F(ListBoardTest, CountsOutsideWhatATableHoldsAreDrawnWithinTheRow) {
    auto& board = Board();
    struct Case {
        int32_t players, seats;
        const char* drawn;
    };
    const Case cases[] = {
        {0, -1, "0/0"},           {-1, 5, "0/5"},         {3, 2147483647, "3/999"},
        {2147483647, 9, "999/9"}, {999, 1000, "999/999"},
    };
    for (const Case& c : cases) {
        Send(Params{{3, false},
                    {1, std::vector<int64_t>{100}},
                    {4, std::vector<int32_t>{31}},
                    {5, std::vector<int32_t>{c.players}},
                    {6, std::vector<int32_t>{c.seats}},
                    {7, std::vector<int64_t>{100}},
                    {8, std::vector<bool>{false}}});
        ASSERT_EQ(board.Rows().size(), 1u);
        EXPECT_EQ(board.Rows()[0]->lblsong->Text(), c.drawn) << c.players << "/" << c.seats;
    }
}

TEST_F(ListBoardTest, HidingThePanelLeavesNoRowForASortToTouch) {
    auto& screen = Enter();
    auto& board = *screen.panelListMucCuoc->GetComponent<lobby::ListBoard>();
    Send(Tables());
    screen.ActivePanelListMucCuoc(false);
    board.ClickOrderTienCuoc();  // the rows are on their way out: none may be moved
    EXPECT_TRUE(board.ListGOBan.empty());
    Step();
    EXPECT_EQ(board.gridListBan->ChildCount(), 0u);
    board.ClickOrderTienCuoc();
    EXPECT_TRUE(board.ListGOBan.empty());
    screen.ActivePanelListMucCuoc(true);
    Send(Tables());
    EXPECT_EQ(Ids(board), (std::vector<int32_t>{11, 12, 13}));
}

TEST_F(ListBoardTest, TheStakeFormMakesTilesAndATapJoinsAtThatStake) {
    core::SaveData::GameIDCurrent = G::GLieng;
    core::InfoMain::SoTien = 1500;
    auto& board = Board();
    Send(Tables());
    // Key 13 is absent and key 2 short: the tiles still come, one per stake.
    Send(Params{{3, true},
                {1, std::vector<int64_t>{1000, 2000}},
                {2, std::vector<float>{0.5f}},
                {11, std::vector<int64_t>{1000, 20000}}});
    Step();
    EXPECT_TRUE(board.goDSMucCuoc->ActiveSelf());
    EXPECT_FALSE(board.goDSBan->ActiveSelf());
    std::vector<lobby::ItemMucCuoc*> tiles;
    for (const auto& child : board.gridMucCuoc->Children())
        if (!child->PendingDestroy()) tiles.push_back(child->GetComponent<lobby::ItemMucCuoc>());
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->lblBet->Text(), "1K");
    EXPECT_FLOAT_EQ(tiles[0]->progress->Value(), 0.5f);
    EXPECT_EQ(tiles[0]->lblBet->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(tiles[1]->lblBet->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));  // below its minimum
    EXPECT_EQ(board.Rows().size(), 3u) << "the stake form leaves the table rows alone";

    tiles[1]->node().GetComponent<ui::Button>()->onClick.Invoke();
    const auto asked = Sent(9);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parameters.TryGet<int64_t>(2), int64_t{2000});
}

TEST_F(ListBoardTest, TheBarColourFollowsTheFillAndKeepsItAtTheThresholds) {
    auto& board = Board();
    Send(ManyStakes(1));
    lobby::ItemMucCuoc& tile = *Tiles(board).at(0);
    const engine::Color green{0, 1, 0, 1}, yellow{1, 0.92f, 0.016f, 1}, red{1, 0, 0, 1};
    // In this order on one tile: 0.3, 0.7 and a full bar keep what the fill before left.
    const std::pair<float, engine::Color> steps[] = {{0.1f, green},  {0.3f, green}, {0.5f, yellow},
                                                     {0.7f, yellow}, {0.8f, red},   {1.0f, red},
                                                     {0.29f, green}, {1.5f, green}};
    for (const auto& [fill, colour] : steps) {
        SCOPED_TRACE(fill);
        tile.SetNoiDung(100, fill, 0, 0, false);
        EXPECT_EQ(tile.sprgress->GetColor(), colour);
    }
    tile.SetNoiDung(100, 0.5f, 0, 0, true);
    EXPECT_EQ(tile.sprCoNguoiChoi->SpriteName(), "on");
    tile.SetNoiDung(100, 0.5f, 0, 0, false);
    EXPECT_EQ(tile.sprCoNguoiChoi->SpriteName(), "off");
}

TEST_F(ListBoardTest, RefreshPlayNowAndCreateButtons) {
    core::SaveData::GameIDCurrent = G::GLieng;
    auto& screen = Enter();
    Send(Tables());
    auto& loading = *core::GlobalController::instance->panelLoading;
    auto click = [&](const char* path) {
        screen.panelListMucCuoc->Find(path)->GetComponent<ui::Button>()->onClick.Invoke();
    };
    EXPECT_FALSE(loading.ActiveSelf());
    click("btnRefresh");
    EXPECT_TRUE(loading.ActiveSelf());
    const auto asked = Sent(6);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parameters.TryGet<uint8_t>(1), static_cast<uint8_t>(G::GLieng));

    core::GlobalController::instance->ActiveLoading(false);
    click("btnChoiNgay");
    EXPECT_TRUE(loading.ActiveSelf());
    const auto played = Sent(19);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].parameters.TryGet<uint8_t>(1), static_cast<uint8_t>(G::GLieng));

    EXPECT_FALSE(screen.panelTaoBan->ActiveSelf());
    click("btnTaoBan");
    EXPECT_TRUE(screen.panelTaoBan->ActiveSelf());
    EXPECT_TRUE(screen.panelListMucCuoc->ActiveSelf());
}

TEST_F(ListBoardTest, EachFillShowsItsListFromTheTopAndLaysTheTilesOut) {
    auto& screen = Enter();
    auto& board = *screen.panelListMucCuoc->GetComponent<lobby::ListBoard>();
    // The table rows: 10 of 62 in a view 380 high, scrolled down, then a new list.
    Send(ManyTables(10));
    Step(0.01);
    Step(0.015);
    board.listBan->GetComponent<ui::ScrollView>()->Scroll({0, 150});
    ASSERT_FLOAT_EQ(Top(*board.listBan), 190 + 150);
    Send(ManyTables(10));
    Step(0.01);
    Step(0.015);
    EXPECT_FLOAT_EQ(Top(*board.listBan), 190) << "the first row's top at the view's top";

    // The stake tiles: 12 in rows of 4 cells 280 x 170, in a view 400 high; a refresh while the panel
    // shows lays the new tiles out in their cells.
    Send(ManyStakes(12));
    Step(0.01);
    Step(0.015);
    board.ListMucCuocArea->GetComponent<ui::ScrollView>()->Scroll({0, 60});
    ASSERT_FLOAT_EQ(Top(*board.ListMucCuocArea), 200 + 60);
    Send(ManyStakes(12));
    const auto tiles = Tiles(board);
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_FLOAT_EQ(tiles[1]->node().localPosition.x - tiles[0]->node().localPosition.x, 280);
    EXPECT_FLOAT_EQ(tiles[4]->node().localPosition.y - tiles[0]->node().localPosition.y, -170);
    Step(0.01);
    Step(0.015);
    EXPECT_FLOAT_EQ(Top(*board.ListMucCuocArea), 200);
    EXPECT_EQ(board.ListMucCuocArea->localPosition, (engine::Vec3{0, 10, 0}));
    EXPECT_EQ(board.listBan->localPosition, (engine::Vec3{0, -35, 0}));
}

}  // namespace

namespace {

// A room of a hundred thousand tables costs what the view shows: the rows are made once, scrolling fills
// them again, the sort reorders the whole room, and a tap on a row far down joins the table it shows.
TEST_F(ListBoardTest, AHundredThousandTablesAreShownScrolledSortedAndTornDownQuickly) {
    core::SaveData::GameIDCurrent = G::GPoker;
    auto& board = Board();
    Step();
    const auto start = std::chrono::steady_clock::now();
    Send(ManyTables(100000));
    Step(0.1);
    auto& view = *board.listBan->GetComponent<ui::ScrollView>();
    for (int i = 0; i < 50; ++i) {
        view.Scroll({0, 62 * 1000});
        Step();
    }
    EXPECT_LE(board.gridListBan->ChildCount(), 12u) << "rows made, the list's extent included";
    const auto rows = board.Rows();
    ASSERT_FALSE(rows.empty());
    // 50,000 rows down, the view shows the tables from about 50,001 on, each 62 below the one before.
    EXPECT_NEAR(rows.front()->IDBan, 50000, 3);
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->IDBan, rows[i - 1]->IDBan + 1);
        EXPECT_FLOAT_EQ(rows[i]->node().localPosition.y, rows[i - 1]->node().localPosition.y - 62);
    }
    rows[1]->node().GetComponent<ui::Button>()->onClick.Invoke();
    const auto joined = Sent(9);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].parameters.TryGet<int32_t>(3), rows[1]->IDBan);

    board.ClickOrderTienCuoc();  // equal stakes: the stable sort keeps the order
    board.ClickOrderTienCuoc();  // descending
    EXPECT_EQ(Ids(board).front(), rows.front()->IDBan);
    view.ResetPosition();
    Step();
    EXPECT_EQ(Ids(board).front(), 1);
    board.node().SetActive(false);
    Step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(board.gridListBan->ChildCount(), 0u);
    EXPECT_LT(seconds, 2.0);
    std::printf("100000 tables shown, scrolled, sorted and torn down in %.3f s\n", seconds);
}

}  // namespace
