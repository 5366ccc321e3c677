// The history tab: a page of exchanges as the server sends it, the states in their colours, the paging
// buttons, and the empty or unreadable page.
#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "services/shop/exchange/ExchangeFixture.h"
#include "services/shop/exchange/ItemHistoryExchange.h"
#include "support/LogCapture.h"

namespace {

using namespace exchange_test;
using linklib::Value;

// Starts each test on the history tab with its first request sent and not yet answered, so a test
// begins by feeding a page.
class ExchangeHistoryTest : public ExchangeFixture {
  protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        OpenWith({{"mg-50", "Card 50K", 60'000}}, {{"VCB", "Bank V", "", false}});
        // Counting from before the click shows that turning to the tab sends exactly one request,
        // and that it asks for page 0.
        const size_t before = game.WithCode(209).size();
        ASSERT_TRUE(Click(panel->ToggleDanhSachDoi->node()));
        ASSERT_EQ(Heard(209), before + 1);
        EXPECT_EQ(game.WithCode(209).back().parameters.GetInt(1), 0);
        EXPECT_TRUE(global().LoadingShown());
    }
    // Key 4 carries the rows as JSON text, key 6 the number of pages and key 7 the index of this
    // page, counted from 0.
    void Page(const std::string& json, int32_t pages, int32_t index) {
        Feed(209, Params{{4, Value(json)}, {6, Value(pages)}, {7, Value(index)}});
        PumpFor(0.2);
    }
    std::vector<shop::ItemHistoryExchange*> Rows() const {
        std::vector<shop::ItemHistoryExchange*> rows;
        for (const auto& child : panel->GridLichSuDoi->Children()) {
            if (!child->PendingDestroy()) rows.push_back(child->GetComponent<shop::ItemHistoryExchange>());
        }
        return rows;
    }
    // The page asked for by a click, or -1 when none was.
    int32_t Asked(engine::Node& button) {
        const size_t before = game.WithCode(209).size();
        // The indicator is switched off first, so what is seen after the click was caused by the
        // click alone.
        global().ActiveLoading(false);
        EXPECT_TRUE(Click(button));
        // The button takes the click even when there is no page to go to; what must be missing is
        // the request and the loading indicator, which no answer would ever hide.
        if (Heard(209) == before) {
            EXPECT_FALSE(global().LoadingShown());
            return -1;
        }
        EXPECT_TRUE(global().LoadingShown());
        return game.WithCode(209).back().parameters.GetInt(1);
    }
    engine::Node& Next() { return *panel->TabLichSuDoi->Find("btnTrangTiep"); }
    // Of the two buttons, btnTrangSau is the one that goes back to the lower page index.
    engine::Node& Previous() { return *panel->TabLichSuDoi->Find("btnTrangSau"); }
};

TEST_F(ExchangeHistoryTest, RowsFollowTheServerAndStatesShowInTheirColours) {
    Page(
        R"([{"Magiaodich":9001,"Tenvatpham":"Card 50K","Thoigiandoi":"30/12 09:00","Thoigiannhan":"30/12 09:05","Giadoithuong":60000,"Trangthai":0},
            {"Magiaodich":9002,"Tenvatpham":"Card 100K","Thoigiandoi":"29/12","Thoigiannhan":"","Trangthai":1},
            {"Magiaodich":9003,"Tenvatpham":"Gold","Trangthai":2},
            {"Magiaodich":9004,"Tenvatpham":"Gold","Trangthai":3},
            {"Magiaodich":9005,"Tenvatpham":"Code","Trangthai":4},
            {"Magiaodich":9006,"Tenvatpham":"Later kind","Trangthai":9}])",
        3, 1);
    EXPECT_FALSE(global().LoadingShown());
    // Pages count from 0 on the wire and from 1 on the screen, so index 1 reads 2.
    EXPECT_EQ(panel->lblTrangNhanThuong->Text(), "2");
    EXPECT_FALSE(panel->ChuaCoLichSuDoi->ActiveSelf());
    const auto rows = Rows();
    // Most of the entries lack some fields, such as the times or the price, and still have to give
    // a row each.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]->Magd, 9001);
    EXPECT_EQ(rows[0]->lblthutu->Text(), "9001");
    EXPECT_EQ(rows[0]->lblTenSanPham->Text(), "Card 50K");
    EXPECT_EQ(rows[0]->lblThoigiandoi->Text(), "30/12 09:00");
    EXPECT_EQ(rows[0]->lblThoigiannhan->Text(), "30/12 09:05");
    struct Look {
        const char* key;
        engine::Color color;
    };
    const Look looks[] = {{"ThanhCong", {0, 1, 0, 1}},
                          {"KhongThanhCong", {1, 0, 0, 1}},
                          {"choduyet", {1, 0.553f, 0.569f, 1}},
                          {"danapvaogame", {1, 0, 1, 1}},
                          {"dalayma", {1, 0.92f, 0.016f, 1}}};
    // Row i was sent with state i, so the index picks both the row and its expected look; the
    // sixth row, with state 9, is checked apart.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(looks[i].key);
        EXPECT_EQ(rows[i]->lbltrangthai->Text(), L(looks[i].key));
        EXPECT_EQ(rows[i]->lbltrangthai->GetColor(), looks[i].color);
    }
    // A state this client does not know leaves the label as the template made it.
    EXPECT_EQ(rows[5]->lbltrangthai->Text(), "");
    EXPECT_EQ(rows[5]->lbltrangthai->GetColor(), (engine::Color{1, 1, 1, 1}));
    // Laid out one under the other, in the order received.
    EXPECT_GT(rows[0]->node().localPosition.y, rows[1]->node().localPosition.y);
}

TEST_F(ExchangeHistoryTest, PagingAsksOnlyForPagesThatExist) {
    // An empty list still carries its page numbers, so paging can be tested without rows. Index 0
    // of 3 has nothing before it and page 1 after it.
    Page("[]", 3, 0);
    EXPECT_EQ(Asked(Previous()), -1);
    EXPECT_EQ(Asked(Next()), 1);
    // Index 2 is the last of 3 pages, so only the way back sends a request.
    Page("[]", 3, 2);
    EXPECT_EQ(Asked(Next()), -1);
    EXPECT_EQ(Asked(Previous()), 1);
    // Only an answer moves the page: two clicks before it ask for the same page.
    EXPECT_EQ(Asked(Previous()), 1);
    // At the end of the 32-bit range the next page does not wrap round to a negative one.
    Page("[]", 2147483647, 2147483647);
    EXPECT_EQ(Asked(Next()), -1);
    // The shown number is index + 1 and must be worked out in a wider type: 2,147,483,647 + 1 does
    // not fit 32 bits.
    EXPECT_EQ(panel->lblTrangNhanThuong->Text(), "2,147,483,648");
}

TEST_F(ExchangeHistoryTest, AnEmptyOrUnreadablePageShowsOnlyTheEmptyHistory) {
    const std::string one = R"([{"Magiaodich":1,"Tenvatpham":"Card","Trangthai":0}])";
    // Four ways to have no rows: an empty list, text that is not JSON, an object in place of the
    // list, and a row whose id is a string instead of a number.
    for (const std::string broken : {"[]", "{not json", R"({"Magiaodich":1})", R"([{"Magiaodich":"x"}])"}) {
        SCOPED_TRACE(broken);
        testing_support::LogCapture log;
        // A good page comes first, so the empty grid afterwards proves that the old row was
        // removed and not merely that none was added.
        Page(one, 5, 0);
        ASSERT_EQ(Rows().size(), 1u);
        global().ActiveLoading(true);
        Page(broken, 5, 3);
        EXPECT_TRUE(Rows().empty());
        EXPECT_TRUE(panel->ChuaCoLichSuDoi->ActiveSelf());
        // The page number follows the answer even when its rows cannot be read: index 3 reads 4.
        EXPECT_EQ(panel->lblTrangNhanThuong->Text(), "4");
        EXPECT_FALSE(global().LoadingShown());
        // An empty list is a valid answer and logs nothing; the three unreadable ones must leave a
        // line naming the page.
        EXPECT_EQ(log.Has({"history page 3", "shown empty"}), broken != "[]");
    }
    // A page without its list is empty too.
    testing_support::LogCapture log;
    Page(one, 5, 0);
    // Key 4 is left out altogether, which is logged with a message of its own.
    Feed(209, Params{{6, Value(int32_t{5})}, {7, Value(int32_t{1})}});
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(panel->ChuaCoLichSuDoi->ActiveSelf());
    EXPECT_TRUE(log.Has({"history page 1", "no list under key 4"}));
}

TEST_F(ExchangeHistoryTest, TheDetailAnswerHidesTheLoadingIndicator) {
    global().ActiveLoading(true);
    Feed(210, {});
    EXPECT_FALSE(global().LoadingShown());
}

}  // namespace
