// The JSON records inside server messages: what a handler gets from good, odd and broken texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/records/SharedRecords.h"

namespace core {
namespace {

// The same record is written with three spellings of its member names, the last with an unknown
// member added. All three must give one entry with the same door and winners.
TEST(SharedRecords, BaccaratResultReadsDoorAndWinnersInAnyCase) {
    for (const char* text : {R"([{"CuaKq":3,"DsIdThangCua":[7,9]}])", R"([{"cuakq":3,"dsidthangcua":[7,9]}])",
                             R"([{"CUAKQ":3,"DsIdThangCua":[7,9],"Unknown":"x"}])"}) {
        const auto list = ParseRecordList<BaccaratResultData>(text);
        ASSERT_TRUE(list.has_value()) << text;
        // The size is asserted before element 0 is read, so a wrong count ends the test instead of
        // indexing past the list.
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ((*list)[0].CuaKq, CuaBaccarat::BankerPair);
        EXPECT_EQ((*list)[0].DsIdThangCua, (std::vector<int32_t>{7, 9}));
    }
}

// Each game has its own door enumeration, so the same member name, CuaKq, turns into a different
// type per record. The numbers pin the server's values to the enumerators.
TEST(SharedRecords, DoorValuesOfEachGame) {
    EXPECT_EQ(ParseRecord<BauCuaResultData>(R"({"CuaKq":12})")->CuaKq, CuaBauCua::CaTom);
    EXPECT_EQ(ParseRecord<BauCuaResultData>(R"({"CuaKq":48})")->CuaKq, CuaBauCua::GaHuou);
    EXPECT_EQ(ParseRecord<BauCuaBoardResultData>(R"({"CuaKq":19})")->CuaKq, Cua::XapBa);
    EXPECT_EQ(ParseRecord<RedBlackResultData>(R"({"CuaKq":10})")->CuaKq, CuaDoDen::Co);
    EXPECT_EQ(ParseRecord<HighLowResultData>(R"({"CuaKq":14})")->CuaKq, CuaCaoThap::K);
    EXPECT_EQ(ParseRecord<DragonTigerResultData>(R"({"CuaKq":6})")->CuaKq, CuaLongHo::BlackTiger);
    EXPECT_EQ(ParseRecord<AbcdResultData>(R"({"CuaKq":4})")->CuaKq, CuaABCD::Banker);
    const auto xocDia =
        ParseRecord<XocDiaResultData>(R"({"CuaKq":11,"DsIdThangCua":[1],"IdNguoiTraCua":42})");
    ASSERT_TRUE(xocDia);
    EXPECT_EQ(xocDia->CuaKq, Cua::CaiCanCua);
    // IdNguoiTraCua belongs to the XocDia record. The mistyped-text test below relies on the other
    // round results ignoring it.
    EXPECT_EQ(xocDia->IdNguoiTraCua, 42);
    // A door the enumeration does not name yet is kept for the table to decide.
    EXPECT_EQ(static_cast<int>(ParseRecord<AbcdResultData>(R"({"CuaKq":9})")->CuaKq), 9);
}

// A partly filled object is accepted: absent counters stay 0 and absent lists are empty vectors,
// so a handler can loop over them without a check. The lower-case solanveho is still found.
TEST(SharedRecords, MissingMembersKeepDefaultsAndListsAreNeverMissing) {
    const auto road = ParseRecord<DragonTigerHistoryData>(R"({"SoLanVeRong":4,"solanveho":2})");
    ASSERT_TRUE(road);
    EXPECT_TRUE(road->LichSuCua.empty());
    EXPECT_EQ(road->SoLanVeRong, 4);
    EXPECT_EQ(road->SoLanVeHo, 2);
    EXPECT_EQ(road->SoLanVeHoDen, 0);

    const auto empty = ParseRecord<BaccaratResultData>("{}");
    ASSERT_TRUE(empty);
    // Without a door in the text the record holds Banker, so an absent door and a sent Banker look
    // the same to a handler.
    EXPECT_EQ(empty->CuaKq, CuaBaccarat::Banker);
    EXPECT_TRUE(empty->DsIdThangCua.empty());

    // A null member is treated like an absent one for text and numbers alike, leaving an empty
    // string and 0.
    const auto nulls = ParseRecord<ExchangeRecord>(R"({"Tenvatpham":null,"Magiaodich":null})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->Tenvatpham, "");
    EXPECT_EQ(nulls->Magiaodich, 0);
}

TEST(SharedRecords, ExchangeHistoryAndBanners) {
    // An empty list is a successful parse with no entries. A handler can tell it from a broken
    // text, which gives no value at all.
    const auto none = ParseRecordList<ExchangeRecord>("[]");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // The adjacent raw strings are joined by the compiler into one JSON text, so the comma between
    // two members has to sit inside one of the pieces.
    const auto history = ParseRecordList<ExchangeRecord>(
        R"([{"Magiaodich":9007199254740993,"Tenvatpham":"Card 10K","Thoigiandoi":"01/02/2024 10:00",)"
        R"("Thoigiannhan":"","Giadoithuong":12000000000,"Trangthai":2}])");
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 1u);
    const ExchangeRecord& r = (*history)[0];
    EXPECT_EQ(r.Magiaodich, 9007199254740993);  // beyond a double's exact range, kept exactly
    EXPECT_EQ(r.Tenvatpham, "Card 10K");
    EXPECT_EQ(r.Thoigiandoi, "01/02/2024 10:00");
    // 12000000000 is beyond 32 bits, so the price needs a 64-bit field.
    EXPECT_EQ(r.Giadoithuong, 12000000000);
    EXPECT_EQ(r.Trangthai, 2);

    // The second banner uses lower-case names and leaves out both addresses, yet it must stay in
    // the list beside the complete one.
    const auto banners = ParseRecordList<BannerGameInfo>(
        R"([{"GameId":2,"Url":"https://example.org/p","ImgUrl":"https://example.org/p.png","Loai":3},)"
        R"({"gameid":18,"loai":1}])");
    ASSERT_TRUE(banners);
    ASSERT_EQ(banners->size(), 2u);
    EXPECT_EQ((*banners)[0].GameId, EnumGameId::GPoker);
    EXPECT_EQ((*banners)[0].ImgUrl, "https://example.org/p.png");
    EXPECT_EQ((*banners)[0].Loai, LoaiBanner::GameBanChoi);
    // 18 becomes GMiniPoker through the game enumeration, whose numeric values are therefore part
    // of the message format.
    EXPECT_EQ((*banners)[1].GameId, EnumGameId::GMiniPoker);
    EXPECT_EQ((*banners)[1].Loai, LoaiBanner::MiniGame);
}

// These records nest lists inside lists. The inner lists may differ in length or be empty, and
// their positions must survive.
TEST(SharedRecords, TwoLevelArraysAndTheTopUpCatalogue) {
    const auto hands = ParseRecord<MauBinhHandData>(R"({"LaBaiNguoiChoi":[[1,2,3],[],[51]]})");
    ASSERT_TRUE(hands);
    // The empty middle hand stays in place. Dropping it would move the third hand to index 1 and
    // give its card to the wrong position.
    EXPECT_EQ(hands->LaBaiNguoiChoi, (std::vector<std::vector<int32_t>>{{1, 2, 3}, {}, {51}}));

    const auto grid = ParseRecord<ArrayResponseData>(R"({"mang":[[0,1],[2,3]]})");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Mang, (std::vector<std::vector<int32_t>>{{0, 1}, {2, 3}}));

    const auto mini = ParseRecordList<MiniBauCuaHistoryData>(R"([{"Listketqua":[0,3,5]}])");
    ASSERT_TRUE(mini);
    // The numbers 0, 3 and 5 are converted one by one into enumerators, and the order of the list
    // is kept.
    EXPECT_EQ((*mini)[0].Listketqua,
              (std::vector<CuaBauCuaMini>{CuaBauCuaMini::Tom, CuaBauCuaMini::Bau, CuaBauCuaMini::Huou}));

    // The sample lines its lists up by position: the outer index 0 goes with Id[0], and the inner
    // index picks an amount. At inner index 1 stand 5,000 as the label, 4999.5 as the amount and
    // 20 as the bonus.
    const auto topUp = ParseRecord<TopUpPackageInfo>(
        R"({"Id":["kbz"],"Title":["KBZ Pay"],"Icon":["i.png"],"TenMenhGia":[["1,000","5,000"]],)"
        R"("MenhGiaNap":[[1000,4999.5]],"SoXuNhanThuc":[[100000,500000]],"SoXuNhanFake":[[120000,600000]],)"
        R"("KieuMenhGia":[[0,1]],"IsLucky":[[false,true]],"PhanTramBonus":[[0,20]]})");
    ASSERT_TRUE(topUp);
    EXPECT_EQ(topUp->Title, (std::vector<std::string>{"KBZ Pay"}));
    EXPECT_EQ(topUp->TenMenhGia[0][1], "5,000");
    // One list mixes 1000 and 4999.5, so whole numbers and fractions must both be readable as
    // floating-point amounts.
    EXPECT_FLOAT_EQ(topUp->MenhGiaNap[0][1], 4999.5f);
    EXPECT_EQ(topUp->SoXuNhanFake[0][1], 600000);
    EXPECT_EQ(topUp->IsLucky[0], (std::vector<bool>{false, true}));
    EXPECT_EQ(topUp->PhanTramBonus[0][1], 20);

    const auto file = ParseRecord<AppUpdateInfo>(
        R"({"version":"3","urldownload":"https://example.org/lang/","filedownload":"en.csv"})");
    ASSERT_TRUE(file);
    // The two parts are joined with nothing between them, so the slash has to come at the end of
    // urldownload.
    EXPECT_EQ(file->urldownload + file->filedownload, "https://example.org/lang/en.csv");
}

// Parsing reports failure through an empty optional. Every record type is run over the same bad
// texts, because each one has its own members to read.
TEST(SharedRecords, BrokenOrMistypedTextsFailExplicitly) {
    using Parse = std::function<bool(const char*)>;
    // The parsers are templates with different result types. Wrapping each in a function that only
    // tells success or failure lets one loop run them all. The eight round results must stay
    // first, since a later loop picks them by index.
    const struct {
        const char* name;
        Parse parse;
    } parsers[] = {
        {"Baccarat", [](const char* t) { return ParseRecordList<BaccaratResultData>(t).has_value(); }},
        {"XocDia", [](const char* t) { return ParseRecordList<XocDiaResultData>(t).has_value(); }},
        {"BauCua", [](const char* t) { return ParseRecordList<BauCuaResultData>(t).has_value(); }},
        {"RedBlack", [](const char* t) { return ParseRecordList<RedBlackResultData>(t).has_value(); }},
        {"BauCuaBoard", [](const char* t) { return ParseRecordList<BauCuaBoardResultData>(t).has_value(); }},
        {"HighLow", [](const char* t) { return ParseRecordList<HighLowResultData>(t).has_value(); }},
        {"DragonTiger", [](const char* t) { return ParseRecordList<DragonTigerResultData>(t).has_value(); }},
        {"Abcd", [](const char* t) { return ParseRecordList<AbcdResultData>(t).has_value(); }},
        {"DragonTigerHistory",
         [](const char* t) { return ParseRecord<DragonTigerHistoryData>(t).has_value(); }},
        {"MauBinhHand", [](const char* t) { return ParseRecord<MauBinhHandData>(t).has_value(); }},
        {"ArrayResponse", [](const char* t) { return ParseRecord<ArrayResponseData>(t).has_value(); }},
        {"MiniBauCuaHistory",
         [](const char* t) { return ParseRecordList<MiniBauCuaHistoryData>(t).has_value(); }},
        {"Banner", [](const char* t) { return ParseRecordList<BannerGameInfo>(t).has_value(); }},
        {"Exchange", [](const char* t) { return ParseRecordList<ExchangeRecord>(t).has_value(); }},
        {"TopUp", [](const char* t) { return ParseRecord<TopUpPackageInfo>(t).has_value(); }},
        {"AppUpdate", [](const char* t) { return ParseRecord<AppUpdateInfo>(t).has_value(); }},
    };
    // These texts are not complete JSON: blank, cut short, closed in the wrong order, bytes that
    // are not UTF-8, or, in the last one, a valid object with an extra brace after it.
    const char* broken[] = {"",    "   ", "{",        "[",    R"({"CuaKq":)",
                            "[{]", "nul", "\xff\xfe", "[1,2", R"({"a":1}})"};
    for (const auto& p : parsers) {
        for (const char* text : broken) EXPECT_FALSE(p.parse(text)) << p.name << " <" << text << ">";
        // null, 42 and a quoted text are valid JSON but neither an object nor a list, so a parser
        // that checks only the syntax would let them through.
        EXPECT_FALSE(p.parse("null")) << p.name;
        EXPECT_FALSE(p.parse("42")) << p.name;
        EXPECT_FALSE(p.parse(R"("text")")) << p.name;
    }
    // A list where an object is expected, and the other way round.
    EXPECT_FALSE(ParseRecord<BaccaratResultData>("[]"));
    EXPECT_FALSE(ParseRecordList<BaccaratResultData>("{}"));
    // Here the outer list is right and the element is wrong: a number cannot stand for a record,
    // and one such element refuses the whole list.
    EXPECT_FALSE(ParseRecordList<BaccaratResultData>("[1]"));
    // Members of the wrong type or out of their range are not silently cut.
    const char* mistyped[] = {
        R"([{"CuaKq":"3"}])",
        R"([{"CuaKq":256}])",
        R"([{"CuaKq":-1}])",
        R"([{"CuaKq":2.5}])",
        R"([{"CuaKq":true}])",
        R"([{"DsIdThangCua":7}])",
        R"([{"DsIdThangCua":[1,"2"]}])",
        R"([{"DsIdThangCua":[4294967296]}])",
        R"([{"DsIdThangCua":[[1]]}])",
    };
    // 256 and -1 do not fit the one-byte door, and 4294967296 is 2 to the 32nd, which would turn
    // into 0 if it were cut to 32 bits.
    for (const char* text : mistyped) EXPECT_FALSE(ParseRecordList<BaccaratResultData>(text)) << text;
    // Every round result reads its door and winners the same way, whichever game's doors they are; a door
    // is checked against the range of its own enumeration (Bau Cua's doors are 32-bit).
    const char* mistypedAnyDoor[] = {
        R"([{"CuaKq":"3"}])",          R"([{"CuaKq":2.5}])",
        R"([{"CuaKq":true}])",         R"([{"CuaKq":4294967296}])",
        R"([{"DsIdThangCua":7}])",     R"([{"DsIdThangCua":[1,"2"]}])",
        R"([{"DsIdThangCua":[[1]]}])", R"([{"IdNguoiTraCua":[1]}])" /* read by XocDia only */,
    };
    // Rows 0 to 7 of the parser table are the round results. A row added or moved among them
    // changes what this loop covers, so the bound and the table order belong together.
    for (size_t door = 0; door < 8; ++door) {
        const auto& p = parsers[door];
        for (const char* text : mistypedAnyDoor) {
            const bool xocDiaOnly = std::string(text).find("IdNguoiTraCua") != std::string::npos;
            // For the IdNguoiTraCua text the expected answer depends on the parser: XocDia reads
            // the member and must refuse the list, while the other seven skip it as unknown and
            // succeed. The remaining texts must fail for all eight.
            EXPECT_EQ(p.parse(text), xocDiaOnly && std::string(p.name) != "XocDia") << p.name << " " << text;
        }
        const bool byteDoors = std::string(p.name) != "BauCua";
        // For BauCua both 256 and -1 are within range, so its parse succeeds where the one-byte
        // doors refuse.
        EXPECT_EQ(p.parse(R"([{"CuaKq":256}])"), !byteDoors) << p.name;
        EXPECT_EQ(p.parse(R"([{"CuaKq":-1}])"), !byteDoors) << p.name;
        // A good record must pass for every game, otherwise a parser that refused everything would
        // satisfy most of the checks above.
        EXPECT_TRUE(p.parse(R"([{"CuaKq":3,"DsIdThangCua":[1,2]}])")) << p.name;
    }
    EXPECT_FALSE(ParseRecord<ExchangeRecord>(R"({"Tenvatpham":12})"));
    // 1e300 is valid JSON but far beyond a 64-bit integer, so it is refused and not clamped.
    EXPECT_FALSE(ParseRecord<ExchangeRecord>(R"({"Magiaodich":1e300})"));
    // Numbers do not stand in for booleans: 1 is refused where true is expected, also two lists
    // deep.
    EXPECT_FALSE(ParseRecord<TopUpPackageInfo>(R"({"IsLucky":[[1]]})"));
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38. The amount is
    // refused instead of becoming infinity.
    EXPECT_FALSE(ParseRecord<TopUpPackageInfo>(R"({"MenhGiaNap":[[1e300]]})"));
    // A whole number written with a fraction part is still that number.
    EXPECT_EQ(ParseRecord<BauCuaResultData>(R"({"CuaKq":12.0})")->CuaKq, CuaBauCua::CaTom);
}

TEST(SharedRecords, DeepNestingIsRefusedWithoutCrashing) {
    // The brackets balance, so the text is not refused for being cut short. A parser that recursed
    // once per level without a limit could run out of stack at 100000 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(ParseRecord<ArrayResponseData>(deep));
    EXPECT_FALSE(ParseRecordList<ArrayResponseData>(deep));
}

}  // namespace
}  // namespace core
