// The answer to an exchange: the result box with the server's result, and the way from it to the history.
#include <gtest/gtest.h>

#include "core/app/GlobalController.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "services/shop/exchange/ExchangeFixture.h"

namespace {

using namespace exchange_test;
using linklib::Value;

class ExchangeResultsTest : public ExchangeFixture {};

TEST_F(ExchangeResultsTest, EachResultShowsItsTextInTheResultBox) {
    OpenWith({{"mg-50", "Card 50K", 60'000}}, {{"VCB", "Bank V", "", false}});
    struct Case {
        uint8_t result;
        Value detail;  // key 2; none when null
        std::string text;
    };
    const Case cases[] = {
        {0, Value("REQ-7 on its way"), ui::Localization::Format(L("yeucaudoithuong"), "REQ-7 on its way")},
        {1, Value("REQ-8 waits"), ui::Localization::Format(L("yeucaudoithuong"), "REQ-8 waits")},
        {2, Value(), L("khongducoin")},
        {3, Value(), L("GDDoiKhongTonTai")},
        {4, Value(), L("vuotquasoluongdoitopup")},
        {5, Value(), L("noidungkichhoattkdoithuong")},
        {6, Value(), L("taikhoankhonghopletopup")},
        {7, Value(25000.0f), ui::Localization::Format(L("yeucaunap"), "25000")},
        {7, Value(int32_t{25000}), ui::Localization::Format(L("yeucaunap"), "25000")},
        {7, Value(12500.5), ui::Localization::Format(L("yeucaunap"), "12500.5")},
        {7, Value(10'000'000.0f), ui::Localization::Format(L("yeucaunap"), "10000000")},
        // After a success, a result this client does not know must not leave the success standing.
        {0, Value("REQ-9 done"), ui::Localization::Format(L("yeucaudoithuong"), "REQ-9 done")},
        {9, Value("REQ-9 done"), L("CHUARONGUYENNHAN")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " " + c.text);
        panel->ClosePopup();
        Step();
        ASSERT_TRUE(Shown(panel->ContentDoiThuong) || !Shown(panel->TabDoiThuong));
        Params p{{1, Value(c.result)}};
        if (c.detail.Type() != linklib::ValueType::Nil) p.Set(2, c.detail);
        global().ActiveLoading(true);
        Feed(221, std::move(p));
        EXPECT_FALSE(global().LoadingShown());
        EXPECT_FALSE(panel->ContentDoiThuong->ActiveSelf());
        EXPECT_TRUE(panel->PopupThongBao->ActiveSelf());
        EXPECT_EQ(panel->LabelThongBao->Text(), c.text);
    }
}

TEST_F(ExchangeResultsTest, ClosingTheResultBoxTurnsToTheHistoryTab) {
    OpenWith({{"mg-50", "Card 50K", 60'000}}, {{"VCB", "Bank V", "", false}});
    Feed(221, Params{{1, Value(uint8_t{2})}});
    ASSERT_TRUE(Shown(panel->PopupThongBao));
    const size_t before = game.WithCode(209).size();
    ASSERT_TRUE(Click(*panel->PopupThongBao->Find("btnDong")));
    EXPECT_TRUE(panel->ContentDoiThuong->ActiveSelf());
    EXPECT_FALSE(panel->PopupThongBao->ActiveSelf());
    EXPECT_FALSE(panel->ToggleDoiThuong->Value());
    EXPECT_TRUE(panel->ToggleDanhSachDoi->Value());
    EXPECT_FALSE(Shown(panel->TabDoiThuong));
    EXPECT_TRUE(Shown(panel->TabLichSuDoi));
    EXPECT_TRUE(global().LoadingShown());
    ASSERT_EQ(Heard(209), before + 1);
    EXPECT_EQ(game.WithCode(209).back().parameters.GetInt(1), 0);
}

// An answer that came for nothing the panel shows is still shown, and one without its result is dropped by
// the dispatch before it reaches the panel.
TEST_F(ExchangeResultsTest, AnAnswerWithoutItsResultChangesNothing) {
    OpenWith({{"mg-50", "Card 50K", 60'000}}, {{"VCB", "Bank V", "", false}});
    Feed(221, Params{{2, Value("no result")}});
    EXPECT_TRUE(Shown(panel->ContentDoiThuong));
    EXPECT_FALSE(Shown(panel->PopupThongBao));
    Feed(221, Params{{1, Value("two")}});
    EXPECT_FALSE(Shown(panel->PopupThongBao));
}

}  // namespace
