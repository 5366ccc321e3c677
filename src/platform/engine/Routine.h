// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Routine Deal() { co_await Wait(0.5); ShowCards(); co_await Wait(1.0); PayPots(); }
//   StartRoutine(Deal());
//
// A routine runs at once until its first wait, then each frame's routine pass resumes it when its wait
// is over. Awaiting another Routine runs it as a nested step. Stopping a routine destroys it, with every
// nested routine it is waiting on.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Clock;
class Component;
class RoutineScheduler;

namespace detail {
struct RoutineEntry;
}

// What the innermost step of a routine waits for.
struct RoutineWait {
    enum class Kind { None, Frames, Seconds, Realtime, Predicate } kind = Kind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Handle parent;
        detail::RoutineEntry* entry = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct NestedAwaiter;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    NestedAwaiter operator co_await() && noexcept;

  private:
    friend class RoutineScheduler;
    friend struct NestedAwaiter;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

// Awaiting a routine runs it as a nested step of the awaiting one.
struct Routine::NestedAwaiter {
    Routine routine;
    bool await_ready() const noexcept { return !routine.handle_ || routine.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && noexcept {
    return NestedAwaiter{std::move(*this)};
}

// The awaitables. Each reads the engine clock of the routine that awaits it.
struct WaitAwaiter {
    RoutineWait::Kind kind;
    double seconds;
    std::function<bool()> predicate;
    bool await_ready() const;
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes once at least `seconds` of scaled game time have passed (never in the same frame).
inline WaitAwaiter Wait(double seconds) {
    return {RoutineWait::Kind::Seconds, seconds, {}};
}
// The same in unscaled time: goes on while the game's time scale is 0.
inline WaitAwaiter WaitRealtime(double seconds) {
    return {RoutineWait::Kind::Realtime, seconds, {}};
}
// Resumes in the next frame's routine pass.
inline WaitAwaiter NextFrame() {
    return {RoutineWait::Kind::Frames, 0, {}};
}
// Resumes in the first routine pass where the predicate holds; does not suspend when it holds already.
inline WaitAwaiter Until(std::function<bool()> predicate) {
    return {RoutineWait::Kind::Predicate, 0, std::move(predicate)};
}

// A handle to one started routine; empty handles are harmless to stop.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

namespace detail {
struct RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;
    bool finished = false;
    bool stopped = false;
};
}  // namespace detail

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine over and runs it to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // The frame's routine pass.
    void Step();

    const Clock& clock() const { return clock_; }

  private:
    void Resume(detail::RoutineEntry& entry);
    void Sweep();
    bool Due(const RoutineWait& wait) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    detail::RoutineEntry* running_ = nullptr;
    int depth_ = 0;
};

}  // namespace engine
