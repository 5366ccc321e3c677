// One slot theme as this server spins it: the reel strips, the pay table, the scatter's free spins, the
// bonus game and the jackpot tiers. The tables are data, one small file per theme (themes/); the spin
// logic that reads them is the same for all (SlotSpins).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace devserver::slots {

// Symbol values as the client's reels draw them.
enum Symbol : int32_t { kWild = 6, kScatter = 7, kPiggy = 8, kBonus = 10 };

inline constexpr size_t kReels = 5;
inline constexpr size_t kRows = 3;

// What a line of three, four or five of a symbol pays, in line bets; a zero pays nothing.
struct Pay {
    int32_t symbol = 0;
    std::array<int32_t, 3> times{};
};

// The bonus game a theme opens when three or more bonus symbols land anywhere: the god of wealth's boxes,
// or the fruit board of four rows. The monkey king's fifteen boxes open on a full bar of bonus marks
// instead (SlotTheme::bonusMarks), never on the symbols of one spin.
enum class BonusGame { None, Boxes, Fruits, MonkeyKing };

// One jackpot tier and the total bets that take part in it (both ends included).
struct JackpotTier {
    int32_t type = 0;  // 1 minor, 2 major, 3 grand
    int64_t minBet = 0;
    int64_t maxBet = 0;
    int64_t seed = 0;  // the pool a tier starts from, and starts again from once won
};

struct SlotTheme {
    uint8_t game = 0;
    int32_t symbols = 0;  // kinds of symbol the client's reels draw from
    // One strip a reel, a symbol a character ('0'..'9', then 'a' for 10 ...); the reel stops at a random
    // place of its strip and shows three symbols in a row from there, wrapping at the end.
    std::array<std::string_view, kReels> strips;
    std::vector<int64_t> bets;  // the total bets a spin may stake, lowest first
    std::vector<Pay> pays;
    std::array<int32_t, 3> freeSpins{};  // for three, four and five scatters
    std::array<int32_t, 3>
        bonusTimes{};  // the bonus game's multiplier for three, four and five bonus symbols (the monkey
                       // king's: for a bar filled to its length, one mark over it, two or more over it)
    BonusGame bonus = BonusGame::None;
    int32_t bonusMarks = 0;  // the bonus bar's length, for a theme that shows one
    // The gold a piggy bank holds once it may be broken; 0 for a theme whose spins fill none. Each piggy
    // symbol landed by a paid spin puts a share of its bet in the bank.
    int64_t piggyFull = 0;
    std::vector<JackpotTier> jackpots;
};

// What the themes share: the bets, the free spins of three to five scatters and the jackpot tiers.
SlotTheme HallTheme(uint8_t game, int32_t symbols);
// The pay table's rows of the four low symbols, the two high ones, the third high one (9) and the wild.
std::vector<Pay> HallPays();

// The symbol of a strip's character.
int32_t SymbolAt(std::string_view strip, size_t index);

// The five themes of the hall, by game.
const std::vector<SlotTheme>& Themes();
const SlotTheme* FindTheme(uint8_t game);

SlotTheme BauCuaTheme();
SlotTheme ThanTaiTheme();
SlotTheme HoaQuaTheme();
SlotTheme TamQuocTheme();
SlotTheme TayDuKyTheme();

}  // namespace devserver::slots
