/*
 * Drives positions, scales, rotations, colours and plain numbers from a start to an end value over
 * time. The factories build a shared TweenState and hand it to a TweenRunner, while the returned
 * Tween handle keeps the same state, so settings chained afterwards still reach it. On each Step
 * the runner advances its tweens: Begin fixes the start value, Apply turns the factor into an
 * eased value and Write stores it in the target. Stopping means clearing the playing flag; Step
 * drops such entries after its walk. Code that touches the target must check Alive first, as nodes
 * may go away before their tweens.
 */
#include "platform/engine/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tintable.h"

namespace engine {
namespace {
// Frame sums such as 288 x 1/60 fall a hair short of 4.8 s; a tween that close to its end has ended.
constexpr double kTimeEpsilon = 1e-6;

// Four parabolas joined end to end. Since n is d squared, each reaches exactly 1 at its joints (t
// = 1/d, 2/d, 2.5/d and 1), and the dips between them rise from 0.75 to 0.9375 to 0.984375.
// Changing one constant alone breaks the joints.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

// Maps linear progress to eased progress. Input is clamped to 0..1, but the result is not: the
// Back and Elastic curves leave that range on purpose, for example OutBack peaks near 1.1. Callers
// must therefore not take a result of 1 as a sign that the tween has ended.
float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    constexpr float c4 = 2 * std::numbers::pi_v<float> / 3, c5 = 2 * std::numbers::pi_v<float> / 4.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The in-out curves join two mirrored halves at 0.5: here 0.25 gives 0.125 and 0.75
            // gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InBounce:
            // The out curve run backward and turned upside down, so both share one set of
            // constants.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic:
            // The formula gives about -0.0005 at t = 0, not 0; the early returns at the top make
            // the ends exact.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    }
    // Reached only by a value outside the enumeration, which then eases linearly.
    return t;
}

namespace detail {
// Selects what is read and written, and which fields of TweenState count: Int64 uses from64 and
// to64, the others from and to.
enum class TweenKind {
    MoveLocal,
    MoveWorld,
    MovePath,
    Scale,
    RotateLocal,
    RotateWorld,
    Alpha,
    Tint,
    Float,
    Int64
};

// Owned jointly by the handles and the runner's list, so a finished tween can be replayed for as
// long as a handle is kept.
struct TweenState {
    TweenKind kind = TweenKind::Float;
    // A plain pointer that may be followed only while runnerAlive has not expired; LiveRunner
    // makes that check.
    TweenRunner* runner = nullptr;
    std::weak_ptr<const void> runnerAlive;
    // Each watched object counts only when it was given: an unbound number tween lives on its own.
    Ref<Node> target, boundNode;
    Ref<Component> boundComponent;
    bool hasTarget = false, hasBoundNode = false, hasBoundComponent = false;

    // Vectors fill the first three places, single numbers the first, and colours all four as r, g,
    // b, a.
    std::array<float, 4> from{}, to{};
    // Kept apart because a float holds whole numbers exactly only up to 16777216.
    int64_t from64 = 0, to64 = 0;
    bool hasFrom = false;
    std::function<void(float)> setFloat;
    std::function<void(int64_t)> setInt64;
    std::vector<Vec3> path;  // the points after the start of a path tween, in world space

    // In seconds. A duration of 0 lands at once; delayLeft counts down while delay keeps the full
    // value for a restart.
    double duration = 0, delay = 0, delayLeft = 0;
    Ease ease = Ease::OutQuad;
    TweenStyle style = TweenStyle::Once;
    // A leg is one pass between the ends. With cycles at 0, a style other than Once repeats
    // without end.
    int64_t cycles = 0, legs = 0;
    bool ignoreTimeScale = false;
    std::vector<std::function<void()>> callbacks;

    // Position between the start (0) and the end (1) before easing. It does not depend on dir: a
    // backward tween counts down from 1 to 0.
    double factor = 0;
    int dir = 1;
    bool playing = false;
    bool begun = false;  // the start value is known (given, or read when the delay ended)
    // Guards against a second entry in the runner's list, which would advance the tween twice a
    // frame.
    bool inList = false;
    // The frame in which the tween was added, when Step passes it over.
    int64_t skipFrame = -1;
};
}  // namespace detail

using detail::TweenKind;
using detail::TweenState;

namespace {
// A node waiting for destruction already counts as gone, so no value is written to it in its last
// frame.
bool Alive(const TweenState& s) {
    auto gone = [](const Node* n) { return !n || n->PendingDestroy(); };
    if (s.hasTarget && gone(s.target.Get())) return false;
    if (s.hasBoundNode && gone(s.boundNode.Get())) return false;
    if (s.hasBoundComponent) {
        const Component* c = s.boundComponent.Get();
        if (!c || c->Destroyed()) return false;
    }
    return true;
}

// Finds the colour component anew at each use. When the node has none, this also stops the tween,
// which is why Finish looks at playing again after Apply. A node that is gone gives null without a
// log line.
Tintable* TintOf(TweenState& s) {
    Node* n = s.target.Get();
    Tintable* t = n ? n->GetComponent<Tintable>() : nullptr;
    if (!t && n) {
        log::Error("tween: '{}' has no colour to tween (no Tintable component); tween stopped", n->Path());
        s.playing = false;
    }
    return t;
}

std::array<float, 4> V(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}
Vec3 ToVec3(const std::array<float, 4>& a) {
    return {a[0], a[1], a[2]};
}
Color ToColor(const std::array<float, 4>& a) {
    return {a[0], a[1], a[2], a[3]};
}

// The live value of what the tween drives, read as its start.
bool ReadCurrent(TweenState& s, std::array<float, 4>& out) {
    // Not checked for null here: callers make sure of Alive first.
    Node* n = s.target.Get();
    switch (s.kind) {
        case TweenKind::MoveLocal:
            out = V(n->localPosition);
            return true;
        case TweenKind::MoveWorld:
        case TweenKind::MovePath:
            out = V(n->WorldPosition());
            return true;
        case TweenKind::Scale:
            out = V(n->localScale);
            return true;
        case TweenKind::RotateLocal:
            out = {n->localRotation, 0, 0, 0};
            return true;
        case TweenKind::RotateWorld:
            out = {n->WorldRotation(), 0, 0, 0};
            return true;
        case TweenKind::Alpha:
            if (Tintable* t = TintOf(s)) {
                out = {t->Alpha(), 0, 0, 0};
                return true;
            }
            return false;
        case TweenKind::Tint:
            if (Tintable* t = TintOf(s)) {
                Color c = t->GetColor();
                out = {c.r, c.g, c.b, c.a};
                return true;
            }
            return false;
        // Number tweens have no object to read; their factories supply the start, so out is left
        // untouched.
        case TweenKind::Float:
        case TweenKind::Int64:
            return true;
    }
    return false;
}

void Write(TweenState& s, const std::array<float, 4>& v) {
    Node* n = s.target.Get();
    switch (s.kind) {
        case TweenKind::MoveLocal:
            n->localPosition = ToVec3(v);
            break;
        case TweenKind::MoveWorld:
        case TweenKind::MovePath:
            n->SetWorldPosition(ToVec3(v));
            break;
        case TweenKind::Scale:
            n->localScale = ToVec3(v);
            break;
        case TweenKind::RotateLocal:
            n->localRotation = v[0];
            break;
        case TweenKind::RotateWorld:
            // Only the local angle can be stored, so the parent's share is taken off: a world
            // angle of 90 under a parent turned by 30 stores 60.
            n->localRotation = v[0] - (n->Parent() ? n->Parent()->WorldRotation() : 0.0f);
            break;
        case TweenKind::Alpha:
            if (Tintable* t = TintOf(s)) t->SetAlpha(v[0]);
            break;
        case TweenKind::Tint:
            if (Tintable* t = TintOf(s)) t->SetColor(ToColor(v));
            break;
        case TweenKind::Float:
            if (s.setFloat) s.setFloat(v[0]);
            break;
        // Apply hands whole numbers to their setter itself, so they never pass through the float
        // array.
        case TweenKind::Int64:
            break;
    }
}

// The point at a share of the path's length, from the start through every point.
Vec3 PointOnPath(const TweenState& s, float share) {
    Vec3 from = ToVec3(s.from);
    if (s.path.empty()) return from;
    auto length = [](Vec3 a, Vec3 b) {
        const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    // Measuring by length keeps the pace even over unequal legs. From x = 0 through 10 to 40, a
    // share of 0.5 leaves 20 of 40 to walk: the first leg uses 10, the other 10 are a third of the
    // second leg, and the result is x = 20.
    float total = 0;
    Vec3 last = from;
    for (const Vec3& p : s.path) {
        total += length(last, p);
        last = p;
    }
    // All points coincide, so there is no length to share out.
    if (total <= 0) return s.path.back();
    float left = share * total;
    last = from;
    for (const Vec3& p : s.path) {
        const float leg = length(last, p);
        // The check on leg skips repeated points, which would otherwise divide by zero.
        if (left <= leg && leg > 0) return Lerp(last, p, left / leg);
        left -= leg;
        last = p;
    }
    // A share above 1, as OutBack gives, runs out of legs and stays on the last point.
    return s.path.back();
}

// Sets the value for a factor; the ends are set exactly, not through the easing arithmetic.
void Apply(TweenState& s) {
    // Decided by the raw factor, because an eased value can pass 1 in the middle of a tween.
    const bool atStart = s.factor <= 0, atEnd = s.factor >= 1;
    const float e = Evaluate(s.ease, static_cast<float>(s.factor));
    if (s.kind == TweenKind::Int64) {
        int64_t v = atEnd ? s.to64 : s.from64;
        if (!atStart && !atEnd) {
            // long double holds every int64 exactly, and the difference cannot overflow there. Truncating
            // toward the start keeps the end value for the end: a counter never shows it before it finishes.
            const long double span = static_cast<long double>(s.to64) - static_cast<long double>(s.from64);
            // Counting from 0 to 10 with e = 0.99 gives 9, and from 10 to 0 it gives 1.
            v = static_cast<int64_t>(static_cast<long double>(s.from64) + std::truncl(span * e));
        }
        if (s.setInt64) s.setInt64(v);
        return;
    }
    if (s.kind == TweenKind::MovePath) {
        Write(s, atEnd ? s.to : V(atStart ? ToVec3(s.from) : PointOnPath(s, e)));
        return;
    }
    if (atStart || atEnd) {
        Write(s, atEnd ? s.to : s.from);
        return;
    }
    std::array<float, 4> v;
    for (size_t i = 0; i < v.size(); ++i) v[i] = Lerp(s.from[i], s.to[i], e);
    Write(s, v);
}

// Fixes the start value once. It is read when the delay is over, not when the tween is made, so a
// delayed tween starts from wherever the target is by then. Later runs keep that first value.
// False means there was no colour to read.
bool Begin(TweenState& s) {
    if (s.begun) return true;
    if (!s.hasFrom && !ReadCurrent(s, s.from)) return false;
    s.begun = true;
    return true;
}

TweenRunner* RunnerFor(const Node* node) {
    // A node's own engine comes first; number tweens, which have no node, use the current engine.
    Engine* e = node && node->engine() ? node->engine() : Engine::Current();
    if (!e) log::Error("tween: no engine is running; the tween is not made");
    return e ? &e->tweens() : nullptr;
}

TweenRunner* LiveRunner(const TweenState& s) {
    return s.runnerAlive.expired() ? nullptr : s.runner;
}
}  // namespace

// --- making tweens

namespace {
std::shared_ptr<TweenState> Make(TweenKind kind, Node* node, double seconds, std::array<float, 4> to) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    // Zero, negative or not a number: lands at once. A floor keeps the legs of one frame countable.
    s->duration = seconds > 0 ? std::max(seconds, 1e-6) : 0;
    s->to = to;
    if (node) {
        s->target = Ref<Node>(node);
        s->hasTarget = true;
    }
    return s;
}
}  // namespace

// The tween is running before the caller has chained any settings. That works because Add keeps it
// still for the current frame, so delay, easing and style can be set before it first moves.
// Without an engine the handle is empty and its setters do nothing.
Tween Tween::Start(std::shared_ptr<detail::TweenState> state) {
    TweenRunner* runner = RunnerFor(state->target.Get());
    if (!runner) return Tween();
    state->playing = true;
    runner->Add(state);
    return Tween(std::move(state));
}

Tween Tween::MoveLocal(Node& node, Vec3 to, double seconds) {
    return Start(Make(TweenKind::MoveLocal, &node, seconds, V(to)));
}

Tween Tween::MoveWorld(Node& node, Vec3 to, double seconds) {
    return Start(Make(TweenKind::MoveWorld, &node, seconds, V(to)));
}

Tween Tween::MovePath(Node& node, std::vector<Vec3> worldPoints, double seconds) {
    auto s = Make(TweenKind::MovePath, &node, seconds, {});
    // With no points the node's present position becomes the end, so there is always a valid
    // target.
    if (worldPoints.empty()) {
        s->to = V(node.WorldPosition());
    } else {
        s->to = V(worldPoints.back());
        s->path = std::move(worldPoints);
    }
    return Start(std::move(s));
}

Tween Tween::Scale(Node& node, Vec3 to, double seconds) {
    return Start(Make(TweenKind::Scale, &node, seconds, V(to)));
}

Tween Tween::RotateLocal(Node& node, float degrees, double seconds) {
    return Start(Make(TweenKind::RotateLocal, &node, seconds, {degrees, 0, 0, 0}));
}

Tween Tween::RotateWorld(Node& node, float degrees, double seconds) {
    return Start(Make(TweenKind::RotateWorld, &node, seconds, {degrees, 0, 0, 0}));
}

Tween Tween::Alpha(Node& node, float to, double seconds) {
    return Start(Make(TweenKind::Alpha, &node, seconds, {to, 0, 0, 0}));
}

Tween Tween::Tint(Node& node, Color to, double seconds) {
    return Start(Make(TweenKind::Tint, &node, seconds, {to.r, to.g, to.b, to.a}));
}

Tween Tween::Float(float from, float to, double seconds, std::function<void(float)> set) {
    auto s = Make(TweenKind::Float, nullptr, seconds, {to, 0, 0, 0});
    s->from = {from, 0, 0, 0};
    // begun stays false, so the setter is not called until the delay is over, unless From is used.
    s->hasFrom = true;
    s->setFloat = std::move(set);
    return Start(std::move(s));
}

Tween Tween::Int64(int64_t from, int64_t to, double seconds, std::function<void(int64_t)> set) {
    auto s = Make(TweenKind::Int64, nullptr, seconds, {});
    s->from64 = from;
    s->to64 = to;
    s->hasFrom = true;
    s->setInt64 = std::move(set);
    return Start(std::move(s));
}

// --- settings

namespace {
bool TakesVector(TweenKind k) {
    return k == TweenKind::MoveLocal || k == TweenKind::MoveWorld || k == TweenKind::MovePath ||
           k == TweenKind::Scale;
}
// Int64 is in neither list, so From on such a tween is logged and ignored.
bool TakesNumber(TweenKind k) {
    return k == TweenKind::RotateLocal || k == TweenKind::RotateWorld || k == TweenKind::Alpha ||
           k == TweenKind::Float;
}

void SetFrom(TweenState& s, bool fits, const std::array<float, 4>& from) {
    if (!fits) {
        log::Error("tween: From() of the wrong value type for this tween; ignored");
        return;
    }
    if (!Alive(s)) return;
    s.from = from;
    s.hasFrom = true;
    // The start is now fixed, and the write below shows it at once, even while a delay is still
    // running.
    s.begun = true;
    Write(s, from);
}
}  // namespace

Tween& Tween::From(Vec3 from) {
    if (state_) SetFrom(*state_, TakesVector(state_->kind), V(from));
    return *this;
}

Tween& Tween::From(float from) {
    if (state_) SetFrom(*state_, TakesNumber(state_->kind), {from, 0, 0, 0});
    return *this;
}

Tween& Tween::From(Color from) {
    if (state_) SetFrom(*state_, state_->kind == TweenKind::Tint, {from.r, from.g, from.b, from.a});
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (state_) {
        state_->delay = std::max(0.0, seconds);
        // Once the tween has moved, a new delay waits for the next restart instead of pausing it
        // midway.
        if (state_->factor == 0) state_->delayLeft = state_->delay;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetStyle(TweenStyle style, int cycles) {
    if (state_) {
        state_->style = style;
        // Counts single legs: a ping-pong with 2 cycles goes there and back once.
        state_->cycles = std::max(0, cycles);
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (state_) state_->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Callbacks stay stored after a run, so a replayed tween calls them again when it finishes.
    if (state_ && callback) state_->callbacks.push_back(std::move(callback));
    return *this;
}

Tween& Tween::Bind(Node& owner) {
    if (state_) {
        state_->boundNode = Ref<Node>(owner);
        state_->hasBoundNode = true;
    }
    return *this;
}

Tween& Tween::Bind(Component& owner) {
    if (state_) {
        state_->boundComponent = Ref<Component>(owner);
        state_->hasBoundComponent = true;
    }
    return *this;
}

// Stops other tweens of the same kind on the same node, leaving their values where they are. Kinds
// are compared exactly, so a MoveLocal does not stop a MoveWorld. The others are only flagged,
// because this may run inside a callback while Step is walking the list.
Tween& Tween::Exclusive() {
    if (!state_ || !state_->hasTarget) return *this;
    if (TweenRunner* r = LiveRunner(*state_)) {
        for (auto& other : r->active_) {
            if (other != state_ && other->kind == state_->kind && other->hasTarget &&
                other->target == state_->target)
                other->playing = false;
        }
    }
    return *this;
}

// --- control

void Tween::Kill() {
    // The value stays where it is and no completion callbacks run.
    if (state_) state_->playing = false;
}

// Jumps to the end of the current direction and runs the callbacks, skipping any delay and
// remaining cycles. A tween going backward lands on its start value. If the runner is gone, the
// tween just stops.
void Tween::Complete() {
    if (!state_ || !state_->playing) return;
    TweenState& s = *state_;
    if (!Alive(s) || !Begin(s)) {
        s.playing = false;
        return;
    }
    s.delayLeft = 0;
    if (TweenRunner* r = LiveRunner(s)) {
        r->Finish(s);
    } else {
        s.playing = false;
    }
}

void TweenRunner::Replay(const std::shared_ptr<TweenState>& state) {
    TweenRunner* r = LiveRunner(*state);
    if (!r || !Alive(*state)) return;
    // Shows the value for the present factor right away; before the start is known there is none
    // to show.
    if (state->begun) Apply(*state);
    state->playing = true;
    r->Add(state);
}

void Tween::PlayForward() {
    if (!state_) return;
    state_->dir = 1;
    // A tween stopped midway goes on from there: at factor 0.4 it has 0.6 of the leg left. Only
    // one already at its end starts over.
    if (state_->factor >= 1) {
        state_->factor = 0;
        state_->legs = 0;
    }
    if (!state_->playing) TweenRunner::Replay(state_);
}

void Tween::PlayReverse() {
    if (!state_) return;
    TweenState& s = *state_;
    // Checked before Begin, which may read from the node.
    if (!Alive(s)) return;
    s.dir = -1;
    if (s.factor <= 0) {
        // Backward from the beginning means from the end; the start must be known by then.
        if (!Begin(s)) return;
        s.factor = 1;
        s.legs = 0;
        s.delayLeft = 0;
    }
    if (!s.playing) TweenRunner::Replay(state_);
}

void Tween::Restart() {
    if (!state_) return;
    ResetToBeginning();
    if (!state_->playing) TweenRunner::Replay(state_);
}

// Rewinds without changing whether the tween is playing: a running one waits out its full delay
// again, a stopped one stays stopped. The known start value is kept and written back, not read
// anew.
void Tween::ResetToBeginning() {
    if (!state_) return;
    TweenState& s = *state_;
    s.factor = 0;
    s.dir = 1;
    s.legs = 0;
    s.delayLeft = s.delay;
    if (s.begun && Alive(s)) Apply(s);
}

bool Tween::Playing() const {
    return state_ && state_->playing && Alive(*state_);
}

double Tween::Factor() const {
    return state_ ? state_->factor : 0;
}

// --- the runner

TweenRunner::TweenRunner(Engine& engine) : engine_(engine), alive_(std::make_shared<char>(0)) {}

TweenRunner::~TweenRunner() {
    // Handles may outlive the runner, so their states must be marked as stopped and out of the
    // list.
    Clear();
}

void TweenRunner::Add(const std::shared_ptr<TweenState>& state) {
    state->runner = this;
    state->runnerAlive = alive_;
    // Made or replayed during a frame: it moves from the next frame on, like a routine's first wait.
    state->skipFrame = engine_.clock().FrameCount();
    // A tween replayed from its own callback is still in the list; with playing set again, Step
    // keeps that entry.
    if (state->inList) return;
    state->inList = true;
    active_.push_back(state);
}

void TweenRunner::Step() {
    const int64_t frame = engine_.clock().FrameCount();
    // Callbacks may make, replay or kill tweens: walk by index over the tweens of the start of the pass.
    const size_t count = active_.size();
    // The second bound matters when a callback clears the list during the walk; tweens appended
    // meanwhile lie beyond count and wait.
    for (size_t i = 0; i < count && i < active_.size(); ++i) {
        // A copy of the pointer, so the state survives if a callback empties or regrows the list.
        std::shared_ptr<TweenState> s = active_[i];
        if (!s->playing || s->skipFrame == frame) continue;
        if (!Alive(*s)) {
            s->playing = false;
            continue;
        }
        Advance(*s);
    }
    // Removal waits until the walk is over, so the indices above never shift.
    std::erase_if(active_, [](const std::shared_ptr<TweenState>& s) {
        if (s->playing) return false;
        s->inList = false;
        return true;
    });
}

void TweenRunner::Advance(TweenState& s) {
    const Clock& clock = engine_.clock();
    double dt = s.ignoreTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    if (s.delayLeft > 0) {
        s.delayLeft -= dt;
        if (s.delayLeft > kTimeEpsilon) return;
        // Time left over from the delay goes into the movement: with 0.010 s to wait and a frame
        // of 0.016 s, the tween moves by 0.006 s at once.
        dt = std::max(0.0, -s.delayLeft);
        s.delayLeft = 0;
    }
    if (!Begin(s)) return;
    if (s.duration <= 0) {
        Finish(s);
        return;
    }
    // Progress along the current direction, in legs.
    const double p = (s.dir > 0 ? s.factor : 1 - s.factor) + dt / s.duration;
    // The time tolerance expressed in legs, since p is measured in legs and not in seconds.
    const double eps = kTimeEpsilon / s.duration;
    if (p + eps < 1) {
        s.factor = s.dir > 0 ? p : 1 - p;
        Apply(s);
        return;
    }
    if (s.style == TweenStyle::Once) {
        Finish(s);
        return;
    }
    // A long frame can cover several legs: 0.25 s on a duration of 0.1 s from factor 0 makes p =
    // 2.5, which is two whole legs and half of the next.
    const double whole = std::floor(p + eps);
    const auto legs = static_cast<int64_t>(whole);
    // The tolerance can round whole up past p, which would make the rest slightly negative.
    const double frac = std::max(0.0, p - whole);
    const bool pingPong = s.style == TweenStyle::PingPong;
    // With 3 ping-pong cycles and 1 leg done, the direction is backward and one more turn remains
    // before the last leg, so the tween ends forward, on its end value.
    if (s.cycles > 0 && s.legs + legs >= s.cycles) {
        // The last leg ends the tween; a ping-pong leg turns the direction once per leg before it.
        if (pingPong && (s.cycles - s.legs - 1) % 2 != 0) s.dir = -s.dir;
        s.legs = s.cycles;
        Finish(s);
        return;
    }
    s.legs += legs;
    // Two turns cancel out, so only an odd number of legs changes the direction. Going forward, p
    // = 1.25 turns once and leaves the factor at 0.75.
    if (pingPong && legs % 2 != 0) s.dir = -s.dir;
    s.factor = s.dir > 0 ? frac : 1 - frac;
    Apply(s);
}

void TweenRunner::Finish(TweenState& s) {
    s.factor = s.dir > 0 ? 1 : 0;
    Apply(s);
    if (!s.playing) return;  // the target lost its colour while finishing
    // Must come before the callbacks: clearing it after them would stop a tween that its own
    // callback had just restarted.
    s.playing = false;
    // A copy: a callback may add callbacks or replay the tween.
    std::vector<std::function<void()>> callbacks = s.callbacks;
    for (auto& cb : callbacks) cb();
}

// Stops everything without running callbacks or changing values. Resetting inList lets a kept
// handle add its tween again later.
void TweenRunner::Clear() {
    for (auto& s : active_) {
        s->playing = false;
        s->inList = false;
    }
    active_.clear();
}

size_t TweenRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(active_.begin(), active_.end(), [](const auto& s) { return s->playing && Alive(*s); }));
}

void TweenRunner::KillTweensOf(const Node& node) {
    for (auto& s : active_) {
        // Matches the target or the node given to Bind; a tween bound through a component is not
        // matched by that component's node. Entries are only flagged, so this may be called during
        // Step.
        if ((s->hasTarget && s->target.Get() == &node) || (s->hasBoundNode && s->boundNode.Get() == &node))
            s->playing = false;
    }
}

}  // namespace engine
