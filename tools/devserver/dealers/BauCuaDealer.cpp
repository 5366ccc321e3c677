#include "devserver/dealers/BauCuaDealer.h"

#include <algorithm>
#include <bit>

#include "core/setup/MessageEnums.h"
#include "devserver/dealers/ResultLists.h"

namespace devserver::dealers {

namespace {

using C = core::CuaBauCua;

constexpr C kFaces[] = {C::Bau, C::Cua, C::Tom, C::Ca, C::Ga, C::Huou};
constexpr uint32_t kDice = 3;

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
