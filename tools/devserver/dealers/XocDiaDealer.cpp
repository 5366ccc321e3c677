/*
 * Turns four random coins into the doors a round wins and writes the messages that tell the table
 * about it. Draw and Outcomes both hand their coins to XocDiaRound, so a drawn round and a sample
 * round are judged by the same rule. The class holds no state of its own: each message is built
 * from the round, settlement or table view passed in, and the join builds its per-door lists from
 * Doors().
 */
#include "devserver/dealers/XocDiaDealer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/setup/MessageEnums.h"
#include "devserver/dealers/ResultLists.h"

namespace devserver::dealers {

namespace {

using C = core::Cua;

constexpr int32_t kCoins = 4;
constexpr int32_t kHouseBettors = 2;
// The payer written for a winning door that has no entry in the settlement's payer map.
constexpr int32_t kHouse = -1;
constexpr int32_t kCodeShake = 62;
constexpr int32_t kCodeBetting = 48;
constexpr int32_t kCodeOpen = 60;
// The round's phase as a join tells it.
constexpr uint8_t kJoinCountdown = 0;
constexpr uint8_t kJoinWaiting = 1;
constexpr uint8_t kJoinBetting = 2;

}  // namespace

// Not in the anonymous namespace: the mapping defines both directions, the file uses one, and Clang
// warns of a file-local function left unused.
// One paid door as the table's result list reads it, with who pays it: the house, the banker or the buyer.
struct XocDiaPaidDoor {
    int32_t CuaKq = 0;
    int32_t IdNguoiTraCua = kHouse;
    std::vector<int32_t> DsIdThangCua;
};
// The member names become the JSON keys, so renaming a field changes the text sent under key 52.
// The macro has to stay in the struct's own namespace, where nlohmann finds the conversion by
// argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(XocDiaPaidDoor, CuaKq, IdNguoiTraCua, DsIdThangCua)

namespace {

class XocDia final : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override {
        // JoinKeys passes this list to its own-stake and total lookups and also sends it under key
        // 51, so a change of order or length here changes all of them together. HaiTrangTham is
        // left out although XocDiaRound can name it, because it takes no bets.
        return {Of(C::Chan), Of(C::Le), Of(C::BonTrang), Of(C::BonTham), Of(C::BaTrang), Of(C::BaTham)};
    }
    // Of the 16 ways four coins can fall, four of one colour is 1, three of one colour is 4 and an
    // even or odd count is 8. The odds against them are 15 to 1, 12 to 4 and 8 to 8, which gives
    // 15, 3 and 1. A door not named here also gets 1.
    int64_t Odds(int32_t door) const override {
        if (door == Of(C::BonTrang) || door == Of(C::BonTham)) return 15;
        if (door == Of(C::BaTrang) || door == Of(C::BaTham)) return 3;
        return 1;
    }
    RoundResult Draw(DealerRandom& random) override {
        std::vector<int32_t> coins;
        for (int32_t i = 0; i < kCoins; ++i) coins.push_back(static_cast<int32_t>(random.Below(2)));
        return XocDiaRound(coins);
    }
    // Nothing is dealt in the open: the coins are first told by ResultMessage, under key 25.
    std::vector<linklib::Params> DealMessages(const RoundResult&) const override { return {}; }
    linklib::Params ResultMessage(const RoundResult& r, const Settlement& paid) override {
        std::vector<XocDiaPaidDoor> records;
        // One record for each winning door, holding the ids that won on it. A door missing from
        // the payer map was paid by the house.
        for (const auto& [door, ids] : paid.winners) {
            const auto payer = paid.payer.find(door);
            records.push_back({door, payer == paid.payer.end() ? kHouse : payer->second, ids});
        }
        return linklib::Params{{25, r.cards},
                               {44, AsBytes(r.won)},
                               {30, paid.banker},
                               {45, paid.goldWin},
                               {11, paid.goldPlayer},
                               {8, paid.ids},
                               {52, nlohmann::json(records).dump()},
                               {53, paid.bankerNet},
                               {54, paid.buyer},
                               {31, static_cast<uint8_t>(paid.soldDoor)},
                               {55, paid.buyerNet},
                               {56, paid.buyerDoorNet}};
    }
    RoundTimes Times() const override {
        // The start's clock runs the countdown; the result routine runs 6.5 to 7 s.
        return {.countdown = 3, .betting = 12, .deal = 1.5, .reveal = 0, .dealGap = 0, .afterResult = 9};
    }
    std::vector<TableMessage> CountdownMessages(const RoundTimes& times, int32_t banker) const override {
        // The clock goes out in whole seconds; the cast would drop a fraction of the countdown.
        return {{kCodeStart, linklib::Params{{30, banker}, {28, static_cast<int32_t>(times.countdown)}}}};
    }
    std::vector<TableMessage> BettingMessages(const RoundTimes& times, const std::vector<int32_t>& ids,
                                              const std::vector<int64_t>&) const override {
        // The shake comes first in the list and the betting clock second; the ids go with the
        // betting message.
        return {{kCodeShake, linklib::Params{}},
                {kCodeBetting, linklib::Params{{28, static_cast<int32_t>(times.betting)}, {8, ids}}}};
    }
    int32_t ResultCode() const override { return kCodeOpen; }
    BetKeys Keys() const override {
        return {.door = 24, .stake = 35, .result = 39, .bettor = 34, .total = 38, .gold = 40};
    }
    std::optional<BankRules> Bank() const override {
        // Only the two even-money doors may be sold; the four colour doors stay with the banker.
        return BankRules{.leastStakes = 100,
                         .coverSeconds = 8,
                         .sellable = {Of(C::Chan), Of(C::Le)},
                         .coverAll = Of(C::CaiCanCua)};
    }
    std::vector<RoundResult> Outcomes() const override {
        // One of each count of red coins: the doors each count wins.
        std::vector<RoundResult> all;
        // The doors depend on how many coins are red and not on which ones, so five rounds stand
        // for all 16 falls. With red = 3 the coins are 1, 1, 1, 0 and the round wins Le and
        // BaTham.
        for (int32_t red = 0; red <= kCoins; ++red) {
            std::vector<int32_t> coins(kCoins, 0);
            std::fill_n(coins.begin(), red, 1);
            all.push_back(XocDiaRound(coins));
        }
        return all;
    }
    int32_t HouseBettors() const override { return kHouseBettors; }
    linklib::Params JoinKeys(const TableView& view) const override {
        const TableView::OwnStakes own = view.OwnOn(Doors());
        // The road is the even or odd of each round.
        std::vector<int32_t> road;
        // XocDiaRound puts exactly one of Chan and Le into a round, so the road gains one entry
        // for each such round in the history; the colour doors are passed over.
        for (const std::vector<int32_t>& won : view.history)
            for (const int32_t door : won)
                if (door == Of(C::Chan) || door == Of(C::Le)) road.push_back(door);
        // Any phase other than betting and countdown is told as waiting.
        const uint8_t phase = view.phase == RoundPhase::Betting     ? kJoinBetting
                              : view.phase == RoundPhase::Countdown ? kJoinCountdown
                                                                    : kJoinWaiting;
        return linklib::Params{{4, phase},
                               {23, view.people},
                               {30, view.banker},
                               {33, view.buyer},
                               {36, view.TotalsOn(Doors())},
                               {37, own.stakes},
                               {47, AsBytes(own.doors)},
                               {48, AsBytes(road)},
                               {49, PayoutRatios(*this)},
                               {51, AsBytes(Doors())},
                               // 0 when no clock runs: the join stops the table's clock with it
                               {29, view.secondsLeft}};
    }
};

}  // namespace

// Expects four coins, since the tests below compare with 4 and 3. Coins 1, 0, 0, 0 give one red
// and three white: Le, then BaTrang. Coins 1, 1, 0, 0 give Chan, then HaiTrangTham.
RoundResult XocDiaRound(const std::vector<int32_t>& coins) {
    RoundResult r;
    r.cards = coins;
    const auto red = std::count_if(coins.begin(), coins.end(), [](int32_t c) { return c != 0; });
    // The size is unsigned and the count signed; the cast keeps the subtraction signed.
    const auto white = static_cast<std::ptrdiff_t>(coins.size()) - red;
    r.won.push_back(Of(red % 2 == 0 ? C::Chan : C::Le));
    if (white == 4)
        r.won.push_back(Of(C::BonTrang));
    else if (red == 4)
        r.won.push_back(Of(C::BonTham));
    else if (white == 3)
        r.won.push_back(Of(C::BaTrang));
    else if (red == 3)
        r.won.push_back(Of(C::BaTham));
    else
        r.won.push_back(Of(C::HaiTrangTham));
    return r;
}

// The class is local to this source file, so other code gets the dealer through this function and
// sees only DealerRules.
std::unique_ptr<DealerRules> MakeXocDia() {
    return std::make_unique<XocDia>();
}

}  // namespace devserver::dealers
