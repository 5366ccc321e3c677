// The interface tweens that start from where the object is, work in world space, scale, rotate or run in
// the toolkit's styles: each lands where it must, when it must, under a parent that is moved or turned.
#include <gtest/gtest.h>

#include "core/widgets/ToolTranform.h"
#include "platform/engine/Node.h"
#include "support/EngineFixture.h"

namespace {

using core::ToolTranform;
using engine::Vec3;

// Starts a tween, runs the manual clock to chosen moments before, midway through and after its
// span, and reads the node's position, scale or angle. Where the space matters the parent is moved
// or turned, so a tween that mixed up local and world values would land elsewhere. Midway checks
// expect the default easing, except for the styled tween, which is linear. Final runs go slightly
// past the end, so an exact landing doesn't hang on the last frame.
class ToolTranformTest : public testing_support::EngineFixture {
  protected:
    // A child of a parent moved to (100, 50): its local and world positions differ.
    engine::Node& Child() {
        auto& parent = Top("Parent");
        parent.localPosition = {100, 50, 0};
        return parent.CreateChild("Child");
    }
};

// The tween library's default easing: 3/4 of the way at half the time.
constexpr float kEasedHalf = 0.75f;

TEST_F(ToolTranformTest, TweenObjectToStartsFromWhereTheObjectIsAfterTheDelay) {
    auto& n = Top("Card");
    n.localPosition = {10, 0, 0};
    bool done = false;
    ToolTranform::TweenObjectTo(
        n, {110, 0, 0}, 1, [&] { done = true; }, 0.5f);
    Run(0.4);
    EXPECT_FLOAT_EQ(n.localPosition.x, 10) << "still waiting";
    // The clock now stands at 1.0 s, which is 0.5 s of delay plus half of the move: 10 + 100 *
    // 0.75 = 85. The next run reaches 1.6 s, past the end at 1.5 s.
    Run(0.6);  // half of the move
    EXPECT_NEAR(n.localPosition.x, 10 + 100 * kEasedHalf, 2);
    EXPECT_FALSE(done);
    Run(0.6);
    EXPECT_FLOAT_EQ(n.localPosition.x, 110);
    EXPECT_TRUE(done);
}

TEST_F(ToolTranformTest, TweenObjectPosSeceneStartsAndEndsInWorldSpace) {
    auto& n = Child();
    bool done = false;
    ToolTranform::TweenObjectPosSecene(n, {0, 0, 0}, {200, 0, 0}, 1, [&] { done = true; });
    EXPECT_EQ(n.WorldPosition(), (Vec3{0, 0, 0}));
    // The start is applied within the call. World (0, 0) under a parent at (100, 50) is local
    // (-100, -50); likewise the end at world x 200 becomes local x 100.
    EXPECT_EQ(n.localPosition, (Vec3{-100, -50, 0}));
    Run(0.5);
    EXPECT_NEAR(n.WorldPosition().x, 200 * kEasedHalf, 2);
    EXPECT_NEAR(n.WorldPosition().y, 0, 0.01);
    Run(0.6);
    EXPECT_TRUE(done);
    EXPECT_EQ(n.WorldPosition(), (Vec3{200, 0, 0}));
    EXPECT_EQ(n.localPosition, (Vec3{100, -50, 0}));
}

TEST_F(ToolTranformTest, TweenPosSceneThenDestroyMovesInWorldSpaceAfterTheDelayThenDestroys) {
    auto& n = Child();
    n.localPosition = {20, 0, 0};  // world (120, 50)
    ToolTranform::TweenPosSceneThenDestroy(n, {0, 0, 0}, 1, 0.5f);
    Run(0.4);
    EXPECT_EQ(n.WorldPosition(), (Vec3{120, 50, 0}));
    Run(0.6);
    // Midway a quarter of the distance is left: 120 * 0.25 = 30 across and 50 * 0.25 = 12.5 up.
    EXPECT_NEAR(n.WorldPosition().x, 120 * (1 - kEasedHalf), 2);
    EXPECT_NEAR(n.WorldPosition().y, 50 * (1 - kEasedHalf), 2);
    // At 1.45 s the move is nearly done but ends only at 1.5 s, so the node must still exist; the
    // 0.1 s after it crosses the end.
    Run(0.45);
    ASSERT_NE(engine.Find("Parent/Child"), nullptr);
    EXPECT_NEAR(n.WorldPosition().x, 0, 1);
    Run(0.1);
    // Found by path, as the reference can't be used once the node is destroyed.
    EXPECT_EQ(engine.Find("Parent/Child"), nullptr);
    EXPECT_NE(engine.Find("Parent"), nullptr) << "only the object goes";
}

TEST_F(ToolTranformTest, ScaleObjectTakesTheStartAtOnceAndScalesAfterTheDelay) {
    auto& n = Top("Chip");
    bool done = false;
    ToolTranform::ScaleObject(n, {0.5f, 0.5f, 1}, {2, 2, 1}, 1, 0.5f, [&] { done = true; });
    // The start scale shows immediately, although the scaling itself waits for the delay;
    // otherwise the object would keep its old size for 0.5 s and then jump.
    EXPECT_EQ(n.localScale, (Vec3{0.5f, 0.5f, 1}));
    Run(0.4);
    EXPECT_EQ(n.localScale, (Vec3{0.5f, 0.5f, 1}));
    Run(0.6);
    // Midway: 0.5 + 1.5 * 0.75 = 1.625. Depth is 1 at both ends and so never changes.
    EXPECT_NEAR(n.localScale.x, 0.5f + 1.5f * kEasedHalf, 0.03);
    EXPECT_FLOAT_EQ(n.localScale.z, 1);
    Run(0.6);
    EXPECT_EQ(n.localScale, (Vec3{2, 2, 1}));
    EXPECT_TRUE(done);
}

TEST_F(ToolTranformTest, RotateObjectTurnsInWorldAnglesUnderATurnedParent) {
    auto& parent = Top("Wheel");
    parent.localRotation = 30;
    auto& n = parent.CreateChild("Needle");
    bool done = false;
    ToolTranform::RotateObject(n, {0, 0, 90}, {0, 0, 0}, 1, [&] { done = true; });
    EXPECT_FLOAT_EQ(n.WorldRotation(), 90);
    // World 90 under a parent turned by 30 is local 60. At the end world 0 needs local -30, which
    // a tween of the local angle down to 0 would miss.
    EXPECT_FLOAT_EQ(n.localRotation, 60);
    Run(0.5);
    EXPECT_NEAR(n.WorldRotation(), 90 * (1 - kEasedHalf), 1);
    Run(0.6);
    EXPECT_TRUE(done);
    EXPECT_NEAR(n.WorldRotation(), 0, 0.01);
    EXPECT_NEAR(n.localRotation, -30, 0.01);
}

TEST_F(ToolTranformTest, TweenStyleRunsOnceLoopsOrGoesBackAndForthInTheToolkitsNumbering) {
    struct Case {
        int style;
        float x;  // 1.25 s into the tween (linear, 0 to 100 over 1 s)
        bool finished;
    };
    // Read at 1.75 s, 0.5 s of which was delay, so 1.25 s into the tween. Run once, it rests at
    // 100; looping, it is a quarter into the second pass at 25; back and forth, it has returned a
    // quarter of the way to 75. Only the first one finishes and calls back.
    const Case cases[] = {{0, 100, true}, {1, 25, false}, {2, 75, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto& n = Top("Arrow" + std::to_string(c.style));
        // Far from the given start: a tween that began here would be at -200 halfway, not at 50.
        n.localPosition = {-500, 0, 0};
        bool finished = false;
        ToolTranform::TweenStyle(
            n, {0, 0, 0}, {100, 0, 0}, 1, [&] { finished = true; }, 0.5f, c.style);
        Run(1.0);  // half of the first pass
        EXPECT_NEAR(n.localPosition.x, 50, 2) << "from the given start, not from where it was";
        Run(0.75);
        EXPECT_NEAR(n.localPosition.x, c.x, 2);
        EXPECT_EQ(finished, c.finished);
        // The repeating styles don't end by themselves, so the node is removed before the next
        // case begins.
        n.Destroy();
        Step();
    }
}

}  // namespace
