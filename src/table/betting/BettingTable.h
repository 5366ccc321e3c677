// A table whose bets run on the shared bet flows and whose seats on the shared seat code: the bet,
// withdrawal, double and seat messages go straight to them. A table makes `flows` from its own description
// when it is set up, and binds `seats` to its parts.
#pragma once

#include <memory>
#include <utility>

#include "table/BaseTable.h"
#include "table/betting/BetFlows.h"
#include "table/betting/BetSeats.h"

namespace table::betting {

class BettingTable : public BaseTable {
  public:
    explicit BettingTable(BetSeatRules rules) : seats(*this, std::move(rules)) {}

    std::unique_ptr<BetFlows> flows;
    BetSeats seats;

    void EventBet(const linklib::EventData& event) override;
    void ResponseBet(const linklib::OperationResponse& response) override;
    void EventReBet(const linklib::EventData& event) override;
    void EventDoubleBet(const linklib::EventData& event) override;
    void ResponseDoubleBet(const linklib::OperationResponse& response) override;
    void EventJoinTable(const linklib::EventData& event) override;
    void EventExitTable(const linklib::EventData& event) override;
    void EventStandUp(const linklib::EventData& event) override;
};

}  // namespace table::betting
