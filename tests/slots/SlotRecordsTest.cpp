// The slot records read from the server's JSON: defaults for missing members, the wire values of the
// enumerations, the inclusive jackpot ranges, 64-bit amounts and lists that are never missing.
#include <gtest/gtest.h>

#include "core/records/SlotRecords.h"
#include "support/LogCapture.h"

namespace {

using namespace core;
using Ints = std::vector<int32_t>;
using Longs = std::vector<int64_t>;

// 999 and 5000 lie one outside the two limits, 1000 and 4999 exactly on them, so a strict
// comparison at either end would fail.
TEST(SlotRecordsTest, AJackpotTierTakesInBetsFromItsMinimumToItsMaximumBothIncluded) {
    const auto tiers = ParseSlotList<ConfigJackpot>(R"([{"Type":2,"MinBet":1000,"MaxBet":4999}])", "tiers");
    ASSERT_EQ(tiers.size(), 1u);
    EXPECT_EQ(tiers[0].Type, JackpotType::Major);
    const std::pair<int64_t, bool> bets[] = {
        {999, false}, {1000, true}, {2500, true}, {4999, true}, {5000, false}};
    for (const auto& [bet, takesPart] : bets) EXPECT_EQ(tiers[0].TakesIn(bet), takesPart) << bet;
}

// "Per record" means per record type, not per object: the three empty objects read here all lack
// TienJackPot, and yet only one line may name it.
TEST(SlotRecordsTest, MissingMembersKeepTheirDefaultsAndAreLoggedOncePerRecordAndMember) {
    testing_support::LogCapture log;
    const auto alone = ParseSlotRecord<ClassCapNhatJackPotTheoMucCuoc>("{}", "mini");
    ASSERT_TRUE(alone.has_value());
    EXPECT_TRUE(alone->MucCuoc.empty());
    EXPECT_TRUE(alone->TienJackPot.empty());
    const auto mini = ParseSlotList<ClassCapNhatJackPotTheoMucCuoc>("[{}, {}]", "mini");
    ASSERT_EQ(mini.size(), 2u);
    EXPECT_EQ(mini[0].GameId, EnumGameId{});
    EXPECT_TRUE(mini[0].MucCuoc.empty());
    EXPECT_TRUE(mini[0].TienJackPot.empty());
    EXPECT_TRUE(log.Has({"ClassCapNhatJackPotTheoMucCuoc", "'TienJackPot'"}));
    size_t tienJackPotLines = 0;
    // The comparison adds 1 for each line that names the member and 0 for the others.
    for (const auto& l : log.lines) tienJackPotLines += l.find("'TienJackPot'") != std::string::npos;
    EXPECT_EQ(tienJackPotLines, 1u);

    // 3000000000 is above 2147483647, the largest signed 32-bit number, so the amount survives
    // only if it is read and kept as 64 bits.
    const auto line =
        ParseSlotList<KetQuaDong>(R"([{"IndexDong":4,"SoTienThangCuaDong":3000000000}])", "lines");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].IndexDong, 4);
    EXPECT_EQ(line[0].SoTienThangCuaDong, 3'000'000'000);
    EXPECT_TRUE(line[0].ViTriDiemAnTrongDong.empty());
    EXPECT_EQ(line[0].Thang, KieuThang::HeSo);
    EXPECT_TRUE(log.Has({"KetQuaDong", "'ViTriDiemAnTrongDong'"}));

    const auto characters = ParseSlotList<BonusFreeSpinTayDuKy>(R"([{"Symbol":9}])", "characters");
    ASSERT_EQ(characters.size(), 1u);
    // The JSON carries plain numbers; 9 is the wire value of H3.
    EXPECT_EQ(characters[0].Symbol, SlotSymbol::H3);
    EXPECT_EQ(characters[0].SoTienTruocKhiAn, 0);
    EXPECT_EQ(characters[0].SoTienSauKhiAn, 0);
}

// The values within a record differ, so a member read under a neighbour's name would show up as a
// wrong value.
TEST(SlotRecordsTest, RecordsReadEveryMemberUnderItsOwnName) {
    const auto pay = ParseSlotList<ItemPayTable>(
        R"([{"Symbol":13,"NumberSymbol":[3,4,5],"HeSo":1,"NumberBonus":[5,10,20]},{"Symbol":10,"HeSo":2}])",
        "pay");
    ASSERT_EQ(pay.size(), 2u);
    EXPECT_EQ(pay[0].Symbol, SlotSymbol::WILDX3);
    EXPECT_EQ(pay[0].NumberSymbol, (Ints{3, 4, 5}));
    EXPECT_EQ(pay[0].HeSo, KieuHeSo::FreeSpins);
    EXPECT_EQ(pay[0].NumberBonus, (Ints{5, 10, 20}));
    // The second item leaves out both lists and is still read: missing members do not cost the
    // record its place in the list.
    EXPECT_EQ(pay[1].HeSo, KieuHeSo::Bonus);

    const auto slotJackpots = ParseSlotList<ClassCapNhatJackPot>(
        R"([{"IdGame":33,"SoTienHuMinor":5000000000,"SoTienHuMajor":2,"SoTienHuGrand":3}])", "jackpots");
    ASSERT_EQ(slotJackpots.size(), 1u);
    EXPECT_EQ(slotJackpots[0].IdGame, EnumGameId::GSlotTamQuoc);
    // Another amount beyond 32 bits, here in a jackpot pool; the small 2 and 3 beside it tell the
    // pools apart.
    EXPECT_EQ(slotJackpots[0].SoTienHuMinor, 5'000'000'000);
    EXPECT_EQ(slotJackpots[0].SoTienHuGrand, 3);

    const auto lines = ParseSlotList<KetQuaDong>(
        R"([{"IndexDong":19,"ViTriDiemAnTrongDong":[0,1,2],"Thang":3,"HeSoAnCuaDong":40,"SoTienThangCuaDong":-1}])",
        "lines");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].ViTriDiemAnTrongDong, (Ints{0, 1, 2}));
    EXPECT_EQ(lines[0].Thang, KieuThang::BigWin);
    EXPECT_EQ(lines[0].HeSoAnCuaDong, 40);
    // A negative amount is passed on as it was sent, neither refused nor raised to zero.
    EXPECT_EQ(lines[0].SoTienThangCuaDong, -1);
}

// Readers walk these lists without checking them: whatever the text, they get a list.
TEST(SlotRecordsTest, ATextThatIsNotAListOfRecordsGivesAnEmptyListAndALogLine) {
    // One bad item empties the whole list: in the fourth and the last case the first record is
    // good, and it is dropped as well. Callers thus get either every record of a text or none.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "absent or empty"},
        {"[{\"MinBet\":1", "broken JSON"},
        {R"({"MinBet":1})", "an object, not a list"},
        {R"([{"MinBet":1},{"MinBet":"lots"}])", "one member of the wrong type"},
        {R"([{"MinBet":1.5}])", "a fraction where a whole number belongs"},
        {R"([{"Type":3,"MinBet":1,"MaxBet":2},7])", "an item that is not a record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case, so that the line logged for one text cannot satisfy the
        // check for the next.
        testing_support::LogCapture log;
        EXPECT_TRUE(ParseSlotList<ConfigJackpot>(c.text, "the tiers").empty());
        // The log line carries the name given as the second argument, which tells a reader of the
        // log which text was refused.
        EXPECT_TRUE(log.Has({"the tiers"}));
    }
    testing_support::LogCapture log;
    // The result is the same empty list as for a broken text; only the silent log tells the two
    // apart.
    EXPECT_TRUE(ParseSlotList<ConfigJackpot>("[]", "the tiers").empty());
    EXPECT_TRUE(log.lines.empty()) << "an empty list is a list";
}

// The values the server writes for each enumeration.
TEST(SlotRecordsTest, EnumerationsHoldTheirWireValues) {
    // These numbers are shared with the server, so moving an enumerator would make every later
    // record mean something else without any parse error. The list is a sample: 13, for instance,
    // is checked through WILDX3 in the pay table test.
    const std::pair<SlotSymbol, int> symbols[] = {
        {SlotSymbol::L4, 0},     {SlotSymbol::L1, 3},      {SlotSymbol::H2, 4},          {SlotSymbol::H1, 5},
        {SlotSymbol::WILD, 6},   {SlotSymbol::SCATTER, 7}, {SlotSymbol::PIGGY, 8},       {SlotSymbol::H3, 9},
        {SlotSymbol::BONUS, 10}, {SlotSymbol::H5, 12},     {SlotSymbol::WILDEXPAND, 14}, {SlotSymbol::L6, 16},
    };
    for (const auto& [symbol, wire] : symbols) EXPECT_EQ(static_cast<int>(symbol), wire);
    EXPECT_EQ(static_cast<int>(JackpotType::Minor), 1);
    EXPECT_EQ(static_cast<int>(JackpotType::Grand), 3);
    EXPECT_EQ(static_cast<int>(KieuThanhToanQuay::LuotQuayFree), 1);
    EXPECT_EQ(static_cast<int>(KenhThanhToan::NapIAP), 3);
    EXPECT_EQ(static_cast<int>(KieuWin::MegaWin), 3);
    EXPECT_EQ(static_cast<int>(KieuHeSo::Point), 0);
    // The sizes fix the underlying types, one byte for a symbol and four for a jackpot tier, so
    // changing either is noticed here.
    EXPECT_EQ(sizeof(SlotSymbol), 1u);
    EXPECT_EQ(sizeof(JackpotType), 4u);
}

}  // namespace
