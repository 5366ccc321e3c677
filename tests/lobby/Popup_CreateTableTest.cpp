// The create-table popup filled by the table-list response: the stake strip, the player-count toggles
// the server allows, and the request it sends.
#include <gtest/gtest.h>

#include "lobby/LobbyFixture.h"
#include "lobby/tablelist/Popup_CreateTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;

// Parses table-list answers (response 6) and reads what they leave in the popup under panelTaoBan.
// Keys 10 and 11 carry the stakes and their minimum balances, matched by index, and key 12 the
// player counts. The chosen stake then changes by arrow, swipe or tap, and MucCuocDangChon,
// IndexDangChon and the balance label have to move together. The strip eases into place, so the
// tests that check positions let time run first.
class Popup_CreateTableTest : public LobbyFixture {
  protected:
    // The popup shown over the game screen, filled with five stakes; the middle one, 5000, is chosen.
    lobby::Popup_CreateTable& Shown() {
        // Set before the screen is entered and the answer parsed, since the answer itself is not
        // given a game here.
        core::SaveData::GameIDCurrent = G::GPoker;
        auto& screen = Enter();
        screen.ActiveTaoBan(true);
        net::ReciveFromServer::parse(
            Response(6, 0,
                     Params{{3, true},
                            {1, std::vector<int64_t>{}},
                            {10, std::vector<int64_t>{1000, 2000, 5000, 10000, 20000}},
                            {11, std::vector<int64_t>{1, 2, 5, 10, 20}},
                            {12, std::vector<int32_t>{4}}}));
        return *screen.panelTaoBan->GetComponent<lobby::Popup_CreateTable>();
    }
    // Where an item stands across the strip: 0 is the strip's middle.
    static float Across(const lobby::Popup_CreateTable& popup, size_t item) {
        // Measured in the strip's own space, so the result does not depend on where the popup
        // stands on the screen. A negative value is left of the middle; at() throws if the item
        // does not exist.
        return popup.scrollview->WorldToLocal(popup.ListItem.at(item)->node().WorldPosition()).x;
    }
    void Swipe(const lobby::Popup_CreateTable& popup, float dx) {
        const engine::Vec3 at = popup.scrollview->WorldPosition();
        auto& input = ui::InputSystem::For(engine);
        input.PointerDown({at.x, at.y});
        // Five equal moves: a dx of -100 goes through -20, -40, -60, -80 and -100. The last one
        // already stands at the release point, so letting go adds no distance. No frame runs in
        // between; the caller steps the clock afterwards.
        for (int i = 1; i <= 5; ++i) input.PointerMove({at.x + dx * static_cast<float>(i) / 5, at.y});
        input.PointerUp({at.x + dx, at.y});
    }
};

TEST_F(Popup_CreateTableTest, TheServersCountsShowTheirTogglesAndConfirmingSendsTheChoice) {
    core::SaveData::GameIDCurrent = G::GPoker;
    auto& screen = Enter();
    // Key 11 is one shorter than key 10 on purpose, and key 12 is unsorted, so that the first
    // count and the smallest count differ.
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
    // The second stake, index 1, takes the second balance of key 11.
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
    // From index 2 the three steps give 1, 0 and 0 again: the arrow stops at the first stake and
    // does not wrap round to the last.
    popup->ClickTru();
    popup->ClickTru();
    popup->ClickTru();  // already the first
    EXPECT_EQ(popup->MucCuocDangChon, 1000);
    popup->Tog2Ng->Set(true);
    EXPECT_EQ(popup->SoNguoiDangChon, 2);

    // Shown again before confirming, so that the last check of the test proves the confirm button
    // hid the panel.
    screen.ActiveTaoBan(true);
    popup->node().Find("btnDongY")->GetComponent<ui::Button>()->onClick.Invoke();
    const auto sent = Sent(8);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), static_cast<uint8_t>(G::GPoker));
    // The values are what the arrows and the toggle left, 1000 and 2, not the first choice of 2000
    // and 4. Each key is read with its own width: one byte for the game, 64 bits for the stake, 32
    // for the count.
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(2), int64_t{1000});
    EXPECT_EQ(sent[0].parameters.TryGet<int32_t>(3), 2);
    EXPECT_FALSE(screen.panelTaoBan->ActiveSelf());
}

TEST_F(Popup_CreateTableTest, TheChosenStakeShowsWholeInTheStripLevelWithItsArrows) {
    auto& popup = Shown();
    PumpFor(1);
    lobby::ItemMucCuocTaoBan& chosen = *popup.ListItem.at(2);
    ASSERT_NE(chosen.lblMucCuoc, nullptr);
    EXPECT_EQ(chosen.lblMucCuoc->Text(), "5,000");
    const engine::Vec3 at = chosen.node().WorldPosition();
    EXPECT_NEAR(at.x, popup.scrollview->WorldPosition().x, 1);
    EXPECT_NEAR(at.y, engine.Find("MainGame/panelTaoBan/btnTru")->WorldPosition().y, 1);
    // The printed stake, top to bottom, lies inside the strip's clipping.
    const float half = chosen.lblMucCuoc->PrintedSize().y / 2;
    // A label that printed nothing would have almost no height, and the three points below would
    // fall together and prove little. With a height of 20 they lie 9 above the middle, on it and 9
    // below.
    ASSERT_GT(half, 5);
    for (const float y : {at.y + half - 1, at.y, at.y - half + 1})
        EXPECT_TRUE(ui::Panel::VisibleThroughClipping(chosen.lblMucCuoc->node(), {at.x, y})) << y - at.y;
    // And it is drawn over the popup, not under its background.
    const auto covers = ui::NodesCovering(engine, chosen.lblMucCuoc->node());
    // The streamed message is evaluated only when the check fails, so back() is not called on an
    // empty list.
    EXPECT_TRUE(covers.empty()) << covers.back()->Path() << " is drawn over the stake";
}

TEST_F(Popup_CreateTableTest, AnEmptyFillKeepsTheEarlierChoice) {
    auto& screen = Enter();
    auto list = [](std::vector<int64_t> stakes, std::vector<int32_t> counts) {
        return Params{{3, true}, {1, std::vector<int64_t>{}}, {10, stakes}, {11, stakes}, {12, counts}};
    };
    // One stake is its own middle, so 700 is chosen, and 9 is chosen because it comes first in the
    // answer, although 5 stands before it in the grid.
    net::ReciveFromServer::parse(Response(6, 0, list({700}, {9, 5})));
    auto* filled = screen.panelTaoBan->GetComponent<lobby::Popup_CreateTable>();
    // The shown toggles close up in the grid's first cells, 120 apart, in the grid's order.
    EXPECT_EQ(filled->Tog5Ng->node().localPosition.x, 0);
    EXPECT_EQ(filled->Tog9Ng->node().localPosition.x, 120);
    // No stakes, and a count that has no toggle: neither list offers anything to choose. The old
    // items go and the toggle for 9 is hidden, yet 700 and 9 stay chosen.
    net::ReciveFromServer::parse(Response(6, 0, list({}, {3})));
    auto* popup = screen.panelTaoBan->GetComponent<lobby::Popup_CreateTable>();
    EXPECT_TRUE(popup->ListItem.empty());
    EXPECT_EQ(popup->MucCuocDangChon, 700);
    EXPECT_EQ(popup->SoNguoiDangChon, 9);
    EXPECT_FALSE(popup->Tog9Ng->node().ActiveSelf());
}

TEST_F(Popup_CreateTableTest, ASwipeChoosesTheStakeThatComesToRestInTheMiddle) {
    auto& popup = Shown();
    ASSERT_EQ(popup.ListItem.size(), 5u);
    // One row at height 34, 40 between neighbours' edges.
    for (size_t i = 1; i < 5; ++i) {
        const auto* a = popup.ListItem[i - 1];
        const auto* b = popup.ListItem[i];
        EXPECT_EQ(b->node().localPosition.y, 34);
        // Positions are middles, so the distance is half of each width plus the gap: widths of 60
        // and 80 stand 30 + 40 + 40 = 110 apart.
        EXPECT_EQ(b->node().localPosition.x - a->node().localPosition.x,
                  a->dodaichu / 2 + b->dodaichu / 2 + 40);
    }
    EXPECT_EQ(popup.MucCuocDangChon, 5000);
    Run(1.5);
    EXPECT_FLOAT_EQ(Across(popup, 2), 0) << "the chosen stake eases to the middle";

    // Far enough left that the last stake is the nearest to the middle when the hand lets go.
    Swipe(popup, -(Across(popup, 4) - 10));
    Step(0.05);
    EXPECT_EQ(popup.MucCuocDangChon, 5000) << "chosen when the strip rests, not before";
    Run(1.5);
    EXPECT_FLOAT_EQ(Across(popup, 4), 0);
    EXPECT_EQ(popup.MucCuocDangChon, 20000);
    EXPECT_EQ(popup.IndexDangChon, 4);
    EXPECT_EQ(popup.lblSoDuToiThieu->Text(), "20");

    // Past the first: the strip comes back to rest on it.
    Swipe(popup, -Across(popup, 0) + 300);
    Run(1.5);
    EXPECT_FLOAT_EQ(Across(popup, 0), 0);
    EXPECT_EQ(popup.MucCuocDangChon, 1000);
    // The arrow counts on from the index the swipe left, 0 to 1. It would land elsewhere if a
    // swipe changed the stake but not the index.
    popup.ClickCong();
    Run(1.5);
    EXPECT_FLOAT_EQ(Across(popup, 1), 0);
    EXPECT_EQ(popup.MucCuocDangChon, 2000);
}

TEST_F(Popup_CreateTableTest, WithoutCentringATapPullsTheStakeToTheMiddleOfTheClippedStrip) {
    auto& popup = Shown();
    // With the centring off, nothing picks a stake when the strip rests, so the tap has to choose
    // and move the strip by itself.
    popup.scrollview->GetComponent<ui::CenterOnChild>()->SetEnabled(false);
    Run(1.5);
    // Taken once the opening movement is over, so that any later difference comes from the tap.
    const float height = popup.ListItem[0]->node().WorldPosition().y;
    popup.ListItem[0]->OnClick();
    EXPECT_EQ(popup.MucCuocDangChon, 1000) << "chosen at the tap";
    Run(1.0);
    EXPECT_FLOAT_EQ(Across(popup, 0), 0);
    EXPECT_FLOAT_EQ(popup.ListItem[0]->node().WorldPosition().y, height) << "the strip does not move across";
}

}  // namespace
