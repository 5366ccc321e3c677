/*
 * Answers a player's slot requests and plays the spin itself. OnRequest finds the theme by game id
 * and hands the request to one handler by its code; Entry builds the answer for a player coming
 * into a theme's screen. What has to outlast one request sits in the Player record, kept per user
 * and game. Spin leaves the amount a gamble's stake must equal in inHand and the box round in
 * bonus, while free spins carry their bet and running total from one spin to the next. The jackpot
 * pools are shared by all players of a theme.
 */
#include "devserver/slots/SlotSpins.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/records/SlotRecords.h"
#include "core/setup/EnumGameId.h"
#include "net/HanhDong.h"

namespace devserver::slots {

namespace {

using linklib::Params;
using H = net::HanhDong;

// Every spin plays all the lines, so this must equal the size of PayLines(): the line bet is the
// total bet divided by it.
constexpr int32_t kLineCount = 20;
// A win this many total bets or more is shown as a big win, or a mega win.
constexpr int64_t kBigWinBets = 10;
constexpr int64_t kMegaWinBets = 25;
// The part of a staked bet, in hundredths, that goes into the pool of the jackpot the bet plays for.
constexpr int64_t kPoolShare = 1;

// The reels' rows of the scatters, or of the bonus symbols, as the client reads them; -1 is no row.
struct ReelRows {
    // One inner list per reel. Entry uses the same shape for the last reels, but puts the symbols
    // themselves in it instead of row numbers.
    std::vector<std::vector<int32_t>> Mang;
};
// The macro takes the member names as the JSON keys, so renaming a member here or in the rows
// below changes what the client receives.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ReelRows, Mang)

struct PayRow {
    int32_t Symbol = 0;
    // Runs parallel to NumberBonus: NumberSymbol[i] symbols give NumberBonus[i], in the unit HeSo
    // names.
    std::vector<int32_t> NumberSymbol;
    uint8_t HeSo = 0;  // 0 line bets, 1 free spins, 2 the bonus game
    std::vector<int32_t> NumberBonus;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PayRow, Symbol, NumberSymbol, HeSo, NumberBonus)

struct TierRow {
    int32_t Type = 0;
    int64_t MinBet = 0;
    int64_t MaxBet = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TierRow, Type, MinBet, MaxBet)

struct PoolRow {
    uint8_t IdGame = 0;
    // The three amounts are the pools of tier types 1, 2 and 3, in that order, as TellPools fills
    // them.
    int64_t SoTienHuMinor = 0;
    int64_t SoTienHuMajor = 0;
    int64_t SoTienHuGrand = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PoolRow, IdGame, SoTienHuMinor, SoTienHuMajor, SoTienHuGrand)

bool Special(int32_t symbol) {
    // The symbols that make no run on a pay line. When one follows the leading wilds, LineWins can
    // pay only those wilds.
    return symbol == kScatter || symbol == kPiggy || symbol == kBonus;
}

// The line bets paid for a run. The table starts at three of a kind, so a count of 3, 4 or 5 reads
// entry 0, 1 or 2; a shorter run, or a symbol without a pay row, gives 0.
int32_t Times(const SlotTheme& theme, int32_t symbol, int32_t count) {
    if (count < 3) return 0;
    const auto it = std::find_if(theme.pays.begin(), theme.pays.end(),
                                 [symbol](const Pay& p) { return p.symbol == symbol; });
    return it == theme.pays.end() ? 0 : it->times[static_cast<size_t>(count - 3)];
}

// Counts over the whole grid, not along a line, so the result can exceed the number of reels. A
// caller that indexes a three-entry table with it has to cap it first.
int32_t CountOf(const Grid& grid, int32_t symbol) {
    int32_t n = 0;
    for (const auto& reel : grid) n += static_cast<int32_t>(std::count(reel.begin(), reel.end(), symbol));
    return n;
}

// Each reel's rows that hold the symbol, -1 for a reel without it.
ReelRows RowsOf(const Grid& grid, int32_t symbol) {
    ReelRows rows;
    for (const auto& reel : grid) {
        std::vector<int32_t> at;
        for (size_t k = 0; k < kRows; ++k)
            if (reel[k] == symbol) at.push_back(static_cast<int32_t>(k));
        // A reel without the symbol still gets an entry, which keeps the outer index equal to the
        // reel number.
        if (at.empty()) at.push_back(-1);
        rows.Mang.push_back(std::move(at));
    }
    return rows;
}

std::string Dump(const auto& record) {
    return nlohmann::json(record).dump();
}

}  // namespace

// The larger threshold is tested first, as a mega win also passes the big one. At a bet of 1000, a
// win of 9999 gives 1, 10000 gives 2 and 25000 gives 3.
uint8_t WinKindOf(int64_t win, int64_t bet) {
    if (win <= 0) return 0;
    if (win >= kMegaWinBets * bet) return 3;
    if (win >= kBigWinBets * bet) return 2;
    return 1;
}

// A line's position in this list is the index sent to the client, and Spin relies on the first
// three being the middle, lowest and highest row. Reordering the list changes both.
const std::vector<std::array<int32_t, kReels>>& PayLines() {
    static const std::vector<std::array<int32_t, kReels>> lines{
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1},
        {1, 0, 1, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
        {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0}};
    return lines;
}

// Each line is judged first by its leading wilds, then by the first other symbol with those wilds
// counted in. For wild, wild, A, A, B the wilds run 2 and pay nothing, while A runs 4 and pays as
// four of a kind.
std::vector<LineWin> LineWins(const SlotTheme& theme, const Grid& grid) {
    std::vector<LineWin> wins;
    const auto& lines = PayLines();
    for (size_t l = 0; l < lines.size(); ++l) {
        std::array<int32_t, kReels> on{};
        for (size_t r = 0; r < kReels; ++r) on[r] = grid[r][static_cast<size_t>(lines[l][r])];
        int32_t wilds = 0;
        while (wilds < static_cast<int32_t>(kReels) && on[static_cast<size_t>(wilds)] == kWild) ++wilds;
        LineWin best{static_cast<int32_t>(l), kWild, wilds, Times(theme, kWild, wilds)};
        // Five wilds leave no other symbol to look at, and reading on[wilds] would then pass the
        // end of the array.
        if (wilds < static_cast<int32_t>(kReels) && !Special(on[static_cast<size_t>(wilds)])) {
            const int32_t symbol = on[static_cast<size_t>(wilds)];
            int32_t run = wilds;
            while (run < static_cast<int32_t>(kReels) &&
                   (on[static_cast<size_t>(run)] == symbol || on[static_cast<size_t>(run)] == kWild))
                ++run;
            const int32_t times = Times(theme, symbol, run);
            // On equal pay the wilds keep the line; the symbol has to pay strictly more.
            if (times > best.times) best = {static_cast<int32_t>(l), symbol, run, times};
        }
        if (best.times > 0) wins.push_back(best);
    }
    return wins;
}

SlotSpins::SlotSpins(minigames::MiniGameHost& host, std::vector<SlotTheme> themes,
                     std::optional<uint64_t> seed)
    : host_(host), themes_(std::move(themes)), random_(seed) {
    // Reads the member, not the parameter, which has been moved from by now. Each pool starts at
    // its tier's seed, the value it returns to after a jackpot.
    for (const SlotTheme& t : themes_)
        for (const JackpotTier& tier : t.jackpots) pools_[{t.game, tier.type}] = tier.seed;
}

// The pointer leads into themes_, so it holds only as long as that vector is not changed.
const SlotTheme* SlotSpins::Find(uint8_t game) const {
    const auto it =
        std::find_if(themes_.begin(), themes_.end(), [game](const SlotTheme& t) { return t.game == game; });
    return it == themes_.end() ? nullptr : &*it;
}

// Looks up without inserting, so a theme that lacks a tier reports 0 and gains no pool.
int64_t SlotSpins::Pool(uint8_t game, int32_t tier) const {
    const auto it = pools_.find({game, tier});
    return it == pools_.end() ? 0 : it->second;
}

int32_t SlotSpins::FreeSpinsLeft(int32_t uid, uint8_t game) const {
    const auto it = players_.find({uid, game});
    return it == players_.end() ? 0 : it->second.freeSpins;
}

// Both bounds are inclusive, and the first matching tier wins. A bet outside every tier gives
// null: it neither feeds a pool nor wins one.
const JackpotTier* SlotSpins::TierOf(const SlotTheme& theme, int64_t bet) const {
    const auto it = std::find_if(theme.jackpots.begin(), theme.jackpots.end(),
                                 [bet](const JackpotTier& t) { return t.minBet <= bet && bet <= t.maxBet; });
    return it == theme.jackpots.end() ? nullptr : &*it;
}

// Each reel stops at its own random place and shows the neighbouring symbols of its strip from
// there, row 0 first. stop + k can run past the strip's length, so SymbolAt gets positions beyond
// the last symbol.
Grid SlotSpins::Land(const SlotTheme& theme) {
    Grid grid{};
    for (size_t r = 0; r < kReels; ++r) {
        const std::string_view strip = theme.strips[r];
        const size_t stop = random_.Below(static_cast<uint32_t>(strip.size()));
        for (size_t k = 0; k < kRows; ++k) grid[r][k] = SymbolAt(strip, stop + k);
    }
    return grid;
}

Params SlotSpins::Entry(int32_t uid, uint8_t game) {
    const SlotTheme* theme = Find(game);
    if (!theme) return Params{{1, game}};
    Player& player = Of(uid, game);
    // A win left ungambled stays the player's; it is not offered again on the next entry.
    player.inHand = 0;
    // A bonus left before its end is settled with what was found: the new screen cannot take it up again.
    if (player.bonus) {
        // The gold found is paid only here or at the round's end, so it must be added before the
        // round is dropped. 300 found at a multiplier of 2 pays 600.
        const int64_t found = player.bonus->found * player.bonus->times;
        if (found > 0) host_.AddGold(uid, found);
        player.bonus.reset();
    }
    // A first visit has no earlier spin to show, so reels are drawn for display only. That uses up
    // random numbers, which shifts the later draws of a seeded run.
    if (!player.last) player.last = Land(*theme);

    std::vector<PayRow> table;
    for (const Pay& p : theme->pays)
        table.push_back({p.symbol, {3, 4, 5}, 0, std::vector<int32_t>(p.times.begin(), p.times.end())});
    table.push_back(
        {kScatter, {3, 4, 5}, 1, std::vector<int32_t>(theme->freeSpins.begin(), theme->freeSpins.end())});
    if (theme->bonus != BonusGame::None)
        table.push_back(
            {kBonus, {3, 4, 5}, 2, std::vector<int32_t>(theme->bonusTimes.begin(), theme->bonusTimes.end())});
    std::vector<TierRow> tiers;
    for (const JackpotTier& t : theme->jackpots) tiers.push_back({t.type, t.minBet, t.maxBet});
    std::vector<std::vector<int32_t>> lines;
    for (const auto& line : PayLines()) lines.emplace_back(line.begin(), line.end());
    ReelRows last;
    for (const auto& reel : *player.last) last.Mang.emplace_back(reel.begin(), reel.end());

    const float piggy = PiggyPercent(*theme, player);
    Params p{{1, game},           {2, theme->symbols}, {3, theme->bets},
             {4, kLineCount},     {5, theme->bets},    {6, theme->bets.front()},
             {7, Dump(table)},    {8, lines},          {9, player.freeSpins},
             {10, piggy},         {11, Dump(tiers)},   {12, false},
             {13, Pool(game, 1)}, {14, Pool(game, 2)}, {15, Pool(game, 3)},
             {16, int32_t{0}},    {17, int64_t{0}},    {18, int32_t{0}},
             {19, false},         {20, Dump(last)},    {21, int64_t{0}}};
    // Key 22 is sent only for themes with a bar of bonus marks.
    if (theme->bonusMarks > 0) p.Set(22, theme->bonusMarks);
    return p;
}

// True means the request was taken up here, even when the handler refuses it; false is left for an
// unknown game or a code not listed below.
bool SlotSpins::OnRequest(int32_t uid, uint8_t game, int32_t code, const Params& request) {
    const SlotTheme* theme = Find(game);
    if (!theme) return false;
    switch (static_cast<H>(code)) {
        case H::Quay:
            Spin(uid, *theme, request);
            return true;
        case H::ChoiGamblingThanTai:
        case H::ChoiGamblingTamQuoc:
            Gamble(uid, *theme, code, request);
            return true;
        case H::DoiBaiGameBlingHoaQua:
            // The red-or-black theme says so as its gamble opens; its guesses carry the stake themselves.
            if (game == static_cast<uint8_t>(core::EnumGameId::GSlotTamQuoc)) return true;
            // Any other theme sending this code reaches DealCards too, which refuses it unless it
            // is that theme's own gamble.
            [[fallthrough]];
        case H::DoiBaiGameBlingTayDuKy:
            DealCards(uid, *theme, code, request);
            return true;
        case H::ChoiGameblingHoaQua:
        case H::ChoiGamblingTayDuKy:
            PickCard(uid, *theme, code, request);
            return true;
        case H::ChoiGamblingBauCua:
            SpinSides(uid, *theme, request);
            return true;
        case H::MoHomBonusThanTai:
            OpenBox(uid, *theme, request);
            return true;
        case H::MoHomBonusHoaQua:
            OpenFruit(uid, *theme, request);
            return true;
        case H::MoHomBonusTayDuKy:
            OpenMonkeyBox(uid, *theme, request);
            return true;
        case H::XemPiggy:
            ShowPiggy(uid, *theme);
            return true;
        default:
            return false;
    }
}

void SlotSpins::Spin(int32_t uid, const SlotTheme& theme, const Params& request) {
    const int32_t code = static_cast<int32_t>(H::Quay);
    Player& player = Of(uid, theme.game);
    // Fixed before the counter drops: the last free spin brings it to 0, yet must still count as
    // free in everything below.
    const bool free = player.freeSpins > 0;
    // A free spin ignores the bet in the request and plays at the one that won the series. A paid
    // request without a bet reads as 0.
    const int64_t bet = free ? player.freeBet : request.TryGetLong(1).value_or(0);
    if (!free) {
        // Checked before any gold moves, so a bet not on the theme's list costs nothing and
        // changes no state.
        if (std::find(theme.bets.begin(), theme.bets.end(), bet) == theme.bets.end())
            return host_.Answer(uid, code, 0, Params{{4, static_cast<uint8_t>(WrongBet)}});
        if (!host_.AddGold(uid, -bet))
            return host_.Answer(uid, code, 0, Params{{4, static_cast<uint8_t>(ShortGold)}});
        // The share goes in before the reels land, so a jackpot won by this spin includes it. A
        // bet of 10000 adds 100; the division drops fractions, so a bet under 100 adds nothing.
        if (const JackpotTier* tier = TierOf(theme, bet))
            pools_[{theme.game, tier->type}] += bet * kPoolShare / 100;
    } else {
        --player.freeSpins;
    }
    // A new spin gives up the chance to gamble the previous win. A refused spin returns earlier
    // and leaves that amount in hand.
    player.inHand = 0;
    const Grid grid = Land(theme);
    player.last = grid;
    // Whole division: a total bet of 1000 makes a line bet of 50, and a line paying 5 times is
    // then worth 250.
    const int64_t lineBet = bet / kLineCount;

    std::vector<core::KetQuaDong> won;
    int64_t win = 0;
    bool fiveWilds = false;
    for (const LineWin& w : LineWins(theme, grid)) {
        core::KetQuaDong line;
        line.IndexDong = w.line;
        for (int32_t r = 0; r < w.count; ++r) line.ViTriDiemAnTrongDong.push_back(r);
        line.HeSoAnCuaDong = w.times;
        line.SoTienThangCuaDong = lineBet * w.times;
        win += line.SoTienThangCuaDong;
        // Seen only among paying lines, so the jackpot also depends on the theme's pay table
        // having a pay for five wilds.
        fiveWilds = fiveWilds || (w.symbol == kWild && w.count == static_cast<int32_t>(kReels));
        won.push_back(std::move(line));
    }
    // Paid once per spin, however many lines show five wilds.
    if (fiveWilds) {
        if (const JackpotTier* tier = TierOf(theme, bet)) {
            int64_t& pool = pools_[{theme.game, tier->type}];
            // Copied before the reset, because pool is a reference to the stored amount.
            const int64_t jackpot = pool;
            pool = tier->seed;
            win += jackpot;
            host_.Tell(uid, static_cast<int32_t>(H::TrungJackpot),
                       Params{{1, theme.game},
                              {2, tier->type},
                              {3, uid},
                              {4, host_.Name(uid)},
                              {5, jackpot},
                              {7, false}});
        }
    }

    const int32_t scatters = CountOf(grid, kScatter);
    int32_t freeWon = 0;
    if (scatters >= 3) {
        // Scatters count anywhere on the grid, so there may be more than five; six read the last
        // entry, as five do.
        freeWon = theme.freeSpins[static_cast<size_t>(std::min(scatters, 5) - 3)];
        // Only a paid spin starts a series and sets its bet. Scatters landing in a free spin add
        // to the spins left and keep the bet and the running total.
        if (!free) {
            player.freeBet = bet;
            player.seriesWon = 0;
        }
        player.freeSpins += freeWon;
    }
    int32_t boxes = 0, bonusTimes = 0;
    std::vector<core::KetQuaDong> bonusLines;
    const int32_t bonusSymbols = CountOf(grid, kBonus);
    // A round still open is kept; new bonus symbols do not replace it.
    if (theme.bonus != BonusGame::None && bonusSymbols >= 3 && !player.bonus) {
        player.bonus = MakeBonus(theme, bet, bonusSymbols);
        boxes = static_cast<int32_t>(player.bonus->boxes.size());
        bonusTimes = player.bonus->times;
        // The bonus symbols are shown on the rows they lie on: the middle, lowest and highest row are the
        // first three pay lines.
        static constexpr std::array<int32_t, kRows> kRowLine{1, 0, 2};
        for (size_t k = 0; k < kRows; ++k) {
            core::KetQuaDong line;
            line.IndexDong = kRowLine[k];
            for (size_t r = 0; r < kReels; ++r)
                if (grid[r][k] == kBonus) line.ViTriDiemAnTrongDong.push_back(static_cast<int32_t>(r));
            if (!line.ViTriDiemAnTrongDong.empty()) bonusLines.push_back(std::move(line));
        }
    }
    const Bars bars = FillBars(theme, player, grid, bet, free);
    if (bars.opensBonus) {
        boxes = kMonkeyBoxes;
        // FillBars has to leave a round in player.bonus whenever it reports opensBonus, as it is
        // dereferenced here without a check.
        bonusTimes = player.bonus->times;
    }

    if (win > 0) host_.AddGold(uid, win);
    int64_t seriesEnd = 0;
    if (free) {
        player.seriesWon += win;
        // Tested after new free spins were added, so scatters on the last free spin carry the
        // series on. Each spin's win is credited as it falls and the total is only reported: wins
        // of 200, 0 and 300 show 500 at the end, of which 300 is credited now.
        if (player.freeSpins == 0) seriesEnd = player.seriesWon;
    }
    // At the end of a series its whole is the total shown, and what the player may gamble.
    const int64_t shown = seriesEnd > 0 ? seriesEnd : win;
    // No gamble is offered while free spins remain or when this spin opened boxes.
    const bool gamble = shown > 0 && player.freeSpins == 0 && boxes == 0;
    if (gamble) player.inHand = shown;
    // Read after the win is credited, so the balance sent already contains it.
    const int64_t gold = host_.Gold(uid);
    std::vector<std::vector<int32_t>> reels;
    for (const auto& reel : grid) reels.emplace_back(reel.begin(), reel.end());

    Params answer{{4, static_cast<uint8_t>(Ok)},
                  {5, uint8_t{0}},
                  {6, reels},
                  {7, player.freeSpins},
                  {8, Dump(freeWon > 0 ? RowsOf(grid, kScatter) : ReelRows{})},
                  {9, freeWon},
                  {10, nlohmann::json(won).dump()},
                  {11, shown},
                  {12, gold},
                  {13, uint8_t{free ? uint8_t{1} : uint8_t{0}}},
                  {14, seriesEnd},
                  {15, seriesEnd > 0 ? "Free spins won" : ""},
                  {16, freeWon > 0},
                  {17, false},
                  {18, Dump(ReelRows{bars.rows})},
                  {19, bars.piggyPercent},
                  {20, bars.piggyAdded},
                  {21, win},
                  {22, WinKindOf(shown, bet)},
                  {23, gamble},
                  {24, boxes},
                  {25, bonusTimes},
                  {26, false},
                  {27, ++spin_},
                  {28, gold},
                  {29, int32_t{0}},
                  {30, bars.marks},
                  {31, "[]"},
                  {32, int64_t{0}}};
    if (!bonusLines.empty()) answer.Set(33, nlohmann::json(bonusLines).dump());
    host_.Answer(uid, code, 0, std::move(answer));
    if (!free) TellPools(uid);
}

// Sends the pools of all themes, not just the one played, but to this player alone. A tier that a
// theme does not have goes out as 0.
void SlotSpins::TellPools(int32_t uid) {
    std::vector<PoolRow> rows;
    for (const SlotTheme& t : themes_)
        rows.push_back({t.game, Pool(t.game, 1), Pool(t.game, 2), Pool(t.game, 3)});
    host_.Tell(uid, static_cast<int32_t>(H::CapNhatJackPot), Params{{1, Dump(rows)}, {2, false}});
}

}  // namespace devserver::slots
