// The program's frame loop: how many frames run over a span of time, windowed, minimised and on --fast.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/engine/FrameLoop.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using engine::FrameLoop;
using testing_support::CallLog;
using testing_support::Recorder;

namespace {

// The engine's time doubles as the loop's real time: a wait moves it on to the moment waited for.
class FrameLoopTest : public testing_support::EngineFixture {
  protected:
    CallLog calls;  // outlives the engine, whose end the recorders still log
    int sleeps = 0;
    int idles = 0;
    std::vector<bool> screenCalls;

    FrameLoop::Options Faked() {
        FrameLoop::Options o;
        o.now = [this] { return time.NowSeconds(); };
        o.sleepUntil = [this](double until) {
            ++sleeps;
            if (until > time.NowSeconds()) time.Set(until);
        };
        o.whileIdle = [this] { ++idles; };
        o.screenSleep = [this](bool neverSleeps) { screenCalls.push_back(neverSleeps); };
        return o;
    }
    // Turns the loop until `seconds` of real time have passed; gives the frames run meanwhile.
    int64_t FramesOver(FrameLoop& loop, double seconds) {
        const int64_t before = engine.clock().FrameCount();
        const double end = time.NowSeconds() + seconds - 1e-9;
        for (int guard = 0; time.NowSeconds() < end && guard < 100'000; ++guard) loop.Turn();
        return engine.clock().FrameCount() - before;
    }
};

}  // namespace

TEST_F(FrameLoopTest, RunsTheTargetFrameRateInRealTime) {
    struct Case {
        int target;
        int64_t framesASecond;
    };
    for (Case c : {Case{0, 60}, Case{60, 60}, Case{30, 30}, Case{-1, 60}, Case{120, 120}}) {
        SCOPED_TRACE(c.target);
        engine.SetTargetFrameRate(c.target);
        FrameLoop loop(engine, Faked());
        EXPECT_EQ(FramesOver(loop, 1.0), c.framesASecond);
        EXPECT_EQ(FramesOver(loop, 2.0), 2 * c.framesASecond);
    }
}

TEST_F(FrameLoopTest, SlowFramesWaitLessAndAStallIsNotCaughtUpInABurst) {
    FrameLoop::Options o = Faked();
    double work = 0.010;  // each frame takes 10 ms of the 16.7 ms it has
    o.afterFrame = [&] { time.Advance(work); };
    FrameLoop loop(engine, o);
    EXPECT_EQ(FramesOver(loop, 1.0), 60);
    work = 2.0;  // one frame stalls for 2 s
    loop.Turn();
    work = 0;
    EXPECT_LE(FramesOver(loop, 1.0 / 6), 11) << "the frames after a stall keep the pace, no burst";
}

TEST_F(FrameLoopTest, MinimisedTheAppPausesAndNoFrameRunsUnlessItRunsInTheBackground) {
    Top("A").AddComponent<Recorder>(calls, "a");
    FrameLoop loop(engine, Faked());
    FramesOver(loop, 0.5);
    calls.Clear();

    engine.SetMinimised(true);
    EXPECT_TRUE(engine.Paused());
    EXPECT_EQ(FramesOver(loop, 1.0), 0);
    EXPECT_GT(idles, 30) << "the window is still polled, so that the restore is seen";
    EXPECT_GE(sleeps, idles) << "and the loop waits between polls instead of spinning";
    engine.SetMinimised(false);
    EXPECT_EQ(FramesOver(loop, 1.0), 60);
    EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"a.Pause", "a.Resume"}));
    calls.Clear();

    engine.SetRunInBackground(true);
    engine.SetMinimised(true);
    EXPECT_FALSE(engine.Paused());
    EXPECT_EQ(FramesOver(loop, 1.0), 60) << "running in the background keeps the frames going";
    engine.SetRunInBackground(false);
    EXPECT_TRUE(engine.Paused()) << "the choice taken back while minimised pauses at once";
    EXPECT_EQ(FramesOver(loop, 1.0), 0);
    engine.SetMinimised(false);
    EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(FrameLoopTest, FastModeRunsFramesBackToBackOnSimulatedTime) {
    engine::ManualTimeSource simulated;
    engine::Engine fast(simulated);
    FrameLoop::Options o = Faked();
    o.simulated = &simulated;
    FrameLoop loop(fast, o);
    fast.SetTargetFrameRate(30);
    for (int i = 0; i < 600; ++i) loop.Turn();
    EXPECT_EQ(fast.clock().FrameCount(), 600);
    EXPECT_EQ(sleeps, 0) << "no waiting";
    EXPECT_DOUBLE_EQ(time.NowSeconds(), 0.0) << "no real time spent";
    EXPECT_NEAR(fast.clock().UnscaledTime(), 10.0, 1e-6) << "sixty simulated frames a second";
}

TEST_F(FrameLoopTest, ScreenSleepChoiceIsAppliedWhenSeenAndWhenItChanges) {
    FrameLoop loop(engine, Faked());
    loop.Turn();
    loop.Turn();
    engine.SetScreenNeverSleeps(true);
    loop.Turn();
    loop.Turn();
    engine.SetScreenNeverSleeps(false);
    loop.Turn();
    EXPECT_EQ(screenCalls, (std::vector<bool>{false, true, false}));
}

// On the machine's own clock: a loaded machine may run fewer frames, never more than the cap allows.
TEST(FrameLoopRealTime, NeverRunsAboveTheCap) {
    engine::SystemTimeSource real;
    engine::Engine e(real);
    FrameLoop loop(e, {});
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) loop.Turn();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(e.clock().FrameCount(), static_cast<int64_t>(seconds * 60) + 2);
    EXPECT_GE(e.clock().FrameCount(), 10);
}

// A jump of the machine's clock is seen at once, on every thread, and time keeps running after it.
TEST(SystemTimeSource, SkipAheadMovesTheClockForward) {
    engine::SystemTimeSource real;
    const double before = real.NowSeconds();
    real.SkipAhead(501);
    double seenOnAnotherThread = 0;
    std::thread([&] { seenOnAnotherThread = real.NowSeconds(); }).join();
    EXPECT_GE(seenOnAnotherThread - before, 501);
    EXPECT_LT(seenOnAnotherThread - before, 510);
    real.SkipAhead(-5);  // a clock never runs backwards
    EXPECT_GE(real.NowSeconds(), seenOnAnotherThread);
}
