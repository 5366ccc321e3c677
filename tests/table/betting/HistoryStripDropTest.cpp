// A history strip that leaves its items' marks alone, and the oldest item taken out by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"
#include "table/betting/HistoryStrip.h"

namespace {

using table::betting::HistoryStrip;

std::unique_ptr<engine::Node> Item(bool markShown) {
    auto node = std::make_unique<engine::Node>("item");
    node->CreateChild("picture").AddComponent<ui::Sprite>();
    node->CreateChild("newest").SetActive(markShown);
    return node;
}

TEST(HistoryStripMarksTest, AStripWithoutMarksLeavesEveryItemsMarkAsTheTemplateMadeIt) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        engine::Node strip("strip");
        const auto item = Item(shown);
        HistoryStrip history(strip, *item, 4, {30, 0, 0}, [](int32_t) { return std::string("pic"); });
        history.SetMarksNewest(false);
        history.Rebuild(std::vector<int32_t>{4, 5, 4});
        history.Append(5);
        history.Append(4);  // reuses the oldest item
        for (size_t i = 0; i < history.Size(); ++i)
            EXPECT_EQ(history.Item(i)->Children()[1]->ActiveSelf(), shown) << i;
    }
}

TEST(HistoryStripMarksTest, TakingTheOldestOutRecountsAndLaysTheRestOutFromTheOrigin) {
    engine::Node strip("strip");
    const auto item = Item(false);
    HistoryStrip history(strip, *item, 10, {26, 0, 0}, [](int32_t) { return std::string("pic"); });
    history.Rebuild(std::vector<int32_t>{4, 5, 5});
    engine::Node* oldest = history.Item(0);
    history.DropOldest();
    ASSERT_EQ(history.Size(), 2u);
    EXPECT_FALSE(oldest->ActiveSelf());
    EXPECT_EQ(history.Count(4), 0);
    EXPECT_EQ(history.Count(5), 2);
    EXPECT_EQ(history.Item(0)->localPosition.x, 0.f);
    EXPECT_EQ(history.Item(1)->localPosition.x, 26.f);
    EXPECT_TRUE(history.Item(1)->Children()[1]->ActiveSelf());  // the newest keeps its mark
    history.Append(4);
    EXPECT_EQ(history.Item(2), oldest);  // the item taken out is used again
    EXPECT_EQ(strip.Children().size(), 3u);
    history.DropOldest();
    history.DropOldest();
    history.DropOldest();
    history.DropOldest();  // an empty strip has nothing to drop
    EXPECT_EQ(history.Size(), 0u);
}

}  // namespace
