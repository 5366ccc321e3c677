// The per-game seat tables: values the tables must hold, their lengths, and reads outside them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/setup/SetupByGameId.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "support/LogCapture.h"

namespace {

using core::EnumGameId;
using core::SetupByGameId;
using engine::Vec3;
using G = EnumGameId;

// Checks the seat data of SetupByGameId from three sides: the raw tables (which games they hold
// and how many entries each has), the guarded lookups SeatLayout and Position, and the seat
// templates handed out by goPlayer. The guarded lookups give an empty result instead of reading
// outside a table, and LogCapture shows whether such a miss was also logged. The tables are only
// read here; the template loader is the one piece of shared state that a test replaces, and that
// test clears it again at its end. The helper below puts the game's name into failure messages,
// since several tests loop over many games.
std::string Name(G g) {
    return std::string(core::EnumGameIdName(g));
}

using testing_support::LogCapture;

// Samples seats 4 and 8 of six games. Seat 8 is the last index of a nine-entry row, so finding it
// also shows that the row is long enough.
TEST(SetupByGameId, NineSeatCardTablesShareTheirSeatPositions) {
    for (G g : {G::GPoker, G::GLieng, G::GBaCay, G::GBaiCao, G::GShanKoeMee, G::GShanKoeMeeGolden}) {
        auto seat4 = SetupByGameId::SeatLayout(g, 4);
        auto seat8 = SetupByGameId::SeatLayout(g, 8);
        // Both results are dereferenced next, so an empty one has to end the test here.
        ASSERT_TRUE(seat4 && seat8) << Name(g);
        EXPECT_EQ(seat4->player, (Vec3{220, 230, 0})) << Name(g);
        EXPECT_EQ(seat8->player, (Vec3{245, -180, 0})) << Name(g);
        EXPECT_EQ(SetupByGameId::StandUpPosition(g), (Vec3{0, -180, 0})) << Name(g);
    }
}

TEST(SetupByGameId, EveryTableHoldsTheGivenGamesWithTheirLengths) {
    using Lengths = std::map<G, size_t>;
    // The numbers are entry counts, so the highest valid seat is one less: 9 for GPoker means
    // seats 0 to 8. The expectations for the chat table below start from this map.
    const Lengths player = {{G::GPusoyDos, 6},  {G::GPoker, 9},      {G::GTLMN, 4},
                            {G::GTLMNKhmer, 4}, {G::GTaiXiu, 9},     {G::GSam, 4},
                            {G::GXocDia, 9},    {G::GXiTo, 5},       {G::GBauCua, 7},
                            {G::GLieng, 9},     {G::GMauBinh, 4},    {G::GMauBinhChiAt, 4},
                            {G::GBaCay, 9},     {G::GBaiCao, 9},     {G::GPhom, 4},
                            {G::GChan, 4},      {G::GXiDach, 5},     {G::GKenXiDach, 5},
                            {G::GKenXocDia, 9}, {G::GOanTuTi, 5},    {G::GBaccarat, 6},
                            {G::GABCD, 6},      {G::GLongHo, 6},     {G::GCaoThap, 6},
                            {G::GDoDen, 6},     {G::GShanKoeMee, 9}, {G::GShanKoeMeeGolden, 9},
                            {G::GBoogyi, 7}};
    // Chat rows match the seat rows except in five games, where they are longer, such as 9 against
    // 7 for GBauCua. The seat row still sets the limit for SeatLayout, so the extra entries are
    // not reached through it.
    Lengths chat = player;
    chat[G::GBauCua] = 9;
    chat[G::GABCD] = 8;
    chat[G::GCaoThap] = chat[G::GLongHo] = chat[G::GDoDen] = 7;
    const Lengths baiDanh = {{G::GPusoyDos, 6},  {G::GPoker, 9},   {G::GTLMN, 4},     {G::GTaiXiu, 9},
                             {G::GSam, 4},       {G::GXocDia, 9},  {G::GXiTo, 5},     {G::GBauCua, 9},
                             {G::GChan, 4},      {G::GXiDach, 5},  {G::GPhom, 4},     {G::GKenXiDach, 5},
                             {G::GKenXocDia, 9}, {G::GOanTuTi, 5}, {G::GBaccarat, 6}, {G::GABCD, 8}};
    const Lengths vatPham = {{G::GPusoyDos, 6}, {G::GPoker, 9},     {G::GTLMN, 4},      {G::GTLMNKhmer, 4},
                             {G::GTaiXiu, 9},   {G::GSam, 4},       {G::GXocDia, 9},    {G::GXiTo, 5},
                             {G::GBauCua, 9},   {G::GLieng, 9},     {G::GMauBinh, 4},   {G::GMauBinhChiAt, 4},
                             {G::GBaCay, 9},    {G::GBaiCao, 9},    {G::GPhom, 4},      {G::GChan, 4},
                             {G::GXiDach, 5},   {G::GKenXiDach, 5}, {G::GKenXocDia, 9}, {G::GOanTuTi, 5},
                             {G::GBaccarat, 6}, {G::GABCD, 8},      {G::GCaoThap, 7}};
    const Lengths baiUp = {{G::GPusoyDos, 6}, {G::GPoker, 9}, {G::GTLMN, 4},      {G::GTLMNKhmer, 4},
                           {G::GTaiXiu, 9},   {G::GSam, 4},   {G::GXocDia, 9},    {G::GXiTo, 5},
                           {G::GBauCua, 9},   {G::GLieng, 9}, {G::GBaCay, 9},     {G::GBaiCao, 9},
                           {G::GPhom, 4},     {G::GChan, 4},  {G::GKenXocDia, 9}, {G::GOanTuTi, 5},
                           {G::GBaccarat, 6}, {G::GABCD, 8},  {G::GCaoThap, 7},   {G::GLongHo, 7}};
    // One game leaves and one joins, so this map has 23 games just like vatPham. Only the lookup
    // by game, not the size comparison, can tell the two sets apart.
    Lengths card = vatPham;
    card.erase(G::GCaoThap);
    card[G::GBoogyi] = 7;
    // The same swap on the 16 games of baiDanh: GPusoyDos goes, GTLMNKhmer comes.
    Lengths card3 = baiDanh;
    card3.erase(G::GPusoyDos);
    card3[G::GTLMNKhmer] = 4;

    // Equal sizes plus every wanted game being found means that the table holds no unexpected
    // game. The ASSERT returns from this lambda only, so a missing game in one table does not stop
    // the checks of the tables after it.
    auto check = [](const char* table, const SetupByGameId::PositionTable& got, const Lengths& want) {
        EXPECT_EQ(got.size(), want.size()) << table;
        for (const auto& [game, n] : want) {
            auto it = got.find(game);
            ASSERT_NE(it, got.end()) << table << " " << Name(game);
            EXPECT_EQ(it->second.size(), n) << table << " " << Name(game);
            for (const Vec3& v : it->second) EXPECT_EQ(v.z, 0) << table << " " << Name(game);
        }
    };
    check("listPositionPlayer", SetupByGameId::listPositionPlayer(), player);
    check("listPositionBaiDanh", SetupByGameId::listPositionBaiDanh(), baiDanh);
    check("listPositionVatPham", SetupByGameId::listPositionVatPham(), vatPham);
    check("listPositionBaiUp", SetupByGameId::listPositionBaiUp(), baiUp);
    check("listPositionCard", SetupByGameId::listPositionCard(), card);
    check("ListPositionCard3", SetupByGameId::ListPositionCard3(), card3);

    // Chat entries are integers, not positions, so they cannot go through check and the same
    // comparison is written out here. An ASSERT in this loop ends the whole test.
    EXPECT_EQ(SetupByGameId::listIndexChat().size(), chat.size());
    for (const auto& [game, n] : chat) {
        auto it = SetupByGameId::listIndexChat().find(game);
        ASSERT_NE(it, SetupByGameId::listIndexChat().end()) << Name(game);
        EXPECT_EQ(it->second.size(), n) << Name(game);
        for (int32_t bubble : it->second) EXPECT_TRUE(bubble == 0 || bubble == 1) << Name(game);
    }
}

TEST(SetupByGameId, ReadsPastAGamesEntriesAreRefusedAndLogged) {
    // The length of the player row decides what is out of range. GPoker has 9 entries, so 9 is the
    // first seat past the end, while -1 covers the lower side.
    struct Case {
        G game;
        int seat;
    } cases[] = {
        {G::GBauCua, 7},                                 // 9 chat bubbles but only 7 seat positions
        {G::GPoker, 9},  {G::GTLMN, -1}, {G::GABCD, 6},  // 8 part elements, 6 seats
        {G::GLoTo, 0},                                   // no table at all
        {G::Lobby, 0},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps a line logged by an earlier case from satisfying the
        // check below.
        LogCapture log;
        EXPECT_FALSE(SetupByGameId::SeatLayout(c.game, c.seat)) << Name(c.game) << " " << c.seat;
        EXPECT_FALSE(SetupByGameId::Position(SetupByGameId::listPositionPlayer(), c.game, c.seat));
        EXPECT_FALSE(log.lines.empty()) << Name(c.game) << " " << c.seat;
    }
    // A part table that holds the game but is too short for the seat leaves that part alone.
    LogCapture log;
    // The row has 7 entries, so seat 7 is one past its last index. Position is called directly
    // because GCaoThap has only 6 seats, and SeatLayout would already refuse on the player table.
    // Exactly one line is expected for the one refused read.
    EXPECT_FALSE(SetupByGameId::Position(SetupByGameId::listPositionVatPham(), G::GCaoThap, 7));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SetupByGameId, SeatPartsComeFromTheGuardedTablesOnly) {
    // Bau Cua: seats 0 to 6 take the first seven of its nine part elements and chat entries.
    for (int seat = 0; seat < 7; ++seat) {
        auto layout = SetupByGameId::SeatLayout(G::GBauCua, seat);
        ASSERT_TRUE(layout) << seat;
        // Seats 0 to 4 expect 1, seats 5 and 6 expect 0.
        EXPECT_EQ(layout->chatIndex, seat < 5 ? 1 : 0);
        EXPECT_TRUE(layout->vatPham && layout->baiUp && layout->card && layout->baiDanh && layout->card3);
    }
    // Shan Koe Mee has seats but no part tables: every part stays where the template put it.
    LogCapture log;
    auto shan = SetupByGameId::SeatLayout(G::GShanKoeMee, 3);
    ASSERT_TRUE(shan);
    EXPECT_EQ(shan->chatIndex, 1);
    EXPECT_FALSE(shan->vatPham || shan->baiUp || shan->card || shan->baiDanh || shan->card3);
    // Contrast with the refused reads above: a game absent from a part table is an ordinary case
    // and stays silent, while a game absent from the player table, or a seat outside its row, is
    // logged.
    EXPECT_TRUE(log.lines.empty()) << "a guarded miss is not an error";

    // Parts are looked up independently. GLongHo has a row in the baiUp table but none in the card
    // table, so one layout carries the first and lacks the second.
    auto longHo = SetupByGameId::SeatLayout(G::GLongHo, 2);
    ASSERT_TRUE(longHo);
    EXPECT_FALSE(longHo->card);
    EXPECT_TRUE(longHo->baiUp);

    // Three different expected positions for one seat, so a layout that filled a part from the
    // wrong table would fail.
    auto xocDia = SetupByGameId::SeatLayout(G::GXocDia, 1);
    ASSERT_TRUE(xocDia);
    EXPECT_EQ(xocDia->player, (Vec3{-540, -150, 0}));
    EXPECT_EQ(xocDia->vatPham, (Vec3{-60, 20, 0}));
    EXPECT_EQ(xocDia->baiDanh, (Vec3{-201, -173, 0}));
    // A stored position of all zeros is a real value and must not be taken for a missing part; an
    // empty part would not compare equal to it.
    EXPECT_EQ(SetupByGameId::SeatLayout(G::GPoker, 5)->card, (Vec3{0, 0, 0}));
    EXPECT_EQ(SetupByGameId::SeatLayout(G::GPoker, 2)->card3, (Vec3{475, -120, 0}));
}

TEST(SetupByGameId, RowsLeftOpenFollowTheNeighbouringLayout) {
    const auto& baiUp = SetupByGameId::listPositionBaiUp();
    const auto& vatPham = SetupByGameId::listPositionVatPham();
    // Card tables take the nine-seat card table's row, betting tables the betting table's row.
    EXPECT_EQ(vatPham.at(G::GLieng), vatPham.at(G::GPoker));
    EXPECT_EQ(baiUp.at(G::GTaiXiu), baiUp.at(G::GXocDia));
    const auto& xocDiaSpots = SetupByGameId::listPositionBaiDanh().at(G::GXocDia);
    // The end iterator is exclusive, so this is entries 0 to 7 of the nine, matching the length of
    // 8 expected for GABCD.
    EXPECT_EQ(SetupByGameId::listPositionBaiDanh().at(G::GABCD),
              SetupByGameId::Positions(xocDiaSpots.begin(), xocDiaSpots.begin() + 8));
    EXPECT_EQ(vatPham.at(G::GCaoThap).front(), (Vec3{60, 20, 0}));
}

TEST(SetupByGameId, OwnSeatWhilePlaying) {
    const std::map<G, Vec3> want = {
        {G::GPusoyDos, {0, 0, 0}},
        {G::GPoker, {-65, -170, 0}},
        {G::GTLMN, {-550, -170, 0}},
        {G::GTLMNKhmer, {-550, -170, 0}},
        {G::GSam, {-550, -170, 0}},
        {G::GXiTo, {0, -180, 0}},
        {G::GLieng, {-75, -170, 0}},
        {G::GMauBinh, {-155, -220, 0}},
        {G::GMauBinhChiAt, {-155, -220, 0}},
        {G::GBaCay, {-75, -170, 0}},
        {G::GBaiCao, {-75, -170, 0}},
        {G::GPhom, {-540, -180, 0}},
        {G::GChan, {0, -222, 0}},
        {G::GXiDach, {-120, -180, 0}},
        {G::GKenXiDach, {-120, -180, 0}},
        {G::GOanTuTi, {0, -200, 0}},
        {G::GBoogyi, {-69, -255, 0}},
        {G::GShanKoeMee, {-30, -175, 0}},
        {G::GShanKoeMeeGolden, {-30, -175, 0}},
    };
    // Comparing whole maps catches a missing game, an extra game and a changed coordinate alike.
    EXPECT_EQ(SetupByGameId::positionMyPlaying(), want);
    for (const auto& [game, position] : want) EXPECT_EQ(SetupByGameId::MyPlayingScale(game), Vec3::One());
    // A game without an entry gives an empty result, which differs from GPusoyDos, whose entry
    // really is the origin.
    EXPECT_FALSE(SetupByGameId::MyPlayingPosition(G::GXocDia));
}

TEST(SetupByGameId, SeatTemplatesAreLoadedOncePerNameAndMissingOnesStayEmpty) {
    std::map<std::string, int> loads;
    // The loader counts its calls by name. Returning null for one name plays a template that does
    // not exist; any other name yields a node carrying that name, so the tests can see which
    // template a game asked for.
    SetupByGameId::SetTemplateLoader([&](const std::string& name) -> std::unique_ptr<engine::Node> {
        ++loads[name];
        if (name == "Boogyi_Player") return nullptr;
        return std::make_unique<engine::Node>(name);
    });
    const G betting[] = {G::GTaiXiu, G::GXocDia, G::GBauCua,  G::GKenXocDia, G::GBaccarat,
                         G::GABCD,   G::GDoDen,  G::GCaoThap, G::GLongHo};
    for (G g : betting) {
        const engine::Node* seat = SetupByGameId::goPlayer(g);
        ASSERT_NE(seat, nullptr) << Name(g);
        EXPECT_EQ(seat->Name(), "TaiXocBau_Player");
    }
    // Nine games asked for this template, yet the loader ran once: the result is shared by name,
    // not kept per game.
    EXPECT_EQ(loads["TaiXocBau_Player"], 1);
    EXPECT_EQ(SetupByGameId::goPlayer(G::GShanKoeMeeGolden)->Name(), "ShanKoeMee_Player");
    EXPECT_EQ(SetupByGameId::goPlayer(G::GBoogyi), nullptr);
    // The repeated call matters: with the count still at 1 below, the failed load is remembered
    // and not tried again.
    EXPECT_EQ(SetupByGameId::goPlayer(G::GBoogyi), nullptr);
    EXPECT_EQ(loads["Boogyi_Player"], 1);
    // The loader would build a node for whatever name these games asked for, so null here is not a
    // failed load of a template of their own.
    for (G g : {G::GPusoyDos, G::GTLMN, G::GTLMNKhmer, G::GSam})
        EXPECT_EQ(SetupByGameId::goPlayer(g), nullptr);
    EXPECT_EQ(SetupByGameId::goPlayerName().size(), 24u);
    // The loader refers to the local map loads, so it must be dropped before that map goes out of
    // scope.
    SetupByGameId::SetTemplateLoader(nullptr);
}

}  // namespace
