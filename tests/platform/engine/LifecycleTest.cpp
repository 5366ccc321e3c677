/*
 * Pins the order in which components are called as their nodes join the tree, run frames, go
 * inactive, pause, get destroyed, change scene or quit. Recorder components write their callbacks
 * into one CallLog, and the tests compare it with an exact sequence, clearing it between stages so
 * that earlier calls don't count again. Joining, switching on or off and pausing reach the
 * components inside the call itself, while Start, Update and destruction wait for a Step. The last
 * test brings its own components to free a subtree in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <utility>

#include "support/EngineFixture.h"
#include "support/Recorder.h"

using testing_support::CallLog;
using testing_support::Recorder;
using Entries = std::vector<std::string>;

class LifecycleTest : public testing_support::EngineFixture {
  protected:
    CallLog calls;
};

TEST_F(LifecycleTest, SmallTreeGetsCallsInTreeOrder) {
    auto detached = std::make_unique<engine::Node>("Panel");
    detached->AddComponent<Recorder>(calls, "panel");
    detached->CreateChild("Button").AddComponent<Recorder>(calls, "button");
    EXPECT_TRUE(calls.Entries().empty()) << "nothing runs before the tree joins the engine";

    engine.SceneRoot().AddChild(std::move(detached));
    // AddChild wakes the tree node by node: a parent gets both Awake and OnEnable before its child
    // gets Awake.
    EXPECT_EQ(calls.Entries(), (Entries{"panel.Awake", "panel.OnEnable", "button.Awake", "button.OnEnable"}));
    calls.Clear();

    Step();
    EXPECT_EQ(calls.Entries(), (Entries{"panel.Start", "button.Start"}));
    calls.Clear();

    engine.Find("Panel")->SetActive(false);
    EXPECT_EQ(calls.Entries(), (Entries{"panel.OnDisable", "button.OnDisable"}));
    calls.Clear();

    engine.Find("Panel")->SetActive(true);
    Step();
    // Both Starts ran in the earlier Step, so this one adds nothing. Update doesn't show either,
    // because recordFrames is left off here.
    EXPECT_EQ(calls.Entries(), (Entries{"panel.OnEnable", "button.OnEnable"})) << "Start runs only once";
    calls.Clear();

    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(calls.Entries(), (Entries{"panel.Pause", "button.Pause", "panel.Resume", "button.Resume"}));
    calls.Clear();

    // The Ref is taken before Destroy, since Find stops returning the node as soon as it is
    // marked.
    engine::Ref<engine::Node> panel(engine.Find("Panel"));
    panel->Destroy();
    EXPECT_TRUE(calls.Entries().empty()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(panel);
    EXPECT_EQ(engine.Find("Panel"), nullptr) << "a node on its way out is not found";
    Step();
    // Destruction goes from the leaves up, the reverse of waking: the child gets OnDisable and
    // OnDestroy before its parent gets either.
    EXPECT_EQ(calls.Entries(),
              (Entries{"button.OnDisable", "button.OnDestroy", "panel.OnDisable", "panel.OnDestroy"}));
    EXPECT_EQ(engine.Find("Panel"), nullptr);
}

TEST_F(LifecycleTest, FrameOrderIsStartUpdateRoutinesLateUpdate) {
    auto& node = Top("A");
    auto& rec = node.AddComponent<Recorder>(calls, "a");
    rec.recordFrames = true;
    calls.Clear();
    struct Stepper : engine::Component {
        CallLog* log;
        engine::Routine Loop() {
            for (;;) {
                co_await engine::NextFrame();
                log->Add("routine");
            }
        }
        void Start() override { StartRoutine(Loop()); }
    };
    auto& stepper = node.AddComponent<Stepper>();
    // Setting the log after AddComponent is early enough, as Start and the routine first run in
    // the Step below.
    stepper.log = &calls;
    int hookId = engine.AddHook(engine::FramePhase::Services, [&] { calls.Add("service"); });
    Step();
    Step();
    engine.RemoveHook(hookId);
    // The routine begins inside Start and waits for the next frame, so the first frame has no
    // "routine" entry. In the second it resumes after Update and before LateUpdate.
    EXPECT_EQ(calls.Entries(), (Entries{"service", "a.Start", "a.Update", "a.LateUpdate", "service",
                                        "a.Update", "routine", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndKeepsItsNodeActive) {
    auto& node = Top("A");
    auto& rec = node.AddComponent<Recorder>(calls, "a");
    rec.recordFrames = true;
    Step();
    calls.Clear();
    rec.SetEnabled(false);
    Step();
    EXPECT_EQ(calls.Entries(), (Entries{"a.OnDisable"}));
    EXPECT_TRUE(node.ActiveInHierarchy());
}

TEST_F(LifecycleTest, SceneReplacementDestroysSceneButNotKeptNodes) {
    auto& kept = Top("Global");
    kept.AddComponent<Recorder>(calls, "global");
    engine.KeepAcrossScenes(kept);
    Top("Login").AddComponent<Recorder>(calls, "login");
    Step();
    calls.Clear();
    auto next = std::make_unique<engine::Node>();
    next->CreateChild("Lobby").AddComponent<Recorder>(calls, "lobby");
    engine.ReplaceScene(std::move(next), "Scene_MainGame");
    // The old scene is torn down before the new one wakes, all inside ReplaceScene without a Step.
    // The kept node gets no call at all.
    EXPECT_EQ(calls.Entries(),
              (Entries{"login.OnDisable", "login.OnDestroy", "lobby.Awake", "lobby.OnEnable"}));
    EXPECT_NE(engine.Find("Global"), nullptr);
    EXPECT_EQ(engine.Find("Login"), nullptr);
    EXPECT_EQ(engine.SceneName(), "Scene_MainGame");
}

TEST_F(LifecycleTest, QuitReachesEveryLiveComponentOnce) {
    Top("A").AddComponent<Recorder>(calls, "a");
    auto& b = Top("B");
    b.AddComponent<Recorder>(calls, "b");
    b.SetActive(false);
    // Drops the OnDisable that b logged when its node was switched off. An inactive node's
    // component gets no Quit, and the second Quit call adds no entry.
    calls.Clear();
    engine.Quit();
    engine.Quit();
    EXPECT_EQ(calls.Entries(), (Entries{"a.Quit"}));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(LifecycleTest, DestroyedComponentIsGoneAfterTheFrame) {
    auto& node = Top("A");
    auto& rec = node.AddComponent<Recorder>(calls, "a");
    engine::Ref<Recorder> ref(rec);
    rec.Destroy();
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(node.GetComponent<Recorder>(), nullptr);
}

// A component that, in one of the frame's passes, takes a later node out of the tree and frees it: the
// pass must not reach the freed node's components (AddressSanitizer reads a freed one as an error).
TEST_F(LifecycleTest, NodeDetachedAndFreedDuringAPassIsNotVisitedAfterwards) {
    struct Dropper : engine::Component {
        engine::Node* victim = nullptr;
        int phase = 0;  // 0: in Start, 1: in Update, 2: in LateUpdate, 3: in OnApplicationPause
        void Start() override { Drop(0); }
        void Update() override { Drop(1); }
        void LateUpdate() override { Drop(2); }
        void OnApplicationPause(bool) override { Drop(3); }
        void Drop(int when) {
            // The pointer is cleared before the node is freed, so the drop happens once even in
            // phase 3, where pausing and resuming both call in here.
            if (phase == when && victim) std::exchange(victim, nullptr)->Detach().reset();
        }
    };
    struct Counter : engine::Component {
        // The count lives in the test body because the Counter itself is freed during the pass.
        int* calls;
        explicit Counter(int* c) : calls(c) {}
        void Start() override { ++*calls; }
        void Update() override { ++*calls; }
        void LateUpdate() override { ++*calls; }
        void OnApplicationPause(bool) override { ++*calls; }
    };
    for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(testing::Message() << "phase " << phase);
        engine.ReplaceScene(nullptr, "empty");
        // The Dropper joins before the victim and so comes first in tree order; the other way
        // round the victim's parts would be called before the drop.
        auto& dropper = Top("Dropper").AddComponent<Dropper>();
        dropper.phase = phase;
        int victimCalls = 0;
        engine::Node& victim = Top("Victim");
        for (int i = 0; i < 3; ++i) victim.CreateChild("Part").AddComponent<Counter>(&victimCalls);
        if (phase >= 1) Step();  // started already: the drop happens in the pass under test
        victimCalls = 0;
        dropper.victim = &victim;
        if (phase == 3) {
            engine.SetPaused(true);
            engine.SetPaused(false);
        } else {
            Step();
        }
        EXPECT_EQ(dropper.victim, nullptr) << "the drop happened";
        EXPECT_EQ(engine.Find("Victim"), nullptr);
        // In phase 2 the three parts each get one Update before the LateUpdate pass drops them,
        // which makes 3. In the other phases the drop comes before their first counted call.
        EXPECT_EQ(victimCalls, phase == 2 ? 3 : 0) << "only the Updates made before a LateUpdate drop";
        Step();
    }
}
