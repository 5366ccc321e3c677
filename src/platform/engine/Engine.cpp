/*
 * Runs the frame step and owns the tree it works on, under a scene root that is swapped on a scene
 * change and a kept root that stays. Frame() takes weak references to the active nodes' components
 * once, then makes its Start, Update and LateUpdate passes over that list. Destruction requests
 * collect in queues; DestroyPending() tears the objects down, parks them in graveyards and frees
 * them after the last round.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Tween.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;

template <class Out>
void Collect(const Node& node, std::vector<Out>& out) {
    // An inactive node hides its whole subtree. Disabled components are still collected; the frame
    // passes filter them by enableCalled_.
    if (!node.ActiveSelf()) return;
    for (auto& c : node.Components()) out.emplace_back(c.get());
    for (auto& child : node.Children()) Collect(*child, out);
}
}  // namespace

Engine::Engine(const TimeSource& time)
    : clock_(time),
      routines_(clock_),
      tweens_(std::make_unique<TweenRunner>(*this)),
      sceneRoot_(std::make_unique<Node>("<scene>")),
      keptRoot_(std::make_unique<Node>("<kept>")) {
    sceneRoot_->SetEngine(this);
    keptRoot_->SetEngine(this);
    // Engines nest: the destructor puts back the one that was current before.
    previous_ = gCurrent;
    gCurrent = this;
}

// Teardown happens in the body, while the clock, the routines and both roots still exist for the
// code it calls.
Engine::~Engine() {
    for (Component* c : AllComponents()) routines_.StopAll(c);
    Lifecycle::Teardown(*sceneRoot_);
    Lifecycle::Teardown(*keptRoot_);
    tweens_->Clear();
    if (gCurrent == this) gCurrent = previous_;
}

Engine* Engine::Current() {
    return gCurrent;
}

void Engine::KeepAcrossScenes(Node& node) {
    if (node.Parent() == keptRoot_.get()) return;
    if (node.Parent() != sceneRoot_.get()) {
        log::Warn("KeepAcrossScenes: '{}' is not a top-level node; its top node is kept", node.Path());
        Node* top = &node;
        while (top->Parent() && top->Parent() != sceneRoot_.get()) top = top->Parent();
        // A detached node, or one deeper under the kept root, ends at a top that is not in the
        // scene, and nothing moves.
        if (top->Parent() != sceneRoot_.get()) return;
        KeepAcrossScenes(*top);
        return;
    }
    node.SetParent(keptRoot_.get());
}

void Engine::ReplaceScene(std::unique_ptr<Node> scene, std::string name) {
    std::unique_ptr<Node> old = std::move(sceneRoot_);
    for (auto& c : old->Children()) c->pendingDestroy_ = true;
    Lifecycle::Teardown(*old);
    old->SetEngine(nullptr);
    // Freed at the end of the frame: code that asked for the change may still be running on it.
    graveyard_.push_back(std::move(old));
    sceneRoot_ = scene ? std::move(scene) : std::make_unique<Node>("<scene>");
    sceneRoot_->SetName("<scene>");
    sceneRoot_->SetEngine(this);
    sceneName_ = std::move(name);
    Lifecycle::Refresh(*sceneRoot_);
    // Within a frame, the destruction step frees the old tree; outside one it is freed here at
    // once.
    if (!inFrame_) DestroyPending();
}

Node* Engine::Find(std::string_view path) const {
    if (Node* n = sceneRoot_->Find(path)) return n;
    return keptRoot_->Find(path);
}

std::vector<Component*> Engine::AllComponents() const {
    std::vector<Component*> out;
    out.reserve(256);
    Collect(*sceneRoot_, out);
    Collect(*keptRoot_, out);
    return out;
}

std::vector<Ref<Component>> Engine::Snapshot() const {
    std::vector<Ref<Component>> out;
    out.reserve(256);
    Collect(*sceneRoot_, out);
    Collect(*keptRoot_, out);
    return out;
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::Frame() {
    inFrame_ = true;
    clock_.BeginFrame();
    // Each phase copies the list anew: a hook that Input adds for Services still runs in this
    // frame, while one removed during its own phase may run once more.
    auto runHooks = [this](FramePhase phase) {
        // A copy: a hook may add or remove hooks.
        std::vector<Hook> copy = hooks_;
        for (auto& h : copy) {
            if (h.phase == phase) h.fn();
        }
    };
    runHooks(FramePhase::Input);
    runHooks(FramePhase::Services);

    // Weak references: a callback may detach a node and free it before the pass reaches its components.
    const std::vector<Ref<Component>> components = Snapshot();
    // A separate pass, so all Starts in the list come before the first Update. A component added
    // by a callback is not in the list and waits for the next frame.
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        if (c && c->enableCalled_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            c->Start();
        }
    }
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        // The flags are read again here because an earlier callback may have disabled or destroyed
        // the component; one enabled for the first time during this pass has not started and is
        // skipped.
        if (c && c->enableCalled_ && c->started_ && !c->destroyed_) c->Update();
    }
    // Routines and tweens step between the two passes, so LateUpdate sees what both have changed.
    routines_.Step();
    tweens_->Step();
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        if (c && c->enableCalled_ && c->started_ && !c->destroyed_) c->LateUpdate();
    }
    // Comes before the draw hooks, so they do not meet nodes destroyed earlier in the frame; what
    // a draw hook destroys stays queued until the next frame.
    DestroyPending();
    runHooks(FramePhase::Draw);
    inFrame_ = false;
}

void Engine::QueueDestroy(Node& node) {
    destroyNodes_.emplace_back(&node);
}

void Engine::QueueDestroy(Component& component) {
    destroyComponents_.emplace_back(&component);
}

void Engine::DestroyPending() {
    // Destruction may destroy more; loop until nothing is left.
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        // Moved out first, because teardown may queue more while this loop runs; those requests go
        // into the next round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            Lifecycle::TeardownComponent(*c);
            Node& owner = c->node();
            auto& list = owner.components_;
            // Looked up after teardown, which may have changed the list and made an earlier
            // iterator invalid.
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                componentGraveyard_.push_back(std::move(*it));
                list.erase(it);
            }
        }
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (auto& ref : nodes) {
            Node* n = ref.Get();
            if (!n || !n->parent_) continue;
            Lifecycle::Teardown(*n);
            auto& siblings = n->parent_->children_;
            auto it = std::find_if(siblings.begin(), siblings.end(), [n](auto& p) { return p.get() == n; });
            if (it == siblings.end()) continue;
            std::unique_ptr<Node> owned = std::move(*it);
            siblings.erase(it);
            owned->parent_ = nullptr;
            owned->SetEngine(nullptr);
            graveyard_.push_back(std::move(owned));
        }
    }
    componentGraveyard_.clear();
    graveyard_.clear();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (const Ref<Component>& ref : Snapshot()) {
        Component* c = ref.Get();
        if (c && c->enableCalled_ && !c->destroyed_) c->OnApplicationPause(paused);
    }
}

void Engine::SetRunInBackground(bool run) {
    runInBackground_ = run;
    // While minimised the change counts at once: allowing background running resumes a paused app.
    if (minimised_) SetPaused(!run);
}

void Engine::SetScreenSize(int width, int height) {
    // The last size stays, so readers get a positive one even when 0 by 0 is reported.
    if (width <= 0 || height <= 0) return;
    screenWidth_ = width;
    screenHeight_ = height;
}

void Engine::SetMinimised(bool minimised) {
    minimised_ = minimised;
    SetPaused(minimised && !runInBackground_);
}

void Engine::Quit() {
    if (quit_) return;
    // Set first, so a Quit() from inside OnApplicationQuit returns at once instead of notifying
    // again.
    quit_ = true;
    for (const Ref<Component>& ref : Snapshot()) {
        Component* c = ref.Get();
        if (c && c->enableCalled_ && !c->destroyed_) c->OnApplicationQuit();
    }
}

}  // namespace engine
