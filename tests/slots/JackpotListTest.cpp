// The jackpot-winner list as answer 104 reaches it through the real dispatch: made the first time a list
// has a mode, the mode by game, five rows a page, the pages kept in range, and short companion arrays.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/app/GlobalController.h"
#include "platform/ui/Sprite.h"
#include "slots/SlotControllerFixture.h"
#include "slots/features/ItemJackpot.h"
#include "slots/features/Panel_JackpotList.h"
#include "support/LogCapture.h"

namespace slots_test {
namespace {

using core::EnumGameId;
using linklib::Params;
using linklib::Value;

// Feeds answer 104 to the dispatch and reads back the panel that it fills. The answer is a set of
// parallel arrays, one entry per win, and Answer numbers the entries, so the times in the visible
// rows tell which part of the list a page shows. The panel is looked up again through the global
// controller, since it does not exist before the first list with a mode.
class JackpotListTest : public SlotControllerFixture {
  protected:
    // An answer of `wins` wins for the game; `short_` drops the last name and amount.
    void Answer(EnumGameId game, int wins, bool short_ = false) {
        // Entry i gets the time "10:0i", the name "player<i>" and the amount 1500 + i, so entry 10
        // reads "10:10". With `short_` there must be at least one win, because pop_back needs a
        // non-empty vector.
        std::vector<std::string> times, names, kinds;
        std::vector<int64_t> amounts;
        for (int i = 0; i < wins; ++i) {
            times.push_back(fmt::format("10:{:02}", i));
            names.push_back(fmt::format("player{}", i));
            kinds.push_back("Grand");
            amounts.push_back(1500 + i);
        }
        if (short_) {
            names.pop_back();
            amounts.pop_back();
        }
        Params p;
        p.Set(1, Value(static_cast<uint8_t>(game)));
        p.Set(2, Value(times));
        p.Set(3, Value(names));
        p.Set(4, Value(kinds));
        p.Set(5, Value(amounts));
        // The loading screen is raised first, so that a test can see the answer take it down.
        global().ActiveLoading(true);
        net::ReciveFromServer::parse(dispatch_test::Response(104, 0, std::move(p)));
        Step(0.02);
    }
    // Null as long as no list has been made, which one test relies on; the others must have had a
    // list before they use the result.
    slots::Panel_JackpotList* List() {
        engine::Node* n = global().Panel_JackpotList.Get();
        return n ? n->GetComponent<slots::Panel_JackpotList>() : nullptr;
    }
    std::vector<std::string> RowTimes() {
        std::vector<std::string> out;
        for (engine::Node* row : List()->Rows())
            out.push_back(row->GetComponent<slots::ItemJackpotNew>()->TimeLabel->Text());
        return out;
    }
    static float Alpha(const ui::Sprite* s) { return s->GetColor().a; }
};

TEST_F(JackpotListTest, ASlotListOfElevenWinnersHasThreePagesAndKeepsItsPageInRange) {
    // Eleven wins at five a page make pages of 5, 5 and 1.
    Answer(EnumGameId::GSlotThanTai, 11);
    slots::Panel_JackpotList* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->node().ActiveSelf());
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_TRUE(list->SlotObj->ActiveSelf());
    EXPECT_FALSE(list->CasinoObj->ActiveSelf());
    EXPECT_EQ(list->total_page, 3);
    EXPECT_EQ(RowTimes(), (std::vector<std::string>{"10:00", "10:01", "10:02", "10:03", "10:04"}));
    auto* first = list->Rows().front()->GetComponent<slots::ItemJackpot>();
    EXPECT_EQ(first->AccoutNameLabel->Text(), "player0");
    EXPECT_EQ(first->JackpotTypeLabel->Text(), "Grand");
    EXPECT_EQ(first->CoinWinLabel->Text(), "1.5K");
    // A paging button with nowhere to go is drawn at half alpha, here on the first page; one that
    // can still be used has alpha 1.
    EXPECT_EQ(Alpha(list->BtnPrevious), 0.5f);

    list->clickNextPage();
    list->clickNextPage();
    EXPECT_EQ(list->PageLabel->Text(), "3");
    EXPECT_EQ(RowTimes(), (std::vector<std::string>{"10:10"}));
    EXPECT_EQ(Alpha(list->BtnNext), 0.5f);
    // One press beyond the last page: the page number, the row and the dimmed button must all stay
    // as they are.
    list->clickNextPage();
    EXPECT_EQ(list->current_page, 3);
    EXPECT_EQ(RowTimes(), (std::vector<std::string>{"10:10"}));
    EXPECT_EQ(Alpha(list->BtnNext), 0.5f);
    EXPECT_EQ(Alpha(list->BtnPrevious), 1.0f);

    // A new list of two pages: the page shown is the new last one.
    Answer(EnumGameId::GSlotThanTai, 7);
    // Page 3 was open, but seven wins fill only two pages, so the page is pulled back to 2 and
    // shows entries 5 and 6. Left at 3 it would have no rows.
    EXPECT_EQ(list->current_page, 2);
    EXPECT_EQ(list->PageLabel->Text(), "2");
    EXPECT_EQ(RowTimes(), (std::vector<std::string>{"10:05", "10:06"}));
    list->clickPreviousPage();
    EXPECT_EQ(RowTimes().size(), 5u);
    EXPECT_EQ(Alpha(list->BtnPrevious), 0.5f);
}

TEST_F(JackpotListTest, TheModeFollowsTheGameAndGamesWithoutOneOnlyHideTheLoading) {
    Answer(EnumGameId::GBauCua, 2);
    slots::Panel_JackpotList* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->CasinoObj->ActiveSelf());
    EXPECT_FALSE(list->SlotObj->ActiveSelf());
    EXPECT_EQ(RowTimes(), (std::vector<std::string>{"10:00", "10:01"}));
    // Closed before the loop, so that an answer which wrongly opened the list again would be seen.
    list->clickClosePanel();

    for (EnumGameId game : {EnumGameId::GMiniPoker, EnumGameId::GTaiXiu}) {
        SCOPED_TRACE(static_cast<int>(game));
        Answer(game, 2);
        EXPECT_FALSE(global().LoadingShown());
        EXPECT_FALSE(list->node().ActiveSelf());
    }
}

TEST_F(JackpotListTest, NoListIsMadeForAGameWithoutAMode) {
    // This is the first answer of the test, so the null below shows that a game without a mode
    // does not even create the panel.
    Answer(EnumGameId::GTaiXiu, 3);
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_EQ(List(), nullptr);
}

TEST_F(JackpotListTest, ShorterNamesAndAmountsGiveEmptyRowsAndALogLine) {
    // Must exist before the answer is parsed, or the line logged meanwhile would be missed.
    testing_support::LogCapture log;
    Answer(EnumGameId::GSlotTayDuKy, 3, true);
    auto rows = List()->Rows();
    // The number of rows follows the times, which are complete: three rows, although only two
    // names and two amounts came. The last row fills the gaps with an empty name and "0".
    ASSERT_EQ(rows.size(), 3u);
    auto* last = rows.back()->GetComponent<slots::ItemJackpot>();
    EXPECT_EQ(last->TimeLabel->Text(), "10:02");
    EXPECT_EQ(last->AccoutNameLabel->Text(), "");
    EXPECT_EQ(last->CoinWinLabel->Text(), "0");
    EXPECT_TRUE(log.Has({"key 3 has 2 entries for 3 wins"}));
}

TEST_F(JackpotListTest, AWinnersNameIsShownAsTextNotMarkup) {
    Params p;
    p.Set(1, Value(static_cast<uint8_t>(EnumGameId::GSlotTayDuKy)));
    p.Set(2, Value(std::vector<std::string>{"10:00"}));
    // A name that looks like a colour tag. It is sent by hand because Answer makes up its own
    // names, and it must come out with the brackets still in it.
    p.Set(3, Value(std::vector<std::string>{"[ff0000]Red"}));
    p.Set(4, Value(std::vector<std::string>{"Grand"}));
    p.Set(5, Value(std::vector<int64_t>{10}));
    net::ReciveFromServer::parse(dispatch_test::Response(104, 0, std::move(p)));
    Step(0.02);
    auto* row = List()->Rows().front()->GetComponent<slots::ItemJackpot>();
    EXPECT_EQ(row->AccoutNameLabel->PlainText(), "[ff0000]Red");
}

}  // namespace
}  // namespace slots_test
