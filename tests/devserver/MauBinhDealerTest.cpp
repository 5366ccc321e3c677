// The local server's thirteen-card game on its own: the row rules, the house arrangement, and a table
// driven by hand through its clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/dealers/cards/CardDealers.h"
#include "devserver/dealers/cards/MauBinhDealer.h"

namespace {

using devserver::cards::ArrangeMauBinh;
using devserver::cards::CardSeat;
using devserver::cards::CompareMauBinhRows;
using devserver::cards::MauBinhDealer;
using devserver::cards::MauBinhDeclarable;
using devserver::cards::MauBinhFouled;
using devserver::cards::MauBinhInstantWin;
using devserver::cards::MauBinhRowKind;
using devserver::cards::MauBinhRows;
using devserver::cards::ScoreMauBinh;
using devserver::cards::TableMessage;
using linklib::Params;

// Codes of the table's messages. kArrange and kDeclare are also sent as requests, and kArrange
// comes back both as an answer to the asker and as an event about another player.
constexpr int32_t kStart = 18, kDeal = 26, kResult = 29, kEnd = 46, kEarlyWin = 47, kCountdown = 49,
                  kArrange = 73, kDeclare = 172;
constexpr int32_t kUid = 7;
// The gold for a round is points times this bet: a total of 6 points moves 3000.
constexpr int64_t kBet = 500;
constexpr int64_t kGold = 100000;

// A card of the poker numbering: rank 2 ... 14 (the ace), suit 0-3.
constexpr int32_t C(int32_t rank, int32_t suit = 0) {
    // Four numbers per rank, so the deck fills 0 to 51: C(2) is 0, C(9, 1) is 29 and C(14, 3) is
    // 51. The tests below that step to another card wrap at 52 for this reason.
    return (rank - 2) * 4 + suit;
}

// Rows of three and of five cards share one scale, which is what lets a front row be compared with
// a middle one. The scale runs from 0 to 9, and the ace-high straight flush has a kind of its own
// above the other straight flushes.
TEST(MauBinhRowsTest, KindsAndComparisonsFollowTheClientsScale) {
    struct Kind {
        std::vector<int32_t> row;
        int32_t kind;
    } kinds[] = {
        {{C(14), C(9, 1), C(4, 2)}, 0},                           // a high card in front
        {{C(9), C(9, 1), C(4)}, 1},                               // a pair in front
        {{C(9), C(9, 1), C(9, 2)}, 3},                            // three of a kind in front
        {{C(2), C(5, 1), C(7), C(9, 2), C(13)}, 0},               // a high card
        {{C(2), C(2, 1), C(7), C(9, 2), C(13)}, 1},               // one pair
        {{C(2), C(2, 1), C(7), C(7, 2), C(13)}, 2},               // two pairs
        {{C(7), C(7, 1), C(7, 3), C(9, 2), C(13)}, 3},            // three of a kind
        {{C(14), C(2, 1), C(3), C(4, 2), C(5)}, 4},               // the five-high straight
        {{C(2, 3), C(5, 3), C(7, 3), C(9, 3), C(13, 3)}, 5},      // a flush
        {{C(7), C(7, 1), C(7, 3), C(9, 2), C(9)}, 6},             // a full house
        {{C(7), C(7, 1), C(7, 3), C(7, 2), C(9)}, 7},             // four of a kind
        {{C(5, 1), C(6, 1), C(7, 1), C(8, 1), C(9, 1)}, 8},       // a straight flush
        {{C(10, 2), C(11, 2), C(12, 2), C(13, 2), C(14, 2)}, 9},  // the ace-high one
    };
    for (const Kind& k : kinds) EXPECT_EQ(MauBinhRowKind(k.row), k.kind) << k.row[0] << "," << k.row[1];

    // The result is seen from a's side. It is compared for equality, so the function has to return
    // exactly 1, 0 or -1 and not just a value of the right sign.
    struct Versus {
        std::vector<int32_t> a, b;
        int32_t result;
    } versus[] = {
        {{C(2), C(2, 1), C(2, 2)}, {C(14), C(14, 1), C(13)}, 1},  // three twos above a pair of aces
        {{C(14), C(14, 1), C(3)}, {C(13), C(13, 1), C(12)}, 1},   // the ace is high
        {{C(9), C(9, 1), C(5)}, {C(9, 2), C(9, 3), C(4)}, 1},     // the kicker breaks a pair's tie
        {{C(14), C(7), C(3)}, {C(14, 1), C(7, 1), C(3, 2)}, 0},   // suits never break a tie
        {{C(13), C(12), C(4)}, {C(14), C(3, 1), C(2, 2)}, -1},
        {{C(2, 3), C(5, 3), C(7, 3), C(9, 3), C(13, 3)}, {C(10), C(11, 1), C(12), C(13, 2), C(14)}, 1},
        {{C(14), C(2, 1), C(3), C(4, 2), C(5)},
         {C(2), C(3, 1), C(4), C(5, 2), C(6)},
         -1},  // five-high lowest
        {{C(2), C(5, 1), C(7), C(9, 2), C(13)}, {C(2, 1), C(5), C(7, 1), C(9, 3), C(13, 2)}, 0},
    };
    for (const Versus& v : versus) {
        EXPECT_EQ(CompareMauBinhRows(v.a, v.b), v.result) << v.a[0] << " v " << v.b[0];
        // Swapping the rows must flip the sign, which catches a comparison that favours its first
        // argument; a tie stays 0.
        EXPECT_EQ(CompareMauBinhRows(v.b, v.a), -v.result) << v.b[0] << " v " << v.a[0];
    }
}

// Rows are listed front, middle, back, and none may be stronger than the one behind it. The first
// case rises through kinds 0, 2 and 5 and stands; a pair in front of two pairs stands as well.
TEST(MauBinhRowsTest, AnArrangementOutOfOrderIsFouled) {
    const std::vector<int32_t> pairFront = {C(9), C(9, 1), C(4)};
    const std::vector<int32_t> highFront = {C(14), C(8, 1), C(4, 2)};
    const std::vector<int32_t> twoPairs = {C(2), C(2, 1), C(7), C(7, 2), C(13)};
    const std::vector<int32_t> onePair = {C(3), C(3, 1), C(6), C(10, 2), C(12)};
    // The highest kind among these rows, 5, so it is in order only at the back; moved to the
    // middle in front of two pairs, it fouls the hand.
    const std::vector<int32_t> flush = {C(2, 3), C(5, 3), C(7, 3), C(11, 3), C(13, 3)};
    struct Case {
        MauBinhRows rows;
        bool fouled;
    } cases[] = {
        {{highFront, twoPairs, flush}, false},
        {{pairFront, onePair, flush}, true},   // a pair of nines in front of a pair of threes
        {{highFront, flush, twoPairs}, true},  // a middle above the back
        {{pairFront, twoPairs, flush}, false},
        {{std::vector<int32_t>{C(9), C(4)}, twoPairs, flush},
         true},  // a front short of a card is never in order
    };
    for (const Case& c : cases)
        EXPECT_EQ(MauBinhFouled(c.rows), c.fouled) << c.rows[0][0] << "," << c.rows[1][0];
}

// Strong holds a pair, three of a kind and a flush against weak's high card, pair and two pairs,
// so it wins each row. A row is worth 1 point, doubled to 2 in a sweep, which makes the total 6.
TEST(MauBinhRowsTest, PointsPerRowSweepsCountDoubleAndAFoulLosesAsSwept) {
    const MauBinhRows strong = {{{C(14), C(14, 1), C(3)},
                                 {C(8), C(8, 1), C(8, 2), C(5), C(6)},
                                 {C(2, 3), C(5, 3), C(7, 3), C(11, 3), C(13, 3)}}};
    const MauBinhRows weak = {{{C(13), C(12), C(4, 1)},
                               {C(3), C(3, 1), C(6, 2), C(10, 2), C(12, 1)},
                               {C(4), C(4, 1), C(9), C(9, 2), C(11)}}};
    // weak's back row swapped for a flush above strong's: strong wins two rows of three
    MauBinhRows mixed = weak;
    // Both back rows are now flushes, and this one's ace beats strong's king. Strong scores 1 + 1
    // - 1 = 1, and without a sweep nothing is doubled.
    mixed[2] = {C(3, 2), C(6, 2), C(7, 2), C(12, 2), C(14, 2)};
    struct Case {
        const MauBinhRows& a;
        bool aFouled;
        const MauBinhRows& b;
        bool bFouled;
        std::array<int32_t, 3> rows;
        int32_t total;
        // True only for the side that sweeps by its cards. The swept side sees false, and so does
        // a player who gets the same 6 points from the other's foul.
        bool swept;
    } cases[] = {
        {strong, false, weak, false, {2, 2, 2}, 6, true},
        {weak, false, strong, false, {-2, -2, -2}, -6, false},
        {strong, false, mixed, false, {1, 1, -1}, 1, false},
        {strong, true, weak, false, {-2, -2, -2}, -6, false},
        {weak, false, strong, true, {2, 2, 2}, 6, false},
        {strong, true, weak, true, {0, 0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        const auto got = ScoreMauBinh(c.a, c.aFouled, c.b, c.bFouled);
        EXPECT_EQ(got.rows, c.rows) << c.total;
        EXPECT_EQ(got.total, c.total);
        EXPECT_EQ(got.swept, c.swept) << c.total;
    }
}

TEST(MauBinhRowsTest, TheHouseArrangementIsAlwaysInOrderAndHoldsTheDealtCards) {
    // A seed fixes the shuffle, so a failure can be repeated from the seed printed with it.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        devserver::cards::DealerRandom random(seed);
        std::vector<int32_t> hand = random.ShuffledDeck();
        hand.resize(13);
        const MauBinhRows rows = ArrangeMauBinh(hand);
        ASSERT_EQ(rows[0].size(), 3u);
        ASSERT_EQ(rows[1].size(), 5u);
        ASSERT_EQ(rows[2].size(), 5u);
        // The rows are joined and both lists sorted before they are compared, so a card that was
        // lost, doubled or invented shows up whatever order the arrangement uses.
        std::vector<int32_t> all;
        for (const auto& r : rows) all.insert(all.end(), r.begin(), r.end());
        std::sort(all.begin(), all.end());
        std::sort(hand.begin(), hand.end());
        EXPECT_EQ(all, hand) << seed;
        EXPECT_FALSE(MauBinhFouled(rows)) << seed;
        // Equal rows are allowed, hence at least 0 and not above it.
        EXPECT_GE(CompareMauBinhRows(rows[2], rows[1]), 0) << seed;
    }
}

// Kind 14 is thirteen different ranks, 4 is six pairs and 1 means no instant win. Four of a kind
// counts as two pairs, so four twos with four more pairs make six. The last hand has two kings and
// no ace: twelve ranks, one short.
TEST(MauBinhRowsTest, InstantWinsThatNeedNoArranging) {
    struct Case {
        std::vector<int32_t> thirteen;
        uint8_t kind;
    } cases[] = {
        {{C(2), C(3, 1), C(4), C(5, 2), C(6), C(7, 3), C(8), C(9), C(10, 1), C(11), C(12, 2), C(13), C(14)},
         14},
        {{C(2), C(2, 1), C(4), C(4, 2), C(6), C(6, 3), C(8), C(8, 1), C(10, 1), C(10), C(12, 2), C(12),
          C(14)},
         4},
        // three of a kind counts one pair: five pairs in all
        {{C(2), C(2, 1), C(2, 2), C(4, 2), C(4), C(6, 3), C(6), C(8), C(8, 1), C(10, 1), C(10), C(12, 2),
          C(14)},
         1},
        {{C(2), C(2, 1), C(2, 2), C(2, 3), C(4), C(4, 1), C(6, 3), C(6), C(8), C(8, 1), C(10, 1), C(10),
          C(14)},
         4},
        {{C(2), C(3, 1), C(4), C(5, 2), C(6), C(7, 3), C(8), C(9), C(10, 1), C(11), C(12, 2), C(13),
          C(13, 1)},
         1},
    };
    for (const Case& c : cases) EXPECT_EQ(MauBinhInstantWin(c.thirteen), c.kind) << c.thirteen[2];
}

// The optional last argument moves the five-high straight, with or without a flush, above the
// king-high one and nothing else: it still beats three of a kind, and still loses to the ace-high
// straight and to a straight flush.
TEST(MauBinhRowsTest, TheVariantRanksTheFiveHighStraightJustBelowTheAceHighOne) {
    const std::vector<int32_t> fiveHigh = {C(14), C(2, 1), C(3), C(4, 2), C(5)};
    const std::vector<int32_t> kingHigh = {C(9), C(10, 1), C(11), C(12, 2), C(13)};
    const std::vector<int32_t> aceHigh = {C(10), C(11, 1), C(12), C(13, 2), C(14, 3)};
    const std::vector<int32_t> fiveHighFlush = {C(14, 1), C(2, 1), C(3, 1), C(4, 1), C(5, 1)};
    const std::vector<int32_t> kingHighFlush = {C(9, 2), C(10, 2), C(11, 2), C(12, 2), C(13, 2)};
    const std::vector<int32_t> trips = {C(7), C(7, 1), C(7, 3), C(9, 2), C(13)};
    struct Case {
        std::vector<int32_t> a, b;
        // The expected result without the variant's flag and with it, both from a's side.
        int32_t plain, chiAt;
    } cases[] = {
        {fiveHigh, kingHigh, -1, 1}, {fiveHigh, aceHigh, -1, -1},     {fiveHighFlush, kingHighFlush, -1, 1},
        {fiveHigh, trips, 1, 1},     {kingHighFlush, fiveHigh, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareMauBinhRows(c.a, c.b), c.plain) << c.a[4] << " v " << c.b[4];
        EXPECT_EQ(CompareMauBinhRows(c.a, c.b, true), c.chiAt) << c.a[4] << " v " << c.b[4];
        EXPECT_EQ(CompareMauBinhRows(c.b, c.a, true), -c.chiAt) << c.b[4] << " v " << c.a[4];
    }
    // The same rows in the middle and at the back: in order at one table, out of order at the other.
    const MauBinhRows rows = {{{C(8), C(6, 1), C(2, 3)}, fiveHigh, kingHigh}};
    EXPECT_FALSE(MauBinhFouled(rows));
    EXPECT_TRUE(MauBinhFouled(rows, true));
    // The flag goes to the arrangement and to the check alike. As the last hand below shows, an
    // arrangement made under the plain order can be a foul under the variant's.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        devserver::cards::DealerRandom random(seed);
        std::vector<int32_t> hand = random.ShuffledDeck();
        hand.resize(13);
        EXPECT_FALSE(MauBinhFouled(ArrangeMauBinh(hand, true), true)) << seed;
    }
    // A six-high and a five-high straight in one hand: the strongest five by the scale put the six-high one
    // at the back, which this table ranks below the five-high one.
    const std::vector<int32_t> both = {C(14),   C(2, 3), C(3, 1), C(4, 2), C(5),     C(6, 1), C(2, 2),
                                       C(3, 2), C(4, 1), C(5, 3), C(9),    C(11, 3), C(13, 2)};
    EXPECT_TRUE(MauBinhFouled(ArrangeMauBinh(both), true));
    const MauBinhRows arranged = ArrangeMauBinh(both, true);
    EXPECT_FALSE(MauBinhFouled(arranged, true));
    // The hand has no ten and no queen, so a straight that holds its only ace can be nothing but
    // the five-high one. Kind 4 and the ace together therefore prove which straight went to the
    // back.
    EXPECT_EQ(MauBinhRowKind(arranged[2]), 4);
    EXPECT_NE(std::find(arranged[2].begin(), arranged[2].end(), C(14)), arranged[2].end());
}

// Kind 2 is three straights, 3 is three flushes and 1 is nothing to declare. The front needs a run
// or a single suit of just three cards, something the row kinds above do not score. The rows must
// also be in order: swapping the two long straights turns 2 into 1.
TEST(MauBinhRowsTest, ThreeStraightsOrThreeFlushesInOrderCanBeDeclared) {
    const std::vector<int32_t> straight = {C(5), C(6, 1), C(7), C(8, 2), C(9)};
    const std::vector<int32_t> higher = {C(9, 1), C(10, 1), C(11), C(12, 2), C(13)};
    const std::vector<int32_t> clubs = {C(2, 1), C(5, 1), C(7, 1), C(9, 1), C(13, 1)};
    const std::vector<int32_t> hearts = {C(3, 3), C(6, 3), C(8, 3), C(10, 3), C(14, 3)};
    struct Case {
        MauBinhRows rows;
        uint8_t kind;
    } cases[] = {
        {{std::vector<int32_t>{C(12), C(13, 1), C(14, 2)}, straight, higher}, 2},
        {{std::vector<int32_t>{C(14), C(2, 1), C(3, 2)}, straight, higher}, 2},  // the ace low in front
        {{std::vector<int32_t>{C(4, 2), C(11, 2), C(13, 2)}, clubs, hearts}, 3},
        {{std::vector<int32_t>{C(12), C(13, 1), C(2, 2)}, straight, higher}, 1},   // no run in front
        {{std::vector<int32_t>{C(4, 2), C(11, 2), C(13, 1)}, clubs, hearts}, 1},   // two suits in front
        {{std::vector<int32_t>{C(12), C(13, 1), C(14, 2)}, higher, straight}, 1},  // out of order
    };
    for (const Case& c : cases)
        EXPECT_EQ(MauBinhDeclarable(c.rows), c.kind) << c.rows[0][0] << "," << c.rows[0][2];
}

// One table with a recording host; gold moves are kept per player.
struct MauBinhTable {
    // Each message the dealer sends, in order and for whichever player, so a test can also see
    // what is addressed to others.
    std::vector<TableMessage> sent;
    // The net change and not a balance. Reading a player who has had no gold moved adds an entry
    // of 0.
    std::map<int32_t, int64_t> paid;
    double now = 100;
    // Declared last, so the two records its callbacks write to are built before it and destroyed
    // after it. The callbacks hold this table's address, so a table must not be moved once it is
    // made.
    std::unique_ptr<devserver::cards::CardTable> dealer;

    // Game 8 is the plain table and 28 the variant. The same seed gives the same deal, which lets
    // a test replay a hand.
    explicit MauBinhTable(uint64_t seed, uint8_t game = 8)
        : dealer(devserver::cards::MakeDealer(game,
                                              {[this](TableMessage m) { sent.push_back(std::move(m)); },
                                               [this](int32_t uid, int64_t delta) { paid[uid] += delta; }},
                                              kBet, 4, seed)) {}

    // One jump and one Tick, however long the time: Run(5) is not five calls of Run(1). The loops
    // below step by single seconds so that they stop close to the message they wait for.
    void Run(double seconds) {
        now += seconds;
        dealer->Tick(now);
    }
    // The answer is expected while OnRequest runs, without a Tick. If none comes, a default-made
    // message is returned and nothing fails here.
    TableMessage Ask(Params p, int32_t uid = kUid, int32_t code = kArrange) {
        const size_t before = sent.size();
        dealer->OnRequest(uid, code, p, now);
        for (size_t i = before; i < sent.size(); ++i) {
            // An event can carry the same code as the answer, as the house's finished arrangement
            // does, so the code alone would not pick out the reply.
            if (!sent[i].event && sent[i].code == code) return sent[i];
        }
        return {};
    }
    // Returns copies, so the result stays valid when later messages make the record grow. It is a
    // temporary at the call, which is why callers copy the params out of it and do not keep a
    // reference.
    std::vector<TableMessage> Sent(int32_t code) const {
        std::vector<TableMessage> out;
        for (const auto& m : sent) {
            if (m.code == code) out.push_back(m);
        }
        return out;
    }
    // Both helpers need a house player at the table, so they are called after ToTheDeal has seated
    // the guest and run the clock.
    int32_t House() const { return dealer->HousePlayers().at(0).uid; }
    int64_t HouseGold() const { return dealer->HousePlayers().at(0).gold; }
    // Sits the player and runs the clock to his deal; his dealt rows.
    MauBinhRows ToTheDeal() {
        dealer->Sit(CardSeat{kUid, "Me", kGold, 0, false}, now);
        // Ten seconds at most, so a dealer that never deals cannot hang the test.
        for (int i = 0; i < 10 && Sent(kDeal).empty() && Sent(kEarlyWin).empty(); ++i) Run(1);
        // Three empty rows stand for no deal; callers can test rows[0].empty().
        if (Sent(kDeal).empty()) return {};
        const Params d = Sent(kDeal).back().params;
        return {d.GetArray<int32_t>(2), d.GetArray<int32_t>(3), d.GetArray<int32_t>(4)};
    }
    Params ToTheEnd() {
        // The whole record is searched, so this gives the first round's end, and gives it at once
        // if it has already come. If 80 seconds pass without one, at(0) throws and the test fails.
        for (int i = 0; i < 80 && Sent(kEnd).empty(); ++i) Run(1);
        return Sent(kEnd).at(0).params;
    }
};

// The rows sit one key higher than in the deal, at 3 to 5 and not 2 to 4, because key 2 holds the
// state. State 1 confirms the arrangement; with 0 the player is not done yet.
Params Rows(uint8_t state, const MauBinhRows& rows) {
    return Params{{2, state}, {3, rows[0]}, {4, rows[1]}, {5, rows[2]}};
}

TEST(MauBinhDealerTest, ALonePlayerIsDealtThirteenCardsInOrderAndPlaysAHousePlayer) {
    MauBinhTable t(3);
    const MauBinhRows dealt = t.ToTheDeal();
    ASSERT_EQ(t.Sent(kCountdown).size(), 1u);
    const Params start = t.Sent(kStart).at(0).params;
    EXPECT_EQ(start.GetArray<int32_t>(1), (std::vector<int32_t>{kUid, t.House()}));
    const TableMessage deal = t.Sent(kDeal).at(0);
    // The deal is addressed to the player alone, as it carries his cards.
    EXPECT_EQ(deal.toUid, kUid);
    EXPECT_FALSE(deal.event);
    EXPECT_EQ(deal.params.GetArray<int32_t>(1), (std::vector<int32_t>{kUid, t.House()}));
    EXPECT_EQ(deal.params.TryGetInt(5), MauBinhDealer::kArranging);
    EXPECT_EQ(deal.params.GetBool(6), true);
    // Kind 1, no instant win. The rest of the test needs such a hand, so another seed may not do.
    EXPECT_EQ(deal.params.TryGet<uint8_t>(7), uint8_t{1});
    EXPECT_FALSE(MauBinhFouled(dealt)) << "the first split offered is in order";
    EXPECT_EQ(t.Sent(kDeal).size(), 1u) << "the house player is dealt no message";

    // The house finishes within the clock; the player's confirmation then compares at once.
    t.Run(MauBinhDealer::kHouseArranges + 2);
    // Copied before the player confirms, so the one message found here can only be the house's.
    const auto houseDone = t.Sent(kArrange);
    ASSERT_EQ(houseDone.size(), 1u);
    EXPECT_TRUE(houseDone[0].event);
    EXPECT_EQ(houseDone[0].params.TryGetInt(1), t.House());
    EXPECT_EQ(houseDone[0].params.TryGet<uint8_t>(2), uint8_t{1});
    const TableMessage kept = t.Ask(Rows(1, dealt));
    EXPECT_EQ(kept.returnCode, 0);
    EXPECT_EQ(kept.params.TryGet<uint8_t>(2), uint8_t{1});
    EXPECT_EQ(kept.params.GetArray<int32_t>(5), dealt[2]);
    // Both sides are done, so a single further second is enough for the result; the arranging time
    // does not have to run out.
    t.Run(1);
    ASSERT_EQ(t.Sent(kResult).size(), 1u);
    const Params result = t.Sent(kResult)[0].params;
    EXPECT_EQ(result.GetArray<int32_t>(1), (std::vector<int32_t>{kUid, t.House()})) << "his own id first";
    // The lists inside the JSON follow the order of the ids at key 1, so index 0 is the player.
    const auto front = nlohmann::json::parse(result.GetString(2))["LaBaiNguoiChoi"];
    EXPECT_EQ(front[0].get<std::vector<int32_t>>(), dealt[0]);
    const auto records = result.GetArray<std::string>(5);
    ASSERT_EQ(records.size(), 3u);
    int32_t total = 0;
    for (size_t r = 0; r < 3; ++r) {
        const auto rec = nlohmann::json::parse(records[r]);
        EXPECT_EQ(rec["SoChi"], static_cast<int32_t>(r));
        EXPECT_EQ(rec["DSKieuBai"][0], MauBinhRowKind(dealt[r]));
        // The points that add up to his total are at index 1 here, although his kind is at index 0
        // in DSKieuBai. Key 7 repeats them row by row.
        EXPECT_EQ(rec["DSSoChiThangThua"][1], result.GetArray<int32_t>(7).at(r));
        total += rec["DSSoChiThangThua"][1].get<int32_t>();
    }
    EXPECT_TRUE(t.Sent(kEnd).empty()) << "the end waits for the comparison to be shown";
    const Params end = t.ToTheEnd();
    EXPECT_EQ(end.GetArray<int32_t>(3).at(0), total);
    // With a total of 6, for example, the end shows 6 points, 3000 gold won and 103000 left; the
    // host callback must have moved the same 3000.
    EXPECT_EQ(end.GetArray<int64_t>(4).at(0), total * kBet);
    EXPECT_EQ(t.paid[kUid], total * kBet);
    EXPECT_EQ(end.GetArray<int64_t>(5).at(0), kGold + total * kBet);
}

TEST(MauBinhDealerTest, ArrangementsOfOtherCardsOrOutsideTheClockAreRefused) {
    MauBinhTable t(4);
    const MauBinhRows dealt = t.ToTheDeal();
    MauBinhRows foreign = dealt;
    // Steps to the next card number until it reaches one he does not hold. With 13 of 52 held the
    // search ends, and the wrap keeps it a real card.
    foreign[0][0] = (foreign[0][0] + 1) % 52;
    const auto held = [&](int32_t c) {
        return std::any_of(dealt.begin(), dealt.end(),
                           [&](const auto& r) { return std::find(r.begin(), r.end(), c) != r.end(); });
    };
    while (held(foreign[0][0])) foreign[0][0] = (foreign[0][0] + 1) % 52;
    // The row sizes are right and each card is his own, so only a check for repeated cards can
    // refuse this.
    MauBinhRows twice = dealt;
    twice[0][1] = twice[0][0];
    // All thirteen cards are here once, but split four, four and five, so only the row sizes are
    // wrong.
    MauBinhRows shortRow = dealt;
    shortRow[1].pop_back();
    shortRow[0].push_back(dealt[1][4]);
    struct Case {
        const char* what;
        MauBinhRows rows;
    } cases[] = {
        {"a card he was not dealt", foreign}, {"one card twice", twice}, {"a row of four", shortRow}};
    for (const Case& c : cases)
        EXPECT_EQ(t.Ask(Rows(1, c.rows)).returnCode, MauBinhDealer::kNotYourCards) << c.what;
    // The refusals above have not closed the round for him: his own cards are still accepted.
    EXPECT_EQ(t.Ask(Rows(0, dealt)).returnCode, 0);
    EXPECT_EQ(t.Ask(Rows(1, dealt), 99).returnCode, MauBinhDealer::kNotArranging) << "not at the table";
    // He has sent only state 0 and never confirmed, so it is the clock that brings this round to
    // its end.
    t.ToTheEnd();
    EXPECT_EQ(t.Ask(Rows(1, dealt)).returnCode, MauBinhDealer::kNotArranging) << "after the comparison";
}

TEST(MauBinhDealerTest, OverManySeedsTheGoldAddsUpAndAFoulLosesEveryRow) {
    int won = 0, lost = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Both games of a seed start from the same deal, once played as dealt and once fouled.
        for (const bool foul : {false, true}) {
            MauBinhTable t(seed);
            MauBinhRows rows = t.ToTheDeal();
            if (rows[0].empty()) continue;  // an instant win: its own test
            // The house's starting gold is not assumed; only its change from here is compared with
            // the player's.
            const int64_t houseBefore = t.HouseGold();
            if (foul) {
                // The back's first three cards in front, the front's behind: the rows out of order.
                const MauBinhRows in = rows;
                // Three cards of the back trade places with the whole front: a back of a b c d e
                // and a front of x y z become a b c and x y z d e. It is still his thirteen cards
                // in rows of the right size, so the request is accepted.
                rows[0] = {in[2][0], in[2][1], in[2][2]};
                rows[2] = {in[0][0], in[0][1], in[0][2], in[2][3], in[2][4]};
                // Some hands are still in order after the trade, and those would not test a foul.
                if (!MauBinhFouled(rows)) continue;
            }
            t.Run(MauBinhDealer::kHouseArranges + 2);
            // A fouled arrangement is not refused when confirmed; it costs him at the comparison.
            ASSERT_EQ(t.Ask(Rows(1, rows)).returnCode, 0) << seed;
            const Params end = t.ToTheEnd();
            const int64_t mine = t.paid[kUid];
            EXPECT_EQ(mine + (t.HouseGold() - houseBefore), 0)
                << "what one wins the other pays; seed " << seed;
            EXPECT_EQ(end.GetArray<int64_t>(4).at(0), mine);
            EXPECT_EQ(end.GetArray<int64_t>(4).at(1), -mine);
            EXPECT_EQ(end.GetArray<int64_t>(5).at(1), t.HouseGold());
            if (foul) {
                EXPECT_EQ(mine, -6 * kBet) << "a foul loses every row as swept; seed " << seed;
                EXPECT_EQ(end.GetBytes(2).at(0), 1) << seed;
                // Key 8 lists the players who fouled, and the house must not be among them.
                EXPECT_EQ(t.Sent(kResult).at(0).params.GetArray<int32_t>(8), std::vector<int32_t>{kUid});
            }
            won += mine > 0;
            lost += mine < 0;
        }
    }
    // Guards against a run of nothing but draws or skipped seeds. Fouled games must all be lost,
    // so only the games played as dealt can raise won.
    EXPECT_GT(won, 3);
    EXPECT_GT(lost, 3);
}

TEST(MauBinhDealerTest, AnInstantWinEndsTheRoundAtTheDealAndIsPaidByTheOthers) {
    // Thirteen ranks or six pairs come once in a few hundred deals: the first seed that deals one.
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        MauBinhTable t(seed);
        const MauBinhRows dealt = t.ToTheDeal();
        const Params deal = t.Sent(kDeal).at(0).params;
        const auto kind = deal.TryGet<uint8_t>(7).value_or(1);
        // He was dealt no instant win, but the house may have been, and only the early-win message
        // tells. Without it this table is dropped and the next seed starts a new one.
        if (kind == 1 && t.sent.size() < 200) {
            // the house's instant win shows too: run on to see whether one comes
            t.Run(MauBinhDealer::kInstantWinShows + 2);
            if (t.Sent(kEarlyWin).empty()) continue;
        }
        // If the instant win was the house's, this is the second such wait, and there must still
        // be just one early-win message.
        t.Run(MauBinhDealer::kInstantWinShows + 2);
        ASSERT_EQ(t.Sent(kEarlyWin).size(), 1u) << seed;
        EXPECT_EQ(deal.GetBool(6), kind == 1) << "an instant win needs no arranging";
        EXPECT_EQ(t.Ask(Rows(1, dealt)).returnCode, MauBinhDealer::kNotArranging);
        const Params early = t.Sent(kEarlyWin)[0].params;
        const auto kinds = early.GetBytes(5);
        ASSERT_EQ(kinds.size(), 2u);
        // From the player's side: 0 if the two bytes match, a gain if his own is not 1, and a loss
        // if it is 1, since the other must then be the instant win.
        const int64_t points = kinds[0] == kinds[1] ? 0
                               : kinds[0] != 1      ? MauBinhDealer::kInstantWinPoints
                                                    : -MauBinhDealer::kInstantWinPoints;
        EXPECT_EQ(kinds[0], kind);
        EXPECT_EQ(t.paid[kUid], points * kBet) << seed;
        EXPECT_EQ(early.GetArray<int64_t>(7).at(0), points * kBet);
        EXPECT_EQ(early.GetArray<int64_t>(8).at(0), kGold + points * kBet);
        EXPECT_EQ(early.TryGetInt(10), -1);
        EXPECT_TRUE(t.Sent(kResult).empty()) << "no rows are compared";
        t.Run(MauBinhDealer::kAfterEnd);
        // The first countdown came before the deal, so a count of two means that a new round has
        // begun.
        EXPECT_EQ(t.Sent(kCountdown).size(), 2u) << "the next round is counted down";
        return;
    }
    FAIL() << "no seed dealt an instant win";
}

TEST(MauBinhDealerTest, TheVariantTakesADeclaredInstantWinAndPaysIt) {
    // A dealt instant win is declared with any rows of the hand; the first seed that deals one to the guest.
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        MauBinhTable t(seed, 28);
        const MauBinhRows dealt = t.ToTheDeal();
        // Rows are needed even with an instant win, because here the player declares it himself by
        // sending them back.
        ASSERT_FALSE(dealt[0].empty()) << "the variant plays no early win";
        const Params deal = t.Sent(kDeal).at(0).params;
        const uint8_t kind = deal.TryGet<uint8_t>(7).value_or(1);
        if (kind == 1) {
            // Once is enough for this refusal, so the other ordinary hands are passed over
            // quickly.
            if (seed == 1) {
                const Params nothing{{1, true}, {2, dealt[0]}, {3, dealt[1]}, {4, dealt[2]}};
                EXPECT_EQ(t.Ask(nothing, kUid, kDeclare).returnCode, MauBinhDealer::kNothingToDeclare);
            }
            continue;
        }
        EXPECT_FALSE(deal.GetBool(6));
        MauBinhRows other = dealt;
        // The next number may be a card he already holds. That is fine here: the rows then have
        // one card twice and lack another, so they are not his hand either way.
        other[0][0] = (other[0][0] + 1) % 52;
        EXPECT_EQ(
            t.Ask(Params{{1, true}, {2, other[0]}, {3, other[1]}, {4, other[2]}}, kUid, kDeclare).returnCode,
            MauBinhDealer::kNothingToDeclare)
            << "only his own cards";
        // The same hand is accepted right after the refusal, so a wrong declaration does not use
        // up the chance.
        const TableMessage taken =
            t.Ask(Params{{1, true}, {2, dealt[0]}, {3, dealt[1]}, {4, dealt[2]}}, kUid, kDeclare);
        EXPECT_EQ(taken.returnCode, 0);
        EXPECT_EQ(taken.params.TryGet<uint8_t>(5), kind);
        EXPECT_EQ(taken.params.GetArray<int32_t>(4), dealt[2]);
        const int64_t houseBefore = t.HouseGold();
        const Params end = t.ToTheEnd();
        // Unlike the plain game, where an instant win skips the comparison, the variant still
        // sends a result.
        const Params result = t.Sent(kResult).at(0).params;
        // A house player dealt one too declares it, and two instant wins are even.
        const auto declared = result.GetArray<int32_t>(12);
        EXPECT_EQ(declared.at(0), kUid);
        EXPECT_EQ(result.GetBytes(16).at(0), kind);
        EXPECT_EQ(result.GetArray<int32_t>(17), (std::vector<int32_t>{kUid, t.House()}));
        EXPECT_EQ(result.TryGet<bool>(22), false);
        // Two declarations cancel out. With his alone he is paid the instant-win points, and the
        // gold must come from the house.
        const int64_t points = declared.size() == 2 ? 0 : MauBinhDealer::kInstantWinPoints;
        EXPECT_EQ(t.paid[kUid], points * kBet) << seed;
        EXPECT_EQ(t.paid[kUid] + (t.HouseGold() - houseBefore), 0);
        EXPECT_EQ(end.GetArray<int32_t>(3).at(0), points);
        return;
    }
    FAIL() << "no seed dealt an instant win";
}

}  // namespace
