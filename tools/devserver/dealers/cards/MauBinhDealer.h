// The thirteen-card game (game 8): every player gets thirteen cards and arranges them in three rows, a
// front of three and a middle and a back of five, each row at most as strong as the one behind it. The
// rows are compared row by row against every other player; a row won is a point, three rows won against
// one player count double, and an arrangement out of order loses every row to everyone in order.
// The variant of game 28 ranks the five-high straight just below the ace-high one, and a player declares
// his instant win (three straights, three flushes, or a dealt one) instead of having it end the round.
#pragma once

#include <array>
#include <map>

#include "devserver/dealers/cards/CardTable.h"

namespace devserver::cards {

// One hand in rows: front (3 cards), middle (5), back (5).
using MauBinhRows = std::array<std::vector<int32_t>, 3>;

// The row kinds the client's seat names: 0 a high card ... 8 a straight flush, 9 the ace-high one; -1 a
// row of an arrangement out of order.
int32_t MauBinhRowKind(const std::vector<int32_t>& row);
// Above zero when row `a` beats row `b` (two fronts, or two rows of five), below when it loses, zero for a
// tie.
int32_t CompareMauBinhRows(const std::vector<int32_t>& a, const std::vector<int32_t>& b, bool chiAt = false);
// Whether the rows are out of order (a middle above the back, or a front above the middle), as the
// client's arranging panel judges them.
bool MauBinhFouled(const MauBinhRows& rows, bool chiAt = false);
// A house player's arrangement of thirteen cards: the strongest back, the strongest middle of the rest,
// always in order.
MauBinhRows ArrangeMauBinh(const std::vector<int32_t>& thirteen, bool chiAt = false);
// The instant-win kind of thirteen dealt cards that needs no arranging: 14 thirteen ranks, 4 six pairs;
// 1 for none.
uint8_t MauBinhInstantWin(const std::vector<int32_t>& thirteen);

// What one player wins of another, in points: the three rows' points, and the sum. A sweep (all three rows)
// counts double; a fouled arrangement loses as swept to one in order; two fouled ones are even.
struct MauBinhPair {
    std::array<int32_t, 3> rows{};
    int32_t total = 0;
    bool swept = false;  // the first player won all three rows
};
MauBinhPair ScoreMauBinh(const MauBinhRows& a, bool aFouled, const MauBinhRows& b, bool bFouled,
                         bool chiAt = false);
// The instant win arranged rows declare at the variant's table: 3 three flushes, 2 three straights (a front
// of three in a row, a middle and a back straight, flush or not), 1 for none; rows out of order declare none.
uint8_t MauBinhDeclarable(const MauBinhRows& rows);

class MauBinhDealer : public CardTable {
  public:
    // Seconds of each phase.
    static constexpr double kCountdown = 3;
    static constexpr double kStartToDeal = 0.5;
    static constexpr int32_t kArranging = 25;
    static constexpr double kHouseArranges = 4;     // after the deal, the house players finish
    static constexpr double kRowPerOpponent = 3.9;  // the client's comparison of one row against one player
    static constexpr double kAfterLastRow = 2.5;
    static constexpr double kAfterEnd = 8;
    static constexpr double kInstantWinShows = 4;  // the deal's animation, then the early win
    // Points paid for an instant win by each player without one.
    static constexpr int32_t kInstantWinPoints = 6;
    // The refusals of an arrangement: not the player's thirteen cards, or outside the arranging phase.
    static constexpr int16_t kNotYourCards = 1, kNotArranging = 2;

    // The variant of game 28: the summary after the rows, and the refusal of a declaration.
    static constexpr double kSummary = 4;
    static constexpr int16_t kNothingToDeclare = 1;

    MauBinhDealer(TableHost host, int64_t stake, int32_t seats, uint64_t seed, bool chiAt = false)
        : CardTable(std::move(host), stake, seats, seed), chiAt_(chiAt) {}
    bool OnRequest(int32_t uid, int32_t code, const linklib::Params& p, double now) override;

  protected:
    void OnFirstPlayer(double now) override;
    void OnLeft(int32_t uid, double now) override;

  private:
    enum class Phase { Waiting, Starting, Arranging, Comparing };
    void Countdown(double now);
    void Start(double now);
    void Deal(double now);
    void HouseFinishes(double now);
    void MaybeAllDone(double now);
    void Compare(double now);
    void EarlyWin(double now);
    void End(double now);
    // Round players `winner` and `loser` (indices into round_) settle `points` table bets; `won` keeps the
    // sums.
    void PayPoints(size_t winner, size_t loser, int32_t points, std::vector<int64_t>& won);
    bool KeepPresent(double now);
    void TellOthers(int32_t uid, linklib::Params p);
    void Declare(int32_t uid, const linklib::Params& p, double now);
    bool Declared(int32_t uid) const { return declared_.count(uid) > 0; }
    bool InRound(int32_t uid) const;

    const bool chiAt_;
    Phase phase_ = Phase::Waiting;
    bool houseDone_ = false;
    double arrangingEnds_ = 0;
    std::vector<int32_t> round_;
    std::map<int32_t, std::vector<int32_t>> dealt_;
    std::map<int32_t, MauBinhRows> rows_;
    std::map<int32_t, bool> done_;
    std::map<int32_t, uint8_t> instant_;
    std::map<int32_t, uint8_t> declared_;  // the variant's declared instant wins, by kind
    std::map<int32_t, linklib::Params>
        ended_;  // each person's end of round, sent once the comparison is shown
};

}  // namespace devserver::cards
