// The handle of a table's result routine and of the settlement it draws. The routine applies each part
// of the settlement (the own gold, every listed player's gold, the history) at its step; stopping it (a
// new result, or the events that begin the next phase) applies at once, without animation or sound, the
// parts it has not yet applied, then clears. Each part is applied exactly once per run.
//
//   runner.Start(*this, Settlement{ids, golds, [this] { history.Append(...); }},
//                [this](ResultRunner& r) -> engine::Routine { co_await ...; r.ApplyPlayersGold(); ... });
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {
class Component;
}

namespace table {
class BaseTable;
}

namespace table::betting {

struct Settlement {
    std::vector<int32_t> ids;    // the players of the round
    std::vector<int64_t> golds;  // each one's gold after it, parallel to ids
    std::function<void()> history;
};

class ResultRunner {
  public:
    using Body = std::function<engine::Routine(ResultRunner&)>;

    explicit ResultRunner(BaseTable& table) : table_(table) {}
    ResultRunner(const ResultRunner&) = delete;
    ResultRunner& operator=(const ResultRunner&) = delete;

    // Stops a running routine first (its settlement is completed), then runs `body` on `owner`.
    void Start(engine::Component& owner, Settlement settlement, const Body& body);
    // Completes what the running routine has not applied and stops it; nothing when none runs.
    void Stop();
    bool Running() const;

    // The steps of the settlement, each applied once per run.
    void ApplyOwnGold();
    void ApplyPlayersGold();
    void ApplyHistory();
    // The routine's last step: the run is over (nothing is left to apply).
    void Finish();

  private:
    BaseTable& table_;
    engine::Component* owner_ = nullptr;
    engine::RoutineHandle handle_{};
    Settlement settlement_;
    bool ownGoldDone_ = true, playersGoldDone_ = true, historyDone_ = true;
};

}  // namespace table::betting
