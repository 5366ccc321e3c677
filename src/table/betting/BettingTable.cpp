/*
 * Hands a table's bet, withdrawal and double messages to the bet flows, and its arrivals,
 * departures and stand-ups to the seat code. The bet handlers go through a null check first, since
 * the flows are made later than the table itself. The seats are a plain member built with the
 * table, so their handlers forward at once.
 */
#include "table/betting/BettingTable.h"

#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"

namespace table::betting {

namespace {
// A message that comes before the table made its flows (its set-up) is dropped, logged.
bool Ready(const BetFlows* flows, const char* handler) {
    if (!flows) engine::log::Warn("{}: the table's bets are not set up yet; the message is dropped", handler);
    return flows != nullptr;
}
}  // namespace

void BettingTable::EventBet(const linklib::EventData& event) {
    if (Ready(flows.get(), "EventBet")) flows->EventBet(event.parameters);
}

void BettingTable::ResponseBet(const linklib::OperationResponse& response) {
    if (Ready(flows.get(), "ResponseBet")) flows->ResponseBet(response.parameters);
}

void BettingTable::EventReBet(const linklib::EventData& event) {
    if (Ready(flows.get(), "EventReBet")) flows->EventReBet(event.parameters);
}

void BettingTable::EventDoubleBet(const linklib::EventData& event) {
    if (Ready(flows.get(), "EventDoubleBet")) flows->EventDoubleBet(event.parameters);
}

// The return code goes along with the parameters here, while the answer to a single bet is passed
// on by its parameters alone.
void BettingTable::ResponseDoubleBet(const linklib::OperationResponse& response) {
    if (Ready(flows.get(), "ResponseDoubleBet"))
        flows->ResponseDoubleBet(response.returnCode, response.parameters);
}

void BettingTable::EventJoinTable(const linklib::EventData& event) {
    seats.EventJoinTable(event.parameters);
}

void BettingTable::EventExitTable(const linklib::EventData& event) {
    seats.EventExitTable(event.parameters);
}

void BettingTable::EventStandUp(const linklib::EventData& event) {
    seats.EventStandUp(event.parameters);
}

}  // namespace table::betting
