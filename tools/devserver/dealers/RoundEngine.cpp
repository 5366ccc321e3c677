/*
 * Runs a table's rounds by the clock: Tick compares the time with due_, and Enter does the work of
 * each new phase and sets the next due time. A round goes from Countdown to Betting, through
 * Covering if a player banks under the game's bank terms, then Closed, Dealt and Result, and back
 * to Countdown or to Idle at an empty table. Bet takes the gold at once and records the stake in
 * bets_; Closed draws result_, and Settle pays from the two. The rules object supplies odds, draws
 * and message contents, while phase, stakes and round history are kept here.
 */
#include "devserver/dealers/RoundEngine.h"

#include <algorithm>

#include "core/format/Saturating.h"
#include "devserver/dealers/ResultLists.h"
#include "platform/engine/Log.h"

namespace devserver::dealers {

namespace {

// The door of a bet request: a byte on the tables whose doors travel as bytes, a 32-bit number on the rest.
std::optional<int32_t> DoorOf(const linklib::Params& request, uint8_t key) {
    // The byte is tried first; if neither width can be read the result is empty, which Bet
    // refuses.
    if (auto narrow = request.TryGet<uint8_t>(key)) return *narrow;
    return request.TryGet<int32_t>(key);
}

}  // namespace

int64_t DealerRules::Winnings(int32_t door, int64_t stake) const {
    // The stake itself is not included: Settle adds it back. A stake of 100 at odds 11 wins 1,100,
    // and the player receives 1,200. A product too large for 64 bits is held at the limit.
    return core::SaturatingMul(stake, Odds(door));
}

std::vector<TableMessage> DealerRules::CountdownMessages(const RoundTimes& times, int32_t) const {
    return {{kCodeCountdown, linklib::Params{{1, static_cast<int32_t>(times.countdown)}}}};
}

std::vector<TableMessage> DealerRules::BettingMessages(const RoundTimes& times,
                                                       const std::vector<int32_t>& ids,
                                                       const std::vector<int64_t>& golds) const {
    return {{kCodeStart, linklib::Params{{1, ids}, {2, static_cast<int32_t>(times.betting)}, {3, golds}}}};
}

int32_t DealerRules::ResultCode() const {
    return kCodeResult;
}

// Gives one entry per door asked for, 0 where nobody staked, so the list lines up with `doors`.
// OwnOn instead skips unstaked doors and returns its own door list beside the stakes.
std::vector<int64_t> TableView::TotalsOn(const std::vector<int32_t>& doors) const {
    std::vector<int64_t> out;
    for (const int32_t door : doors) {
        const auto total = totals.find(door);
        out.push_back(total == totals.end() ? 0 : total->second);
    }
    return out;
}

TableView::OwnStakes TableView::OwnOn(const std::vector<int32_t>& doors) const {
    OwnStakes out;
    for (const int32_t door : doors)
        if (const auto stake = own.find(door); stake != own.end()) {
            out.doors.push_back(door);
            out.stakes.push_back(stake->second);
        }
    return out;
}

std::vector<float> PayoutRatios(const DealerRules& rules) {
    // A unit large enough for a game's fractional odds (the house's share) to show.
    constexpr int64_t kUnit = 10'000;
    // Asking Winnings rather than Odds keeps any share the rules deduct: 110,000 won on 10,000
    // gives 11.0.
    std::vector<float> ratios;
    for (const int32_t door : rules.Doors())
        ratios.push_back(static_cast<float>(rules.Winnings(door, kUnit)) / static_cast<float>(kUnit));
    return ratios;
}

linklib::Params DealerRules::JoinKeys(const TableView&) const {
    return {};
}

// Times and bank terms are read through rules_, as the `rules` parameter has been moved from;
// rules_ must therefore be declared before times_ and bank_.
RoundEngine::RoundEngine(TableHost& host, std::unique_ptr<DealerRules> rules, std::optional<uint64_t> seed)
    : host_(host),
      rules_(std::move(rules)),
      random_(seed),
      times_(rules_->Times()),
      bank_(rules_->Bank()),
      // A stream of its own: the same seed draws the same rounds with or without house players.
      houseRandom_(seed ? std::optional<uint64_t>(*seed ^ 0x9e3779b97f4a7c15ULL) : std::nullopt) {}

RoundEngine::~RoundEngine() = default;

linklib::Params RoundEngine::JoinKeys(int32_t uid, double now) const {
    TableView view;
    view.phase = phase_;
    // Adding 0.5 before the cast rounds to the nearest second: 7.6 left shows 8, 7.4 shows 7. A
    // late tick can leave due_ in the past, hence the floor of 0.
    if (phase_ == Phase::Countdown || phase_ == Phase::Betting)
        view.secondsLeft = std::max(0, static_cast<int32_t>(due_ - now + 0.5));
    view.people = static_cast<int32_t>(host_.Players().size() + house_.size());
    // Someone who is joining may not be among the host's players yet, and is counted all the same.
    if (!Has(host_.Players(), uid)) ++view.people;
    view.banker = banker_;
    view.buyer = buyer_;
    // The stakes are the round's until its payout; after it they are nobody's.
    const bool staked = phase_ == Phase::Betting || phase_ == Phase::Covering || phase_ == Phase::Closed ||
                        phase_ == Phase::Dealt;
    // bets_ keeps its entries until the next betting opens, so the phase has to decide whether
    // they still count. Several bets by one player on a door add up.
    for (const StakeOn& b : staked ? bets_ : std::vector<StakeOn>{}) {
        view.totals[b.door] = core::SaturatingAdd(view.totals[b.door], b.stake);
        if (b.uid == uid) view.own[b.door] = core::SaturatingAdd(view.own[b.door], b.stake);
    }
    view.history = history_;
    view.pastCards = pastCards_;
    // Only the deals already sent are told, so a newcomer learns no card before the table does.
    if (phase_ == Phase::Dealt || phase_ == Phase::Result)
        view.deals.assign(deals_.begin(), deals_.begin() + static_cast<std::ptrdiff_t>(dealsSent_));
    // A game that deals nothing shows its cards with the result.
    if ((phase_ == Phase::Dealt && dealsSent_ > 0) || phase_ == Phase::Result) view.dealt = result_;
    return rules_->JoinKeys(view);
}

void RoundEngine::Tick(double now) {
    // Idle has no due time; a seated player is what starts the first countdown.
    if (phase_ == Phase::Idle) {
        if (!host_.Players().empty()) Enter(Phase::Countdown, now);
        return;
    }
    if (phase_ == Phase::Betting) PlaceHouseBets(now);
    if (phase_ == Phase::Covering) OfferToHouse(now);
    // An ended covering falls due at once. Taking the smaller time keeps a deadline that has
    // already passed, so the following phases are not pushed back.
    if (phase_ == Phase::Covering && coverEnds_) due_ = std::min(due_, now);
    // One step a call at most would lag a slow caller behind the clock; each due step runs in turn.
    while (phase_ != Phase::Idle && now >= due_) {
        // Each phase starts from due_, not from the time of the call, so late ticks do not stretch
        // the round: betting due at 100 and ticked at 100.4 still closes at 100.
        switch (phase_) {
            case Phase::Countdown:
                Enter(Phase::Betting, due_);
                break;
            case Phase::Betting:
                // One late call may open and end the betting inside this loop, past the call
                // above, so the house players get their turn here too.
                PlaceHouseBets(due_);
                // Covering needs both bank terms and a player as banker; otherwise the house banks
                // and betting closes directly.
                Enter(bank_ && banker_ != kNobody ? Phase::Covering : Phase::Closed, due_);
                break;
            case Phase::Covering:
                CloseCovering();
                Enter(Phase::Closed, due_);
                break;
            case Phase::Closed:
                Enter(Phase::Dealt, due_);
                break;
            case Phase::Dealt:
                // The phase stays Dealt until the deals run out. Three deals with a gap of 1 and a
                // reveal of 2, entered at 50, go out at 50, 51 and 52, and the result follows at
                // 54.
                if (dealsSent_ < deals_.size()) {
                    host_.ToTable(kCodeDeal, deals_[dealsSent_++]);
                    due_ += dealsSent_ < deals_.size() ? times_.dealGap : times_.reveal;
                } else {
                    Enter(Phase::Result, due_);
                }
                break;
            case Phase::Result:
                // Empty seats are looked at only here and in Idle, so a round whose players all
                // leave still plays to its end.
                Enter(host_.Players().empty() ? Phase::Idle : Phase::Countdown, due_);
                break;
            case Phase::Idle:
                break;
        }
    }
}

void RoundEngine::Enter(Phase phase, double now) {
    phase_ = phase;
    switch (phase) {
        case Phase::Idle:
            return;
        case Phase::Countdown:
            // The banker is settled first because the countdown messages carry him.
            NameBanker();
            for (TableMessage& m : rules_->CountdownMessages(times_, banker_))
                host_.ToTable(m.code, std::move(m.params));
            due_ = now + times_.countdown;
            return;
        case Phase::Betting: {
            ++round_;
            // The last round's stakes, door sale and cover choices end here; anything left over
            // would count in the new round.
            bets_.clear();
            soldDoor_ = 0;
            buyer_ = kNobody;
            coverChosen_ = false;
            coverEnds_ = false;
            houseOffered_ = false;
            std::vector<int32_t> ids = Everyone();
            std::vector<int64_t> golds;
            // Gold is listed in the order of ids, as the client pairs the two lists by position.
            for (const int32_t uid : ids) golds.push_back(GoldOf(uid));
            for (TableMessage& m : rules_->BettingMessages(times_, ids, golds))
                host_.ToTable(m.code, std::move(m.params));
            due_ = now + times_.betting;
            PlanHouseBets(now);
            return;
        }
        case Phase::Covering: {
            // bank_ can be read unchecked because Tick enters this phase only when it is set.
            const auto seconds = static_cast<int32_t>(bank_->coverSeconds);
            for (const int32_t uid : host_.Players())
                if (uid != banker_)
                    host_.Tell(uid, kCodeCovering, linklib::Params{{30, banker_}, {28, seconds}});
            // The banker gets an answer with the seconds alone, the others a notice that also
            // names him.
            host_.Answer(banker_, kCodeCovering, linklib::Params{{28, seconds}}, 0);
            due_ = now + bank_->coverSeconds;
            return;
        }
        case Phase::Closed:
            // The draw waits until no more stakes can come in; result_ then stays fixed through
            // the deals and the settlement.
            result_ = rules_->Draw(random_);
            due_ = now + times_.deal;
            return;
        case Phase::Dealt:
            deals_ = rules_->DealMessages(result_);
            dealsSent_ = 0;
            // The first deal goes out now; each further one, then the result, on the next due steps.
            due_ = now;
            if (!deals_.empty()) {
                host_.ToTable(kCodeDeal, deals_[dealsSent_++]);
                due_ = now + (dealsSent_ < deals_.size() ? times_.dealGap : times_.reveal);
            } else {
                due_ = now + times_.reveal;
            }
            return;
        case Phase::Result: {
            // Settlement comes first because the result message carries its figures and the gold
            // after payment.
            const Settlement paid = Settle(result_);
            history_.push_back(result_.won);
            pastCards_.push_back(result_.cards);
            // Both lists grow and shrink together, dropping the oldest round, so their entries
            // stay matched.
            if (history_.size() > kHistoryRounds) history_.pop_front();
            if (pastCards_.size() > kHistoryRounds) pastCards_.pop_front();
            // Call ResultMessage once a round: it may change the rules' state, as Dragon Tiger
            // adds the round to its history there.
            host_.ToTable(rules_->ResultCode(), rules_->ResultMessage(result_, paid));
            due_ = now + times_.afterResult;
            return;
        }
    }
}

// Checks run from the cheapest refusal to the moving of gold, and nothing is recorded until the
// gold has left the player. Every entry in bets_ is thus already paid for, which Settle relies on
// when it hands stakes back.
void RoundEngine::Bet(int32_t uid, const linklib::Params& request) {
    const BetKeys keys = rules_->Keys();
    const auto door = DoorOf(request, keys.door);
    const int64_t stake = request.TryGet<int64_t>(keys.stake).value_or(0);
    auto refuse = [&](uint8_t why) { host_.Answer(uid, kCodeBet, linklib::Params{{keys.result, why}}, 0); };
    if (uid == banker_) return refuse(kBetByBanker);
    if (phase_ != Phase::Betting) return refuse(kBetClosed);
    // A request without a stake reads as 0 and is refused here with the unknown doors.
    if (!door || !Has(rules_->Doors(), *door) || stake <= 0) {
        engine::log::Warn("devserver dealer: user {} bet {} on a door this table does not have; refused", uid,
                          stake);
        return refuse(kBetNoSuchDoor);
    }
    if (GoldOf(uid) < stake) return refuse(kBetShortGold);
    // A player banker pays what his doors lose from his own gold: a stake he could not cover is refused.
    if (banker_ != kNobody && WorstLoss(banker_, *door, stake) > GoldOf(banker_))
        return refuse(kBetBankerShort);
    // The move can fail even after the check above; the bet is then refused and not recorded.
    if (!MoveGold(uid, -stake)) return refuse(kBetShortGold);
    bets_.push_back({uid, *door, stake});
    // Sums cover this door only, the new bet included. If others hold 200 and the player adds 50
    // to his 100, his answer says 150 of 350, while the others are told of the 50 and the 350.
    int64_t own = 0, total = 0;
    for (const StakeOn& b : bets_) {
        if (b.door != *door) continue;
        total = core::SaturatingAdd(total, b.stake);
        if (b.uid == uid) own = core::SaturatingAdd(own, b.stake);
    }
    const int64_t gold = GoldOf(uid);
    // The door goes back at the width it came in.
    const bool byteDoor = request.TryGet<uint8_t>(keys.door).has_value();
    auto doorValue = [&]() -> linklib::Value {
        return byteDoor ? linklib::Value(static_cast<uint8_t>(*door)) : linklib::Value(*door);
    };
    // House players need no answer, but their bets are still announced to the seated players
    // below.
    if (!IsHousePlayer(uid))
        host_.Answer(uid, kCodeBet,
                     linklib::Params{{keys.result, kBetTaken},
                                     {keys.door, doorValue()},
                                     {keys.stake, own},
                                     {keys.total, total},
                                     {keys.gold, gold}},
                     0);
    for (const int32_t other : host_.Players()) {
        if (other == uid) continue;
        host_.Tell(other, kCodeBet,
                   linklib::Params{{keys.door, doorValue()},
                                   {keys.stake, stake},
                                   {keys.bettor, uid},
                                   {keys.total, total},
                                   {keys.gold, gold}});
    }
}

// Works in passes: tally each stake without moving gold, pay the players and collect what they
// owe, settle the banker and buyer, then fill the lists. The order matters, since each later step
// is limited by the gold the earlier ones left.
Settlement RoundEngine::Settle(const RoundResult& result) {
    Settlement paid;
    // Missing entries read as 0. Returned stakes go in `back`, apart from `win`, because they are
    // paid out but are no gain.
    std::map<int32_t, int64_t> win, back, lost, bank;
    struct Owed {
        int32_t door;
        int64_t amount;
    };
    std::map<int32_t, std::vector<Owed>> owed;
    // Odds set by the round itself replace the rules' own: a Bau Cua face shown by two dice pays
    // 200 on a stake of 100.
    auto winnings = [&](const StakeOn& b) {
        const auto odds = result.odds.find(b.door);
        return odds == result.odds.end() ? rules_->Winnings(b.door, b.stake)
                                         : core::SaturatingMul(b.stake, odds->second);
    };
    for (const StakeOn& b : bets_) {
        // Each bettor is listed once, in the order of first bets; goldWin and goldPlayer follow
        // this order.
        if (!Has(paid.ids, b.uid)) paid.ids.push_back(b.uid);
        const int32_t payer = PayerOf(b.door);
        if (Has(result.won, b.door)) {
            const int64_t w = winnings(b);
            win[b.uid] = core::SaturatingAdd(win[b.uid], w);
            back[b.uid] = core::SaturatingAdd(back[b.uid], b.stake);
            // The payer bears the winnings only, as the returned stake is the gold Bet took. A
            // refund leaves him untouched.
            if (payer != kNobody) bank[payer] = core::SaturatingSub(bank[payer], w);
            auto& list = paid.winners[b.door];
            if (!Has(list, b.uid)) list.push_back(b.uid);
        } else if (Has(result.refunded, b.door)) {
            back[b.uid] = core::SaturatingAdd(back[b.uid], b.stake);
            auto& list = paid.refunds[b.door];
            if (!Has(list, b.uid)) list.push_back(b.uid);
        } else {
            // No gold moves for a lost stake, since Bet already took it; this only counts toward
            // the net.
            lost[b.uid] = core::SaturatingAdd(lost[b.uid], b.stake);
            if (payer != kNobody) bank[payer] = core::SaturatingAdd(bank[payer], b.stake);
            // An extra of 2 on a lost stake of 100 makes 200 owed beyond the stake.
            if (const auto over = result.extra.find(b.door); over != result.extra.end() && over->second > 0)
                owed[b.uid].push_back({b.door, core::SaturatingMul(b.stake, over->second)});
        }
    }
    for (const int32_t uid : paid.ids) {
        const int64_t payout = core::SaturatingAdd(win[uid], back[uid]);
        if (payout > 0 && !MoveGold(uid, payout))
            engine::log::Warn("devserver dealer: the payout of {} to user {} could not be made", payout, uid);
        // What a lost door owes over its stake is taken after the payout, and never beyond the gold left:
        // the round's net says what was taken, so the gold shown adds up.
        for (const auto& [door, due] : owed[uid]) {
            // With 200 owed and 150 left, 150 is taken; after a lost stake of 100 the loss stands
            // at 250. Only those who really paid are listed as payers.
            const int64_t taken = std::min(due, GoldOf(uid));
            if (taken <= 0 || !MoveGold(uid, -taken)) continue;
            lost[uid] = core::SaturatingAdd(lost[uid], taken);
            auto& list = paid.payers[door];
            if (!Has(list, uid)) list.push_back(uid);
        }
    }
    // The banker and the buyer settle their doors after the players are paid: what they collect, less what
    // they pay out, and a loss never beyond the gold they have (the house makes up the rest).
    for (auto& [payer, net] : bank) {
        if (net < 0 && GoldOf(payer) < -net) {
            engine::log::Warn("devserver dealer: banker {} cannot cover {}; the house pays the rest", payer,
                              -net);
            // net refers to the entry in `bank`, so the cut figure is also the one reported: owing
            // 500 with 300 in hand becomes -300.
            net = -GoldOf(payer);
        }
        if (net != 0 && !MoveGold(payer, net)) {
            engine::log::Warn("devserver dealer: the bank's {} to user {} could not be moved", net, payer);
            net = 0;
        }
        if (!Has(paid.ids, payer)) paid.ids.push_back(payer);
    }
    // The banker and buyer appear in the result even if nobody staked on their doors.
    for (const int32_t uid : {banker_, buyer_})
        if (uid != kNobody && !Has(paid.ids, uid)) paid.ids.push_back(uid);
    for (const int32_t uid : paid.ids) {
        // A 100 stake won at odds 11 shows 1,100, a refunded one 0 and a lost one -100, plus
        // whatever the player's bank brought.
        paid.goldWin.push_back(core::SaturatingAdd(core::SaturatingSub(win[uid], lost[uid]), bank[uid]));
        paid.goldPlayer.push_back(GoldOf(uid));
    }
    for (const int32_t door : rules_->Doors()) {
        paid.payer[door] = PayerOf(door);
        // Doors nobody staked on are listed as lost too, since the list describes the draw and not
        // the bets.
        if (!Has(result.won, door) && !Has(result.refunded, door)) paid.lost.push_back(door);
    }
    paid.banker = banker_;
    paid.bankerNet = banker_ != kNobody ? bank[banker_] : 0;
    paid.soldDoor = soldDoor_;
    paid.buyer = buyer_;
    if (buyer_ != kNobody) {
        // The door's net stands apart from the buyer's whole round: 300 collected on the door and
        // 100 lost on his own bets give 300 here and 200 below.
        paid.buyerDoorNet = bank[buyer_];
        paid.buyerNet = core::SaturatingAdd(core::SaturatingSub(win[buyer_], lost[buyer_]), bank[buyer_]);
    }
    return paid;
}

}  // namespace devserver::dealers
