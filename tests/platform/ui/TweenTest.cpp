/*
 * Plays position and alpha tweens and a sprite's frame animation against an engine whose clock the
 * tests move by hand, in seconds. Each test starts an animation, steps the clock, and reads the
 * result from the node, panel or sprite that the animation writes to. The expected values lie on a
 * straight line between the two ends, so half of a one-second tween is half of the way. The sprite
 * frames come from a catalog shared by the whole program.
 */
#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "support/EngineFixture.h"

namespace {

class TweenTest : public testing_support::EngineFixture {};

TEST_F(TweenTest, AlphaTweenFadesOverGameTimeAndFinishesOnce) {
    engine::Node& popup = Top("popup");
    auto& panel = popup.AddComponent<ui::Panel>();
    panel.SetAlphaValue(0);
    Step();
    int finished = 0;
    auto& tween = ui::TweenAlpha::Begin(popup, 1.0f, 1.0f);
    tween.onFinished.Add([&] { ++finished; });
    Step(0.25);
    EXPECT_NEAR(panel.Alpha(), 0.25f, 1e-5);
    engine.clock().SetTimeScale(0);  // paused game time holds the fade
    Step(0.5);
    EXPECT_NEAR(panel.Alpha(), 0.25f, 1e-5);
    engine.clock().SetTimeScale(1);
    // A quarter of the fade is already played, so this runs well past its end: the alpha must stop
    // at 1 and the callback must not fire again.
    Run(1.0);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.Running());
}

TEST_F(TweenTest, ASecondBeginReplacesTheRunningTweenOnTheSameComponent) {
    engine::Node& n = Top("chip");
    Step();
    auto& first = ui::TweenPosition::Begin(n, 1.0f, {100, 0, 0});
    Step(0.5);
    EXPECT_NEAR(n.localPosition.x, 50, 1e-3);
    int once = 0;
    // The new tween starts from where the node is now, x = 50, and gets a full second of its own;
    // the old target is forgotten.
    auto& second = ui::TweenPosition::Begin(n, 1.0f, {50, 100, 0});
    second.onFinished.AddOnce([&] { ++once; });
    EXPECT_EQ(&first, &second);
    size_t tweens = 0;
    for (const auto& c : n.Components()) tweens += dynamic_cast<ui::TweenPosition*>(c.get()) != nullptr;
    EXPECT_EQ(tweens, 1u);
    Step(0.5);
    EXPECT_NEAR(n.localPosition.x, 50, 1e-3);  // from (50, 0) towards (50, 100)
    EXPECT_NEAR(n.localPosition.y, 50, 1e-3);
    Step(0.6);
    EXPECT_EQ(n.localPosition, (engine::Vec3{50, 100, 0}));
    ui::TweenPosition::Begin(n, 0, {0, 0, 0});  // zero seconds: lands at once
    EXPECT_EQ(n.localPosition, (engine::Vec3{0, 0, 0}));
    // The handler added with AddOnce ran for the second tween and must not run again for the third
    // on the same component.
    EXPECT_EQ(once, 1);
}

TEST_F(TweenTest, DelayedTweenWaitsAndPlaysBackward) {
    engine::Node& thumb = Top("thumb");
    auto& tween = thumb.AddComponent<ui::TweenPosition>();
    tween.from = {-25, 0, 0};
    tween.to = {25, 0, 0};
    tween.duration = 0.2f;
    tween.delay = 0.5f;
    // Disabled before the first Step, so that nothing plays until PlayForward.
    tween.SetEnabled(false);
    Step();
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(thumb.localPosition.x, -25);
    tween.PlayForward();
    Step(0.4);
    EXPECT_FLOAT_EQ(thumb.localPosition.x, -25);
    Step(0.2);  // 0.1 s past the delay
    EXPECT_NEAR(thumb.localPosition.x, 0, 1e-3);
    Step(0.2);
    EXPECT_FLOAT_EQ(thumb.localPosition.x, 25);
    tween.delay = 0;
    tween.PlayReverse();
    Step(0.1);
    EXPECT_NEAR(thumb.localPosition.x, 0, 1e-3);
    Step(0.2);
    EXPECT_FLOAT_EQ(thumb.localPosition.x, -25);
}

TEST_F(TweenTest, PingPongTurnsAtTheEnds) {
    engine::Node& n = Top("arrow");
    auto& tween = ui::TweenPosition::Begin(n, 1.0f, {10, 0, 0});
    tween.style = ui::Tweener::Style::PingPong;
    Step(0.5);
    Step(0.75);  // 1.25 s: on the way back
    EXPECT_NEAR(n.localPosition.x, 7.5f, 1e-3);
    EXPECT_TRUE(tween.Running());
}

TEST_F(TweenTest, SpriteAnimationPlaysFramesByPrefixAtItsRate) {
    engine::Node& coin = Top("coin");
    auto& sprite = coin.AddComponent<ui::Sprite>();
    sprite.SetAtlas("effects");
    std::vector<std::string> names;
    // Registered in falling order, with coin_10 after them, so the frames come out right only if
    // they are sorted. "coinage" lacks the underscore of the prefix, which leaves 8 + 1 = 9
    // frames.
    for (int i = 7; i >= 0; --i) names.push_back("coin_" + std::to_string(i));
    names.push_back("coin_10");
    names.push_back("coinage");
    ui::SpriteCatalog::Register("effects", names);
    auto& anim = coin.AddComponent<ui::SpriteAnimation>();
    anim.namePrefix = "coin_";
    anim.framesPerSecond = 12;
    Step(0);
    EXPECT_EQ(anim.Frames().size(), 9u);
    EXPECT_EQ(anim.Frames()[8], "coin_10");  // by number, not by text
    EXPECT_EQ(sprite.SpriteName(), "coin_0");
    // The small excess keeps rounding from leaving the clock just short of the second frame.
    Step(1.0 / 12 + 1e-6);
    EXPECT_EQ(sprite.SpriteName(), "coin_1");
    Step(8.0 / 12);
    EXPECT_EQ(sprite.SpriteName(), "coin_0");  // looped round nine frames
    anim.Pause();
    Step(1);
    EXPECT_EQ(sprite.SpriteName(), "coin_0");
    ui::SpriteCatalog::Clear();
}

}  // namespace
