// The create-table popup filled by the table-list response: the stake strip, the player-count toggles
// the server allows, and the request it sends.
#include <gtest/gtest.h>

#include "lobby/LobbyFixture.h"
#include "lobby/tablelist/Popup_CreateTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;

class Popup_CreateTableTest : public LobbyFixture {};

TEST_F(Popup_CreateTableTest, TheServersCountsShowTheirTogglesAndConfirmingSendsTheChoice) {
    core::SaveData::GameIDCurrent = G::GPoker;
    auto& screen = Enter();
    net::ReciveFromServer::parse(Response(6, 0,
                                          Params{{3, false},
                                                 {1, std::vector<int64_t>{}},
                                                 {4, std::vector<int32_t>{}},
                                                 {10, std::vector<int64_t>{1000, 2000, 5000}},
                                                 {11, std::vector<int64_t>{10000, 20000}},
                                                 {12, std::vector<int32_t>{4, 2, 3}}}));
    auto* popup = screen.panelTaoBan->GetComponent<lobby::Popup_CreateTable>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lblTieuDe->Text(), "Create table Poker");
    ASSERT_EQ(popup->ListItem.size(), 3u);
    EXPECT_EQ(popup->ListItem[0]->lblMucCuoc->Text(), "1,000");
    // The middle stake is chosen first.
    EXPECT_EQ(popup->MucCuocDangChon, 2000);
    EXPECT_EQ(popup->lblSoDuToiThieu->Text(), "20,000");
    // 4 and 2 show, 4 (the first) chosen; 3 has no toggle.
    const std::pair<ui::Toggle*, bool> shown[] = {{popup->Tog2Ng, true},
                                                  {popup->Tog4Ng, true},
                                                  {popup->Tog5Ng, false},
                                                  {popup->Tog7Ng, false},
                                                  {popup->Tog9Ng, false}};
    for (const auto& [toggle, want] : shown) EXPECT_EQ(toggle->node().ActiveSelf(), want);
    EXPECT_TRUE(popup->Tog4Ng->Value());
    EXPECT_FALSE(popup->Tog2Ng->Value());
    EXPECT_EQ(popup->SoNguoiDangChon, 4);

    popup->ClickCong();
    EXPECT_EQ(popup->MucCuocDangChon, 5000);
    EXPECT_EQ(popup->lblSoDuToiThieu->Text(), "0") << "a stake past the short balance list has none";
    popup->ClickCong();  // already the last
    EXPECT_EQ(popup->IndexDangChon, 2);
    popup->ClickTru();
    popup->ClickTru();
    popup->ClickTru();  // already the first
    EXPECT_EQ(popup->MucCuocDangChon, 1000);
    popup->Tog2Ng->Set(true);
    EXPECT_EQ(popup->SoNguoiDangChon, 2);

    screen.ActiveTaoBan(true);
    popup->node().Find("btnDongY")->GetComponent<ui::Button>()->onClick.Invoke();
    const auto sent = Sent(8);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), static_cast<uint8_t>(G::GPoker));
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), int64_t{1000});
    EXPECT_EQ(sent[0].parameters.TryGet<int32_t>(3), 2);
    EXPECT_FALSE(screen.panelTaoBan->ActiveSelf());
}

TEST_F(Popup_CreateTableTest, AnEmptyFillKeepsTheEarlierChoice) {
    auto& screen = Enter();
    auto list = [](std::vector<int64_t> stakes, std::vector<int32_t> counts) {
        return Params{{3, true}, {1, std::vector<int64_t>{}}, {10, stakes}, {11, stakes}, {12, counts}};
    };
    net::ReciveFromServer::parse(Response(6, 0, list({700}, {9})));
    net::ReciveFromServer::parse(Response(6, 0, list({}, {3})));
    auto* popup = screen.panelTaoBan->GetComponent<lobby::Popup_CreateTable>();
    EXPECT_TRUE(popup->ListItem.empty());
    EXPECT_EQ(popup->MucCuocDangChon, 700);
    EXPECT_EQ(popup->SoNguoiDangChon, 9);
    EXPECT_FALSE(popup->Tog9Ng->node().ActiveSelf());
}

}  // namespace
