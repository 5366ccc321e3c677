/*
 * Plays mini poker one player at a time, each spin settled within its own request, so there is no
 * clock and nobody else to tell. Spin takes the stake, deals, pays and then records the outcome in
 * lines_ and winners_, which History and Ranking read back later. Replies leave through AnswerTo,
 * which adds the game's id under key 255.
 */
#include "devserver/minigames/MiniPokerSpins.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "devserver/minigames/MiniRounds.h"

namespace devserver::minigames {

namespace {
constexpr uint8_t kMiniPoker = 18;

// The history's cards, as the client reads its key 5: one row of five card ids a spin.
struct ArrayResponseData {
    std::vector<std::vector<int32_t>> Mang;
};
// The macro takes the member's name as the JSON key, so renaming Mang changes the text sent. One
// spin gives {"Mang":[[0,4,8,12,16]]}.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ArrayResponseData, Mang)
}  // namespace

MiniPokerSpins::MiniPokerSpins(MiniGameHost& host, std::optional<uint64_t> seed)
    : host_(host), random_(seed) {}

void MiniPokerSpins::AnswerTo(int32_t uid, int32_t code, int16_t returnCode, linklib::Params params) {
    params.Set(kGameKey, kMiniPoker);
    host_.Answer(uid, code, returnCode, std::move(params));
}

void MiniPokerSpins::Open(int32_t uid) {
    AnswerTo(uid, kOpen, 0,
             linklib::Params{{2, std::vector<int64_t>(kStakes.begin(), kStakes.end())},
                             {3, std::vector<float>(kMultipliers.begin(), kMultipliers.end())}});
}

void MiniPokerSpins::Spin(int32_t uid, const linklib::Params& request) {
    const auto stake = request.TryGetLong(1);
    if (!stake || std::find(kStakes.begin(), kStakes.end(), *stake) == kStakes.end())
        return AnswerTo(uid, kStake, WrongStake, {});
    // AddGold moves nothing when it fails, so the balance check and the debit are one step. Past
    // this line the stake is gone.
    if (!host_.AddGold(uid, -*stake)) return AnswerTo(uid, kStake, ShortGold, {});
    std::array<int32_t, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    // A Fisher-Yates shuffle from the top down. The bound is i + 1 so that a card may also stay
    // where it is.
    for (size_t i = deck.size() - 1; i > 0; --i)
        std::swap(deck[i], deck[random_.Below(static_cast<uint32_t>(i + 1))]);
    std::array<int32_t, 5> cards{};
    std::copy_n(deck.begin(), cards.size(), cards.begin());
    const HandTypes hand = HandOf(cards);
    // The stake was already taken, so this is the full return: a pair at 1000 pays 1000 and leaves
    // the gold where it began. The hand's value is the index, so kMultipliers must keep the order
    // of HandTypes.
    const auto win = static_cast<int64_t>(
        std::llround(static_cast<double>(*stake) * kMultipliers[static_cast<size_t>(hand)]));
    if (win > 0) host_.AddGold(uid, win);
    ++spin_;
    winners_.Add(uid, win);
    lines_.Add(uid, Line{spin_, host_.ClockText(), *stake, win > 0 ? win : -*stake, cards});
    AnswerTo(uid, kStake, Ok,
             linklib::Params{{3, std::vector<int32_t>(cards.begin(), cards.end())},
                             {4, win},
                             {5, static_cast<int32_t>(hand)},
                             {6, spin_}});
}

void MiniPokerSpins::History(int32_t uid) {
    // The lists run in parallel: one index is the same spin in each, so every line must add to all
    // five.
    std::vector<int64_t> ids, stakes, nets;
    std::vector<std::string> times;
    ArrayResponseData cards;
    for (const Line& l : lines_.Of(uid)) {
        ids.push_back(l.id);
        times.push_back(l.time);
        stakes.push_back(l.stake);
        nets.push_back(l.net);
        cards.Mang.emplace_back(l.cards.begin(), l.cards.end());
    }
    AnswerTo(
        uid, kHistory, 0,
        linklib::Params{{1, ids}, {2, times}, {3, stakes}, {4, nets}, {5, nlohmann::json(cards).dump()}});
}

void MiniPokerSpins::Ranking(int32_t uid) {
    AnswerTo(uid, kRanking, 0, winners_.Top(host_));
}

}  // namespace devserver::minigames
