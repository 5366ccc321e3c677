/*
 * Deals thirteen cards to each player, takes their splits into rows of three, five and five, and
 * settles every pair of players by points and gold. The clock leads from Countdown through Start
 * and Deal to HouseFinishes, then Compare and End, and back to Countdown; a dealt instant win at
 * the plain table goes from Deal to EarlyWin instead. Requests change the rows only while the
 * phase is Arranging. The per-player maps are refilled at each deal, and round_ fixes the player
 * order of the arrays in the messages. A waiting phase is replaced by the next After call, so the
 * steps guard what they schedule.
 */
#include "devserver/dealers/cards/MauBinhDealer.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/records/Class_LaBai.h"
#include "core/setup/EnumGameId.h"
#include "devserver/dealers/cards/CardNumbers.h"
#include "games/maubinh/MauBinhCard.h"
#include "games/maubinh/MauBinhRowJudge.h"
#include "games/maubinh/MauBinhRule.h"
#include "net/HanhDong.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

constexpr int32_t kArrange = Code(HanhDong::XepBaiMauBinh);
constexpr uint8_t kStillArranging = 0, kFinished = 1;
// The outcome kinds a seat shows at the end.
constexpr uint8_t kOutcomeNone = 0, kOutcomeFouled = 1, kOutcomeSwept = 2, kOutcomeScoop = 3;
constexpr uint8_t kNoInstantWin = 1, kThreeStraights = 2, kThreeFlushes = 3, kThirteenRanks = 14,
                  kSixPairs = 4;
constexpr int32_t kFouledRow = -1;
constexpr int32_t kScoopFactor = 2;
// Front, middle and back, in the order MauBinhRows holds them.
constexpr size_t kRowSizes[3] = {3, 5, 5};

// One row's comparison as the client's result reads it.
struct RowResult {
    int32_t SoChi = 0;
    std::vector<int32_t> DSKieuBai;
    std::vector<int32_t> DSSoChiThangThua;
};
// The macro uses the field names as the JSON keys, so renaming a field changes what the client
// receives.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RowResult, SoChi, DSKieuBai, DSSoChiThangThua)

// The ace high: 2 ... 14.
int32_t HighRank(int32_t card) {
    // Card 0 gives 2 and card 51 gives 51 / 4 + 2 = 14.
    return card / 4 + 2;
}

// 1 strongest ... 7462 weakest, on the client's scale.
int32_t Strength5(const std::vector<int32_t>& row) {
    const std::array<maubinh::MauBinhCard, 5> cards = {
        maubinh::MauBinhCard(row[0], 0), maubinh::MauBinhCard(row[1], 1), maubinh::MauBinhCard(row[2], 2),
        maubinh::MauBinhCard(row[3], 3), maubinh::MauBinhCard(row[4], 4)};
    return maubinh::MauBinhRule::Inst().Eval5Hand(cards);
}

// A five-card row's order, doubled so that the variant's five-high straight (and straight flush) finds its
// place just below the ace-high one; smaller is stronger.
int32_t Order5(const std::vector<int32_t>& row, bool chiAt) {
    // The five-high straight moves from 2 * 1609 = 3218 to 3201, between the ace-high straight at
    // 3200 and the king-high one at 3202. The straight flush moves from 20 to 3 in the same way,
    // between 2 and 4. Doubling leaves the odd numbers free for these two places.
    constexpr int32_t kAceHighStraight = 1600, kFiveHighStraight = 1609, kFiveHighStraightFlush = 10;
    const int32_t s = Strength5(row);
    if (chiAt && s == kFiveHighStraight) return 2 * kAceHighStraight + 1;
    if (chiAt && s == kFiveHighStraightFlush) return 2 * 1 + 1;
    return 2 * s;
}

// A front row's order: three of a kind, a pair, a high card, then the ranks that break the tie.
int32_t FrontScore(const std::vector<int32_t>& row) {
    // Larger is stronger here, the reverse of Order5. Ranks stay below 15, so base 15 keeps them
    // from overlapping: two kings with a five give 1,000,000 + 13 * 15 + 5 = 1,000,200, while ace,
    // king, queen gives 14 * 225 + 13 * 15 + 12 = 3357. Straights and flushes count for nothing in
    // three cards.
    std::array<int32_t, 3> r = {HighRank(row[0]), HighRank(row[1]), HighRank(row[2])};
    std::sort(r.begin(), r.end(), std::greater<>());
    if (r[0] == r[2]) return 2'000'000 + r[0];
    if (r[0] == r[1]) return 1'000'000 + r[0] * 15 + r[2];
    if (r[1] == r[2]) return 1'000'000 + r[1] * 15 + r[0];
    return r[0] * 225 + r[1] * 15 + r[2];
}

int32_t Sign(int32_t v) {
    return (v > 0) - (v < 0);
}

core::CloseObject::ListLaBai JudgedRow(const std::vector<int32_t>& ids) {
    core::CloseObject::ListLaBai row;
    for (size_t i = 0; i < ids.size(); ++i)
        row.push_back(
            std::make_shared<core::Class_LaBai>(core::EnumGameId::GPoker, ids[i], static_cast<int32_t>(i)));
    return row;
}

// The cards of all three rows, sorted: the same as the dealt hand's when the rows are the player's.
std::vector<int32_t> AllCards(const MauBinhRows& rows) {
    // Sorting makes the order within and between rows irrelevant, while a repeated or foreign card
    // still makes the list differ from the dealt one.
    std::vector<int32_t> all;
    for (const auto& row : rows) all.insert(all.end(), row.begin(), row.end());
    std::sort(all.begin(), all.end());
    return all;
}

// The best five of `cards` by the client's scale, as positions into it.
std::vector<int32_t> BestFive(const std::vector<int32_t>& cards) {
    // Tries every choice of five: 1287 for thirteen cards, 56 for the eight left after the back
    // row. Fewer than five cards give an empty result. The result holds the card numbers
    // themselves, which Without then removes by value.
    const size_t n = cards.size();
    std::vector<int32_t> best;
    int32_t bestStrength = 0;
    std::vector<int32_t> pick(5);
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d)
                    for (size_t e = d + 1; e < n; ++e) {
                        pick = {cards[a], cards[b], cards[c], cards[d], cards[e]};
                        const int32_t s = Strength5(pick);
                        // A strength of 0 is passed over, and bestStrength 0 means nothing has
                        // been found yet. Among equal hands the first one met stays.
                        if (s && (!bestStrength || s < bestStrength)) {
                            bestStrength = s;
                            best = pick;
                        }
                    }
    return best;
}

std::vector<int32_t> Without(std::vector<int32_t> cards, const std::vector<int32_t>& taken) {
    std::erase_if(cards, [&](int32_t c) { return std::find(taken.begin(), taken.end(), c) != taken.end(); });
    return cards;
}

std::string RowsText(const std::vector<int32_t>& ids, const std::map<int32_t, MauBinhRows>& rows,
                     size_t row) {
    // rows.at throws for an id without rows, so the ids must come from the round that was dealt.
    // The records keep the order of ids, and an empty list still gives a valid record text.
    HandRecord record;
    for (const int32_t uid : ids) record.LaBaiNguoiChoi.push_back(rows.at(uid)[row]);
    return nlohmann::json(record).dump();
}

}  // namespace

int32_t MauBinhRowKind(const std::vector<int32_t>& row) {
    if (row.size() == 3) {
        // The score bands of FrontScore give the kind: 2,000,000 and up is a triple, 1,000,000 and
        // up a pair. The numbers 3 and 1 match the kinds of five-card rows below.
        const int32_t score = FrontScore(row);
        return score >= 2'000'000 ? 3 : score >= 1'000'000 ? 1 : 0;
    }
    const int32_t s = Strength5(row);
    // Each floor is the weakest strength of its kind, so the first floor not below s decides: 1600
    // passes 1599 and stops at 1609, which is kind 4, a straight. Anything weaker than 6185 is a
    // high card, kind 0.
    constexpr int32_t kFloors[] = {1, 10, 166, 322, 1599, 1609, 2467, 3325, 6185};
    constexpr int32_t kKinds[] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (size_t i = 0; i < std::size(kFloors); ++i) {
        if (s <= kFloors[i]) return kKinds[i];
    }
    return 0;
}

// Positive when a is the stronger row, 0 on a tie. The operands swap between the two returns
// because a larger FrontScore is stronger but a smaller Order5 is. Both rows must have the same
// size, as only a's is looked at.
int32_t CompareMauBinhRows(const std::vector<int32_t>& a, const std::vector<int32_t>& b, bool chiAt) {
    if (a.size() == 3) return Sign(FrontScore(a) - FrontScore(b));
    return Sign(Order5(b, chiAt) - Order5(a, chiAt));
}

bool MauBinhFouled(const MauBinhRows& rows, bool chiAt) {
    maubinh::RowJudgeInput in;
    in.variant = chiAt ? maubinh::MauBinhVariant::ChiAt : maubinh::MauBinhVariant::Plain;
    for (size_t i = 0; i < 3; ++i) {
        // A row of the wrong size is never an arrangement in order.
        if (rows[i].size() != kRowSizes[i]) return true;
        in.rows[i] = JudgedRow(rows[i]);
    }
    return maubinh::MauBinhRowJudge::Judge(in).lung;
}

MauBinhRows ArrangeMauBinh(const std::vector<int32_t>& thirteen, bool chiAt) {
    MauBinhRows rows;
    // Taking the strongest five for the back first, then the strongest of the remaining eight,
    // means the middle cannot beat the back on the plain scale. The three cards left over form the
    // front.
    rows[2] = BestFive(thirteen);
    const std::vector<int32_t> eight = Without(thirteen, rows[2]);
    rows[1] = BestFive(eight);
    rows[0] = Without(eight, rows[1]);
    // The variant's five-high straight left in the middle behind a king-high one at the back: swapped.
    if (chiAt && MauBinhFouled(rows, true)) std::swap(rows[1], rows[2]);
    return rows;
}

uint8_t MauBinhDeclarable(const MauBinhRows& rows) {
    // Judged with the variant's order, since only the variant's table lets players declare.
    // Passing this test also proves the row sizes, which the indexing below relies on.
    if (MauBinhFouled(rows, true)) return kNoInstantWin;
    const int32_t middle = MauBinhRowKind(rows[1]), back = MauBinhRowKind(rows[2]);
    // Kinds 8 and 9 are straight flushes, so they count both as a flush and as a straight.
    auto flush = [](int32_t kind) { return kind == 5 || kind == 8 || kind == 9; };
    auto straight = [](int32_t kind) { return kind == 4 || kind == 8 || kind == 9; };
    const std::vector<int32_t>& f = rows[0];
    // Tested before the straights, so rows that satisfy both are declared as three flushes.
    if (f[0] % 4 == f[1] % 4 && f[1] % 4 == f[2] % 4 && flush(middle) && flush(back)) return kThreeFlushes;
    std::array<int32_t, 3> r = {HighRank(f[0]), HighRank(f[1]), HighRank(f[2])};
    std::sort(r.begin(), r.end(), std::greater<>());
    // Ace, three, two sorts to 14, 3, 2 and fails the step test, so it is named separately; ace,
    // king, queen passes as 14, 13, 12.
    const bool inARow = (r[0] - r[1] == 1 && r[1] - r[2] == 1) || r == std::array<int32_t, 3>{14, 3, 2};
    return inARow && straight(middle) && straight(back) ? kThreeStraights : kNoInstantWin;
}

uint8_t MauBinhInstantWin(const std::vector<int32_t>& thirteen) {
    std::array<int32_t, 13> counts{};
    // Thirteen cards with every rank present exactly once are the run from two to ace, whatever
    // the suits.
    for (const int32_t c : thirteen) ++counts[static_cast<size_t>(c / 4)];
    if (std::all_of(counts.begin(), counts.end(), [](int32_t n) { return n == 1; })) return kThirteenRanks;
    int32_t pairs = 0;
    // Four of a kind counts as two pairs and a triple as one: rank counts 4, 4, 2, 2, 1 give 2 + 2
    // + 1 + 1 = 6, which is enough.
    for (const int32_t n : counts) pairs += n / 2;
    return pairs >= 6 ? kSixPairs : kNoInstantWin;
}

// Scores the pair from a's side. Calling it with the players exchanged gives the opposite numbers,
// which lets Compare pay each pair just once.
MauBinhPair ScoreMauBinh(const MauBinhRows& a, bool aFouled, const MauBinhRows& b, bool bFouled, bool chiAt) {
    MauBinhPair out;
    if (aFouled || bFouled) {
        // Two fouled players cancel out. Otherwise the fouled one loses 2 in each row, 6 in total,
        // and swept is not set for the other.
        const int32_t each = aFouled == bFouled ? 0 : aFouled ? -2 : 2;
        out.rows = {each, each, each};
    } else {
        for (size_t r = 0; r < 3; ++r) out.rows[r] = CompareMauBinhRows(a[r], b[r], chiAt);
        const bool won = std::all_of(out.rows.begin(), out.rows.end(), [](int32_t v) { return v > 0; });
        const bool lost = std::all_of(out.rows.begin(), out.rows.end(), [](int32_t v) { return v < 0; });
        // Three rows won alone score 1 + 1 + 1, doubled to 6. A tie in one row prevents the
        // doubling: 1, 1, 0 stays at 2.
        if (won || lost) {
            for (int32_t& v : out.rows) v *= 2;
        }
        // Set only on the winner's side, so to learn whether a player was swept one has to read
        // the opposite entry of the pair.
        out.swept = won;
    }
    for (const int32_t v : out.rows) out.total += v;
    return out;
}

void MauBinhDealer::OnFirstPlayer(double now) {
    Countdown(now);
}

void MauBinhDealer::OnLeft(int32_t /*uid*/, double now) {
    // The one who left may have been the last still arranging, so the clock is worked out again
    // without him.
    if (phase_ == Phase::Arranging) MaybeAllDone(now);
}

// With fewer than two seated it schedules nothing and leaves the table in Waiting.
void MauBinhDealer::Countdown(double now) {
    phase_ = Phase::Waiting;
    if (seats_.size() < 2) return;  // the next to sit starts it
    SendAll(Code(HanhDong::DemNguocVaoVanMoi), Params{{1, static_cast<int32_t>(kCountdown)}});
    After(now, kCountdown, [this](double t) { Start(t); });
}

void MauBinhDealer::Start(double now) {
    // Checked again because players can leave while the countdown runs.
    if (seats_.size() < 2) {
        phase_ = Phase::Waiting;
        return;
    }
    // round_ is a snapshot of the seats: whoever sits down later has no cards and waits for the
    // next round.
    round_.clear();
    std::vector<int64_t> golds;
    for (const CardSeat& s : seats_) {
        round_.push_back(s.uid);
        golds.push_back(s.gold);
    }
    phase_ = Phase::Starting;
    SendAll(Code(HanhDong::BDGame), Params{{1, round_}, {2, golds}});
    After(now, kStartToDeal, [this](double t) { Deal(t); });
}

// Removes those who left and must run before a phase uses the round. After true, Find succeeds for
// every id in round_, so callers dereference it without a check. After false the countdown has
// taken over, and the caller has to return without scheduling anything.
bool MauBinhDealer::KeepPresent(double now) {
    std::erase_if(round_, [&](int32_t uid) { return !Find(uid); });
    if (round_.size() >= 2) return true;
    Countdown(now);
    return false;
}

bool MauBinhDealer::InRound(int32_t uid) const {
    return std::find(round_.begin(), round_.end(), uid) != round_.end();
}

void MauBinhDealer::Deal(double now) {
    if (!KeepPresent(now)) return;
    const std::vector<int32_t> deck = random_.ShuffledDeck();
    dealt_.clear();
    rows_.clear();
    done_.clear();
    instant_.clear();
    declared_.clear();
    bool anyInstant = false;
    for (size_t i = 0; i < round_.size(); ++i) {
        const int32_t uid = round_[i];
        // Player i takes cards i * 13 to i * 13 + 12, so the third gets 26 to 38. Four hands use
        // up all 52 cards, which is the most a round can hold.
        std::vector<int32_t> hand(deck.begin() + static_cast<long>(i * 13),
                                  deck.begin() + static_cast<long>(i * 13 + 13));
        // dealt_ has to stay sorted, because AllCards returns a sorted list for the comparison
        // with it.
        std::sort(hand.begin(), hand.end());
        dealt_[uid] = hand;
        // The first split offered is already in order, so that a player who never confirms keeps a fair one.
        rows_[uid] = ArrangeMauBinh(hand, chiAt_);
        done_[uid] = false;
        instant_[uid] = MauBinhInstantWin(hand);
        anyInstant = anyInstant || instant_[uid] != kNoInstantWin;
    }
    phase_ = Phase::Arranging;
    // While this is false MaybeAllDone schedules nothing, so neither a request nor a leaving
    // player can replace the phase set at the end of this method.
    houseDone_ = false;
    for (const int32_t uid : round_) {
        if (Find(uid)->house) continue;
        const MauBinhRows& r = rows_[uid];
        SendTo(uid, Code(HanhDong::ChiaBai),
               Params{{1, round_},
                      {2, r[0]},
                      {3, r[1]},
                      {4, r[2]},
                      {5, kArranging},
                      {6, instant_[uid] == kNoInstantWin},
                      {7, instant_[uid]}},
               false);
    }
    // The clients' countdown starts once their deal animation has shown every card.
    const double animation = 13 * 0.05 * static_cast<double>(round_.size()) + 0.2;
    // A fixed end time, so that later calls can work out what is left. With four players the
    // animation lasts 13 * 0.05 * 4 + 0.2 = 2.8 seconds.
    arrangingEnds_ = now + animation + kArranging;
    // At the variant's table an instant win is declared, not played at once.
    if (anyInstant && !chiAt_) {
        // HouseFinishes is never scheduled on this path, so houseDone_ stays false and the waiting
        // EarlyWin is not replaced when somebody leaves.
        After(now, animation + kInstantWinShows, [this](double t) { EarlyWin(t); });
        return;
    }
    After(now, animation + kHouseArranges, [this](double t) { HouseFinishes(t); });
}

void MauBinhDealer::HouseFinishes(double now) {
    if (phase_ != Phase::Arranging || !KeepPresent(now)) return;
    // Has to be set before the call to MaybeAllDone below, which otherwise returns at once and
    // leaves the round without a next phase.
    houseDone_ = true;
    for (const int32_t uid : round_) {
        if (!Find(uid)->house) continue;
        done_[uid] = true;
        if (chiAt_) {
            // A dealt instant win takes precedence; the rows are examined only when there is none.
            const uint8_t kind =
                instant_[uid] != kNoInstantWin ? instant_[uid] : MauBinhDeclarable(rows_[uid]);
            if (kind != kNoInstantWin) declared_[uid] = kind;
        }
        SendAll(kArrange, Params{{1, uid}, {2, kFinished}});
    }
    MaybeAllDone(now);
}

// Called again whenever a player finishes, reopens his rows or leaves. Each call replaces the
// waiting Compare, so the wait can shrink to a second once all are done and return to the
// remaining time if somebody starts arranging again.
void MauBinhDealer::MaybeAllDone(double now) {
    if (!houseDone_) return;  // the house players' turn comes first and checks again
    std::erase_if(round_, [&](int32_t uid) { return !Find(uid); });
    const bool all = std::all_of(round_.begin(), round_.end(), [&](int32_t uid) { return done_[uid]; });
    // Measured against the fixed end, so repeated requests cannot extend the arranging time. If
    // the end has already passed, the wait is 0.
    const double wait = all ? 1 : std::max(0.0, arrangingEnds_ - now);
    After(now, wait, [this](double t) { Compare(t); });
}

// House players get no message, and the sender is left out because he receives an answer of his
// own.
void MauBinhDealer::TellOthers(int32_t uid, Params p) {
    for (const CardSeat& s : seats_) {
        if (!s.house && s.uid != uid) SendTo(s.uid, kArrange, p, true);
    }
}

// True means that the code belongs to this game, also when the request is refused; the refusal
// travels in the answer's return code.
bool MauBinhDealer::OnRequest(int32_t uid, int32_t code, const Params& p, double now) {
    if (chiAt_ && code == Code(HanhDong::BaoBinh)) {
        Declare(uid, p, now);
        return true;
    }
    if (code != kArrange) return false;
    // At the plain table a dealt instant win settles the hand, so its holder has nothing to
    // arrange. Checking the round first also keeps the dealt_ lookup below to players who have
    // cards.
    if (phase_ != Phase::Arranging || !InRound(uid) || (!chiAt_ && instant_[uid] != kNoInstantWin)) {
        SendTo(uid, code, {}, false, kNotArranging);
        return true;
    }
    // Any value other than 0 counts as finished.
    const uint8_t state = p.GetByte(2) == kStillArranging ? kStillArranging : kFinished;
    const MauBinhRows rows = {p.GetArray<int32_t>(3), p.GetArray<int32_t>(4), p.GetArray<int32_t>(5)};
    bool sized = true;
    for (size_t i = 0; i < 3; ++i) sized = sized && rows[i].size() == kRowSizes[i];
    // Only his own thirteen cards, each once; anything else leaves his rows as they were.
    if (!sized || AllCards(rows) != dealt_[uid]) {
        SendTo(uid, code, {}, false, kNotYourCards);
        return true;
    }
    rows_[uid] = rows;
    declared_.erase(uid);  // arranging again withdraws a declaration
    // A player may go back from finished to arranging; MaybeAllDone below then restores the longer
    // wait.
    done_[uid] = state == kFinished;
    if (state == kFinished) {
        SendTo(uid, code, Params{{1, uid}, {2, kFinished}, {3, rows[0]}, {4, rows[1]}, {5, rows[2]}}, false);
    } else {
        SendTo(uid, code, Params{{1, uid}, {2, kStillArranging}}, false);
    }
    // The others learn only his state; his cards stay hidden until the result.
    TellOthers(uid, Params{{1, uid}, {2, state}});
    MaybeAllDone(now);
    return true;
}

// A refused declaration changes nothing: the rows, the done mark and an earlier declaration all
// stay as they were.
void MauBinhDealer::Declare(int32_t uid, const Params& p, double now) {
    if (!p.GetBool(1)) {
        // A withdrawal comes with the arrangement sent again, which the table answers.
        declared_.erase(uid);
        return;
    }
    // The rows sit under keys 2 to 4 here, one lower than in an arranging request.
    const MauBinhRows rows = {p.GetArray<int32_t>(2), p.GetArray<int32_t>(3), p.GetArray<int32_t>(4)};
    bool sized = true;
    for (size_t i = 0; i < 3; ++i) sized = sized && rows[i].size() == kRowSizes[i];
    if (phase_ != Phase::Arranging || !InRound(uid) || !sized || AllCards(rows) != dealt_[uid]) {
        SendTo(uid, Code(HanhDong::BaoBinh), {}, false, kNothingToDeclare);
        return;
    }
    // A dealt instant win holds whatever the rows; otherwise the rows must make one.
    const uint8_t kind = instant_[uid] != kNoInstantWin ? instant_[uid] : MauBinhDeclarable(rows);
    if (kind == kNoInstantWin) {
        SendTo(uid, Code(HanhDong::BaoBinh), {}, false, kNothingToDeclare);
        return;
    }
    rows_[uid] = rows;
    declared_[uid] = kind;
    // Declaring also finishes the arrangement, so no separate request is needed for the round to
    // move on.
    done_[uid] = true;
    SendTo(uid, Code(HanhDong::BaoBinh),
           Params{{1, true}, {2, rows[0]}, {3, rows[1]}, {4, rows[2]}, {5, kind}}, false);
    TellOthers(uid, Params{{1, uid}, {2, kFinished}});
    MaybeAllDone(now);
}

void MauBinhDealer::Compare(double now) {
    if (phase_ != Phase::Arranging || !KeepPresent(now)) return;
    // Closes the arranging before anything is read, so that a late request can no longer change
    // the rows being compared.
    phase_ = Phase::Comparing;
    const size_t n = round_.size();
    std::map<int32_t, bool> fouled;
    // A declared hand is never treated as fouled, even though a dealt instant win may be declared
    // with rows out of order.
    for (const int32_t uid : round_) fouled[uid] = !Declared(uid) && MauBinhFouled(rows_[uid], chiAt_);
    // pair[i][j]: what player i wins of player j. A declared instant win takes its points of every player
    // without one, whose rows are compared among themselves only.
    std::vector<std::vector<MauBinhPair>> pair(n, std::vector<MauBinhPair>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            const int32_t a = round_[i], b = round_[j];
            // Two declared hands leave their entry as it was created and exchange no points.
            if (i == j || (Declared(a) && Declared(b))) continue;
            if (Declared(a) || Declared(b)) {
                // Only the total is filled in: the rows and the swept mark of such a pair stay at
                // their defaults, so a win by declaration is not a sweep.
                pair[i][j].total = Declared(a) ? kInstantWinPoints : -kInstantWinPoints;
                continue;
            }
            pair[i][j] = ScoreMauBinh(rows_[a], fouled[a], rows_[b], fouled[b], chiAt_);
        }
    std::vector<int32_t> totals(n, 0), foulIds, declaredIds;
    std::vector<size_t> compared;
    linklib::Bytes declaredKinds;
    int32_t scoop = -1;
    for (size_t i = 0; i < n; ++i) {
        // A scoop takes at least two opponents, all of them swept. At most one player can achieve
        // it, since a player who was swept cannot have swept his opponent as well.
        bool sweptAll = n >= 3;
        for (size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            totals[i] += pair[i][j].total;
            sweptAll = sweptAll && pair[i][j].swept;
        }
        if (sweptAll) scoop = round_[i];
        if (fouled[round_[i]]) foulIds.push_back(round_[i]);
        if (Declared(round_[i])) {
            declaredIds.push_back(round_[i]);
            declaredKinds.push_back(declared_[round_[i]]);
        } else {
            compared.push_back(i);
        }
    }
    // The gold follows the points pair by pair.
    std::vector<int64_t> won(n, 0);
    // Starting j after i visits each pair once. The order matters when gold is short: a loser pays
    // the earlier pairs first, and what he has won in them can pay the later ones.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const int32_t points = pair[i][j].total;
            if (points == 0) continue;
            const size_t winner = points > 0 ? i : j, loser = points > 0 ? j : i;
            PayPoints(winner, loser, std::abs(points), won);
        }
    linklib::Bytes outcomes;
    std::vector<int64_t> golds;
    for (size_t i = 0; i < n; ++i) {
        bool beatenAll3 = false;
        // Reads the pair from the opponent's side, because swept marks only the winner.
        for (size_t j = 0; j < n; ++j) beatenAll3 = beatenAll3 || (i != j && pair[j][i].swept);
        // The first match decides, so a scoop comes before a foul and a foul before having been
        // swept.
        outcomes.push_back(round_[i] == scoop  ? kOutcomeScoop
                           : fouled[round_[i]] ? kOutcomeFouled
                           : beatenAll3        ? kOutcomeSwept
                                               : kOutcomeNone);
        // Read after all the payments, so these are the final amounts.
        golds.push_back(Find(round_[i])->gold);
    }

    // Each person's result lists him first, so that his own rows are compared against the others.
    for (const CardSeat& s : seats_) {
        if (s.house) continue;
        // The order holds positions in round_, not ids, because pair is indexed by position.
        std::vector<size_t> order;
        const auto ownAt =
            std::find_if(compared.begin(), compared.end(), [&](size_t i) { return round_[i] == s.uid; });
        // False for somebody who declared or who sat down after the start. He still sees the
        // compared rows, measured from the first player listed, but his own row points stay 0.
        const bool own = ownAt != compared.end();
        if (own) order.push_back(*ownAt);
        for (const size_t i : compared) {
            if (round_[i] != s.uid) order.push_back(i);
        }
        std::vector<int32_t> ids, ownKinds, ownRows(3, 0), swept;
        std::vector<std::string> records;
        for (const size_t i : order) ids.push_back(round_[i]);
        for (size_t r = 0; r < 3; ++r) {
            RowResult result{static_cast<int32_t>(r), {}, {}};
            for (const size_t i : order) {
                const int32_t uid = round_[i];
                result.DSKieuBai.push_back(fouled[uid] ? kFouledRow : MauBinhRowKind(rows_[uid][r]));
                // Points are those the first listed player wins from each of the others; his own
                // entry is 0.
                result.DSSoChiThangThua.push_back(i == order.front() ? 0 : pair[order.front()][i].rows[r]);
                if (own && i != order.front()) ownRows[r] += pair[order.front()][i].rows[r];
            }
            records.push_back(nlohmann::json(result).dump());
            // With every hand declared there is nobody to compare, and the kind falls back to 0.
            ownKinds.push_back(result.DSKieuBai.empty() ? 0 : result.DSKieuBai.front());
        }
        for (const size_t i : order) {
            if (own && i != order.front() && pair[order.front()][i].swept) swept.push_back(round_[i]);
        }
        Params result{{1, ids},
                      {2, RowsText(ids, rows_, 0)},
                      {3, RowsText(ids, rows_, 1)},
                      {4, RowsText(ids, rows_, 2)},
                      {5, records},
                      {6, ownKinds},
                      {7, ownRows},
                      {8, foulIds},
                      {9, RowsText(foulIds, rows_, 0)},
                      {10, RowsText(foulIds, rows_, 1)},
                      {11, RowsText(foulIds, rows_, 2)},
                      {12, declaredIds},
                      {13, RowsText(declaredIds, rows_, 0)},
                      {14, RowsText(declaredIds, rows_, 1)},
                      {15, RowsText(declaredIds, rows_, 2)},
                      {16, declaredKinds}};
        if (chiAt_) {
            // The variant's summary of everybody's points; its aces are not settled at this table.
            result.Set(17, round_);
            result.Set(18, totals);
            result.Set(19, scoop);
            result.Set(20, scoop == -1 ? 1 : kScoopFactor);
            result.Set(21, outcomes);
            result.Set(22, false);
            result.Set(23, std::vector<int32_t>(n, 0));
        }
        SendTo(s.uid, Code(HanhDong::TinhKetQua), std::move(result), false);
        // Prepared now, while the pairs and totals still exist, and kept in ended_ until End sends
        // it. Only seated people get an entry.
        ended_[s.uid] = Params{{1, round_},
                               {2, outcomes},
                               {3, totals},
                               {4, won},
                               {5, golds},
                               {6, scoop},
                               {7, scoop == -1 ? 1 : kScoopFactor},
                               {8, swept}};
    }
    // The client shows the rows one after the other; the end comes once the last row's points are up (and
    // at the variant's table, its summary).
    const double opponents = compared.empty() ? 0 : static_cast<double>(compared.size() - 1);
    // Four compared players mean three opponents, so three rows take 9 * kRowPerOpponent. The
    // empty case is handled above because subtracting 1 from an unsigned size of 0 would wrap
    // around.
    const double comparing = kRowPerOpponent * 3 * opponents + kAfterLastRow + (chiAt_ ? kSummary : 0);
    After(now, comparing, [this](double t) { End(t); });
}

// winner and loser are positions in round_, not ids, and points must be positive. With a stake of
// 100 and 6 points the debt is 600, but a loser holding 250 pays 250 and the winner receives just
// that. won keeps the running net, which therefore sums to 0 over the round.
void MauBinhDealer::PayPoints(size_t winner, size_t loser, int32_t points, std::vector<int64_t>& won) {
    // Nobody pays more than he holds, so what one wins the other always pays.
    const int64_t amount = std::min(stake_ * points, std::max<int64_t>(0, Find(round_[loser])->gold));
    Pay(round_[loser], -amount);
    Pay(round_[winner], amount);
    won[loser] -= amount;
    won[winner] += amount;
}

void MauBinhDealer::End(double now) {
    for (auto& [uid, p] : ended_) {
        // A player may have left while the rows were being shown; his message is dropped.
        if (Find(uid)) SendTo(uid, Code(HanhDong::KetThucVanDau), std::move(p), false);
    }
    // Keeps this round's messages from reaching anybody at the end of the next one.
    ended_.clear();
    After(now, kAfterEnd, [this](double t) { Countdown(t); });
}

// Ends a plain-table round in which somebody was dealt an instant win: the rows are shown but not
// compared, and each holder is paid by everyone without one.
void MauBinhDealer::EarlyWin(double now) {
    if (phase_ != Phase::Arranging || !KeepPresent(now)) return;
    phase_ = Phase::Comparing;
    const size_t n = round_.size();
    std::vector<int32_t> totals(n, 0);
    std::vector<int64_t> won(n, 0);
    linklib::Bytes kinds;
    for (size_t i = 0; i < n; ++i) {
        kinds.push_back(instant_[round_[i]]);
        for (size_t j = i + 1; j < n; ++j) {
            const bool a = instant_[round_[i]] != kNoInstantWin, b = instant_[round_[j]] != kNoInstantWin;
            // Two holders, or two players without an instant win, owe each other nothing.
            if (a == b) continue;
            const size_t winner = a ? i : j, loser = a ? j : i;
            PayPoints(winner, loser, kInstantWinPoints, won);
            // Totals count full points even when the loser's gold runs short; won has the gold
            // that really moved. One holder among four players ends with 3 * kInstantWinPoints.
            totals[winner] += kInstantWinPoints;
            totals[loser] -= kInstantWinPoints;
        }
    }
    std::vector<int64_t> golds;
    for (const int32_t uid : round_) golds.push_back(Find(uid)->gold);
    SendAll(Code(HanhDong::EarlyWin), Params{{1, round_},
                                             {2, RowsText(round_, rows_, 0)},
                                             {3, RowsText(round_, rows_, 1)},
                                             {4, RowsText(round_, rows_, 2)},
                                             {5, kinds},
                                             {6, totals},
                                             {7, won},
                                             {8, golds},
                                             {9, int32_t{1}},
                                             {10, int32_t{-1}}});
    After(now, kAfterEnd, [this](double t) { Countdown(t); });
}

}  // namespace devserver::cards
