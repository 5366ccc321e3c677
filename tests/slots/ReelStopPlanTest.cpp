// The numbers of a stop and of the screen's shape, one row a case.
#include <gtest/gtest.h>

#include "slots/machine/ReelStopPlan.h"

namespace {

using slots::PlanReelStop;
using slots::StopPlan;

// A stop is planned from the reel that landed last. A wild in that reel slows the next one to 20
// steps of 0.02 s, a plain reel gives 6 steps of 0.06 s, and a pressed stop cuts the count to 3.
// Auto changes only the first reel's step, 0.06 to 0.04.
TEST(ReelStopPlanTest, EachStopTakesItsCountAndStepFromWhatLandedAutoAndTheStopButton) {
    // Each inner row is one reel of three cells and 6 is the wild: reel 1 holds one, reel 3 holds
    // three, the others none.
    const std::vector<std::vector<int32_t>> result = {{1, 2, 3}, {4, 6, 5}, {0, 0, 0}, {6, 6, 6}, {7, 8, 2}};
    struct Case {
        const char* what;
        bool autoOn;
        // Index of the reel that has just landed; -1 means that none has yet.
        int landed;
        bool wantStop;
        StopPlan plan;
    };
    const Case cases[] = {
        {"first reel, auto off", false, -1, false, {20, 0.06f, false}},
        {"first reel, auto on", true, -1, false, {20, 0.04f, false}},
        {"first reel: stop cannot have been pressed", false, -1, true, {20, 0.06f, false}},
        {"after a plain reel", false, 0, false, {6, 0.06f, false}},
        {"after a plain reel, auto on: auto does not matter", true, 2, false, {6, 0.06f, false}},
        {"after a wild in the middle row", false, 1, false, {20, 0.02f, true}},
        {"after three wilds", true, 3, false, {20, 0.02f, true}},
        {"stop pressed after a plain reel", false, 0, true, {3, 0.02f, false}},
        {"stop pressed after a wild: still lit", false, 1, true, {3, 0.02f, true}},
        {"the last reel landed", false, 4, false, {6, 0.06f, false}},
        {"a reel the result lacks holds no wild", false, 7, false, {6, 0.06f, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StopPlan plan = PlanReelStop(result, c.autoOn, c.landed, c.wantStop);
        EXPECT_EQ(plan.count, c.plan.count);
        EXPECT_FLOAT_EQ(plan.stepSeconds, c.plan.stepSeconds);
        EXPECT_EQ(plan.wildLanded, c.plan.wildLanded);
        // The tolerance is finer than a float's spacing near 0.06, so the extra millisecond has to
        // be added in double.
        EXPECT_NEAR(plan.Interval(), c.plan.stepSeconds + 0.001, 1e-9);
    }
    // With no result at all, reel 0 is already out of range and must read as holding no wild.
    EXPECT_FALSE(PlanReelStop({}, false, 0, false).wildLanded);
}

TEST(ReelStopPlanTest, TheScreensShapePicksTheCellHeight) {
    struct Case {
        int width, height;
        // The height in use before the call, which is handed back when no shape matches.
        float current, expected;
    };
    const Case cases[] = {
        {1280, 720, 148, 148},                           // 16:9
        {1920, 1080, 100, 148},                          // 16:9 replaces whatever stood
        {1280, 1024, 148, 210},                          // 5:4
        {1024, 768, 148, 210},                           // 4:3 lies within 0.1 of 5:4, which is tried first
        {1200, 800, 148, 170},                           // 3:2
        {1080, 720, 148, 170},                           // 3:2
        {1280, 800, 148, 160},                           // 16:10
        {2560, 1600, 148, 160},                          // 16:10
        {1440, 720, 148, 148},                           // 2:1 matches none: kept
        {1440, 720, 123, 123},  {2340, 1080, 148, 148},  // 19.5:9: none
        {0, 720, 150, 150},                              // no screen yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(slots::CellHeightForScreen(c.width, c.height, c.current), c.expected);
    }
}

}  // namespace
