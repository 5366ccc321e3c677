// Card and slot-symbol sprite names must match the atlases exactly, and a bad number must show nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/setup/SpriteNames.h"
#include "platform/engine/Log.h"

namespace core {
namespace {

// The loops cast plain numbers, so they fix the numeric order of ranks and suits as well as the
// spelling. For r = 9 and s = 2 the name is 10_ro: the index is one below the printed rank.
TEST(SpriteNames, EveryCardOfTheDeckHasItsName) {
    const char* ranks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
    const char* suits[] = {"bich", "chuon", "ro", "co"};
    for (int r = 0; r < 13; ++r) {
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(SpriteNames::CardSpriteName(static_cast<SoBai>(r), static_cast<ChatBai>(s)),
                      std::string(ranks[r]) + "_" + suits[s]);
        }
    }
    // The loop never mentions an enumerator. These lines tie the named ranks and suits to the same
    // names, so swapping two enumerators is noticed.
    EXPECT_EQ(SpriteNames::CardSpriteName(SoBai::ACE, ChatBai::SPADE), "1_bich");
    EXPECT_EQ(SpriteNames::CardSpriteName(SoBai::KING, ChatBai::CLUB), "k_chuon");
    EXPECT_EQ(SpriteNames::CardSpriteName(SoBai::TEN, ChatBai::DIAMOND), "10_ro");
    EXPECT_EQ(SpriteNames::CardSpriteName(SoBai::TEN, ChatBai::HEART), "10_co");
    EXPECT_EQ(SpriteNames::CardSpriteName(SoBai::QUEEN, ChatBai::DIAMOND), "q_ro");
}

TEST(SpriteNames, UnknownRankOrSuitGivesNoNameAndALogLine) {
    std::vector<std::string> lines;
    // The sink copies the line into a string, because a view need not outlive the call. It
    // captures the local vector by reference, so it has to be removed before the test ends.
    const int sink =
        engine::log::AddSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    // The king is 12, so 13 is the first rank past the deck. The next lines try a negative suit
    // and a very large rank, which must not be used as table indexes.
    EXPECT_EQ(SpriteNames::CardSpriteName(static_cast<SoBai>(13), ChatBai::SPADE), "");
    EXPECT_EQ(SpriteNames::CardSpriteName(SoBai::ACE, static_cast<ChatBai>(-1)), "");
    EXPECT_EQ(SpriteNames::tenCard(static_cast<SoBai>(1 << 30)), "");
    engine::log::RemoveSink(sink);
    // Three bad calls give three lines, so each one is reported once and no call is silent.
    EXPECT_EQ(lines.size(), 3u);
}

// The position in a row is the symbol number the game sends, so the order matters as much as the
// spelling. A name may stand at several numbers, and such repeats must not be merged.
TEST(SpriteNames, SlotSymbolTablesOfTheFiveSlotGames) {
    const struct {
        EnumGameId game;
        std::vector<std::string> names;
    } tables[] = {
        {EnumGameId::GSlotBauCua, {"bau", "tom", "cua", "ca", "huou", "ga", "wild", "scatter", "lon"}},
        {EnumGameId::GSlotThanTai,
         {"j", "Q", "k", "at", "coc", "loc", "wild", "scatter", "j", "tui", "bonus"}},
        {EnumGameId::GSlotHoaQua,
         {"apple", "lime", "orange", "watermelon", "77", "bar", "wild", "scatter", "apple", "diamond",
          "bonus", "bell", "cherry", "wildx3"}},
        {EnumGameId::GSlotTamQuoc,
         {"den-long", "dao", "sach", "quat", "truong-phi", "trieu-van", "goddess2", "scatter", "den-long",
          "luu-bi", "dao", "sach", "quat", "den-long", "sach", "xu", "ngoc"}},
        {EnumGameId::GSlotTayDuKy,
         {"J", "Q", "K", "A", "sa_tang", "tru_bat_gioi", "wild", "scatter", "K", "bach_ma", "su_phu", "J",
          "Q", "K", "A", "Q"}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(std::string(EnumGameIdName(t.game)));
        const auto names = SpriteNames::tenSpriteSlot(t.game);
        // The sizes are asserted first, because the loop indexes the expected table with the
        // length of the returned one.
        ASSERT_EQ(names.size(), t.names.size());
        for (size_t k = 0; k < names.size(); ++k) {
            EXPECT_EQ(names[k], t.names[k]) << k;
            // The single-symbol lookup must agree with the whole table at every index, so the two
            // ways of asking cannot drift apart.
            EXPECT_EQ(SpriteNames::SlotSymbolName(t.game, static_cast<int>(k)), t.names[k]);
        }
    }
    // Three different numbers share one picture here, so a symbol number cannot be recovered from
    // its sprite name.
    for (int k : {0, 8, 13}) EXPECT_EQ(SpriteNames::SlotSymbolName(EnumGameId::GSlotTamQuoc, k), "den-long");
}

// Some slot games have no table, GPoker is not a slot game, and 200 names no game. All of them
// must give an empty table and an empty name, even for symbol 0.
TEST(SpriteNames, NoSymbolOutsideTheTable) {
    for (EnumGameId game : {EnumGameId::GSlotFarm, EnumGameId::GSlotEgypt, EnumGameId::GSlotWestern,
                            EnumGameId::GSlotWildAnimal, EnumGameId::GPoker, static_cast<EnumGameId>(200)}) {
        EXPECT_TRUE(SpriteNames::tenSpriteSlot(game).empty());
        EXPECT_EQ(SpriteNames::SlotSymbolName(game, 0), "");
    }
    // This game has nine names at 0 to 8, so 9 is the first number past them. The last line does
    // the same for a table of sixteen.
    EXPECT_EQ(SpriteNames::SlotSymbolName(EnumGameId::GSlotBauCua, 9), "");
    EXPECT_EQ(SpriteNames::SlotSymbolName(EnumGameId::GSlotBauCua, -1), "");
    EXPECT_EQ(SpriteNames::SlotSymbolName(EnumGameId::GSlotTayDuKy, 16), "");
}

}  // namespace
}  // namespace core
