#include "devserver/dealers/BauCuaDealer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>

#include "core/setup/MessageEnums.h"
#include "devserver/dealers/ResultLists.h"

namespace devserver::dealers {

namespace {

using C = core::CuaBauCua;

constexpr C kFaces[] = {C::Bau, C::Cua, C::Tom, C::Ca, C::Ga, C::Huou};
constexpr uint32_t kDice = 3;
// The client shakes the bowl for the first seconds of the betting.
constexpr double kShakeSeconds = 4.5;
// The round's phase as a join tells it.
constexpr uint8_t kJoinNoRound = 0;
constexpr uint8_t kJoinShaking = 1;
constexpr uint8_t kJoinBetting = 2;
constexpr uint8_t kJoinOpen = 3;
// The table's state in a join: a running round's phase decides the betting; a resting table takes none.
constexpr uint8_t kTableRunning = 0;
constexpr uint8_t kTableResting = 1;

}  // namespace

// Not in the anonymous namespace: the mapping defines both directions, the file uses one, and Clang
// warns of a file-local function left unused.
// The earlier rounds' dice as the join's history carries them, the newest round first.
struct BauCuaHistory {
    std::vector<std::vector<int32_t>> Mang;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BauCuaHistory, Mang)

namespace {

std::vector<int32_t> AllDoors() {
    std::vector<int32_t> doors;
    for (const C face : kFaces) doors.push_back(Of(face));
    for (size_t a = 0; a < std::size(kFaces); ++a)
        for (size_t b = a + 1; b < std::size(kFaces); ++b) doors.push_back(Of(kFaces[a]) | Of(kFaces[b]));
    std::sort(doors.begin(), doors.end());
    return doors;
}

class BauCua final : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override { return AllDoors(); }
    int64_t Odds(int32_t) const override { return 1; }
    RoundResult Draw(DealerRandom& random) override {
        std::vector<int32_t> dice;
        for (uint32_t i = 0; i < kDice; ++i) dice.push_back(Of(kFaces[random.Below(std::size(kFaces))]));
        return BauCuaRound(dice);
    }
    std::vector<linklib::Params> DealMessages(const RoundResult&) const override { return {}; }
    linklib::Params ResultMessage(const RoundResult& r, const Settlement& paid) override {
        return linklib::Params{{1, r.cards},
                               {2, r.won},
                               {3, paid.lost},
                               {4, paid.ids},
                               {5, paid.goldWin},
                               {6, paid.goldPlayer},
                               {7, PaidList(paid.winners)}};
    }
    RoundTimes Times() const override {
        // The bowl's shake takes the client's first 4.5 s of the betting; the bowl's lifting 5 s of the
        // result, the payout 5 more.
        return {.countdown = 3, .betting = 12, .deal = 1.5, .reveal = 0, .dealGap = 0, .afterResult = 11};
    }
    linklib::Params JoinKeys(const TableView& view) const override {
        const std::vector<int32_t> doors = Doors();
        const TableView::OwnStakes own = view.OwnOn(doors);
        uint8_t phase = kJoinNoRound;
        if (view.phase == RoundPhase::Betting)
            phase = view.secondsLeft > Times().betting - kShakeSeconds ? kJoinShaking : kJoinBetting;
        else if (view.phase == RoundPhase::Result)
            phase = kJoinOpen;
        const BauCuaHistory rows{{view.pastCards.rbegin(), view.pastCards.rend()}};
        // A face paid once, twice or thrice its stake by the dice that show it; a pair even money.
        return linklib::Params{{4, phase == kJoinNoRound ? kTableResting : kTableRunning},
                               {17, view.secondsLeft},
                               {23, phase},
                               {24, doors},
                               {25, own.doors},
                               {26, view.TotalsOn(doors)},
                               {27, own.stakes},
                               {28, nlohmann::json(rows).dump()},
                               {29, view.pastCards.empty() ? std::vector<int32_t>{} : view.pastCards.back()},
                               {30, 1.0F},
                               {31, 2.0F},
                               {32, 3.0F},
                               {33, static_cast<float>(Odds(Of(C::Bau) | Of(C::Cua)))},
                               {34, view.people}};
    }
};

}  // namespace

RoundResult BauCuaRound(const std::vector<int32_t>& dice) {
    RoundResult r;
    r.cards = dice;
    for (const int32_t door : AllDoors()) {
        if (std::popcount(static_cast<uint32_t>(door)) == 1) {
            const auto times = std::count(dice.begin(), dice.end(), door);
            if (times == 0) continue;
            r.won.push_back(door);
            r.odds[door] = times;
        } else {
            const bool both = std::all_of(kFaces, std::end(kFaces), [&](C face) {
                return (door & Of(face)) == 0 || Has(dice, Of(face));
            });
            if (both) r.won.push_back(door);
        }
    }
    return r;
}

std::unique_ptr<DealerRules> MakeBauCua() {
    return std::make_unique<BauCua>();
}

}  // namespace devserver::dealers
