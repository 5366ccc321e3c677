// What follows a spin: gambling its win on a card's colour or suit (god of wealth) or on red or black
// (three kingdoms), and the god of wealth's bonus boxes.
#include <algorithm>
#include <array>

#include "core/setup/EnumGameId.h"
#include "devserver/slots/SlotSpins.h"
#include "net/HanhDong.h"

namespace devserver::slots {

namespace {

using linklib::Params;
using H = net::HanhDong;

// The picks and the drawn cards of the colour-and-suit gamble: a colour, or a suit.
constexpr uint8_t kRed = 1, kBlack = 2, kDiamonds = 3, kHearts = 4, kSpades = 6;
constexpr int64_t kColourPays = 2, kSuitPays = 4;
constexpr int32_t kSkullsAtStart = 2;
// The fruit board's rows, played from the first: the ids of each, from and to (not included).
constexpr std::array<std::pair<int32_t, int32_t>, 4> kFruitRows{{{0, 7}, {7, 13}, {13, 18}, {18, 22}}};
constexpr uint8_t kLosing = 0, kGold = 1, kStarred = 2;

bool IsRed(uint8_t suit) {
    return suit == kDiamonds || suit == kHearts;
}

}  // namespace

SlotSpins::Bonus SlotSpins::MakeBonus(const SlotTheme& theme, int64_t bet, int32_t bonusSymbols) {
    Bonus bonus;
    bonus.game = theme.bonus;
    bonus.times = theme.bonusTimes[static_cast<size_t>(std::min(bonusSymbols, 5) - 3)];
    bonus.bet = bet;
    if (bonus.game == BonusGame::Boxes) {
        bonus.boxes = {-1, -1, -1, 0};
        for (const int64_t bets : {1, 1, 1, 2, 2, 3, 5, 8}) bonus.boxes.push_back(bet * bets);
        Shuffle(bonus.boxes.begin(), bonus.boxes.end());
    } else {
        // Each row holds one losing fruit and one starred gold, the rest gold.
        for (const auto& [from, to] : kFruitRows) {
            std::vector<std::pair<int64_t, uint8_t>> row{{-1, kLosing}, {bet * 5, kStarred}};
            for (const int64_t bets : {1, 2, 1, 3, 2}) {
                if (static_cast<int32_t>(row.size()) == to - from) break;
                row.push_back({bet * bets, kGold});
            }
            Shuffle(row.begin(), row.end());
            for (const auto& [amount, kind] : row) {
                bonus.boxes.push_back(amount);
                bonus.kinds.push_back(kind);
            }
        }
    }
    bonus.opened.assign(bonus.boxes.size(), false);
    return bonus;
}

void SlotSpins::Gamble(int32_t uid, const SlotTheme& theme, int32_t code, const Params& request) {
    const bool colours = static_cast<H>(code) == H::ChoiGamblingThanTai;
    Player& player = Of(uid, theme.game);
    const int64_t stake = request.TryGetLong(colours ? 2 : 3).value_or(0);
    const uint8_t pick = colours ? request.TryGet<uint8_t>(3).value_or(0) : uint8_t{0};
    const auto red = colours ? std::optional<bool>(true) : request.TryGet<bool>(2);
    const int64_t draw = ++draw_;
    // Only what the last spin or guess left in the player's hand is at stake: any other amount, a pick that
    // is none, or a theme whose screen has no such gamble is refused.
    using G = core::EnumGameId;
    const bool ours = theme.game == static_cast<uint8_t>(colours ? G::GSlotThanTai : G::GSlotTamQuoc);
    if (!ours || stake <= 0 || stake != player.inHand || !red || (colours && (pick < kRed || pick > kSpades)))
        return host_.Answer(uid, code, 0, Params{{1, static_cast<uint8_t>(Refused)}, {5, draw}});
    if (!host_.AddGold(uid, -stake))
        return host_.Answer(uid, code, 0, Params{{1, static_cast<uint8_t>(GambleShortGold)}, {5, draw}});
    const auto suit = static_cast<uint8_t>(kDiamonds + random_.Below(4));
    int64_t pays = 0;
    if (colours) {
        if (pick == suit)
            pays = kSuitPays;
        else if ((pick == kRed && IsRed(suit)) || (pick == kBlack && !IsRed(suit)))
            pays = kColourPays;
    } else if (*red == IsRed(suit)) {
        pays = kColourPays;
    }
    const int64_t amount = stake * pays;
    if (amount > 0) host_.AddGold(uid, amount);
    player.inHand = amount;
    Params answer{{1, static_cast<uint8_t>(Played)}, {4, amount}, {5, draw}};
    if (colours)
        answer.Set(3, suit);
    else
        answer.Set(2, IsRed(suit));
    host_.Answer(uid, code, 0, std::move(answer));
}

void SlotSpins::OpenBox(int32_t uid, const SlotTheme& theme, const Params& request) {
    const int32_t code = static_cast<int32_t>(H::MoHomBonusThanTai);
    Player& player = Of(uid, theme.game);
    const auto id = request.TryGetInt(1);
    if (!player.bonus || player.bonus->game != BonusGame::Boxes || !id || *id < 0 ||
        *id >= static_cast<int32_t>(player.bonus->boxes.size()) ||
        player.bonus->opened[static_cast<size_t>(*id)])
        return host_.Answer(uid, code, 0, Params{{2, false}});
    Bonus& bonus = *player.bonus;
    const auto at = static_cast<size_t>(*id);
    bonus.opened[at] = true;
    const int64_t content = bonus.boxes[at];
    if (content < 0)
        ++bonus.skulls;
    else if (content == 0)
        bonus.potion = true;
    else
        bonus.found += content;
    // The potion gives a third life; the game ends with the last life, or when no gold is left closed.
    bool goldLeft = false;
    for (size_t i = 0; i < bonus.boxes.size(); ++i)
        goldLeft = goldLeft || (!bonus.opened[i] && bonus.boxes[i] > 0);
    const bool ends = bonus.skulls >= kSkullsAtStart + (bonus.potion ? 1 : 0) || !goldLeft;
    Params answer{{1, *id}, {2, true}, {3, content}, {7, int64_t{-1}}};
    if (ends) {
        answer.Set(6, bonus.found);
        answer.Set(8, WinKindOf(bonus.found * bonus.times, bonus.bet));
        const RoundEnd end = EndRound(uid, player);
        answer.Set(4, end.closedIds);
        answer.Set(5, end.closedContents);
        answer.Set(7, end.total);
        answer.Set(9, end.total);
    }
    host_.Answer(uid, code, 0, std::move(answer));
}

void SlotSpins::OpenFruit(int32_t uid, const SlotTheme& theme, const Params& request) {
    const int32_t code = static_cast<int32_t>(H::MoHomBonusHoaQua);
    Player& player = Of(uid, theme.game);
    const auto id = request.TryGetInt(1);
    if (!player.bonus || player.bonus->game != BonusGame::Fruits || !id)
        return host_.Answer(uid, code, 0, Params{{2, false}});
    Bonus& bonus = *player.bonus;
    const auto [from, to] = kFruitRows[static_cast<size_t>(bonus.row)];
    if (*id < from || *id >= to) return host_.Answer(uid, code, 0, Params{{2, false}});
    const auto at = static_cast<size_t>(*id);
    const int64_t content = bonus.boxes[at];
    if (content > 0) bonus.found += content;
    const bool ends = content < 0 || bonus.row + 1 == static_cast<int32_t>(kFruitRows.size());
    // The row's other fruits are shown; at the end, every fruit not opened yet.
    std::vector<int32_t> shownIds;
    std::vector<int64_t> shownAmounts;
    linklib::Bytes shownKinds;
    for (int32_t i = from; i < (ends ? kFruitBoxes : to); ++i) {
        bonus.opened[static_cast<size_t>(i)] = true;
        if (i == *id) continue;
        shownIds.push_back(i);
        shownAmounts.push_back(bonus.boxes[static_cast<size_t>(i)]);
        shownKinds.push_back(bonus.kinds[static_cast<size_t>(i)]);
    }
    const int64_t total = bonus.found * bonus.times;
    Params answer{{1, *id},
                  {2, true},
                  {3, content},
                  {4, shownIds},
                  {5, shownAmounts},
                  {6, bonus.found},
                  {8, WinKindOf(total, bonus.bet)},
                  {9, total},
                  {10, bonus.kinds[at]},
                  {11, shownKinds},
                  {12, ends}};
    if (ends) {
        answer.Set(7, total);
        if (total > 0) host_.AddGold(uid, total);
        player.inHand = total;
        player.bonus.reset();
    } else {
        ++bonus.row;
    }
    host_.Answer(uid, code, 0, std::move(answer));
}

}  // namespace devserver::slots
