// The slot themes' spins at one server: a spin stakes a total bet (or plays a won free spin), lands the
// reels on their strips, pays the winning lines by the pay table, awards free spins for scatters, opens the
// bonus boxes, pays a jackpot from its pool for five wilds on a line, and leaves the win to gamble. The
// gold moves on the player's account as the answers say, so that what the client shows adds up.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/dealers/DealerRandom.h"
#include "devserver/minigames/MiniGameHost.h"
#include "devserver/slots/SlotTheme.h"
#include "platform/link/Params.h"

namespace devserver::slots {

// reels[r][k]: the symbol of reel r at visible row k, row 0 lowest.
using Grid = std::array<std::array<int32_t, kRows>, kReels>;

// The pay lines: for each reel, the row the line runs through.
const std::vector<std::array<int32_t, kReels>>& PayLines();

struct LineWin {
    int32_t line = 0;
    int32_t symbol = 0;
    int32_t count = 0;  // reels from the left that make the win
    int32_t times = 0;  // line bets it pays
};

// Every line that pays, in line order: the run from the left of one symbol, wilds standing in for it (not
// for a scatter, piggy or bonus symbol); a run of wilds alone pays as wilds when that pays more.
std::vector<LineWin> LineWins(const SlotTheme& theme, const Grid& grid);

// The size of a win as the client shows it (0 none, 1 a win, 2 big, 3 mega), by the total bet it was won at.
uint8_t WinKindOf(int64_t win, int64_t bet);

class SlotSpins {
  public:
    // The spin answer's outcome (key 4).
    enum Outcome : uint8_t { Ok = 0, ShortGold = 1, WrongBet = 2 };
    // The gamble answers' state (key 1).
    enum GambleState : uint8_t { Refused = 0, Played = 1, GambleShortGold = 2 };
    // The condition cards a player may swap for new ones before each pick of the card-swap gamble.
    static constexpr int32_t kCardSwaps = 2;
    static constexpr int32_t kBoxes = 12;
    static constexpr int32_t kFruitBoxes = 22;
    static constexpr int32_t kMonkeyBoxes = 15;
    static constexpr int32_t kMonkeyOpenings = 4;  // openings the monkey king's boxes start with
    // The piggy bank's state in the answer to a look at it (key 1).
    enum PiggyState : uint8_t { PiggyFilling = 0, PiggyBreakable = 1, PiggyBroken = 2 };

    SlotSpins(minigames::MiniGameHost& host, std::vector<SlotTheme> themes, std::optional<uint64_t> seed);

    bool Deals(uint8_t game) const { return Find(game) != nullptr; }
    // The enter-game answer's keys for the theme: its bets, lines, pay table, jackpots and the player's
    // free spins and last reels.
    linklib::Params Entry(int32_t uid, uint8_t game);
    // A request of a player in a theme's screen; false when it is none of the slot requests answered here.
    bool OnRequest(int32_t uid, uint8_t game, int32_t code, const linklib::Params& request);

    int64_t Pool(uint8_t game, int32_t tier) const;
    int32_t FreeSpinsLeft(int32_t uid, uint8_t game) const;
    int64_t PiggyGold(int32_t uid, uint8_t game) const;

  private:
    struct Bonus {
        BonusGame game = BonusGame::Boxes;
        // -1 a skull (a losing fruit), 0 the potion, else gold; the monkey king's: 0 or less is that many
        // more openings
        std::vector<int64_t> boxes;
        std::vector<uint8_t> kinds;  // the fruit board's: 0 losing, 1 gold, 2 starred gold
        int32_t row = 0;             // the fruit row being picked from
        std::vector<bool> opened;
        int32_t times = 1;
        int64_t bet = 0;
        int64_t found = 0;
        int32_t skulls = 0;
        bool potion = false;
        int32_t allowed = 0;  // the monkey king's openings allowed, and made
        int32_t made = 0;
    };
    // What a spin adds to the bars under the reels: the piggy bank's gold, or the bonus marks that open the
    // monkey king's boxes once the bar is full.
    struct Bars {
        std::vector<std::vector<int32_t>> rows;  // per reel, the rows of the piggies or marks; -1 none
        float piggyPercent = 0;
        int64_t piggyAdded = 0;
        int32_t marks = 0;  // the marks collected, this spin's with them
        bool opensBonus = false;
    };
    struct Player {
        int32_t freeSpins = 0;
        int64_t freeBet = 0;    // the bet the free spins play at
        int64_t seriesWon = 0;  // won so far in the free spins of a series
        int64_t inHand = 0;     // what the player may gamble: the last win, then the gamble's amount
        std::optional<Grid> last;
        std::optional<Bonus> bonus;
        // The card-swap gamble's two condition cards, dealt for the amount in hand, and the swaps left.
        std::optional<std::array<uint8_t, 2>> condition;
        int32_t swapsLeft = 0;
        int64_t piggy = 0;  // the piggy bank's gold
        int32_t marks = 0;  // the bonus marks on the bar
    };

    const SlotTheme* Find(uint8_t game) const;
    Player& Of(int32_t uid, uint8_t game) { return players_[{uid, game}]; }
    void Spin(int32_t uid, const SlotTheme& theme, const linklib::Params& request);
    // A card's colour (184) or red or black (191): the stake must be what the player holds.
    void Gamble(int32_t uid, const SlotTheme& theme, int32_t code, const linklib::Params& request);
    // The fruit and monkey-king gambles: a deal or a swap of the condition cards (188, 195), then a pick
    // of one of four cards (189, 193) that pays when it matches one; and the Bau Cua spinner (181).
    void DealCards(int32_t uid, const SlotTheme& theme, int32_t code, const linklib::Params& request);
    void PickCard(int32_t uid, const SlotTheme& theme, int32_t code, const linklib::Params& request);
    void SpinSides(int32_t uid, const SlotTheme& theme, const linklib::Params& request);
    void OpenBox(int32_t uid, const SlotTheme& theme, const linklib::Params& request);
    // A fruit of the board's row in play (186): the row's other fruits are shown, a losing one ends the
    // round.
    void OpenFruit(int32_t uid, const SlotTheme& theme, const linklib::Params& request);
    Bonus MakeBonus(const SlotTheme& theme, int64_t bet, int32_t bonusSymbols);
    // The end of a box round: the boxes left closed and their contents, and its pay, found times the
    // multiplier, moved to the gold and left in hand for the gamble; the round is closed.
    struct RoundEnd {
        std::vector<int32_t> closedIds;
        std::vector<int64_t> closedContents;
        int64_t total = 0;
    };
    RoundEnd EndRound(int32_t uid, Player& player);
    // The piggies and marks a paid spin landed (SlotBonuses.cpp); a full bar of marks opens the monkey
    // king's boxes at the spin's bet.
    Bars FillBars(const SlotTheme& theme, Player& player, const Grid& grid, int64_t bet, bool free);
    // A box of the monkey king's (192): gold, or more openings; the last opening allowed ends the round.
    void OpenMonkeyBox(int32_t uid, const SlotTheme& theme, const linklib::Params& request);
    // The piggy bank's state (177): filling, or breakable with the gold it holds.
    void ShowPiggy(int32_t uid, const SlotTheme& theme);
    float PiggyPercent(const SlotTheme& theme, const Player& player) const;
    Grid Land(const SlotTheme& theme);
    template <class It>
    void Shuffle(It first, It last) {
        for (auto n = last - first; n > 1; --n)
            std::swap(first[n - 1], first[random_.Below(static_cast<uint32_t>(n))]);
    }
    // The jackpot a spin of that bet wins with five wilds on a line: the tier it takes part in, or none.
    const JackpotTier* TierOf(const SlotTheme& theme, int64_t bet) const;
    void TellPools(int32_t uid);

    minigames::MiniGameHost& host_;
    std::vector<SlotTheme> themes_;
    dealers::DealerRandom random_;
    std::map<std::pair<int32_t, uint8_t>, Player> players_;
    std::map<std::pair<uint8_t, int32_t>, int64_t> pools_;  // by game and tier
    int64_t spin_ = 700000;
    int64_t draw_ = 0;
};

}  // namespace devserver::slots
