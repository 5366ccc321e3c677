// Each player's last lines of a mini game's history (146), the latest first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

namespace devserver::minigames {

template <class Line>
class PlayerLines {
  public:
    static constexpr size_t kKept = 20;

    void Add(int32_t uid, Line line) {
        auto& lines = lines_[uid];
        lines.push_front(std::move(line));
        if (lines.size() > kKept) lines.pop_back();
    }
    const std::deque<Line>& Of(int32_t uid) const {
        static const std::deque<Line> none;
        const auto it = lines_.find(uid);
        return it == lines_.end() ? none : it->second;
    }

  private:
    std::map<int32_t, std::deque<Line>> lines_;
};

}  // namespace devserver::minigames
