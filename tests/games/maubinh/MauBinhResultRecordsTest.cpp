// The server's result texts read without an exception escaping: what a broken text or entry becomes.
#include <gtest/gtest.h>

#include "games/maubinh/MauBinhResultRecords.h"

namespace {

using maubinh::ParseHandData;
using maubinh::ParseRowResult;
using Rows = std::vector<std::vector<int32_t>>;

TEST(MauBinhResultRecordsTest, HandTextsKeepTheirIntegerCardsAndDropWhatIsNot) {
    struct Case {
        const char* text;
        Rows rows;
    };
    // A card that is no integer is dropped and its row closes up, while a row that is no list
    // stays as an empty row, so later rows keep their places. 4294967296 does not fit 32 bits and
    // is dropped, not cut down to 0.
    const Case cases[] = {
        {R"({"LaBaiNguoiChoi":[[1,2,3],[40,41]]})", {{1, 2, 3}, {40, 41}}},
        {R"({"LaBaiNguoiChoi":[[null,2,"3",4.5,true,5],[]]})", {{2, 5}, {}}},
        {R"({"LaBaiNguoiChoi":[7,[8]]})", {{}, {8}}},
        {R"({"LaBaiNguoiChoi":[[4294967296,-1]]})", {{-1}}},
        {R"({"LaBaiNguoiChoi":null})", {}},
        {R"({"other":1})", {}},
        {R"([[1,2]])", {}},
        {"{\"LaBaiNguoiChoi\":[[1,2", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseHandData(c.text), c.rows) << c.text;
}

TEST(MauBinhResultRecordsTest, RowResultsReadWhatIsThereAndAreEmptyWhenTheTextFails) {
    // Dropping the null moves the 1 from the third place to the second: {4, null, 1} becomes {4,
    // 1}.
    const auto row = ParseRowResult(R"({"SoChi":2,"DSKieuBai":[4,null,1],"DSSoChiThangThua":[0,"x",-3]})");
    EXPECT_EQ(row.SoChi, 2);
    EXPECT_EQ(row.DSKieuBai, (std::vector<int32_t>{4, 1}));
    EXPECT_EQ(row.DSSoChiThangThua, (std::vector<int32_t>{0, -3}));
    // The last text is valid JSON with fields of the wrong type. A string is not converted to a
    // number, and a missing list reads as empty.
    for (const char* broken : {"not json", "[1]", R"({"SoChi":"2","DSKieuBai":7})"}) {
        const auto empty = ParseRowResult(broken);
        EXPECT_EQ(empty.SoChi, 0) << broken;
        EXPECT_TRUE(empty.DSKieuBai.empty()) << broken;
        EXPECT_TRUE(empty.DSSoChiThangThua.empty()) << broken;
    }
}

}  // namespace
