// The five-card pot game (game 46): everybody pays the table's bet into a common pot, gets five cards and
// arranges them into a group of three and a group of two; a group of three worth a round ten makes the
// hand, the group of two its points, and the one best hand takes the pot, the others paying into it by the
// winner's multiplier. With no single best hand the pot waits for the next round.
#pragma once

#include <array>
#include <map>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver::cards {

// The hand kinds as the client names them: 1 no ten, 2-10 a ten and one to nine points, 11 a ten and ten
// points, 12 five court cards. A higher kind is a better hand.
constexpr uint8_t kBoogyiNoTen = 1, kBoogyiTenAndTen = 11, kBoogyiFiveCourts = 12;

struct BoogyiGroups {
    std::vector<int32_t> three, two;
};
uint8_t BoogyiKind(const BoogyiGroups& g);
// What a winner's kind makes every loser pay, in table bets.
int32_t BoogyiMultiplier(uint8_t kind);
// The groups of the five cards that make the best kind.
BoogyiGroups BestBoogyiGroups(const std::vector<int32_t>& five);

class BoogyiDealer : public CardTable {
  public:
    static constexpr double kCountdown = 3;
    static constexpr double kToTheDeal = 1.5;
    static constexpr int32_t kArranging = 20;
    static constexpr double kHouseArranges = 4;
    static constexpr double kAfterEnd = 10;  // the end routine runs about 8 s
    static constexpr int16_t kArrangementRefused = 1;

    using CardTable::CardTable;
    bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) override;
    int64_t Pot() const { return pot_; }

  protected:
    void OnFirstPlayer(double now) override { Countdown(now); }
    // The last person to leave ends the table: a pot still waiting for its winner goes back to the people
    // who paid into it, each his own part.
    void OnLeaving(const CardSeat& seat, bool lastPerson) override;

  private:
    enum class Phase { Waiting, Dealing, Arranging, Ended };
    void Countdown(double now);
    void Start(double now);
    void Deal(double now);
    void HouseArranges(double now);
    void MaybeAllDone(double now);
    void End(double now);
    bool KeepPresent(double now);
    // Adds to the pot what a player of the round paid into it.
    void PaidIn(int32_t uid, int64_t amount);

    Phase phase_ = Phase::Waiting;
    int64_t pot_ = 0;                    // what a round without a single best hand leaves for the next one
    std::map<int32_t, int64_t> paidIn_;  // what each person has in the pot; house players are not counted
    double arrangeEnds_ = 0;
    bool houseDone_ = false;  // the house players have arranged theirs
    std::vector<int32_t> round_;
    std::map<int32_t, std::vector<int32_t>> dealt_;
    std::map<int32_t, BoogyiGroups> groups_;
    std::map<int32_t, bool> finished_;
};

}  // namespace devserver::cards
