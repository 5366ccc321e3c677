#include "devserver/dealers/CardDealers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <numeric>

#include "core/setup/MessageEnums.h"
#include "devserver/dealers/ResultLists.h"

namespace devserver::dealers {

namespace {

// Dragon Tiger's history as its result carries it.
struct DragonTigerHistory {
    std::vector<int32_t> LichSuCua;
    int32_t SoLanVeRong = 0;
    int32_t SoLanVeHo = 0;
    int32_t SoLanVeHoa = 0;
    int32_t SoLanVeRongDo = 0;
    int32_t SoLanVeRongDen = 0;
    int32_t SoLanVeHoDo = 0;
    int32_t SoLanVeHoDen = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DragonTigerHistory, LichSuCua, SoLanVeRong, SoLanVeHo, SoLanVeHoa,
                                   SoLanVeRongDo, SoLanVeRongDen, SoLanVeHoDo, SoLanVeHoDen)

// The round's phase as a one-deck table's join tells it: none, the betting, the card turned, the payout.
constexpr uint8_t kJoinNoRound = 0;
constexpr uint8_t kJoinBetting = 1;
constexpr uint8_t kJoinDealt = 2;
constexpr uint8_t kJoinResult = 3;
constexpr int32_t kNoCard = -1;
// The table's state in a join: a running round's phase decides the betting; a resting table takes none.
constexpr uint8_t kTableRunning = 0;
constexpr uint8_t kTableResting = 1;

// The join keys the one-deck tables share: whether a round runs, the doors' odds, the stakes on them, the
// people, the round's phase and its clock.
linklib::Params QuickJoinKeys(const DealerRules& rules, const TableView& view) {
    const std::vector<int32_t> doors = rules.Doors();
    const TableView::OwnStakes own = view.OwnOn(doors);
    const uint8_t phase = view.phase == RoundPhase::Betting  ? kJoinBetting
                          : view.phase == RoundPhase::Result ? kJoinResult
                          : view.dealt                       ? kJoinDealt
                                                             : kJoinNoRound;
    // A table between rounds takes no bets: its state says so, whatever the newcomer's screen showed.
    return linklib::Params{{4, phase == kJoinNoRound ? kTableResting : kTableRunning},
                           {24, AsBytes(doors)},
                           {25, PayoutRatios(rules)},
                           {26, view.TotalsOn(doors)},
                           {27, own.stakes},
                           {28, AsBytes(own.doors)},
                           {29, view.people},
                           {30, phase},
                           {31, view.secondsLeft}};
}

// Each earlier round's item on a history board: the entry of the first of its won doors that has one.
linklib::Bytes BoardOf(const TableView& view, const std::map<int32_t, uint8_t>& entries) {
    linklib::Bytes board;
    for (const std::vector<int32_t>& won : view.history)
        for (const int32_t door : won)
            if (const auto entry = entries.find(door); entry != entries.end()) {
                board.push_back(entry->second);
                break;
            }
    return board;
}

// The card a one-card table shows a newcomer: the round's once it is turned.
int32_t CardShown(const TableView& view, size_t i) {
    return view.dealt ? view.dealt->cards.at(i) : kNoCard;
}

class HighLow final : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override { return Range(15); }
    // Small and Big even money, a rank eleven to one.
    int64_t Odds(int32_t door) const override { return door <= Of(core::CuaCaoThap::Big) ? 1 : 11; }
    RoundResult Draw(DealerRandom& random) override {
        const auto card = static_cast<int32_t>(random.Below(kDeck));
        return {.cards = {card}, .won = HighLowDoors(card), .refunded = {}, .odds = {}, .extra = {}};
    }
    std::vector<linklib::Params> DealMessages(const RoundResult& r) const override {
        return {linklib::Params{{1, r.cards[0]}}};
    }
    linklib::Params ResultMessage(const RoundResult& r, const Settlement& paid) override {
        return linklib::Params{{1, r.cards[0]},
                               {2, AsBytes(r.won)},
                               {3, paid.ids},
                               {4, paid.goldWin},
                               {5, paid.goldPlayer},
                               {6, PaidList(paid.winners)},
                               {7, PaidList(paid.refunds)},
                               {8, AsBytes(paid.lost)},
                               {9, !paid.refunds.empty()}};
    }
    linklib::Params JoinKeys(const TableView& view) const override {
        using C = core::CuaCaoThap;
        // The board's small, big and tie (a seven).
        linklib::Params p = QuickJoinKeys(*this, view);
        p.Set(20, CardShown(view, 0));
        p.Set(23, BoardOf(view, {{Of(C::Small), 0}, {Of(C::Big), 1}, {Of(C::Bay), 2}}));
        return p;
    }
};

class RedBlack final : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override { return Range(11); }
    int64_t Odds(int32_t door) const override {
        using C = core::CuaDoDen;
        if (door == Of(C::Black) || door == Of(C::Red)) return 1;
        if (door == Of(C::Muoi)) return 11;
        return 3;  // the bands of three ranks and the suits
    }
    RoundResult Draw(DealerRandom& random) override {
        const auto card = static_cast<int32_t>(random.Below(kDeck));
        return {.cards = {card}, .won = RedBlackDoors(card), .refunded = {}, .odds = {}, .extra = {}};
    }
    std::vector<linklib::Params> DealMessages(const RoundResult&) const override { return {}; }
    linklib::Params ResultMessage(const RoundResult& r, const Settlement& paid) override {
        return linklib::Params{{1, r.cards[0]},        {2, AsBytes(r.won)},  {3, paid.ids},
                               {4, paid.goldWin},      {5, paid.goldPlayer}, {6, PaidList(paid.winners)},
                               {8, AsBytes(paid.lost)}};
    }
    linklib::Params JoinKeys(const TableView& view) const override {
        using C = core::CuaDoDen;
        // The board shows each round's suit.
        linklib::Params p = QuickJoinKeys(*this, view);
        p.Set(20, CardShown(view, 0));
        p.Set(23, BoardOf(view, {{Of(C::Ro), 0}, {Of(C::Co), 1}, {Of(C::Bich), 2}, {Of(C::Tep), 3}}));
        return p;
    }
};

class DragonTiger final : public DealerRules {
  public:
    std::vector<int32_t> Doors() const override { return Range(7); }
    int64_t Odds(int32_t door) const override { return door == Of(core::CuaLongHo::Draw) ? 8 : 1; }
    RoundResult Draw(DealerRandom& random) override {
        const auto dragon = static_cast<int32_t>(random.Below(kDeck));
        const auto tiger = static_cast<int32_t>(random.Below(kDeck));
        return DragonTigerResult(dragon, tiger);
    }
    std::vector<linklib::Params> DealMessages(const RoundResult& r) const override {
        return {linklib::Params{{1, r.cards[0]}, {2, r.cards[1]}}};
    }
    linklib::Params ResultMessage(const RoundResult& r, const Settlement& paid) override {
        using C = core::CuaLongHo;
        auto won = [&](C door) { return std::find(r.won.begin(), r.won.end(), Of(door)) != r.won.end(); };
        const C side = won(C::Dragon) ? C::Dragon : won(C::Tiger) ? C::Tiger : C::Draw;
        history_.LichSuCua.push_back(Of(side));
        history_.SoLanVeRong += side == C::Dragon;
        history_.SoLanVeHo += side == C::Tiger;
        history_.SoLanVeHoa += side == C::Draw;
        history_.SoLanVeRongDo += won(C::RedDragon);
        history_.SoLanVeRongDen += won(C::BlackDragon);
        history_.SoLanVeHoDo += won(C::RedTiger);
        history_.SoLanVeHoDen += won(C::BlackTiger);
        return linklib::Params{{1, r.cards[0]},
                               {2, r.cards[1]},
                               {3, AsBytes(r.won)},
                               {4, paid.ids},
                               {5, paid.goldWin},
                               {6, paid.goldPlayer},
                               {7, PaidList(paid.winners)},
                               {8, PaidList(paid.refunds)},
                               {9, AsBytes(paid.lost)},
                               {10, !paid.refunds.empty()},
                               {11, nlohmann::json(history_).dump()}};
    }
    linklib::Params JoinKeys(const TableView& view) const override {
        // The history as the last result told it; the dragon's and the tiger's cards once turned.
        linklib::Params p = QuickJoinKeys(*this, view);
        p.Set(23, nlohmann::json(history_).dump());
        p.Set(32, CardShown(view, 0));
        p.Set(33, CardShown(view, 1));
        return p;
    }

  private:
    DragonTigerHistory history_;
};

}  // namespace

int32_t FaceValue(int32_t card) {
    const int32_t pip = card / 4 + 2;  // 2..14, the ace last
    return pip == 14 ? 1 : pip;
}

bool IsRed(int32_t card) {
    return card % 4 >= 2;
}

std::vector<int32_t> HighLowDoors(int32_t card) {
    using C = core::CuaCaoThap;
    const int32_t v = FaceValue(card);
    std::vector<int32_t> doors;
    // The seven is neither small nor big: both lose to it.
    if (v < 7) doors.push_back(Of(C::Small));
    if (v > 7) doors.push_back(Of(C::Big));
    doors.push_back(Of(C::A) + v - 1);
    return doors;
}

std::vector<int32_t> RedBlackDoors(int32_t card) {
    using C = core::CuaDoDen;
    const int32_t v = FaceValue(card);
    std::vector<int32_t> doors{Of(IsRed(card) ? C::Red : C::Black)};
    if (v <= 3)
        doors.push_back(Of(C::MotBa));
    else if (v <= 6)
        doors.push_back(Of(C::BonSau));
    else if (v <= 9)
        doors.push_back(Of(C::BayChin));
    else if (v == 10)
        doors.push_back(Of(C::Muoi));
    else
        doors.push_back(Of(C::JK));
    static constexpr C kSuits[] = {C::Bich, C::Tep, C::Ro, C::Co};  // spade, club, diamond, heart
    doors.push_back(Of(kSuits[card % 4]));
    std::sort(doors.begin(), doors.end());
    return doors;
}

RoundResult DragonTigerResult(int32_t dragon, int32_t tiger) {
    using C = core::CuaLongHo;
    RoundResult r{.cards = {dragon, tiger}, .won = {}, .refunded = {}, .odds = {}, .extra = {}};
    const int32_t d = FaceValue(dragon), t = FaceValue(tiger);
    if (d > t) r.won.push_back(Of(C::Dragon));
    if (t > d) r.won.push_back(Of(C::Tiger));
    // A draw hands the sides' stakes back.
    if (d == t) {
        r.won.push_back(Of(C::Draw));
        r.refunded = {Of(C::Dragon), Of(C::Tiger)};
    }
    r.won.push_back(Of(IsRed(dragon) ? C::RedDragon : C::BlackDragon));
    r.won.push_back(Of(IsRed(tiger) ? C::RedTiger : C::BlackTiger));
    std::sort(r.won.begin(), r.won.end());
    return r;
}

std::unique_ptr<DealerRules> MakeHighLow() {
    return std::make_unique<HighLow>();
}
std::unique_ptr<DealerRules> MakeRedBlack() {
    return std::make_unique<RedBlack>();
}
std::unique_ptr<DealerRules> MakeDragonTiger() {
    return std::make_unique<DragonTiger>();
}

}  // namespace devserver::dealers
