/*
 * Exercises the routines and delayed calls of components on a clock that each Step moves by a
 * chosen amount. Starting a routine runs it at once up to its first wait, and the scheduler
 * resumes it in the Step that completes the wait. Script logs the points its routines reach, and
 * the tests read that log together with the scheduler's count of what is still pending. Routines
 * and delayed calls belong to a component, and they end for good when it is disabled or its node
 * is switched off, destroyed or taken out of the running tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using engine::NextFrame;
using engine::Routine;
using engine::Wait;

namespace {

struct Script : engine::Component {
    std::vector<std::string> log;
    // Stays at -1 until the wait ends, a value the clock can't give here because it counts up from
    // 0.
    double resumedAt = -1;

    Routine WaitThree() {
        co_await Wait(3);
        resumedAt = engine()->clock().Time();
        log.push_back("after wait");
    }
    Routine Inner() {
        log.push_back("inner start");
        co_await Wait(1);
        log.push_back("inner end");
    }
    Routine Outer() {
        log.push_back("outer start");
        co_await Inner();
        log.push_back("outer after inner");
        co_await NextFrame();
        log.push_back("outer end");
    }
    Routine Realtime() {
        co_await engine::WaitRealtime(2);
        log.push_back("realtime");
    }
};

}  // namespace

class RoutineTest : public testing_support::EngineFixture {
  protected:
    // The engine belongs to the base class and is built before this member, so the node can be
    // made here, afresh for each test.
    Script& script = Top("S").AddComponent<Script>();
};

TEST_F(RoutineTest, WaitResumesAtThreeSecondsOfManualTime) {
    script.StartRoutine(script.WaitThree());
    Step(1.0);
    Step(1.0);
    EXPECT_TRUE(script.log.empty());
    Step(1.0);
    EXPECT_EQ(script.log, std::vector<std::string>{"after wait"});
    EXPECT_DOUBLE_EQ(script.resumedAt, 3.0);
}

TEST_F(RoutineTest, WaitSurvivesFloatingSumsOfSmallFrames) {
    script.StartRoutine(script.WaitThree());
    // 0.1 has no exact binary form, so thirty of them need not add up to exactly 3. A strict
    // comparison could resume the wait one frame late.
    for (int i = 0; i < 30; ++i) Step(0.1);
    EXPECT_EQ(script.log.size(), 1u) << "30 frames of 0.1 s reach 3 s";
}

TEST_F(RoutineTest, DeactivatingTheNodeFirstMeansTheRoutineNeverResumes) {
    script.StartRoutine(script.WaitThree());
    Step(1.0);
    script.node().SetActive(false);
    Step(5.0);
    script.node().SetActive(true);
    // Long enough for the wait to end whether it had been paused or restarted, so an empty log
    // means that the routine is gone.
    Step(5.0);
    EXPECT_TRUE(script.log.empty());
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    script.StartRoutine(script.WaitThree());
    script.node().Destroy();
    Step(5.0);
    // Only the scheduler is read here, because the Step has freed the script along with its node.
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStepOfTheOuterOne) {
    script.StartRoutine(script.Outer());
    EXPECT_EQ(script.log, (std::vector<std::string>{"outer start", "inner start"}));
    Step(0.5);
    EXPECT_EQ(script.log.size(), 2u);
    Step(0.5);
    // At 1 s the inner routine ends and the outer one goes on in the same frame, up to its own
    // NextFrame.
    EXPECT_EQ(script.log,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"}));
    Step(0.01);
    EXPECT_EQ(script.log.back(), "outer end");
}

TEST_F(RoutineTest, StoppingByHandleStopsOnlyThatRoutine) {
    auto a = script.StartRoutine(script.WaitThree());
    script.StartRoutine(script.Realtime());
    script.StopRoutine(a);
    // StopRoutine also empties the handle it is given.
    EXPECT_FALSE(a);
    Step(3.0);
    EXPECT_EQ(script.log, std::vector<std::string>{"realtime"});
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    engine.clock().SetTimeScale(0);
    script.StartRoutine(script.WaitThree());
    script.StartRoutine(script.Realtime());
    Step(2.0);
    EXPECT_EQ(script.log, std::vector<std::string>{"realtime"});
    engine.clock().SetTimeScale(1);
    // The 2 s spent at scale 0 count nothing towards the scaled wait, so it still needs its full 3
    // s.
    Step(3.0);
    EXPECT_EQ(script.log.back(), "after wait");
}

TEST_F(RoutineTest, UntilResumesWhenThePredicateHolds) {
    bool ready = false;
    int resumed = 0;
    struct Waiter : engine::Component {
        // The pointers are copied into the coroutine, and what they point to lives in the test
        // body, which outlasts the waiting.
        Routine Go(bool* flag, int* count) {
            co_await engine::Until([flag] { return *flag; });
            ++*count;
        }
    };
    auto& w = script.node().AddComponent<Waiter>();
    w.StartRoutine(w.Go(&ready, &resumed));
    Step();
    Step();
    EXPECT_EQ(resumed, 0);
    ready = true;
    Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, InvokeByNameRunsOnceAndCancelByNameStopsIt) {
    int a = 0, b = 0;
    script.Invoke("ShowResult", 2.0, [&] { ++a; });
    script.Invoke("Hide", 2.0, [&] { ++b; });
    EXPECT_TRUE(script.IsInvoking("Hide"));
    script.CancelInvoke("Hide");
    EXPECT_FALSE(script.IsInvoking("Hide"));
    Step(1.0);
    EXPECT_EQ(a, 0);
    Step(1.0);
    Step(1.0);
    // The call is due at 2 s; the third Step shows that it doesn't come again.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(RoutineTest, InvokeRepeatingRunsUntilCancelled) {
    int n = 0;
    script.InvokeRepeating("Tick", 1.0, 1.0, [&] { ++n; });
    for (int i = 0; i < 5; ++i) Step(1.0);
    // The first call comes after the delay of 1 s and the others 1 s apart, so five Steps give
    // five calls.
    EXPECT_EQ(n, 5);
    script.CancelInvoke("Tick");
    Step(1.0);
    EXPECT_EQ(n, 5);
}

TEST_F(RoutineTest, RoutineMayStopItselfWhileRunning) {
    struct SelfStopper : engine::Component {
        engine::RoutineHandle handle;
        int after = 0;
        Routine Go() {
            // This wait lets StartRoutine return first, so that the handle is filled in before it
            // is used.
            co_await NextFrame();
            // The body keeps running after this call up to the next co_await, where it is left and
            // not resumed.
            StopRoutine(handle);
            co_await NextFrame();
            ++after;
        }
    };
    auto& s = script.node().AddComponent<SelfStopper>();
    s.handle = s.StartRoutine(s.Go());
    Step();
    Step();
    Step();
    EXPECT_EQ(s.after, 0);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveComponentIsRefused) {
    script.node().SetActive(false);
    EXPECT_FALSE(script.StartRoutine(script.WaitThree()));
}

TEST_F(RoutineTest, DisablingWhileARoutineWaitsStopsItAndItsDelayedCalls) {
    int invoked = 0;
    script.StartRoutine(script.WaitThree());
    script.Invoke("Hide", 2.0, [&] { ++invoked; });
    Step(1.0);
    script.SetEnabled(false);
    EXPECT_EQ(engine.routines().Count(), 0u) << "stopped at once, not at the next frame";
    EXPECT_FALSE(script.IsInvoking("Hide"));
    script.SetEnabled(true);
    Step(5.0);
    EXPECT_TRUE(script.log.empty());
    EXPECT_EQ(invoked, 0);

    script.StartRoutine(script.WaitThree());
    Step(3.0);
    EXPECT_EQ(script.log, std::vector<std::string>{"after wait"}) << "a routine started after enabling runs";
}

// Every way a subtree leaves the running tree stops its timers at once, as disabling does; the scheduler
// must hold nothing of a tree that is then freed.
TEST_F(RoutineTest, LeavingTheRunningTreeStopsRoutinesAndDelayedCalls) {
    struct Way {
        const char* name;
        // Gives back the owner of the detached subtree, if there is one, so that it stays alive
        // for the checks and is freed when the test says so.
        std::function<std::unique_ptr<engine::Node>(engine::Node& holder)> leave;
    };
    const Way ways[] = {
        {"Detach", [](engine::Node& holder) { return holder.Detach(); }},
        {"SetParent(nullptr)",
         [](engine::Node& holder) {
             holder.SetParent(nullptr);
             return std::unique_ptr<engine::Node>{};
         }},
        {"SetParent(detached parent)",
         [](engine::Node& holder) {
             // This parent was never added to the engine, so the holder leaves the running tree
             // although it still has a parent.
             auto outside = std::make_unique<engine::Node>("Outside");
             holder.SetParent(outside.get());
             return outside;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        int invoked = 0;
        auto& holder = Top("Holder");
        auto& s = holder.CreateChild("Inner").AddComponent<Script>();
        s.StartRoutine(s.WaitThree());
        s.Invoke("Hide", 2.0, [&] { ++invoked; });
        s.InvokeRepeating("Tick", 1.0, 1.0, [&] { ++invoked; });
        Step(0.5);
        // Delayed calls count as well: one routine, one Invoke and one InvokeRepeating.
        ASSERT_EQ(engine.routines().Count(), 3u);

        std::unique_ptr<engine::Node> owned = way.leave(holder);
        EXPECT_EQ(engine.routines().Count(), 0u) << "stopped when the tree left, not later";
        EXPECT_FALSE(s.IsInvoking("Hide"));
        owned.reset();  // the subtree is freed; the next passes must not reach it
        Step(5.0);
        Step(5.0);
        EXPECT_EQ(invoked, 0);
        EXPECT_EQ(engine.routines().Count(), 0u);
    }
}
