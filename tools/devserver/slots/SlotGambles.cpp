// The gambles of the fruit, monkey-king and Bau Cua themes. The card-swap gamble (fruit, monkey king) deals
// two condition cards for the amount in hand; the player may swap them a few times, then picks one of four
// face-down cards: a face that matches a condition card doubles the stake, or quadruples it when both
// condition cards show that face; any other face loses it. The Bau Cua spinner doubles the stake on the side
// guessed. Both play at even odds, and each stakes only what the last spin or gamble left in hand.
#include <array>

#include "core/setup/EnumGameId.h"
#include "devserver/slots/SlotSpins.h"
#include "net/HanhDong.h"

namespace devserver::slots {

namespace {

using linklib::Params;
using H = net::HanhDong;
using G = core::EnumGameId;

constexpr uint32_t kFaces = 4;
constexpr int32_t kCards = 4;
constexpr int64_t kMatchPays = 2, kPairPays = 4;
// The Bau Cua spinner's answer to a stake it does not take: its return code alone, with no draw and no
// amount, which would read as a lost spin.
constexpr int16_t kNotPlayed = 1;

// The pick's answer keys (both card-swap themes) and the deal's.
enum PickKey : uint8_t { kState = 1, kPosition = 2, kFace = 3, kOthers = 4, kInHand = 5, kDraw = 6 };
enum DealKey : uint8_t { kDealFaces = 1, kDealMade = 2 };

// The faces a theme's cards show: the fruit theme's are the four suits, the monkey king's his four pilgrims.
uint8_t FirstFace(uint8_t game) {
    return game == static_cast<uint8_t>(G::GSlotHoaQua) ? uint8_t{3} : uint8_t{0};
}

// Whether the request is the card-swap gamble of the theme it was sent in.
bool CardSwapOf(uint8_t game, int32_t code) {
    switch (static_cast<H>(code)) {
        case H::DoiBaiGameBlingHoaQua:
        case H::ChoiGameblingHoaQua:
            return game == static_cast<uint8_t>(G::GSlotHoaQua);
        case H::DoiBaiGameBlingTayDuKy:
        case H::ChoiGamblingTayDuKy:
            return game == static_cast<uint8_t>(G::GSlotTayDuKy);
        default:
            return false;
    }
}

}  // namespace

void SlotSpins::DealCards(int32_t uid, const SlotTheme& theme, int32_t code, const Params& request) {
    Player& player = Of(uid, theme.game);
    const int64_t stake = request.TryGetLong(1).value_or(0);
    const auto fresh = request.TryGet<bool>(2);
    // A fresh deal comes as the gamble opens and after each won pick; a swap needs a deal to swap and a
    // swap left.
    const bool dealt = fresh && (*fresh || (player.condition && player.swapsLeft > 0));
    if (!CardSwapOf(theme.game, code) || stake <= 0 || stake != player.inHand || !dealt)
        return host_.Answer(uid, code, 0, Params{{kDealMade, false}});
    player.swapsLeft = *fresh ? kCardSwaps : player.swapsLeft - 1;
    const uint8_t first = FirstFace(theme.game);
    const std::array<uint8_t, 2> cards{static_cast<uint8_t>(first + random_.Below(kFaces)),
                                       static_cast<uint8_t>(first + random_.Below(kFaces))};
    player.condition = cards;
    host_.Answer(uid, code, 0,
                 Params{{kDealFaces, linklib::Bytes(cards.begin(), cards.end())}, {kDealMade, true}});
}

void SlotSpins::PickCard(int32_t uid, const SlotTheme& theme, int32_t code, const Params& request) {
    Player& player = Of(uid, theme.game);
    const auto position = request.TryGetInt(1);
    const int64_t stake = request.TryGetLong(2).value_or(0);
    const int64_t draw = ++draw_;
    if (!CardSwapOf(theme.game, code) || !player.condition || !position || *position < 0 ||
        *position >= kCards || stake <= 0 || stake != player.inHand)
        return host_.Answer(uid, code, 0, Params{{kState, static_cast<uint8_t>(Refused)}, {kDraw, draw}});
    if (!host_.AddGold(uid, -stake))
        return host_.Answer(uid, code, 0,
                            Params{{kState, static_cast<uint8_t>(GambleShortGold)}, {kDraw, draw}});
    const uint8_t first = FirstFace(theme.game);
    std::array<uint8_t, kCards> faces{};
    for (uint8_t& face : faces) face = static_cast<uint8_t>(first + random_.Below(kFaces));
    const auto at = static_cast<size_t>(*position);
    const uint8_t face = faces[at];
    const auto [one, two] = *player.condition;
    int64_t pays = 0;
    if (one == two)
        pays = face == one ? kPairPays : 0;
    else if (face == one || face == two)
        pays = kMatchPays;
    const int64_t amount = stake * pays;
    if (amount > 0) host_.AddGold(uid, amount);
    player.inHand = amount;
    // The next pick is played against a new deal.
    player.condition.reset();
    linklib::Bytes others;
    for (size_t i = 0; i < faces.size(); ++i)
        if (i != at) others.push_back(faces[i]);
    host_.Answer(uid, code, 0,
                 Params{{kState, static_cast<uint8_t>(Played)},
                        {kPosition, *position},
                        {kFace, face},
                        {kOthers, std::move(others)},
                        {kInHand, amount},
                        {kDraw, draw}});
}

void SlotSpins::SpinSides(int32_t uid, const SlotTheme& theme, const Params& request) {
    const int32_t code = static_cast<int32_t>(H::ChoiGamblingBauCua);
    Player& player = Of(uid, theme.game);
    const auto upright = request.TryGet<bool>(1);
    const int64_t stake = request.TryGetLong(2).value_or(0);
    if (theme.game != static_cast<uint8_t>(G::GSlotBauCua) || !upright || stake <= 0 ||
        stake != player.inHand || !host_.AddGold(uid, -stake))
        return host_.Answer(uid, code, kNotPlayed, Params{});
    const int64_t draw = ++draw_;
    const bool drawn = random_.Below(2) == 0;
    const int64_t amount = drawn == *upright ? stake * kMatchPays : 0;
    if (amount > 0) host_.AddGold(uid, amount);
    player.inHand = amount;
    host_.Answer(uid, code, 0, Params{{1, drawn}, {3, amount}, {4, draw}});
}

}  // namespace devserver::slots
