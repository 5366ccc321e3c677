#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"

namespace {

// A row 50 high with a keyed label, as the hall's rows have: each one listens for the language.
constexpr const char* kRow = R"({"name": "Row", "size": [300, 50], "children": [
    {"name": "lbl", "size": [300, 40], "components": [{"type": "Label", "key": "rowkey", "text": ""}]}]})";

class RecyclingListTest : public ui_test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Resources::Mount("recycling-rows", {{"ui/prefabs/TestRow.json", kRow}});
        ASSERT_TRUE(ui::Localization::LoadCsv("KEY,English\nrowkey,Row\n"));
        engine::Node& viewNode = Box(Top("Canvas"), "view", {0, 0}, {300, 200});
        view = &viewNode.AddComponent<ui::ScrollView>();
        content = &viewNode.CreateChild("content");
        content->localPosition = {0, 75, 0};  // the first row's top edge on the view's
        list = &ui::RecyclingList::Of(*view);
        list->SetRows("TestRow", 50);
    }
    void TearDown() override {
        UiFixture::TearDown();
        engine::Resources::Unmount("recycling-rows");
        ui::Localization::Clear();
    }
    // Each row fills its label with the entry's text.
    void ShowEntries(size_t count) {
        list->Show(count, [](engine::Node& row, size_t i) {
            row.Find("lbl")->GetComponent<ui::Label>()->SetText("entry " + std::to_string(i));
        });
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& shown : list->ShownRows())
            texts.push_back(shown.row->Find("lbl")->GetComponent<ui::Label>()->Text());
        return texts;
    }
    std::vector<float> Ys() const {
        std::vector<float> ys;
        for (const auto& shown : list->ShownRows()) ys.push_back(shown.row->localPosition.y);
        return ys;
    }

    ui::ScrollView* view = nullptr;
    engine::Node* content = nullptr;
    ui::RecyclingList* list = nullptr;
};

TEST_F(RecyclingListTest, ShowsTheEntriesTheViewHoldsAndOneBeyondEachEdge) {
    ShowEntries(100);
    // The view spans 200 from 75 above the content's origin: entries 0 to 3 show, 4 peeks past the edge.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"entry 0", "entry 1", "entry 2", "entry 3", "entry 4"}));
    EXPECT_EQ(Ys(), (std::vector<float>{0, -50, -100, -150, -200}));

    view->Scroll({0, 1000});  // 20 entries down; the rows follow in the next frame
    Step();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"entry 19", "entry 20", "entry 21", "entry 22", "entry 23",
                                                 "entry 24"}));
    EXPECT_EQ(Ys().front(), -950);
    // The view keeps the content within the whole list, not within the rows that happen to exist.
    view->Scroll({0, 100000});
    Step();
    EXPECT_FLOAT_EQ(content->localPosition.y, 75 + 99 * 50 - 150);
    EXPECT_EQ(Texts().back(), "entry 99");
    view->ResetPosition();
    Step();
    EXPECT_FLOAT_EQ(content->localPosition.y, 75);
    EXPECT_EQ(Texts().front(), "entry 0");
}

TEST_F(RecyclingListTest, AShortListShowsAllItsEntriesAndANewListReusesTheRows) {
    ShowEntries(2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"entry 0", "entry 1"}));
    ShowEntries(0);
    EXPECT_TRUE(list->ShownRows().empty());
    size_t activeRows = 0;
    for (const auto& child : content->Children()) activeRows += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(activeRows, 0u) << "an empty list shows no row";
    ShowEntries(3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"entry 0", "entry 1", "entry 2"}));
    // The content lost its rows (a panel emptied on hiding): the next list makes them again.
    content->DestroyChildren();
    Step(0.016);
    ShowEntries(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"entry 0"}));
}

// A list's content may carry the grid its template laid rows out with: the grid must not pile the rows,
// or the extent, into its own cells once it starts.
TEST_F(RecyclingListTest, AGridOnTheContentLeavesTheRowsWhereTheListPutsThem) {
    auto& grid = content->AddComponent<ui::Grid>();
    grid.arrangement = ui::Grid::Arrangement::Vertical;
    grid.cellHeight = 30;
    ShowEntries(100);
    Step();
    Step();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"entry 0", "entry 1", "entry 2", "entry 3", "entry 4"}));
    EXPECT_EQ(Ys(), (std::vector<float>{0, -50, -100, -150, -200}));
    view->Scroll({0, 100000});
    Step();
    EXPECT_FLOAT_EQ(content->localPosition.y, 75 + 99 * 50 - 150) << "the view still scrolls the whole list";
}

TEST_F(RecyclingListTest, AHundredThousandEntriesCostWhatTheViewHolds) {
    const auto start = std::chrono::steady_clock::now();
    ShowEntries(100000);
    for (int i = 0; i < 200; ++i) {
        view->Scroll({0, 25000});
        Step(0.016);
    }
    EXPECT_EQ(Texts().back(), "entry 99999");
    size_t made = content->ChildCount();
    content->DestroyChildren();
    Step(0.016);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(made, 8u) << "rows made, the list's extent included";
    EXPECT_LT(seconds, 1.0);
    std::printf("100000 entries shown, scrolled through and torn down in %.3f s with %zu rows\n", seconds,
                made);
}

// Labels come and go by the thousand: removing one listener must not walk every other one, and the ones
// left still run once each, in the order they were added.
TEST(LocalizationListeners, RemovingManyIsQuickAndTheRestRunInOrder) {
    ASSERT_TRUE(ui::Localization::LoadCsv("KEY,English,Myanmar\nk,a,b\n"));
    std::vector<int> ran;
    std::vector<int> ids;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100000; ++i)
        ids.push_back(ui::Localization::AddListener([&ran, i] { ran.push_back(i); }));
    for (int i = 0; i < 100000; ++i)
        if (i % 25000 != 7) ui::Localization::RemoveListener(ids[static_cast<size_t>(i)]);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.0);
    ui::Localization::RemoveListener(ids[7]);
    ui::Localization::RemoveListener(ids[7]);  // a second removal of the same id changes nothing
    ui::Localization::SetLanguage("Myanmar");
    EXPECT_EQ(ran, (std::vector<int>{25007, 50007, 75007}));
    for (int id : {ids[25007], ids[50007], ids[75007]}) ui::Localization::RemoveListener(id);
    ui::Localization::Clear();
}

}  // namespace
