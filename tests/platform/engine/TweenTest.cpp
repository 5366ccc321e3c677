/*
 * Drives tweens through a running engine by stepping its clock by hand and reading the node, or
 * the value a callback stored, after a frame. A tween is created by a static function, shaped by
 * chained setters and then advanced by Step, whose argument is the length of a single frame in
 * seconds. The returned handle may be dropped, as the engine keeps the tween running, or kept to
 * kill, complete or replay it. Most checks compare a value worked out from elapsed time and ease,
 * and count finish callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Tintable.h"
#include "platform/engine/Tween.h"
#include "support/EngineFixture.h"

using engine::Ease;
using engine::Tween;
using engine::TweenStyle;
using engine::Vec3;

namespace {

// Both a component and a Tintable, so that once added to a node it is what the alpha and colour
// tweens write to.
struct Tinted : engine::Component, engine::Tintable {
    engine::Color color;
    engine::Color GetColor() const override { return color; }
    void SetColor(const engine::Color& c) override { color = c; }
};

// Collects error lines, so a test can say a failure was reported.
struct ErrorLines {
    std::vector<std::string> lines;
    int id = engine::log::AddSink([this](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) lines.emplace_back(text);
    });
    ~ErrorLines() { engine::log::RemoveSink(id); }
};

}  // namespace

class TweenTest : public testing_support::EngineFixture {
  protected:
    // The fixture also has a member called engine. Before :: the compiler looks for namespaces and
    // types only, so engine::Node and engine.tweens() can stand side by side.
    engine::Node& node = Top("Chip");
    // Starts outside 0..1, so a value written by a tween can be told from none.
    float value = -1;
    int finished = 0;

    // The callback writes into the fixture through this. With the linear ease, value equals the
    // elapsed share of the duration.
    Tween Linear01(double seconds) {
        return Tween::Float(0, 1, seconds, [this](float v) { value = v; }).SetEase(Ease::Linear);
    }
};

struct FramePace {
    double frameSeconds;
};

// Repeats the test below at several frame lengths, as the end must be exact whether or not a frame
// lands on 4.8 s.
class TweenMoneyTest : public TweenTest, public testing::WithParamInterface<FramePace> {};

TEST_P(TweenMoneyTest, SixtyFourBitTweenEndsExactlyOnItsValueAndFinishesOnce) {
    std::vector<int64_t> seen;
    int first = 0, second = 0;
    Tween::Int64(0, 1000, 4.8, [&](int64_t v) {
        seen.push_back(v);
    }).OnComplete([&] {
          ++first;
      }).OnComplete([&] { ++second; });
    const double frame = GetParam().frameSeconds;
    double t = 0;
    // Stops before the frame that would reach the end: at 0.07 s after 68 frames (4.76 s), at 1 s
    // after 4. The small margin keeps rounding in the sum from adding a frame.
    while (t + frame < 4.8 - 1e-9) {
        Step(frame);
        t += frame;
    }
    ASSERT_FALSE(seen.empty());
    // One 60 Hz frame early, the default ease gives 1000 * (1 - (1/288)^2), about 999.99. Rounding
    // to nearest would show the full amount too soon.
    EXPECT_LT(seen.back(), 1000) << "not there before 4.8 s";
    EXPECT_EQ(first, 0);
    // The first of these frames finishes the tween; the others would expose a second run of the
    // callbacks.
    for (int i = 0; i < 5; ++i) Step(frame);
    EXPECT_EQ(seen.back(), 1000);
    // Two OnComplete calls add up: the later callback does not replace the earlier.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "an ease-out count never goes back";
    EXPECT_EQ(engine.tweens().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Paces, TweenMoneyTest,
                         testing::Values(FramePace{1.0 / 60.0}, FramePace{1.0 / 30.0}, FramePace{0.07},
                                         FramePace{1.0}),
                         [](const testing::TestParamInfo<FramePace>& info) {
                             // Gives FramesOf16ms, 33ms, 70ms and 1000ms. Names must be unique, so
                             // two paces within the same millisecond would clash.
                             return "FramesOf" +
                                    std::to_string(static_cast<int>(info.param.frameSeconds * 1000)) + "ms";
                         });

TEST_F(TweenTest, LargeAmountsKeepEveryDigit) {
    // The distance, about 1.8e19, does not fit in a signed 64-bit integer, and doubles of this
    // size lie 1024 apart. Neither a plain subtraction nor a double keeps the last digits.
    const int64_t from = 9'000'000'000'000'000'001, to = -9'000'000'000'000'000'003;
    int64_t last = 0;
    Tween::Int64(from, to, 1, [&](int64_t v) { last = v; });
    Step(0.5);
    EXPECT_LT(last, from);
    EXPECT_GT(last, to);
    Step(0.6);
    EXPECT_EQ(last, to);
}

TEST_F(TweenTest, EasingShapesTheMiddleAndDefaultsToEaseOutQuadratic) {
    struct Case {
        std::optional<Ease> ease;
        float xAtHalf;
    };
    // Half-way, OutQuad gives 1 - 0.5^2 = 0.75 and InQuad 0.5^2 = 0.25. The empty case sets no
    // ease and must match OutQuad.
    for (const Case& c : {Case{std::nullopt, 75}, Case{Ease::OutQuad, 75}, Case{Ease::Linear, 50},
                          Case{Ease::InQuad, 25}, Case{Ease::InOutQuad, 50}}) {
        node.localPosition = {};
        Tween t = Tween::MoveLocal(node, {100, 0, 0}, 1.0);
        if (c.ease) t.SetEase(*c.ease);
        Step(0.5);
        EXPECT_NEAR(node.localPosition.x, c.xAtHalf, 1e-3);
        Step(0.5);
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(node.localPosition, (Vec3{100, 0, 0}));
    }
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the eases being numbered from 0 without gaps and on InOutSine being the last; one
    // added after it would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutSine); ++e) {
        EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 1), 1) << e;
        // Close to 1 just before the end, so an ease cannot pass by jumping to its final value.
        EXPECT_NEAR(engine::Evaluate(static_cast<Ease>(e), 0.999f), 1, 0.05) << e;
    }
}

TEST_F(TweenTest, DelayHoldsTheNodeAndTheStartIsReadWhenTheDelayEnds) {
    Tween::MoveLocal(node, {100, 0, 0}, 1.0).SetDelay(0.5).SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_EQ(node.localPosition.x, 0);
    node.localPosition.x = 60;  // moved by someone else while the tween waits
    // Uses up the delay, and the start is read as 60. Half of the remaining 40 gives 80; a start
    // read at creation would give 50.
    Step(0.25);
    Step(0.5);
    EXPECT_NEAR(node.localPosition.x, 80, 1e-3) << "half-way from 60, where it was when the delay ended";
}

TEST_F(TweenTest, DurationOfZeroOrNotANumberLandsInTheNextFrame) {
    for (double seconds : {0.0, -1.0, std::nan("")}) {
        finished = 0;
        node.localPosition = {};
        // An uncounted loop would normally not finish, yet without a usable duration it must still
        // land and finish once.
        Tween::MoveLocal(node, {5, 0, 0}, seconds).SetStyle(TweenStyle::Loop).OnComplete([&] { ++finished; });
        Step();
        EXPECT_EQ(node.localPosition.x, 5) << seconds;
        EXPECT_EQ(finished, 1) << seconds;
    }
}

TEST_F(TweenTest, FromIsAppliedAtOnce) {
    Tween::Scale(node, {1, 1, 1}, 1.0).From(Vec3{}).SetDelay(1);
    // No frame has run and a delay is set, yet the scale is already the start value.
    EXPECT_EQ(node.localScale, Vec3{});
    ErrorLines errors;
    Tween::Scale(node, {1, 1, 1}, 1.0).From(0.5f);
    EXPECT_EQ(errors.lines.size(), 1u) << "a number is not a scale";
}

TEST_F(TweenTest, LoopRestartsEachCycleAndNeverFinishesUnlessCounted) {
    Tween endless = Linear01(1.0).SetStyle(TweenStyle::Loop).OnComplete([&] { ++finished; });
    // The fourth step completes the cycle and reads 0, not 1: an uncounted loop wraps at its end.
    const std::vector<float> expected{0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f};
    for (float want : expected) {
        Step(0.25);
        EXPECT_NEAR(value, want, 1e-4);
    }
    Run(10.0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(endless.Playing());
    // Both tweens write to value, so this one must stop before the counted one starts.
    endless.Kill();

    Tween counted = Linear01(1.0).SetStyle(TweenStyle::Loop, 3).OnComplete([&] { ++finished; });
    Step(2.5);
    EXPECT_NEAR(value, 0.5, 1e-4) << "a long frame crosses two cycles at once";
    // Total 3.25 s, past the third cycle. A counted loop stops on its end value and does not wrap
    // to 0.
    Step(0.75);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(counted.Playing());
}

TEST_F(TweenTest, PingPongTurnsBackAtEachEnd) {
    Tween endless = Linear01(1.0).SetStyle(TweenStyle::PingPong).OnComplete([&] { ++finished; });
    const std::vector<float> expected{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f};
    for (float want : expected) {
        Step(0.5);
        EXPECT_NEAR(value, want, 1e-4);
    }
    // 3.5 s have passed, so this makes 5.75 s. Over and back takes 2 s, which leaves 1.75 s, or
    // 0.25 on the way back.
    Step(2.25);
    EXPECT_NEAR(value, 0.25, 1e-4) << "2.25 s more: over and back, then a quarter back again";
    EXPECT_EQ(finished, 0);
    endless.Kill();

    Linear01(1.0).SetStyle(TweenStyle::PingPong, 2).OnComplete([&] { ++finished; });
    Step(1.5);
    EXPECT_NEAR(value, 0.5, 1e-4);
    Step(1.0);
    EXPECT_EQ(value, 0.0f) << "two legs: there and back";
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, TweenOnADestroyedNodeStopsQuietly) {
    engine::Node& bound = Top("MoneyLabel");
    ErrorLines errors;
    Tween move = Tween::MoveLocal(node, {100, 0, 0}, 1.0).OnComplete([&] { ++finished; });
    // An Int64 tween has no node of its own; Bind ties its life to one, as the target does for a
    // move.
    Tween count = Tween::Int64(0, 10, 1.0, [&](int64_t) {}).Bind(bound).OnComplete([&] { ++finished; });
    Step(0.5);
    node.Destroy();
    bound.Destroy();
    Step(0.1);
    Step(1.0);
    // The handles outlive the tweens, and calls on them must neither finish anything nor log an
    // error.
    move.Complete();
    move.PlayForward();
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(move.Playing());
    EXPECT_FALSE(count.Playing());
    EXPECT_EQ(engine.tweens().Count(), 0u);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(TweenTest, CompleteRunsTheCallbacksOnceAndKillRunsNone) {
    Tween t = Tween::MoveLocal(node, {100, 0, 0}, 1.0).SetDelay(2).OnComplete([&] { ++finished; });
    // Still within the delay: Complete skips the wait and sets the end value without a frame.
    t.Complete();
    EXPECT_EQ(node.localPosition, (Vec3{100, 0, 0}));
    t.Complete();
    // Long enough for delay and duration together, so a tween still alive would finish a second
    // time here.
    Step(5);
    EXPECT_EQ(finished, 1);

    Tween k = Tween::MoveLocal(node, {0, 0, 0}, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++finished; });
    Step(0.5);
    k.Kill();
    Step(1.0);
    EXPECT_NEAR(node.localPosition.x, 50, 1e-3) << "killed where it was";
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, PlayReverseRestartAndResetReplayTheSameTween) {
    Tween t = Linear01(1.0).OnComplete([&] { ++finished; });
    Step(1.0);
    ASSERT_EQ(finished, 1);

    // A finished tween can be played again through its handle; going backwards it starts from 1,
    // so 0.25 s later it reads 0.75.
    t.PlayReverse();
    Step(0.25);
    EXPECT_NEAR(value, 0.75, 1e-4);
    Step(1.0);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(finished, 2) << "finishing at the beginning counts too";

    t.PlayForward();
    Step(0.5);
    EXPECT_NEAR(value, 0.5, 1e-4);
    // Writes the start value at once, without waiting for a frame, and leaves the tween playing.
    t.ResetToBeginning();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(t.Playing());

    t.Kill();
    // Restart revives the killed tween. Of the 1.5 s that follow, 1 s is delay, which leaves 0.5.
    t.SetDelay(1).Restart();
    Step(0.5);
    EXPECT_EQ(value, 0.0f) << "a restart waits out the delay again";
    Step(1.0);
    EXPECT_NEAR(value, 0.5, 1e-4);
}

TEST_F(TweenTest, GameTimeScaleStopsTweensThatDoNotIgnoreIt) {
    float ignoring = 0;
    Linear01(1.0);
    Tween::Float(0, 1, 1.0, [&](float v) { ignoring = v; }).SetEase(Ease::Linear).SetIgnoreTimeScale();
    engine.clock().SetTimeScale(0);
    Step(0.5);
    // Holds whether the callback has not run (still -1) or has written the start value 0.
    EXPECT_LE(value, 0.0f);
    EXPECT_NEAR(ignoring, 0.5, 1e-4);
    engine.clock().SetTimeScale(2);
    // 0.25 s at double speed is 0.5 s of game time.
    Step(0.25);
    EXPECT_NEAR(value, 0.5, 1e-4);
}

TEST_F(TweenTest, AlphaAndColourDriveTheTintableComponent) {
    auto& tint = node.AddComponent<Tinted>();
    tint.color = {1, 0, 0, 1};
    Tween::Alpha(node, 0, 1.0).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(tint.color.a, 0.5, 1e-4);
    EXPECT_EQ(tint.color.r, 1) << "alpha leaves the colour alone";
    Step(0.5);
    EXPECT_EQ(tint.color.a, 0);

    Tween::Tint(node, {0, 0, 1, 1}, 1.0).SetEase(Ease::Linear);
    Step(1.0);
    // Tint drives alpha as well: it was 0 after the fade and is 1 again.
    EXPECT_EQ(tint.color, (engine::Color{0, 0, 1, 1}));

    ErrorLines errors;
    engine::Node& plain = Top("NoColour");
    Tween none = Tween::Alpha(plain, 0, 1.0).OnComplete([&] { ++finished; });
    // Two frames but a single error line: the tween ends at the first failure without running its
    // finish callback.
    Step(0.5);
    Step(1.0);
    EXPECT_FALSE(none.Playing());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(TweenTest, WorldMovesAndRotationsIgnoreTheParentsTransform) {
    node.localPosition = {100, 50, 0};
    node.localRotation = 90;
    node.localScale = {2, 2, 1};
    engine::Node& chip = node.CreateChild("Chip");
    // Target and result are in world space, although the parent is moved, turned by 90 degrees and
    // doubled in size. Both tweens run together, and each must leave the other's result intact.
    Tween::MoveWorld(chip, {-40, 30, 0}, 1.0);
    Tween::RotateWorld(chip, 45, 1.0);
    Step(1.0);
    EXPECT_NEAR(chip.WorldPosition().x, -40, 1e-3);
    EXPECT_NEAR(chip.WorldPosition().y, 30, 1e-3);
    EXPECT_NEAR(chip.WorldRotation(), 45, 1e-4);
    // World rotation is the parent's plus the local one: 90 - 45 = 45.
    EXPECT_NEAR(chip.localRotation, -45, 1e-4);
}

TEST_F(TweenTest, ExclusiveReplacesTheRunningTweenOfTheSameKind) {
    Tween first = Tween::MoveLocal(node, {100, 0, 0}, 1.0).OnComplete([&] { ++finished; });
    Tween scale = Tween::Scale(node, {2, 2, 2}, 1.0);
    Step(0.5);
    // Exclusive stops the earlier move on this node as Kill would, so its callback does not count.
    Tween::MoveLocal(node, {0, 100, 0}, 1.0).Exclusive();
    EXPECT_FALSE(first.Playing());
    EXPECT_TRUE(scale.Playing()) << "another kind goes on";
    Step(1.0);
    EXPECT_NEAR(node.localPosition.y, 100, 1e-3);
    EXPECT_EQ(finished, 0);

    Tween again = Tween::MoveLocal(node, {0, 0, 0}, 1.0);
    engine.tweens().KillTweensOf(node);
    EXPECT_FALSE(again.Playing());
    EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(TweenTest, ATweenStartedByAFinishCallbackMovesFromTheNextFrame) {
    std::vector<float> xs;
    Tween::MoveLocal(node, {10, 0, 0}, 0.5).SetEase(Ease::Linear).OnComplete([&] {
        // Created while the engine is advancing tweens, at x = 10. Had it moved in that same
        // frame, the third reading would be 20 instead of 15.
        Tween::MoveLocal(node, {20, 0, 0}, 0.5).SetEase(Ease::Linear);
    });
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        xs.push_back(node.localPosition.x);
    }
    EXPECT_NEAR(xs[1], 10, 1e-4);
    EXPECT_NEAR(xs[2], 15, 1e-4) << "the second tween did not move in the frame it was made";
    EXPECT_NEAR(xs[3], 20, 1e-4);
}

TEST_F(TweenTest, SineEaseInOutIsSymmetricAboutItsMiddle) {
    EXPECT_NEAR(engine::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(engine::Evaluate(Ease::InOutSine, 0.25f), 0.1464466f, 1e-5);  // (1 - cos(pi/4)) / 2
    // Mirrors the value at 0.25: the two add up to 1.
    EXPECT_NEAR(engine::Evaluate(Ease::InOutSine, 0.75f), 0.8535534f, 1e-5);
}

TEST_F(TweenTest, APathTweenRunsItsLegsAtOneSpeedAndEndsOnTheLastPoint) {
    node.localPosition = {0, 0, 0};
    // Legs of 100 and 300: a quarter of the time reaches the first point.
    Tween::MovePath(node, {{100, 0, 0}, {100, 300, 0}}, 4).SetEase(Ease::Linear);
    // 400 units in 4 s is 100 per second, so the corner is reached after 1 s. Equal time per leg
    // would take 2 s.
    Run(1.0);
    EXPECT_NEAR(node.WorldPosition().x, 100, 0.5);
    EXPECT_NEAR(node.WorldPosition().y, 0, 0.5);
    // 300 units travelled: 100 on the first leg and 200 on the second.
    Run(2.0);
    EXPECT_NEAR(node.WorldPosition().x, 100, 1e-3);
    EXPECT_NEAR(node.WorldPosition().y, 200, 0.5);
    Run(1.1);
    EXPECT_EQ(node.WorldPosition().y, 300);
}

TEST_F(TweenTest, APathTweenStartsWhereTheNodeIsInWorldSpaceAndWithoutPointsStaysPut) {
    engine::Node& parent = Top("Parent");
    parent.localPosition = {50, 50, 0};
    engine::Node& child = parent.CreateChild("Child");
    // The child starts at world (50, 50) and the point is a world position, so it travels 100
    // upwards: local y is 50 half-way and 100 at the end, not 150.
    Tween::MovePath(child, {{50, 150, 0}}, 1).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(child.localPosition.y, 50, 0.5);
    Run(0.6);
    EXPECT_NEAR(child.localPosition.y, 100, 1e-3);
    node.localPosition = {7, 8, 0};
    // With no points there is nowhere to go, and the node must not be sent to the origin.
    Tween::MovePath(node, {}, 1);
    Run(1.1);
    EXPECT_EQ(node.localPosition.x, 7);
    EXPECT_EQ(node.localPosition.y, 8);
}
