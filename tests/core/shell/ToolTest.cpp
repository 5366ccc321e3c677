// The object tools: copies, clearing, sorting, random numbers, analytics events and interface tweens.
#include <gtest/gtest.h>

#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"

namespace {

using core::Tool;

// Tries the object tools first on plain data, without an engine, and then on a live node tree.
// Most of them depend on their arguments alone; the event calls also go through the registered
// services and the session's login kind, so that test installs recording doubles and sets the kind
// itself. The tree tests step or run the engine's clock before they look, because clearing and
// tweening show their result over frames.
TEST(ToolSort, IsStableAndDescendingForEveryDirectionButAscending) {
    struct Row {
        int key;
        char tag;
    };
    // Keys repeat and the tags tell equal rows apart. Ascending gives 1b 1d 2a 2c 3e, so "bdace";
    // descending gives 3e 2a 2c 1b 1d, so "eacbd". Simply reversing the ascending list would give
    // "ecadb" and fail.
    const std::vector<Row> rows{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}};
    struct Case {
        Tool::Dir dir;
        const char* order;
    };
    for (Case c : {Case{Tool::Dir::ASCENDING, "bdace"}, Case{Tool::Dir::DECENDING, "eacbd"},
                   Case{Tool::Dir::ACCENDINGValue, "eacbd"}}) {
        // Sort works in place, so each direction gets its own copy of the unsorted rows.
        auto list = rows;
        Tool::Sort(
            list, [](const Row& r) { return r.key; }, c.dir);
        std::string order;
        for (auto& r : list) order += r.tag;
        EXPECT_EQ(order, c.order) << static_cast<int>(c.dir);
    }
    for (auto dir : {Tool::Dir::ASCENDING, Tool::Dir::DECENDING}) {
        // With all keys equal, nothing may move in either direction.
        std::vector<Row> same{{5, 'x'}, {5, 'y'}, {5, 'z'}};
        Tool::Sort(
            same, [](const Row& r) { return r.key; }, dir);
        EXPECT_EQ(std::string({same[0].tag, same[1].tag, same[2].tag}), "xyz");
    }
}

TEST(ToolRandom, StaysInItsRangeAndAnEmptyRangeGivesTheMinimum) {
    // The minimum is included and the maximum is not, so 4 to 4 holds no number and 4 to 2 is
    // reversed; both answer the minimum. For 1 to 4 the possible results are 1, 2 and 3.
    EXPECT_EQ(Tool::RandomNumber(4, 4), 4);
    EXPECT_EQ(Tool::RandomNumber(4, 2), 4);
    for (int i = 0; i < 200; ++i) {
        const int n = Tool::RandomNumber(1, 4);
        EXPECT_GE(n, 1);
        EXPECT_LT(n, 4);
    }
}

TEST(ToolContains, MissingArrayHoldsNothing) {
    std::vector<int32_t> values{3, 5};
    EXPECT_TRUE(Tool::Contains(&values, 5));
    EXPECT_FALSE(Tool::Contains(&values, 4));
    // A null pointer counts as an empty array and is not dereferenced.
    EXPECT_FALSE(Tool::Contains(nullptr, 3));
}

TEST(ToolEvents, SocialCopyOnlyForSocialLoginsAndAnalyticsAlways) {
    services::ScopedServices scoped(services::MakeRecordingServices());
    // The registry hands out interfaces, so the doubles are cast back to reach their recorded
    // events; the assertion below guards against other services being installed.
    auto* social = dynamic_cast<services::RecordingSocialLogin*>(&services::Registry::Get().social());
    auto* analytics = dynamic_cast<services::RecordingAnalytics*>(&services::Registry::Get().analytics());
    ASSERT_TRUE(social && analytics);
    auto& save = core::SaveData::GetInstance();
    save.kieuDangNhap = core::KieuDangNhap::Guest;
    Tool::LogEvent("SIGN_UP");
    save.kieuDangNhap = core::KieuDangNhap::Facebook;
    Tool::LogEventWithParame("JoinBoard", "GameID", "2");
    // The session outlives this test, so the login kind goes back to the plain account before
    // anything is checked.
    save.kieuDangNhap = core::KieuDangNhap::TaiKhoan;
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "SIGN_UP");
    EXPECT_TRUE(analytics->events[0].parameters.empty());
    EXPECT_EQ(analytics->events[1].parameters.at("GameID"), "2");
    // Analytics received both events, the social service just the one sent under the Facebook
    // login; the guest's event was not copied.
    ASSERT_EQ(social->appEvents.size(), 1u);
    EXPECT_EQ(social->appEvents[0].name, "JoinBoard");
}

class ToolTreeTest : public testing_support::EngineFixture {};

TEST_F(ToolTreeTest, CloneGivesUnitScaleForZeroAndPlacesTheCopy) {
    engine::Node templ("Row");
    // A template can be stored at scale 0, and a copy that kept it would be invisible.
    templ.localScale = {0, 0, 0};
    templ.CreateChild("lbl");
    auto& parent = Top("List");
    // A requested scale of zero is replaced by (1, 1, 1), while the position zero is taken
    // literally; the second copy shows that a nonzero scale is kept.
    auto* a = Tool::Clone(templ, parent, {0, 0, 0}, {0, 0, 0});
    auto* b = Tool::Clone(templ, parent, {2, 2, 1}, {10, -5, 0});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->localScale, engine::Vec3::One());
    EXPECT_EQ(a->localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(b->localScale, (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(b->localPosition, (engine::Vec3{10, -5, 0}));
    EXPECT_NE(b->Find("lbl"), nullptr);
    EXPECT_EQ(parent.ChildCount(), 2u);

    Tool::DestroyAllChild(parent);
    // The children are counted after a step, by which time the destroyed ones have left the
    // parent.
    Step();
    EXPECT_EQ(parent.ChildCount(), 0u);
    Tool::DestroyAllChild(parent);  // nothing to destroy: only the unloading
    EXPECT_TRUE(Tool::ActiveInScene(&parent));
    parent.SetActive(false);
    // The list was emptied above, so the question is put to the parent itself.
    EXPECT_FALSE(Tool::ActiveInScene(parent.Children().empty() ? &parent : parent.Child(0)));
}

TEST_F(ToolTreeTest, TweensLeaveHideOrDestroyTheirObject) {
    auto& moved = Top("Moved");
    auto& hidden = Top("Hidden");
    auto& removed = Top("Removed");
    bool done = false;
    // The three tweens run side by side. At 0.5 s the first is midway and the second, 0.5 s of
    // delay and 0.5 s of movement, still has half its time left; at 1.1 s all of them have ended.
    core::ToolTranform::TweenObject(moved, {0, 0, 0}, {100, 0, 0}, 1, [&] { done = true; });
    core::ToolTranform::TweenThenDeactive(hidden, {0, 50, 0}, 0.5f, 0.5f);
    core::ToolTranform::TweenThenDestroy(removed, {0, -50, 0}, 0.5f);
    Run(0.5);
    EXPECT_FALSE(done);
    EXPECT_GT(moved.localPosition.x, 50) << "ease-out: more than half the way at half the time";
    EXPECT_TRUE(hidden.ActiveSelf());
    Run(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(moved.localPosition.x, 100);
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FLOAT_EQ(hidden.localPosition.y, 50);
    // Looked up by name, because the reference taken at the start no longer refers to a living
    // node.
    EXPECT_EQ(engine.Find("Removed"), nullptr);
}

TEST_F(ToolTreeTest, AlphaWithoutDurationSetsTheStartAtOnce) {
    auto& n = Top("Fade");
    auto& label = n.AddComponent<ui::Label>();
    // With a duration of 0 the start value 0.3 is applied and the end value 1 is not, with no
    // frame needed in between.
    core::ToolTranform::AlphaObject(n, 0.3f, 1, 0);
    EXPECT_FLOAT_EQ(label.Alpha(), 0.3f);
    bool finished = false;
    core::ToolTranform::AlphaObject(n, 0.3f, 0.8f, 0.5f, [&] { finished = true; });
    Run(0.6);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(label.Alpha(), 0.8f);
}

}  // namespace
