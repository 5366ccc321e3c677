#include "devserver/slots/SlotTheme.h"

#include <algorithm>

namespace devserver::slots {

SlotTheme HallTheme(uint8_t game, int32_t symbols) {
    SlotTheme t;
    t.game = game;
    t.symbols = symbols;
    t.bets = {200, 500, 1000, 2000, 5000, 10000};
    t.freeSpins = {8, 12, 15};
    t.jackpots = {{1, 200, 1000, 500000}, {2, 2000, 5000, 2000000}, {3, 10000, 10000, 10000000}};
    return t;
}

std::vector<Pay> HallPays() {
    return {{0, {5, 10, 25}},   {1, {5, 15, 30}},   {2, {10, 20, 40}},   {3, {10, 25, 50}},
            {4, {20, 50, 100}}, {5, {25, 75, 150}}, {9, {30, 100, 250}}, {kWild, {50, 200, 1000}}};
}

int32_t SymbolAt(std::string_view strip, size_t index) {
    const char c = strip[index % strip.size()];
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

const std::vector<SlotTheme>& Themes() {
    static const std::vector<SlotTheme> themes{BauCuaTheme(), ThanTaiTheme(), HoaQuaTheme(), TamQuocTheme(),
                                               TayDuKyTheme()};
    return themes;
}

const SlotTheme* FindTheme(uint8_t game) {
    const auto& all = Themes();
    const auto it =
        std::find_if(all.begin(), all.end(), [game](const SlotTheme& t) { return t.game == game; });
    return it == all.end() ? nullptr : &*it;
}

}  // namespace devserver::slots
