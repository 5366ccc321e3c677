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
constexpr uint8_t kNoInstantWin = 1, kThirteenRanks = 14, kSixPairs = 4;
constexpr int32_t kFouledRow = -1;
constexpr int32_t kScoopFactor = 2;
constexpr size_t kRowSizes[3] = {3, 5, 5};

// One row's comparison as the client's result reads it.
struct RowResult {
    int32_t SoChi = 0;
    std::vector<int32_t> DSKieuBai;
    std::vector<int32_t> DSSoChiThangThua;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RowResult, SoChi, DSKieuBai, DSSoChiThangThua)

// The ace high: 2 ... 14.
int32_t HighRank(int32_t card) {
    return card / 4 + 2;
}

// 1 strongest ... 7462 weakest, on the client's scale.
int32_t Strength5(const std::vector<int32_t>& row) {
    const std::array<maubinh::MauBinhCard, 5> cards = {
        maubinh::MauBinhCard(row[0], 0), maubinh::MauBinhCard(row[1], 1), maubinh::MauBinhCard(row[2], 2),
        maubinh::MauBinhCard(row[3], 3), maubinh::MauBinhCard(row[4], 4)};
    return maubinh::MauBinhRule::Inst().Eval5Hand(cards);
}

// A front row's order: three of a kind, a pair, a high card, then the ranks that break the tie.
int32_t FrontScore(const std::vector<int32_t>& row) {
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
    std::vector<int32_t> all;
    for (const auto& row : rows) all.insert(all.end(), row.begin(), row.end());
    std::sort(all.begin(), all.end());
    return all;
}

// The best five of `cards` by the client's scale, as positions into it.
std::vector<int32_t> BestFive(const std::vector<int32_t>& cards) {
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
    HandRecord record;
    for (const int32_t uid : ids) record.LaBaiNguoiChoi.push_back(rows.at(uid)[row]);
    return nlohmann::json(record).dump();
}

}  // namespace

int32_t MauBinhRowKind(const std::vector<int32_t>& row) {
    if (row.size() == 3) {
        const int32_t score = FrontScore(row);
        return score >= 2'000'000 ? 3 : score >= 1'000'000 ? 1 : 0;
    }
    const int32_t s = Strength5(row);
    constexpr int32_t kFloors[] = {1, 10, 166, 322, 1599, 1609, 2467, 3325, 6185};
    constexpr int32_t kKinds[] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (size_t i = 0; i < std::size(kFloors); ++i) {
        if (s <= kFloors[i]) return kKinds[i];
    }
    return 0;
}

int32_t CompareMauBinhRows(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    if (a.size() == 3) return Sign(FrontScore(a) - FrontScore(b));
    return Sign(Strength5(b) - Strength5(a));
}

bool MauBinhFouled(const MauBinhRows& rows) {
    maubinh::RowJudgeInput in;
    for (size_t i = 0; i < 3; ++i) {
        // A row of the wrong size is never an arrangement in order.
        if (rows[i].size() != kRowSizes[i]) return true;
        in.rows[i] = JudgedRow(rows[i]);
    }
    return maubinh::MauBinhRowJudge::Judge(in).lung;
}

MauBinhRows ArrangeMauBinh(const std::vector<int32_t>& thirteen) {
    MauBinhRows rows;
    rows[2] = BestFive(thirteen);
    const std::vector<int32_t> eight = Without(thirteen, rows[2]);
    rows[1] = BestFive(eight);
    rows[0] = Without(eight, rows[1]);
    return rows;
}

uint8_t MauBinhInstantWin(const std::vector<int32_t>& thirteen) {
    std::array<int32_t, 13> counts{};
    for (const int32_t c : thirteen) ++counts[static_cast<size_t>(c / 4)];
    if (std::all_of(counts.begin(), counts.end(), [](int32_t n) { return n == 1; })) return kThirteenRanks;
    int32_t pairs = 0;
    for (const int32_t n : counts) pairs += n / 2;
    return pairs >= 6 ? kSixPairs : kNoInstantWin;
}

MauBinhPair ScoreMauBinh(const MauBinhRows& a, bool aFouled, const MauBinhRows& b, bool bFouled) {
    MauBinhPair out;
    if (aFouled || bFouled) {
        const int32_t each = aFouled == bFouled ? 0 : aFouled ? -2 : 2;
        out.rows = {each, each, each};
    } else {
        for (size_t r = 0; r < 3; ++r) out.rows[r] = CompareMauBinhRows(a[r], b[r]);
        const bool won = std::all_of(out.rows.begin(), out.rows.end(), [](int32_t v) { return v > 0; });
        const bool lost = std::all_of(out.rows.begin(), out.rows.end(), [](int32_t v) { return v < 0; });
        if (won || lost) {
            for (int32_t& v : out.rows) v *= 2;
        }
        out.swept = won;
    }
    for (const int32_t v : out.rows) out.total += v;
    return out;
}

void MauBinhDealer::OnFirstPlayer(double now) {
    Countdown(now);
}

void MauBinhDealer::OnLeft(int32_t /*uid*/, double now) {
    if (phase_ == Phase::Arranging) MaybeAllDone(now);
}

void MauBinhDealer::Countdown(double now) {
    phase_ = Phase::Waiting;
    if (seats_.size() < 2) return;  // the next to sit starts it
    SendAll(Code(HanhDong::DemNguocVaoVanMoi), Params{{1, static_cast<int32_t>(kCountdown)}});
    After(now, kCountdown, [this](double t) { Start(t); });
}

void MauBinhDealer::Start(double now) {
    if (seats_.size() < 2) {
        phase_ = Phase::Waiting;
        return;
    }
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
    bool anyInstant = false;
    for (size_t i = 0; i < round_.size(); ++i) {
        const int32_t uid = round_[i];
        std::vector<int32_t> hand(deck.begin() + static_cast<long>(i * 13),
                                  deck.begin() + static_cast<long>(i * 13 + 13));
        std::sort(hand.begin(), hand.end());
        dealt_[uid] = hand;
        // The first split offered is already in order, so that a player who never confirms keeps a fair one.
        rows_[uid] = ArrangeMauBinh(hand);
        done_[uid] = false;
        instant_[uid] = MauBinhInstantWin(hand);
        anyInstant = anyInstant || instant_[uid] != kNoInstantWin;
    }
    phase_ = Phase::Arranging;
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
    arrangingEnds_ = now + animation + kArranging;
    if (anyInstant) {
        After(now, animation + kInstantWinShows, [this](double t) { EarlyWin(t); });
        return;
    }
    After(now, animation + kHouseArranges, [this](double t) { HouseFinishes(t); });
}

void MauBinhDealer::HouseFinishes(double now) {
    if (phase_ != Phase::Arranging || !KeepPresent(now)) return;
    houseDone_ = true;
    for (const int32_t uid : round_) {
        if (!Find(uid)->house) continue;
        done_[uid] = true;
        SendAll(kArrange, Params{{1, uid}, {2, kFinished}});
    }
    MaybeAllDone(now);
}

void MauBinhDealer::MaybeAllDone(double now) {
    if (!houseDone_) return;  // the house players' turn comes first and checks again
    std::erase_if(round_, [&](int32_t uid) { return !Find(uid); });
    const bool all = std::all_of(round_.begin(), round_.end(), [&](int32_t uid) { return done_[uid]; });
    const double wait = all ? 1 : std::max(0.0, arrangingEnds_ - now);
    After(now, wait, [this](double t) { Compare(t); });
}

void MauBinhDealer::TellOthers(int32_t uid, Params p) {
    for (const CardSeat& s : seats_) {
        if (!s.house && s.uid != uid) SendTo(s.uid, kArrange, p, true);
    }
}

bool MauBinhDealer::OnRequest(int32_t uid, int32_t code, const Params& p, double now) {
    if (code != kArrange) return false;
    if (phase_ != Phase::Arranging || !InRound(uid) || instant_[uid] != kNoInstantWin) {
        SendTo(uid, code, {}, false, kNotArranging);
        return true;
    }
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
    done_[uid] = state == kFinished;
    if (state == kFinished) {
        SendTo(uid, code, Params{{1, uid}, {2, kFinished}, {3, rows[0]}, {4, rows[1]}, {5, rows[2]}}, false);
    } else {
        SendTo(uid, code, Params{{1, uid}, {2, kStillArranging}}, false);
    }
    TellOthers(uid, Params{{1, uid}, {2, state}});
    MaybeAllDone(now);
    return true;
}

void MauBinhDealer::Compare(double now) {
    if (phase_ != Phase::Arranging || !KeepPresent(now)) return;
    phase_ = Phase::Comparing;
    const size_t n = round_.size();
    std::map<int32_t, bool> fouled;
    for (const int32_t uid : round_) fouled[uid] = MauBinhFouled(rows_[uid]);
    // pair[i][j]: what player i wins of player j.
    std::vector<std::vector<MauBinhPair>> pair(n, std::vector<MauBinhPair>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i != j)
                pair[i][j] =
                    ScoreMauBinh(rows_[round_[i]], fouled[round_[i]], rows_[round_[j]], fouled[round_[j]]);
        }
    std::vector<int32_t> totals(n, 0), foulIds;
    int32_t scoop = -1;
    for (size_t i = 0; i < n; ++i) {
        bool sweptAll = n >= 3;
        for (size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            totals[i] += pair[i][j].total;
            sweptAll = sweptAll && pair[i][j].swept;
        }
        if (sweptAll) scoop = round_[i];
        if (fouled[round_[i]]) foulIds.push_back(round_[i]);
    }
    // The gold follows the points pair by pair.
    std::vector<int64_t> won(n, 0);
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
        for (size_t j = 0; j < n; ++j) beatenAll3 = beatenAll3 || (i != j && pair[j][i].swept);
        outcomes.push_back(round_[i] == scoop  ? kOutcomeScoop
                           : fouled[round_[i]] ? kOutcomeFouled
                           : beatenAll3        ? kOutcomeSwept
                                               : kOutcomeNone);
        golds.push_back(Find(round_[i])->gold);
    }

    // Each person's result lists him first, so that his own rows are compared against the others.
    for (const CardSeat& s : seats_) {
        if (s.house) continue;
        std::vector<size_t> order;
        const auto own = std::find(round_.begin(), round_.end(), s.uid);
        if (own != round_.end()) order.push_back(static_cast<size_t>(own - round_.begin()));
        for (size_t i = 0; i < n; ++i) {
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
                result.DSSoChiThangThua.push_back(i == order.front() ? 0 : pair[order.front()][i].rows[r]);
                if (own != round_.end() && i != order.front()) ownRows[r] += pair[order.front()][i].rows[r];
            }
            records.push_back(nlohmann::json(result).dump());
            ownKinds.push_back(result.DSKieuBai.front());
        }
        if (own != round_.end()) {
            for (const size_t i : order) {
                if (i != order.front() && pair[order.front()][i].swept) swept.push_back(round_[i]);
            }
        }
        const std::string none = nlohmann::json(HandRecord{}).dump();
        SendTo(s.uid, Code(HanhDong::TinhKetQua),
               Params{{1, ids},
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
                      {12, std::vector<int32_t>{}},
                      {13, none},
                      {14, none},
                      {15, none},
                      {16, linklib::Bytes{}}},
               false);
        ended_[s.uid] = Params{{1, round_},
                               {2, outcomes},
                               {3, totals},
                               {4, won},
                               {5, golds},
                               {6, scoop},
                               {7, scoop == -1 ? 1 : kScoopFactor},
                               {8, swept}};
    }
    // The client shows the rows one after the other; the end comes once the last row's points are up.
    const double comparing = kRowPerOpponent * 3 * static_cast<double>(n - 1) + kAfterLastRow;
    After(now, comparing, [this](double t) { End(t); });
}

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
        if (Find(uid)) SendTo(uid, Code(HanhDong::KetThucVanDau), std::move(p), false);
    }
    ended_.clear();
    After(now, kAfterEnd, [this](double t) { Countdown(t); });
}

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
            if (a == b) continue;
            const size_t winner = a ? i : j, loser = a ? j : i;
            PayPoints(winner, loser, kInstantWinPoints, won);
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
