// The round engine of the local server's card tables: the seats of one table (players and house players),
// the phase clock, the seeded deck and the messages a round sends; each game's dealer adds its rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/link/Params.h"

namespace devserver::cards {

// A seedable source for shuffles and the house players' choices: the same seed deals the same cards.
class DealerRandom {
  public:
    explicit DealerRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // A whole number in [0, n); 0 when n is 0.
    uint32_t Below(uint32_t n) { return n ? static_cast<uint32_t>(Next() % n) : 0; }
    // The 52 card numbers 0..51, shuffled.
    std::vector<int32_t> ShuffledDeck();

  private:
    uint64_t state_;
};

// One message of a round: an event to the whole table, or an answer (or event) to one player.
struct TableMessage {
    bool event = true;
    int32_t code = 0;
    int16_t returnCode = 0;
    int32_t toUid = 0;  // 0: everyone at the table
    linklib::Params params;
};

struct CardSeat {
    int32_t uid = 0;
    std::string name;
    int64_t gold = 0;
    int32_t serverSeat = 0;
    bool house = false;
};

// What a dealer needs of the server around it.
struct TableHost {
    std::function<void(TableMessage)> send;
    // Pays (positive) or takes (negative) a player's gold; house players keep theirs in the seat.
    std::function<void(int32_t uid, int64_t delta)> payGold;
};

class CardTable {
  public:
    CardTable(TableHost host, int64_t stake, int32_t seats, uint64_t seed);
    virtual ~CardTable() = default;

    // A player sat down (already told to the others); a lone player is joined by a house player.
    void Sit(CardSeat seat, double now);
    void Leave(int32_t uid);
    // True when the table has nobody but house players left.
    bool Empty() const;
    const std::vector<CardSeat>& Seats() const { return seats_; }
    // The house players a join answer lists besides the seated people.
    std::vector<CardSeat> HousePlayers() const;

    // A request of a player at the table; false when this game does not take its code.
    virtual bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) = 0;
    // Runs the phase whose clock has run out.
    void Tick(double now);

  protected:
    // The first round starts once somebody (a person) sits.
    virtual void OnFirstPlayer(double now) = 0;
    // A player is about to leave (his seat still holds his gold): a game settles or gives back what he
    // has on the table. `lastPerson` when nobody but house players stays.
    virtual void OnLeaving(const CardSeat& /*seat*/, bool /*lastPerson*/) {}
    // A player has left (his seat is gone); a game whose round waits on him moves on at `now`.
    virtual void OnLeft(int32_t /*uid*/, double /*now*/) {}

    // Runs `next` once `seconds` have passed; a new phase replaces the one waiting.
    void After(double now, double seconds, std::function<void(double)> next);
    void SendAll(int32_t code, linklib::Params p);
    void SendTo(int32_t uid, int32_t code, linklib::Params p, bool event, int16_t returnCode = 0);
    CardSeat* Find(int32_t uid);
    void Pay(int32_t uid, int64_t delta);
    bool Running() const { return due_.has_value(); }

    TableHost host_;
    int64_t stake_;
    int32_t seatCount_;
    DealerRandom random_;
    std::vector<CardSeat> seats_;

  private:
    std::optional<double> due_;
    std::function<void(double)> next_;
    double lastTick_ = 0;          // a leave carries no time of its own
    int32_t nextHouseUid_ = -100;  // house players' ids stay clear of the accounts' ids
};

}  // namespace devserver::cards
