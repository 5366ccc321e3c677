#include "devserver/dealers/cards/PokerDealer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

#include "devserver/dealers/cards/CardNumbers.h"
#include "devserver/dealers/cards/PokerHands.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver::cards {

namespace {

using linklib::Params;
using net::HanhDong;

constexpr size_t kNone = std::numeric_limits<size_t>::max();

constexpr int32_t Num(PokerAction a) {
    return static_cast<int32_t>(a);
}

}  // namespace

std::vector<PokerPot> SplitPots(const std::vector<int32_t>& players, const std::vector<int64_t>& putIn,
                                const std::vector<bool>& folded) {
    // A pot ends at each level a player still in the hand put in: past it he can win nothing more.
    std::vector<int64_t> levels;
    for (size_t i = 0; i < players.size(); ++i) {
        if (!folded[i] && putIn[i] > 0) levels.push_back(putIn[i]);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<PokerPot> pots;
    int64_t below = 0;
    for (const int64_t level : levels) {
        PokerPot pot;
        for (size_t i = 0; i < players.size(); ++i) {
            pot.amount += std::clamp<int64_t>(putIn[i] - below, 0, level - below);
            if (!folded[i] && putIn[i] >= level) pot.eligible.push_back(players[i]);
        }
        below = level;
        if (pot.amount > 0) pots.push_back(std::move(pot));
    }
    // Chips a folded player put in beyond every live player's go to the last pot.
    int64_t beyond = 0;
    for (const int64_t p : putIn) beyond += std::max<int64_t>(p - below, 0);
    if (beyond > 0 && !pots.empty()) pots.back().amount += beyond;
    return pots;
}

void PokerDealer::OnFirstPlayer(double now) {
    Countdown(now);
}

void PokerDealer::Countdown(double now) {
    phase_ = Phase::Waiting;
    hand_.clear();
    if (seats_.size() < 2) return;  // the next player to sit starts it
    SendAll(Code(HanhDong::DemNguocVaoVanMoi), Params{{1, static_cast<int32_t>(kCountdown)}});
    After(now, kCountdown, [this](double t) { Start(t); });
}

void PokerDealer::Start(double now) {
    hand_.clear();
    std::vector<const CardSeat*> sitting;
    for (const CardSeat& s : seats_) {
        if (s.gold >= BigBlind()) sitting.push_back(&s);
    }
    if (sitting.size() < 2) {
        phase_ = Phase::Waiting;
        return;
    }
    std::sort(sitting.begin(), sitting.end(),
              [](const CardSeat* a, const CardSeat* b) { return a->serverSeat < b->serverSeat; });
    std::vector<int32_t> ids;
    std::vector<int64_t> golds;
    for (const CardSeat* s : sitting) {
        hand_.push_back(InHand{.uid = s->uid});
        ids.push_back(s->uid);
        golds.push_back(s->gold);
    }
    // The button moves to the next seat after the last hand's dealer.
    const auto next = std::find_if(sitting.begin(), sitting.end(),
                                   [&](const CardSeat* s) { return s->serverSeat > buttonSeat_; });
    button_ = next == sitting.end() ? 0 : static_cast<size_t>(next - sitting.begin());
    buttonSeat_ = sitting[button_]->serverSeat;
    const size_t n = hand_.size();
    // Heads-up the dealer posts the small blind.
    smallBlind_ = n == 2 ? button_ : (button_ + 1) % n;
    bigBlind_ = (smallBlind_ + 1) % n;
    shown_ = 0;
    highest_ = 0;
    houseRaises_ = 0;
    phase_ = Phase::Betting;
    SendAll(Code(HanhDong::BDGame), Params{{1, ids}, {2, golds}});
    for (const auto& [index, blind] : {std::pair{smallBlind_, stake_}, std::pair{bigBlind_, BigBlind()}}) {
        InHand& h = hand_[index];
        const int64_t posted = std::min(blind, GoldOf(h));
        Pay(h.uid, -posted);
        h.roundBet = h.putIn = posted;
        h.allIn = GoldOf(h) == 0;
        highest_ = std::max(highest_, posted);
    }
    After(now, kStartToDeal, [this](double t) { Deal(t); });
}

void PokerDealer::Deal(double now) {
    deck_ = random_.ShuffledDeck();
    const size_t n = hand_.size();
    std::vector<int32_t> order;
    size_t card = 0;
    for (size_t round = 0; round < 2; ++round) {
        for (size_t k = 1; k <= n; ++k) {
            InHand& h = hand_[(button_ + k) % n];
            h.cards[round] = deck_[card++];
            if (round == 0) order.push_back(h.uid);
        }
    }
    turn_ = NextToAct(bigBlind_);
    const bool someoneBets = turn_ != kNone && !RoundClosed();
    for (const InHand& h : hand_) {
        const CardSeat* s = Find(h.uid);
        if (!s || s->house) continue;
        Params deal{{1, Num(PokerAction::Deal)}, {2, std::vector<int32_t>{h.cards[0], h.cards[1]}},
                    {3, hand_[button_].uid},     {4, hand_[bigBlind_].uid},
                    {5, hand_[smallBlind_].uid}, {18, order}};
        if (someoneBets) {
            const Params turn = TurnKeys(turn_);
            for (const auto& [key, value] : turn.Entries()) deal.Set(key, value);
        }
        SendTo(h.uid, Code(HanhDong::DatCuoc), std::move(deal), false);
    }
    const double dealt = 2.0 * static_cast<double>(n) * kDealCardSeconds;
    if (!someoneBets) {
        // Everybody is all in from the blinds: the board is run out at once.
        After(now, dealt, [this](double t) { Showdown(bigBlind_, PokerAction::Call, t); });
        return;
    }
    BeginTurn(turn_, now, dealt);
}

void PokerDealer::BeginTurn(size_t index, double now, double delay) {
    turn_ = index;
    const CardSeat* s = Find(hand_[index].uid);
    if (s && s->house) {
        After(now, delay + kHouseThinks, [this, index](double t) { HouseActs(index, t); });
        return;
    }
    After(now, delay + kTurnSeconds + kGrace, [this, index](double t) { TimeOut(index, t); });
}

bool PokerDealer::OnRequest(int32_t uid, int32_t code, const Params& p, double now) {
    if (code != Code(HanhDong::DatCuoc)) return false;
    if (phase_ != Phase::Betting || turn_ >= hand_.size() || hand_[turn_].uid != uid) {
        engine::log::Warn("devserver poker: user {} bet out of his turn; dropped", uid);
        return true;
    }
    const uint8_t action = p.GetByte(1, 0xFF);
    // Only a raise says how much.
    const int64_t amount = action == Num(PokerAction::Raise) ? p.GetLong(2) : 0;
    if (action > Num(PokerAction::AllIn) || !Act(turn_, static_cast<PokerAction>(action), amount, now))
        engine::log::Warn("devserver poker: user {} may not take action {} ({}) now; dropped", uid, action,
                          amount);
    return true;
}

bool PokerDealer::Act(size_t index, PokerAction action, int64_t amount, double now) {
    InHand& h = hand_[index];
    const int64_t toCall = ToCall(h), gold = GoldOf(h);
    int64_t put = 0;
    switch (action) {
        case PokerAction::Fold:
            h.folded = true;
            break;
        case PokerAction::Check:
            if (toCall > 0) return false;
            break;
        case PokerAction::Call:
            if (toCall == 0) return false;
            put = std::min(toCall, gold);
            break;
        case PokerAction::Raise:
            // The client's slider offers the call plus the table's bet at least, the whole gold at most.
            if (amount < toCall + stake_ || amount > gold) return false;
            put = amount;
            break;
        case PokerAction::AllIn:
            if (gold == 0) return false;
            put = gold;
            break;
        default:
            return false;
    }
    if (put > 0) {
        Pay(h.uid, -put);
        h.roundBet += put;
        h.putIn += put;
        h.allIn = GoldOf(h) == 0;
    }
    // A raise leaves everybody else short of the highest bet: each of them answers it before the round
    // closes.
    highest_ = std::max(highest_, h.roundBet);
    h.acted = true;
    const PokerAction shown = action == PokerAction::Fold ? action
                              : h.allIn                   ? PokerAction::AllIn
                              : put == 0                  ? PokerAction::Check
                                                          : action;
    AfterAction(index, shown, now);
    return true;
}

void PokerDealer::TimeOut(size_t index, double now) {
    Act(index, ToCall(hand_[index]) == 0 ? PokerAction::Check : PokerAction::Fold, 0, now);
}

void PokerDealer::HouseActs(size_t index, double now) {
    const InHand& h = hand_[index];
    std::vector<int32_t> cards{h.cards[0], h.cards[1]};
    for (size_t i = 0; i < shown_; ++i) cards.push_back(deck_[2 * hand_.size() + i]);
    // How much the house likes its cards: the hand type once there is a board, a pair in the hand before.
    const int32_t liking = cards.size() >= 5 ? static_cast<int32_t>(BestPokerHand(cards).type)
                                             : (h.cards[0] / 4 == h.cards[1] / 4 ? 1 : 0);
    const int64_t toCall = ToCall(h), gold = GoldOf(h);
    const uint32_t roll = random_.Below(100);
    const bool mayRaise = houseRaises_ == 0 && gold > toCall + BigBlind();
    PokerAction action = PokerAction::Call;
    if (toCall == 0) {
        action = mayRaise && (liking >= 2 ? roll < 50 : roll < 10) ? PokerAction::Raise : PokerAction::Check;
    } else if (toCall >= gold) {
        action = liking >= 1 ? PokerAction::AllIn : PokerAction::Fold;
    } else if (liking == 0 && (roll < 10 || (toCall > 4 * BigBlind() && roll < 60))) {
        action = PokerAction::Fold;
    } else if (mayRaise && liking >= 3 && roll < 40) {
        action = PokerAction::Raise;
    }
    if (action == PokerAction::Raise) ++houseRaises_;
    Act(index, action, toCall + BigBlind(), now);
}

void PokerDealer::AfterAction(size_t actor, PokerAction shown, double now) {
    const InHand& h = hand_[actor];
    if (Live() == 1) return EarlyWin(h.uid, now);
    if (RoundClosed()) {
        const auto betting =
            std::count_if(hand_.begin(), hand_.end(), [](const InHand& x) { return !x.folded && !x.allIn; });
        if (shown_ == 5 || betting <= 1) return Showdown(actor, shown, now);
        return NextStreet(actor, shown, now);
    }
    const size_t next = NextToAct(actor);
    if (next == kNone) return Showdown(actor, shown, now);
    Params p = TurnKeys(next);
    p.Set(1, Num(shown));
    if (shown == PokerAction::Fold) {
        p.Set(14, h.uid);
    } else {
        p.Set(10, h.uid);
        p.Set(11, GoldOf(h));
        p.Set(13, h.roundBet);
    }
    // Every betting message is an answer, to everybody at the table.
    host_.send(TableMessage{false, Code(HanhDong::DatCuoc), 0, 0, std::move(p)});
    BeginTurn(next, now, 0);
}

void PokerDealer::NextStreet(size_t actor, PokerAction shown, double now) {
    const int64_t lastBet = hand_[actor].roundBet;
    for (InHand& x : hand_) {
        x.roundBet = 0;
        x.acted = false;
    }
    highest_ = 0;
    houseRaises_ = 0;
    const size_t added = shown_ == 0 ? 3 : 1;
    shown_ += added;
    const size_t next = NextToAct(button_);
    Params p = TurnKeys(next);
    p.Set(1, Num(shown));
    p.Set(10, hand_[actor].uid);
    p.Set(11, GoldOf(hand_[actor]));
    p.Set(13, lastBet);
    p.Set(15, Board());
    p.Set(17, PotAmounts());
    p.Erase(8);  // a new round starts with nothing to call
    SendAll(Code(HanhDong::BDVongChoiMoi), std::move(p));
    BeginTurn(next, now, static_cast<double>(added) * kBoardCardSeconds);
}

void PokerDealer::Showdown(size_t actor, PokerAction shown, double now) {
    phase_ = Phase::Ended;
    shown_ = 5;
    const std::vector<int32_t> board = Board();
    std::vector<int32_t> ids, cards, types, everyone;
    std::vector<int64_t> putIn;
    std::vector<bool> folded;
    std::map<int32_t, PokerHand> hands;
    for (const InHand& h : hand_) {
        everyone.push_back(h.uid);
        putIn.push_back(h.putIn);
        folded.push_back(h.folded);
        if (h.folded) continue;
        std::vector<int32_t> seven{h.cards[0], h.cards[1]};
        seven.insert(seven.end(), board.begin(), board.end());
        hands[h.uid] = BestPokerHand(seven);
        ids.push_back(h.uid);
        cards.insert(cards.end(), h.cards.begin(), h.cards.end());
        types.push_back(static_cast<int32_t>(hands[h.uid].type));
    }
    const std::vector<PokerPot> pots = SplitPots(everyone, putIn, folded);
    std::vector<int64_t> amounts;
    for (const PokerPot& pot : pots) amounts.push_back(pot.amount);
    SendAll(Code(HanhDong::KetThucVanDau), Params{{1, ids},
                                                  {2, cards},
                                                  {3, true},
                                                  {4, board},
                                                  {5, types},
                                                  {6, hand_[actor].uid},
                                                  {7, Num(shown)},
                                                  {8, GoldOf(hand_[actor])},
                                                  {9, hand_[actor].roundBet},
                                                  {10, amounts}});

    struct Won {
        int64_t amount = 0;
        std::vector<int32_t> pots, shares;
    };
    std::map<int32_t, Won> won;
    std::vector<int32_t> winnersInOrder;
    for (size_t i = 0; i < pots.size(); ++i) {
        const PokerPot& pot = pots[i];
        // The eligible in seat order from the dealer's left: the odd chip of a split goes to the first.
        std::vector<int32_t> eligible;
        for (size_t k = 1; k <= hand_.size(); ++k) {
            const int32_t uid = hand_[(button_ + k) % hand_.size()].uid;
            if (std::count(pot.eligible.begin(), pot.eligible.end(), uid)) eligible.push_back(uid);
        }
        const auto top = std::max_element(eligible.begin(), eligible.end(),
                                          [&](int32_t a, int32_t b) { return hands[a] < hands[b]; });
        if (top == eligible.end()) continue;
        const PokerHand best = hands[*top];
        std::vector<int32_t> winners;
        std::copy_if(eligible.begin(), eligible.end(), std::back_inserter(winners),
                     [&](int32_t uid) { return hands[uid] == best; });
        if (winners.empty()) continue;
        const auto share = static_cast<int64_t>(winners.size());
        for (size_t w = 0; w < winners.size(); ++w) {
            Won& x = won[winners[w]];
            if (x.pots.empty()) winnersInOrder.push_back(winners[w]);
            x.amount += pot.amount / share + (w == 0 ? pot.amount % share : 0);
            x.pots.push_back(static_cast<int32_t>(i));
            x.shares.push_back(static_cast<int32_t>(share));
        }
    }
    std::vector<Params> results;
    for (const int32_t uid : winnersInOrder) {
        const Won& x = won[uid];
        Pay(uid, x.amount);
        const CardSeat* s = Find(uid);
        results.push_back(Params{{1, uid},
                                 {2, x.amount},
                                 {3, s ? s->gold : int64_t{0}},
                                 {4, hands[uid].best},
                                 {5, static_cast<int32_t>(hands[uid].type)},
                                 {6, x.pots},
                                 {7, x.shares}});
    }
    After(now, kEndToResult, [this, results = std::move(results)](double t) {
        for (const Params& r : results) SendAll(Code(HanhDong::TinhKetQua), r);
        After(t, kAfterResult, [this](double u) { Countdown(u); });
    });
}

void PokerDealer::EarlyWin(int32_t folder, double now) {
    phase_ = Phase::Ended;
    const auto winner = std::find_if(hand_.begin(), hand_.end(), [](const InHand& h) { return !h.folded; });
    const int64_t pot = std::accumulate(hand_.begin(), hand_.end(), int64_t{0},
                                        [](int64_t sum, const InHand& h) { return sum + h.putIn; });
    Pay(winner->uid, pot);
    SendAll(Code(HanhDong::EarlyWin), Params{{5, folder}, {6, winner->uid}, {7, pot}, {8, GoldOf(*winner)}});
    After(now, kAfterEarlyWin, [this](double t) { Countdown(t); });
}

void PokerDealer::OnLeft(int32_t uid, double now) {
    if (phase_ != Phase::Betting) return;
    const size_t index = IndexOf(uid);
    if (index == kNone || hand_[index].folded) return;
    // A player who leaves folds; his chips stay in the pot.
    if (index == turn_) {
        Act(index, PokerAction::Fold, 0, now);
        return;
    }
    hand_[index].folded = true;
    if (Live() == 1) EarlyWin(uid, now);
}

int64_t PokerDealer::GoldOf(const InHand& h) const {
    const auto it =
        std::find_if(seats_.begin(), seats_.end(), [&](const CardSeat& s) { return s.uid == h.uid; });
    return it == seats_.end() ? 0 : it->gold;
}

std::vector<int32_t> PokerDealer::Allowed(const InHand& h) const {
    const int64_t toCall = ToCall(h);
    std::vector<int32_t> allowed{Num(toCall == 0 ? PokerAction::Check : PokerAction::Call)};
    if (GoldOf(h) >= toCall + stake_) allowed.push_back(Num(PokerAction::Raise));
    return allowed;
}

size_t PokerDealer::NextToAct(size_t index) const {
    const size_t n = hand_.size();
    for (size_t k = 1; k <= n; ++k) {
        const InHand& h = hand_[(index + k) % n];
        if (!h.folded && !h.allIn) return (index + k) % n;
    }
    return kNone;
}

size_t PokerDealer::Live() const {
    return static_cast<size_t>(
        std::count_if(hand_.begin(), hand_.end(), [](const InHand& h) { return !h.folded; }));
}

bool PokerDealer::RoundClosed() const {
    return std::all_of(hand_.begin(), hand_.end(), [&](const InHand& h) {
        return h.folded || h.allIn || (h.acted && h.roundBet == highest_);
    });
}

std::vector<int32_t> PokerDealer::Board() const {
    std::vector<int32_t> board(5, -1);
    for (size_t i = 0; i < shown_ && 2 * hand_.size() + i < deck_.size(); ++i)
        board[i] = deck_[2 * hand_.size() + i];
    return board;
}

std::vector<int64_t> PokerDealer::PotAmounts() const {
    std::vector<int32_t> ids;
    std::vector<int64_t> putIn;
    std::vector<bool> folded;
    for (const InHand& h : hand_) {
        ids.push_back(h.uid);
        putIn.push_back(h.putIn);
        folded.push_back(h.folded);
    }
    std::vector<int64_t> amounts;
    for (const PokerPot& pot : SplitPots(ids, putIn, folded)) amounts.push_back(pot.amount);
    return amounts;
}

Params PokerDealer::TurnKeys(size_t next) const {
    const InHand& h = hand_[next];
    return Params{{6, h.uid}, {7, kTurnSeconds}, {8, std::min(ToCall(h), GoldOf(h))}, {16, Allowed(h)}};
}

size_t PokerDealer::IndexOf(int32_t uid) const {
    const auto it = std::find_if(hand_.begin(), hand_.end(), [&](const InHand& h) { return h.uid == uid; });
    return it == hand_.end() ? kNone : static_cast<size_t>(it - hand_.begin());
}

}  // namespace devserver::cards
