// Tweens of positions, scales, rotations, alpha, colours and numbers, advanced once a frame.
//
//   Tween::MoveLocal(node, {0, 120, 0}, 0.4).SetDelay(0.1).OnComplete([&] { node.Destroy(); });
//   Tween money = Tween::Int64(0, 1000, 4.8, [&](int64_t v) { label.SetText(Format(v));
//   }).Bind(label.node());
//
// A tween starts when it is made (after its delay) and runs on scaled game time unless told to ignore the
// time scale. It reads its start value when its delay ends, unless From() gave one (applied at once).
// A tween on a node, or bound to a node or component, stops quietly, without callbacks, when that object is
// destroyed. The end value is always set exactly. Finish callbacks run once each time the tween finishes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Component;
class Engine;
class Node;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    InOutSine,
};
// The eased factor for a linear factor t from 0 to 1 (0 and 1 map to themselves).
float Evaluate(Ease ease, float t);

// How a tween goes on after it reaches its end; the numbering is the one stored in scene files.
enum class TweenStyle { Once = 0, Loop = 1, PingPong = 2 };

namespace detail {
struct TweenState;
}

// A handle to one tween; copies share the tween. An empty handle ignores every call.
class Tween {
  public:
    Tween() = default;

    static Tween MoveLocal(Node& node, Vec3 to, double seconds);
    static Tween MoveWorld(Node& node, Vec3 to, double seconds);
    static Tween Scale(Node& node, Vec3 to, double seconds);
    // Degrees about z, anticlockwise; the world form keeps the parents' rotation out of it.
    static Tween RotateLocal(Node& node, float degrees, double seconds);
    static Tween RotateWorld(Node& node, float degrees, double seconds);
    // Along the world points in order, from where the node is when the delay ends (or From()); the factor
    // runs over the path's length, so the speed is even along its legs. No points: the node stays put.
    static Tween MovePath(Node& node, std::vector<Vec3> worldPoints, double seconds);
    // Drive the node's Tintable component (label, sprite, panel); without one the tween ends with an error.
    static Tween Alpha(Node& node, float to, double seconds);
    static Tween Tint(Node& node, Color to, double seconds);
    // Numbers go to a setter; Bind() them to the object that shows them so they die with it.
    static Tween Float(float from, float to, double seconds, std::function<void(float)> set);
    static Tween Int64(int64_t from, int64_t to, double seconds, std::function<void(int64_t)> set);

    // --- settings (fluent; each returns this handle)
    // A start value, applied at once: the value type must match the tween (a vector for moves and scales,
    // a number for rotations, alpha and floats, a colour for tints).
    Tween& From(Vec3 from);
    Tween& From(float from);
    Tween& From(Color from);
    Tween& SetDelay(double seconds);
    Tween& SetEase(Ease ease);
    // Loop restarts at the beginning; PingPong turns back at each end. Cycles counts the legs run before
    // the tween finishes (0, the default, runs for ever); Once always runs one leg.
    Tween& SetStyle(TweenStyle style, int cycles = 0);
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Adds a finish callback; several run in the order they were added.
    Tween& OnComplete(std::function<void()> callback);
    Tween& Bind(Node& owner);
    Tween& Bind(Component& owner);
    // Kills the other tweens of the same kind on the same node (a new slide replaces the running one).
    Tween& Exclusive();

    // --- control
    // Stops where it is; no callbacks.
    void Kill();
    // Jumps to the end of the current direction and runs the finish callbacks once.
    void Complete();
    // Runs toward the end (or the beginning); from the far end it starts over.
    void PlayForward();
    void PlayReverse();
    // Back to the beginning, delay included, and plays forward.
    void Restart();
    // Back to the beginning (the start value is applied when known) without changing whether it plays.
    void ResetToBeginning();

    bool Valid() const { return state_ != nullptr; }
    bool Playing() const;
    // Where it is between the start (0) and the end (1), before easing.
    double Factor() const;

  private:
    friend class TweenRunner;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
    // Hands a new tween to the runner of its node's engine (or the current engine).
    static Tween Start(std::shared_ptr<detail::TweenState> state);
    std::shared_ptr<detail::TweenState> state_;
};

class TweenRunner {
  public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The frame's tween pass.
    void Step();
    // Drops every tween without callbacks (the engine's end).
    void Clear();
    // Tweens still playing.
    size_t Count() const;
    // Kills every tween on the node or bound to it.
    void KillTweensOf(const Node& node);

  private:
    friend class Tween;
    void Add(const std::shared_ptr<detail::TweenState>& state);
    // Plays a stopped tween again, on the runner it was made on (nothing when that engine is gone).
    static void Replay(const std::shared_ptr<detail::TweenState>& state);
    void Advance(detail::TweenState& state);
    void Finish(detail::TweenState& state);

    Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenState>> active_;
    std::shared_ptr<const void> alive_;
};

}  // namespace engine
