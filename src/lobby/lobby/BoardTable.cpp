/*
 * Maps a game id to its board template and its controller slot. FindBoard scans the constant table
 * and passes the hit through WithStoredChoice, which can swap the template name, so the resource
 * to build comes from FindBoard and not straight from a table row.
 */
#include "lobby/lobby/BoardTable.h"

#include "platform/engine/Settings.h"

namespace lobby {

const std::array<BoardEntry, 18>& BoardTable() {
    using G = core::EnumGameId;
    // Slots run from 0 to 16 and index the controller's array of kBoardSlots, so a new row needs a
    // slot below that bound. GBaCay and GBaiCao both use 8, hence 18 rows on 17 slots.
    static constexpr std::array<BoardEntry, 18> table = {{
        {G::GPoker, "Poker_Board", 0},
        {G::GKenXocDia, "XocDiaKen_Board", 1},
        {G::GXocDia, "XocDia_Board", 2},
        {G::GMauBinh, "MauBinh_Board", 3},
        {G::GMauBinhChiAt, "MauBinhChiAt_Board", 4},
        {G::GBauCua, "Game_BauCua", 5},
        {G::GLieng, "Lieng_Board", 6},
        {G::GXiTo, "XiTo_Board", 7},
        {G::GBaCay, "BaCayBaiCao_Board", 8},
        {G::GBaiCao, "BaCayBaiCao_Board", 8},
        {G::GBaccarat, "Game_Baccarat", 9},
        {G::GABCD, "ABCD_Board", 10},
        {G::GCaoThap, "PanelGameCaoThap", 11},
        {G::GDoDen, "PanelGameDoDen", 12},
        {G::GLongHo, "LongHo_Board", 13},
        {G::GShanKoeMee, "ShanKoeMe_Board", 14},
        {G::GShanKoeMeeGolden, "ShanKoeMeGolden_Board", 15},
        {G::GBoogyi, "PanelGameBoogyi", 16},
    }};
    return table;
}

namespace {
// Bau Cua has a second board, with a player banker: a stored setting (off by default) opens it in place of
// the house table.
BoardEntry WithStoredChoice(BoardEntry entry) {
    // Without settings the entry keeps the table's template.
    const auto* settings = engine::Settings::Current();
    if (entry.game == core::EnumGameId::GBauCua && settings &&
        settings->GetBool("table.bau_cua_board", false))
        entry.resource = "BauCua_Board";
    return entry;
}
}  // namespace

std::optional<BoardEntry> FindBoard(core::EnumGameId game) {
    for (const auto& entry : BoardTable())
        if (entry.game == game) return WithStoredChoice(entry);
    return std::nullopt;
}

}  // namespace lobby
