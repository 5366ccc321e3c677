// What follows a spin: gambling its win on a card's colour or suit (god of wealth) or on red or black
// (three kingdoms), and the god of wealth's bonus boxes.
#include <algorithm>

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

bool IsRed(uint8_t suit) {
    return suit == kDiamonds || suit == kHearts;
}

}  // namespace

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
    if (!player.bonus || !id || *id < 0 || *id >= static_cast<int32_t>(player.bonus->boxes.size()) ||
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
        std::vector<int32_t> closedIds;
        std::vector<int64_t> closedContents;
        for (size_t i = 0; i < bonus.boxes.size(); ++i) {
            if (bonus.opened[i]) continue;
            closedIds.push_back(static_cast<int32_t>(i));
            closedContents.push_back(bonus.boxes[i]);
        }
        const int64_t total = bonus.found * bonus.times;
        if (total > 0) host_.AddGold(uid, total);
        answer.Set(4, closedIds);
        answer.Set(5, closedContents);
        answer.Set(6, bonus.found);
        answer.Set(7, total);
        answer.Set(8, WinKindOf(total, bonus.bet));
        answer.Set(9, total);
        // The bonus's win is the spin's: the client offers it to the gamble.
        player.inHand = total;
        player.bonus.reset();
    }
    host_.Answer(uid, code, 0, std::move(answer));
}

}  // namespace devserver::slots
