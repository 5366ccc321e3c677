// The bars under the reels and what they open: the piggy bank that piggy symbols fill, and the bonus marks
// whose full bar opens the monkey king's fifteen boxes of gold and more openings.
#include <algorithm>
#include <array>
#include <string>

#include "devserver/slots/SlotSpins.h"
#include "net/HanhDong.h"

namespace devserver::slots {

namespace {

using linklib::Params;
using H = net::HanhDong;

// The part of a paid spin's bet that each piggy symbol it lands puts in the piggy bank.
constexpr int64_t kPiggyShareOfBet = 5;  // a fifth
// The monkey king's boxes, in bets: gold, and (0 or less) that many more openings.
constexpr std::array<int64_t, SlotSpins::kMonkeyBoxes> kMonkeyBets{1, 1, 1, 1,  2,  2,  2, 3,
                                                                   3, 5, 8, -1, -1, -1, -2};

// Each reel's rows that hold the symbol, -1 for a reel without it; no reels when it landed nowhere.
std::vector<std::vector<int32_t>> RowsHolding(const Grid& grid, int32_t symbol) {
    std::vector<std::vector<int32_t>> rows;
    bool any = false;
    for (const auto& reel : grid) {
        std::vector<int32_t> at;
        for (size_t k = 0; k < kRows; ++k)
            if (reel[k] == symbol) at.push_back(static_cast<int32_t>(k));
        any = any || !at.empty();
        if (at.empty()) at.push_back(-1);
        rows.push_back(std::move(at));
    }
    if (!any) rows.clear();
    return rows;
}

int32_t Landed(const std::vector<std::vector<int32_t>>& rows) {
    int32_t n = 0;
    for (const auto& reel : rows)
        n += static_cast<int32_t>(std::count_if(reel.begin(), reel.end(), [](int32_t k) { return k >= 0; }));
    return n;
}

}  // namespace

float SlotSpins::PiggyPercent(const SlotTheme& theme, const Player& player) const {
    if (theme.piggyFull <= 0) return 0;
    return static_cast<float>(static_cast<double>(player.piggy) * 100.0 /
                              static_cast<double>(theme.piggyFull));
}

int64_t SlotSpins::PiggyGold(int32_t uid, uint8_t game) const {
    const auto it = players_.find({uid, game});
    return it == players_.end() ? 0 : it->second.piggy;
}

SlotSpins::Bars SlotSpins::FillBars(const SlotTheme& theme, Player& player, const Grid& grid, int64_t bet,
                                    bool free) {
    Bars bars;
    // Only what the player staked fills a bar: a free spin's symbols are shown and collect nothing.
    if (!free && theme.piggyFull > 0) {
        bars.rows = RowsHolding(grid, kPiggy);
        bars.piggyAdded = Landed(bars.rows) * (bet / kPiggyShareOfBet);
        player.piggy += bars.piggyAdded;
    }
    bars.piggyPercent = PiggyPercent(theme, player);
    if (theme.bonusMarks <= 0) return bars;
    if (!free) {
        bars.rows = RowsHolding(grid, kBonus);
        player.marks += Landed(bars.rows);
    }
    bars.marks = player.marks;
    // A bar filled while a round is still open waits for the next spin after it.
    if (player.marks < theme.bonusMarks || player.bonus) return bars;
    Bonus bonus;
    bonus.game = BonusGame::MonkeyKing;
    bonus.times = theme.bonusTimes[static_cast<size_t>(std::min(player.marks - theme.bonusMarks, 2))];
    bonus.bet = bet;
    bonus.allowed = kMonkeyOpenings;
    for (const int64_t bets : kMonkeyBets) bonus.boxes.push_back(bets > 0 ? bet * bets : bets);
    Shuffle(bonus.boxes.begin(), bonus.boxes.end());
    bonus.opened.assign(bonus.boxes.size(), false);
    player.bonus = std::move(bonus);
    player.marks = 0;
    bars.opensBonus = true;
    return bars;
}

SlotSpins::RoundEnd SlotSpins::EndRound(int32_t uid, Player& player) {
    const Bonus& bonus = *player.bonus;
    RoundEnd end;
    for (size_t i = 0; i < bonus.boxes.size(); ++i) {
        if (bonus.opened[i]) continue;
        end.closedIds.push_back(static_cast<int32_t>(i));
        end.closedContents.push_back(bonus.boxes[i]);
    }
    end.total = bonus.found * bonus.times;
    if (end.total > 0) host_.AddGold(uid, end.total);
    // The round's win is the spin's: the client offers it to the gamble.
    player.inHand = end.total;
    player.bonus.reset();
    return end;
}

void SlotSpins::OpenMonkeyBox(int32_t uid, const SlotTheme& theme, const Params& request) {
    const int32_t code = static_cast<int32_t>(H::MoHomBonusTayDuKy);
    Player& player = Of(uid, theme.game);
    const auto id = request.TryGetInt(1);
    if (!player.bonus || player.bonus->game != BonusGame::MonkeyKing || !id || *id < 0 ||
        *id >= static_cast<int32_t>(player.bonus->boxes.size()) ||
        player.bonus->opened[static_cast<size_t>(*id)])
        return host_.Answer(uid, code, 0, Params{{1, false}, {5, false}});
    Bonus& bonus = *player.bonus;
    const auto at = static_cast<size_t>(*id);
    bonus.opened[at] = true;
    ++bonus.made;
    const int64_t content = bonus.boxes[at];
    if (content > 0)
        bonus.found += content;
    else
        bonus.allowed += static_cast<int32_t>(-content);
    const bool ends = bonus.made >= bonus.allowed ||
                      std::find(bonus.opened.begin(), bonus.opened.end(), false) == bonus.opened.end();
    Params answer{{1, true}, {2, *id}, {3, content}, {5, ends}};
    if (ends) {
        answer.Set(4, bonus.found);
        answer.Set(9, WinKindOf(bonus.found * bonus.times, bonus.bet));
        const RoundEnd end = EndRound(uid, player);
        answer.Set(6, end.closedIds);
        answer.Set(7, end.closedContents);
        answer.Set(8, end.total);
        answer.Set(10, end.total);
    }
    host_.Answer(uid, code, 0, std::move(answer));
}

void SlotSpins::ShowPiggy(int32_t uid, const SlotTheme& theme) {
    const int32_t code = static_cast<int32_t>(H::XemPiggy);
    const Player& player = Of(uid, theme.game);
    if (theme.piggyFull <= 0 || player.piggy < theme.piggyFull)
        return host_.Answer(uid, code, 0, Params{{1, static_cast<uint8_t>(PiggyFilling)}});
    // Breaking it is bought with the shop's package of that id; what it holds beyond full is the bonus shown.
    host_.Answer(uid, code, 0,
                 Params{{1, static_cast<uint8_t>(PiggyBreakable)},
                        {2, player.piggy},
                        {3, PiggyPercent(theme, player) - 100.0f},
                        {4, "piggy-" + std::to_string(theme.game)},
                        {6, int32_t{0}},
                        {7, int32_t{0}}});
}

}  // namespace devserver::slots
