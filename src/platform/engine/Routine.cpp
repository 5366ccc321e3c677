/*
 * Runs coroutines as timed routines, with one scheduler entry for each started routine. The
 * entry's root is its outermost frame and its leaf the innermost nested one, the frame a resume
 * enters. Start runs a routine to its first wait; after that, Step compares the leaf's wait with
 * the clock and resumes what is due. Ended and stopped entries are first marked, then freed by
 * Sweep once depth_ is back to 0.
 */
#include "platform/engine/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {
// Guards against float sums such as 30 x 0.1 falling a hair short of 3.0.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Logging here keeps the exception from leaving resume(), so Resume still restores depth_. The
// coroutine then reaches its final suspend, and a waiting parent goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        log::Error("routine ended by an unknown exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.parent) {
        // The leaf moves back up before the parent runs, because the parent's next wait is stored
        // in its own promise and Due reads the leaf's.
        if (promise.entry) promise.entry->leaf = promise.parent;
        return promise.parent;
    }
    // Without a parent this is the root, so the whole routine is over. The no-op coroutine hands
    // control back to Resume.
    if (promise.entry) promise.entry->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    Handle child = routine.handle_;
    child.promise().parent = parent;
    // The child shares the parent's entry, so its waits find the same scheduler and clock.
    // Returning its handle starts it at once, in the same resume.
    child.promise().entry = parent.promise().entry;
    parent.promise().wait = {};
    if (parent.promise().entry) parent.promise().entry->leaf = child;
    return child;
}

bool WaitAwaiter::await_ready() const {
    // Timed waits suspend even for 0 seconds; an empty predicate counts as one that holds.
    return kind == RoutineWait::Kind::Predicate && (!predicate || predicate());
}

bool WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& promise = h.promise();
    if (!promise.entry) {
        log::Error("a routine waited outside the scheduler; it is resumed at once");
        return false;
    }
    const Clock& clock = promise.entry->scheduler->clock();
    RoutineWait wait;
    wait.kind = kind;
    wait.frame = clock.FrameCount();
    switch (kind) {
        case RoutineWait::Kind::Seconds:
            // A deadline, not a countdown: Wait(0.5) begun at time 2.0 stores 2.5.
            wait.until = clock.Time() + seconds;
            break;
        case RoutineWait::Kind::Realtime:
            wait.until = clock.UnscaledTime() + seconds;
            break;
        case RoutineWait::Kind::Predicate:
            wait.predicate = std::move(predicate);
            break;
        default:
            break;
    }
    promise.wait = std::move(wait);
    return true;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e->root) e->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<detail::RoutineEntry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->scheduler = this;
    entry->root = routine.Release();
    entry->leaf = entry->root;
    entry->root.promise().entry = entry.get();
    detail::RoutineEntry& e = *entry;
    // The vector holds pointers, so `e` stays valid when the routine starts others during Resume
    // and the vector grows.
    entries_.push_back(std::move(entry));
    Resume(e);
    // Copied out first: a routine that ended before any wait is freed by the Sweep below, and `e`
    // with it.
    RoutineHandle handle{e.id};
    if (depth_ == 0) Sweep();
    return handle;
}

void RoutineScheduler::Resume(detail::RoutineEntry& entry) {
    detail::RoutineEntry* outer = running_;
    running_ = &entry;
    // Counts nested resumes, since a running routine may start another. While it is above 0, no
    // frame is destroyed.
    ++depth_;
    entry.leaf.resume();
    --depth_;
    running_ = outer;
}

bool RoutineScheduler::Due(const RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::Frames:
            return clock_.FrameCount() > wait.frame;
        case RoutineWait::Kind::Seconds:
            // A wait begun in frame 10 is due in frame 11 at the earliest, however short it is.
            return clock_.FrameCount() > wait.frame && clock_.Time() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::Realtime:
            return clock_.FrameCount() > wait.frame && clock_.UnscaledTime() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::Predicate:
            return clock_.FrameCount() > wait.frame && (!wait.predicate || wait.predicate());
    }
    return true;
}

void RoutineScheduler::Step() {
    ++depth_;
    // Routines started during the pass are not visited by it: they ran already when started.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        detail::RoutineEntry* e = entries_[i].get();
        // An earlier routine in this pass may have stopped this one; its entry stays in place
        // until the Sweep.
        if (e->finished || e->stopped) continue;
        if (!Due(e->leaf.promise().wait)) continue;
        Resume(*e);
    }
    --depth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Frames are destroyed only here, outside any resume, so a routine may stop itself safely.
    auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return !e->finished && !e->stopped; });
    std::vector<std::unique_ptr<detail::RoutineEntry>> doomed;
    // Moved out before any frame dies: destructors of a routine's locals may call the scheduler,
    // and must find entries_ whole.
    for (auto it = dead; it != entries_.end(); ++it) doomed.push_back(std::move(*it));
    entries_.erase(dead, entries_.end());
    for (auto& e : doomed) {
        // Destroying the root is enough: each nested routine lives in the awaiter inside its
        // parent's frame and goes with it.
        if (e->root) e->root.destroy();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : entries_) {
        // A routine that stops itself runs on to its next suspension and is destroyed after that.
        if (e->id == handle.id) e->stopped = true;
    }
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    bool any = false;
    for (auto& e : entries_) {
        if (e->owner == owner && !e->stopped) {
            e->stopped = true;
            any = true;
        }
    }
    if (any && depth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& e : entries_) {
        // Ids start at 1 and count up, so an empty or outdated handle matches no entry.
        if (e->id == handle.id) return !e->finished && !e->stopped;
    }
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& e : entries_) n += (!e->finished && !e->stopped) ? 1 : 0;
    return n;
}

}  // namespace engine
