// A game's room through the real dispatch (response 6): the table form's rows, their sorting, the stake
// form's tiles, and responses whose parallel arrays are short.
#include <gtest/gtest.h>

#include "core/app/InfoMain.h"
#include "lobby/LobbyFixture.h"
#include "lobby/tablelist/ItemChonBanChoi.h"
#include "lobby/tablelist/ItemMucCuoc.h"
#include "lobby/tablelist/ListBoard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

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
    static std::vector<float> Ys(const lobby::ListBoard& b) {
        std::vector<float> ys;
        for (auto* row : b.Rows()) ys.push_back(row->node().localPosition.y);
        return ys;
    }
};

TEST_F(ListBoardTest, TheTableFormLaysRowsOutAndFillsThem) {
    core::SaveData::GameIDCurrent = G::GPoker;
    auto& board = Board();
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

}  // namespace
