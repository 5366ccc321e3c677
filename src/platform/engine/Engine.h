// The engine: the running tree (scene and kept nodes), the clock, routines, tweens and the frame loop.
//
// One frame, always in this order:
//   1. clock sampled          5. routines resumed
//   2. input hooks            6. tweens advanced
//   3. service hooks (link,   7. LateUpdate of every component
//      downloads)             8. destruction of what was destroyed this frame
//   4. Start of new components, then Update, in tree order
//   9. draw hooks
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"

namespace engine {

class TweenRunner;

enum class FramePhase { Input, Services, Draw };

class Engine {
  public:
    explicit Engine(const TimeSource& time);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; game code reaches its single instances through it.
    static Engine* Current();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    TweenRunner& tweens() { return *tweens_; }

    // The loaded scene's top node; replaced when a scene is loaded.
    Node& SceneRoot() { return *sceneRoot_; }
    // Nodes kept across scene changes live under this top node.
    Node& KeptRoot() { return *keptRoot_; }
    // Moves a top-level node of the scene under the kept root (it survives scene loads).
    void KeepAcrossScenes(Node& node);
    // Replaces the scene's tree by `scene` (its children become the new top-level nodes).
    void ReplaceScene(std::unique_ptr<Node> scene, std::string name);
    const std::string& SceneName() const { return sceneName_; }

    // A node by its path from a top-level node, "Global/PanelPopup/lblTitle"; scene first, then kept.
    Node* Find(std::string_view path) const;

    // One frame of the loop.
    void Frame();

    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // The application going to the background and back: every component hears OnApplicationPause.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // What the app asks of the program's frame loop (engine::FrameLoop honours it).
    static constexpr int kDefaultFrameRate = 60;
    // Frames a second in real time; 0 or less: the default.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_ > 0 ? targetFrameRate_ : kDefaultFrameRate; }
    // Whether frames go on while the window is minimised; when not, the app is paused meanwhile.
    void SetRunInBackground(bool run);
    bool RunInBackground() const { return runInBackground_; }
    // Whether the screen is kept awake while the program runs (else the system's setting holds).
    void SetScreenNeverSleeps(bool neverSleeps) { screenNeverSleeps_ = neverSleeps; }
    bool ScreenNeverSleeps() const { return screenNeverSleeps_; }
    // The window was minimised or restored.
    void SetMinimised(bool minimised);
    bool Minimised() const { return minimised_; }
    // False while minimised without running in the background: the loop then runs no frames.
    bool FramesRun() const { return !minimised_ || runInBackground_; }

    // The size in pixels of what the frames are drawn on (the window or the off-screen target), set by
    // the program that made it; the design canvas until then.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    // Asks the loop to end; OnApplicationQuit reaches every component once.
    void Quit();
    bool QuitRequested() const { return quit_; }

    // Every component of the running tree, in tree order (scene, then kept).
    std::vector<Component*> AllComponents() const;

  private:
    friend class Node;
    friend class Component;
    friend class Lifecycle;

    // AllComponents as weak references, for passes whose callbacks may free nodes.
    std::vector<Ref<Component>> Snapshot() const;
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void DestroyPending();

    Clock clock_;
    RoutineScheduler routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Node> keptRoot_;
    std::string sceneName_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    bool paused_ = false;
    bool quit_ = false;
    int targetFrameRate_ = 0;
    bool runInBackground_ = false;
    bool screenNeverSleeps_ = false;
    bool minimised_ = false;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    bool inFrame_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
