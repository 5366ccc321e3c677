// A list of callbacks a widget runs on an event (clicks, changes, finished tweens).
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

template <class... Args>
class Callbacks {
  public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Fn fn) { return Push(std::move(fn), false); }
    // Runs once, then removes itself.
    int AddOnce(Fn fn) { return Push(std::move(fn), true); }
    // Replaces every callback by this one.
    int Set(Fn fn) {
        entries_.clear();
        return Add(std::move(fn));
    }
    void Remove(int id) {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
            entries_.end());
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }

    // A callback may add or remove callbacks while the list runs: one removed before its turn does not run,
    // one added runs from the next event on.
    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (!Contains(e.id)) continue;
            if (e.once) Remove(e.id);
            if (e.fn) e.fn(args...);
        }
    }

  private:
    struct Entry {
        int id;
        bool once;
        Fn fn;
    };
    int Push(Fn fn, bool once) {
        entries_.push_back({nextId_, once, std::move(fn)});
        return nextId_++;
    }
    bool Contains(int id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace ui
