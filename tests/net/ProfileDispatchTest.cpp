// The profile, social, mail, gift-code, event and reward answers through the real dispatch: the texts each
// status gives, where whole answers go, the rename and account-link outcomes, and malformed answers.
#include <gtest/gtest.h>

#include <optional>

#include "core/app/InfoMain.h"
#include "net/HallDispatchFixture.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "support/LogCapture.h"

namespace {

using namespace dispatch_test;
using Strings = std::vector<std::string>;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own. Feed,
// the recorded calls and the panel doubles are inherited.
class ProfileDispatchTest : public HallDispatchFixture {};

// The two places a text can appear. Each case also checks that the place it does not name stayed
// empty.
enum class Shown { Banner, Toast };

// One row is one answer: the code and return code that are fed, and the localization key of the
// text that should appear.
struct StatusCase {
    int32_t code;
    int16_t returnCode;
    // Left empty, key 1 is not put into the answer at all, which differs from sending kind 0: kind
    // 0 is the request for a one-time code.
    std::optional<uint8_t> kind;  // key 1 of the account activation
    Shown where;
    const char* key;  // null: no text at all
};

// Feeds each row on its own and reads both places afterwards. The rows include return codes
// outside the known ones, such as 9 for the rename or 7 for a sent mail, to pin down which answers
// have a fallback text and which stay silent.
TEST_F(ProfileDispatchTest, EachStatusShowsItsTextAndUnknownOnesTheFallback) {
    const StatusCase cases[] = {
        // password change: return code 1 only
        {88, 1, {}, Shown::Banner, "ThayDoiMKThanhCong"},
        {88, 0, {}, Shown::Banner, "Matkhaucukhongdung"},
        {88, 257, {}, Shown::Banner, "Matkhaucukhongdung"},  // the whole return code, not its low byte
        {88, -1, {}, Shown::Banner, "Matkhaucukhongdung"},
        // profile update
        {89, 1, {}, Shown::Banner, "CAPNHATTHONGTINTHANHCONG"},
        {89, -1, {}, Shown::Banner, "SDTdatontai"},
        {89, 0, {}, Shown::Banner, "CAPNHATTHONGTINTHATBAI"},
        {89, 255, {}, Shown::Banner, "CAPNHATTHONGTINTHATBAI"},
        // display name refused
        {103, 1, {}, Shown::Toast, "Dattentrungtaikhoan"},
        {103, 2, {}, Shown::Toast, "Dattenthatbai"},
        {103, 9, {}, Shown::Toast, "Dattenthatbai"},
        // account link refused
        {198, 2, {}, Shown::Toast, "dongbotkgaploi"},
        {198, 1, {}, Shown::Toast, "dongbotktfbhatbai"},
        {198, 3, {}, Shown::Toast, nullptr},
        // one-time code asked for
        {218, 0, 0, Shown::Toast, "laymaotpthanhcong"},
        {218, 1, 0, Shown::Toast, "taikhoandakichhoat"},
        {218, 2, 0, Shown::Toast, "SDT_DO_DAI"},
        {218, 3, 0, Shown::Toast, "dalayma"},
        {218, 4, 0, Shown::Toast, "loihethong"},
        {218, 5, 0, Shown::Toast, nullptr},
        // one-time code submitted
        {218, 2, 1, Shown::Toast, "chualayma"},
        {218, 1, 1, Shown::Toast, "taikhoandakichhoat"},
        {218, 3, 1, Shown::Toast, "otpkhongdung"},
        {218, 4, 1, Shown::Toast, nullptr},
        {218, 0, 2, Shown::Toast, nullptr},  // no such kind
        // gift code refused
        {82, 1, {}, Shown::Banner, "magiftcodesai"},
        {82, -3, {}, Shown::Banner, "magiftcodesai"},
        // mail sent
        {78, 1, {}, Shown::Banner, "guithuthanhcong"},
        {78, 0, {}, Shown::Banner, "guithuthatbai"},
        {78, 7, {}, Shown::Banner, "guithuthatbai"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " return code " + std::to_string(c.returnCode) +
                     (c.kind ? " kind " + std::to_string(*c.kind) : std::string()));
        // Banners are read from what the screen recorded, so a banner of the previous row would
        // otherwise count for this one.
        screen.calls.clear();
        Params p;
        if (c.kind) p.Set(1, Value(*c.kind));
        Feed(c.code, c.returnCode, std::move(p));
        const Strings banners = Banners();
        // The toast is taken in every row, even where a banner is expected. Return code 3 of the
        // account link expects none right after return code 1 gave one, so a toast left unread
        // would fail the next row.
        const std::string toast = TakeToast();
        if (!c.key) {
            EXPECT_TRUE(banners.empty());
            EXPECT_EQ(toast, "");
        } else if (c.where == Shown::Banner) {
            // The whole list is compared, so a second banner for the same answer fails as well as
            // a wrong one.
            EXPECT_EQ(banners, Strings{L(c.key)});
            EXPECT_EQ(toast, "");
        } else {
            EXPECT_EQ(toast, L(c.key));
            EXPECT_TRUE(banners.empty());
        }
    }
}

TEST_F(ProfileDispatchTest, TextsOfTheTablesAreTheTableRowsNotTheirKeys) {
    // A key the table lacks reads back as itself; these must read as the table's English.
    Feed(89, -1);
    EXPECT_EQ(Banners(), Strings{"This phone number is already in use"});
    Feed(82, 5);
    // The screen is not cleared between the two answers, so the first banner is still in the list
    // and only the last entry belongs to the gift code.
    EXPECT_EQ(Banners().back(), "The gift code is wrong");
}

TEST_F(ProfileDispatchTest, AProfileUpdateAsksForTheProfileAgainOnlyWhenItSucceeded) {
    // The follow-up request cannot go out in this test, so it is recognised in the log by its name
    // together with "not sent".
    testing_support::LogCapture log;
    Feed(89, -1);
    Feed(89, 0);
    // Checked after both refusals and before the success: the capture keeps collecting, so the
    // order is what proves that the refusals sent nothing.
    EXPECT_FALSE(log.Has({"XemThongTinCaNhan"}));
    Feed(89, 1);
    EXPECT_TRUE(log.Has({"XemThongTinCaNhan", "not sent"}));
}

TEST_F(ProfileDispatchTest, AGiftCodeShowsItsRewardsAndEveryAnswerHidesLoading) {
    // Loading is raised by hand first; otherwise finding it hidden afterwards would prove nothing.
    global().ActiveLoading(true);
    // The reward ids travel as 32-bit and the amounts as 64-bit arrays. 6000000000 is above the
    // 32-bit range, so an amount cut on its way to the panel would show in the recorded call.
    Feed(82, 0, {{1, Value(std::vector<int32_t>{3, 7})}, {2, Value(std::vector<int64_t>{5000, 6000000000})}});
    // The popup has to be loaded before its panel is filled, and the recorded order checks that.
    EXPECT_EQ(calls,
              (Strings{"GlobalController.LoadPopupGift", "Panel_PhanThuong.SetId 3 7 / 5000 6000000000"}));
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_TRUE(Banners().empty());

    calls.clear();
    global().ActiveLoading(true);
    // A refusal opens no popup but still hides loading. Its banner is covered by the status table
    // above.
    Feed(82, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(global().LoadingShown());
}

TEST_F(ProfileDispatchTest, ANewDisplayNameIsTakenEverywhereItShows) {
    auto& save = core::SaveData::GetInstance();
    // The forced rename is switched on so that the test can see the accepted name clear it.
    // SaveData is a singleton, so the value is set here rather than assumed.
    save.BatBuocDoiTen = true;
    core::InfoMain::TenHienThi = "old";
    global().ActiveLoading(true);
    Feed(103, 0, {{1, Value("Ngoc Anh")}});
    EXPECT_EQ(core::InfoMain::TenHienThi, "Ngoc Anh");
    EXPECT_FALSE(save.BatBuocDoiTen);
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_EQ(TakeToast(), L("Dattenthanhcong"));
    EXPECT_EQ(calls, (Strings{"MainGameController.HidePanelDoiTen", "MainMenuController.lblUsername Ngoc Anh",
                              "MainGameController.ActivePanelFirst", "Popup_MyInfo.btnDoiTen hidden"}));

    calls.clear();
    // Same answer without the profile popup: of the four calls above only the one that hides its
    // rename button drops out, leaving three.
    panels.hasMyInfo = false;
    Feed(103, 0, {{1, Value("A")}});
    EXPECT_EQ(calls.size(), 3u);  // no profile popup, no button to hide
}

TEST_F(ProfileDispatchTest, ALinkedAccountLogsOutAndGoesBackToTheLoginScene) {
    // A cast to a reference throws std::bad_cast if the registry holds another implementation, so
    // a wrong setup fails here and not later through a null pointer.
    auto& social = dynamic_cast<services::RecordingSocialLogin&>(services::Registry::Get().social());
    social.token = services::SocialAccessToken{};
    auto& save = core::SaveData::GetInstance();
    save.Logged = true;
    testing_support::LogCapture log;
    Feed(198, 0);
    EXPECT_TRUE(log.Has({"DangXuat", "not sent"}));
    EXPECT_EQ(social.logouts, 1);
    EXPECT_FALSE(save.Logged);
    EXPECT_EQ(TakeToast(), L("dongbotaikhoanthanhcong"));
    // The scene name is read only after the engine has run a step; the answer itself is not
    // expected to have switched scenes by the time Feed returns.
    Run(1);
    EXPECT_EQ(engine.SceneName(), "Scene_Login");
}

TEST_F(ProfileDispatchTest, ASubmittedCodeActivatesTheAccountOnlyWithTheCodePopupOpen) {
    core::InfoMain::IsActive = false;
    // Return code 0 with kind 1 is an accepted one-time code, but with the code popup closed it
    // neither activates the account nor shows a toast. The same answer is fed again below with the
    // popup open.
    panels.hasOtp = false;
    Feed(218, 0, {{1, Value(uint8_t{1})}});
    EXPECT_FALSE(core::InfoMain::IsActive);
    EXPECT_EQ(TakeToast(), "");

    panels.hasOtp = true;
    Feed(218, 0, {{1, Value(uint8_t{1})}});
    EXPECT_TRUE(core::InfoMain::IsActive);
    EXPECT_EQ(calls, (Strings{"popupOtp.Close", "MainMenuController.ActiveGoDoiThuong"}));
    EXPECT_EQ(TakeToast(), L("taikhoandakichhoat"));
}

TEST_F(ProfileDispatchTest, WholeAnswersGoToTheirPanels) {
    // Pairs an answer's code with the calls it should cause, in order. An empty list means that
    // the answer is taken without touching any panel.
    struct Route {
        int32_t code;
        Strings expected;
    };
    const Route routes[] = {
        {31, {"GlobalController.LoadPopupInfomation", "Popup_MyInfo.XemThongTinCaNhan"}},
        {75, {"MainGameController.SetBangBanBe", "Panel_Friendlist.ThietLapDSBanBe"}},
        {76, {"MainGameController.SetBangBanBe", "Panel_Friendlist.LayThongTinChiTietBanBe"}},
        {77, {"MainGameController.SetBangDSXepHang", "Panel_DSXepHang.ThietLapDSXepHang"}},
        {206, {"MainGameController.SetBangTTTop", "Panel_ThongTinTop.LayThongTinTop"}},
        {79, {"Popup_Mail.XoaThu"}},
        {80, {"MainGameController.LoadPopupEmail", "Popup_Mail.XemHopThu"}},
        {83, {"Popup_SDGiftCode.ThietLapDSMaThuong"}},
        {109, {"MainGameController.SetBangThongTinVIP", "Panel_TTVIP.ThietLapThongTinVIP"}},
        {175, {"MainGameController.SetBangThongTinVIP", "Panel_TTVIP.SetTTHoanPhe"}},
        {196, {"ListIconGame.CapNhatTrangThaiRuong"}},
        {197, {"Popup_MoRuongThuong.MoRuongResponse"}},
        {205, {"MainGameController.VinhDanh"}},
        {33, {}},
        {182, {}},
    };
    // Both box popups can claim answer 197. Giving the chest popup a ticket marks it as the one
    // that asked, so the route for 197 has a definite target.
    hall.moRuong.ticket = 3;
    for (const Route& r : routes) {
        SCOPED_TRACE(r.code);
        calls.clear();
        Feed(r.code);
        EXPECT_EQ(calls, r.expected);
    }
    auto& save = core::SaveData::GetInstance();
    // The answers to 205 and 196 are also kept in SaveData, besides being handed to their panels
    // during the loop.
    EXPECT_NE(save.responseVinhDanh, nullptr);
    EXPECT_NE(save.reponseCapNhatTrangThaiHom, nullptr);
}

TEST_F(ProfileDispatchTest, PanelsThatDoNotExistAreNotHandedTheirAnswers) {
    hall.hasBanBe = hall.hasHopThu = hall.hasGiftCode = hall.hasMoRuong = false;
    // The chest popup holds the earlier ticket but does not exist, so the answer to 197 has to go
    // to the daily popup although its ticket, 2, is later.
    hall.moRuong.ticket = 1;
    hall.moThuongNgay.ticket = 2;
    Feed(35, 0, {{1, Value(77)}});
    // The banner about the removed friend does not depend on the friend list: it appears although
    // that panel is missing.
    EXPECT_EQ(Banners(), Strings{L("XOAKETBAN")});
    Feed(79);
    Feed(83);
    Feed(197);
    // One call after four answers: 35, 79 and 83 had no panel to reach, and only 197 found a
    // popup.
    EXPECT_EQ(calls, Strings{"Popup_MoThuongNgay.MoThuongNgay"});
    hall.hasBanBe = true;
    calls.clear();
    Feed(35, 0, {{1, Value(77)}});
    EXPECT_EQ(calls, Strings{"Panel_Friendlist.XoaBan 77"});

    // Outside the lobby the chests wait for the lobby.
    calls.clear();
    EnterScene("Scene_Login");
    Feed(196);
    Feed(197);
    EXPECT_TRUE(calls.empty());
    // The chest state is kept even though nothing was called, which lets the lobby use it later.
    EXPECT_NE(core::SaveData::GetInstance().reponseCapNhatTrangThaiHom, nullptr);
}

// Both box popups ask with the same request and its answer does not say who asked.
TEST_F(ProfileDispatchTest, ABoxAnswerGoesOnlyToThePopupThatAskedFirst) {
    // The tickets give the order of asking: 0 means the popup did not ask, and the lower number
    // asked first. With 4 and 9 the chest gets the answer, with 9 and 4 the daily popup, and with
    // 0 and 0 nobody does.
    struct Case {
        uint64_t chest, daily;
        Strings expected;
    };
    const Case cases[] = {
        {4, 0, {"Popup_MoRuongThuong.MoRuongResponse"}},
        {0, 4, {"Popup_MoThuongNgay.MoThuongNgay"}},
        {4, 9, {"Popup_MoRuongThuong.MoRuongResponse"}},
        {9, 4, {"Popup_MoThuongNgay.MoThuongNgay"}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chest << " " << c.daily);
        hall.moRuong.ticket = c.chest;
        hall.moThuongNgay.ticket = c.daily;
        calls.clear();
        // The answer is identical for each row, so only the tickets can decide where it goes.
        Feed(197, 0, {{2, Value(true)}});
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(ProfileDispatchTest, CountersAreKeptAndShownOnTheMenuInTheLobby) {
    auto& save = core::SaveData::GetInstance();
    Feed(81, 0, {{1, Value(4)}});
    Feed(113, 0, {{1, Value(2)}});
    EXPECT_EQ(save.countThu, 4);
    EXPECT_EQ(save.countSLGiftcode, 2);
    EXPECT_EQ(calls,
              (Strings{"MainMenuController.UpdateNewMail 4", "MainMenuController.UpdateSoLuongGiftcode 2"}));
    calls.clear();
    EnterScene("Scene_Login");
    // Outside the lobby the count still replaces the stored one, 4 becoming 9, but the menu is not
    // called.
    Feed(81, 0, {{1, Value(9)}});
    EXPECT_EQ(save.countThu, 9);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ProfileDispatchTest, TheEventsPopupOpensOnlyWhenNothingElseWaits) {
    auto& save = core::SaveData::GetInstance();
    // Puts every condition into the state that lets the popup open, including the scene. Each
    // blocker then changes one of them, so a popup that stays shut is explained by that one alone.
    auto reset = [&] {
        save.BatBuocDoiTen = false;
        save.SoTienCongSV = 0;
        save.thuongDangNhap = false;
        save.VNZone = true;
        save.MangVn = true;
        EnterScene("Scene_MainGame");
    };
    const std::pair<const char*, std::function<void()>> blockers[] = {
        {"none", [] {}},
        {"must rename", [&] { save.BatBuocDoiTen = true; }},
        {"gold from the server waits", [&] { save.SoTienCongSV = 10; }},
        {"login reward waits", [&] { save.thuongDangNhap = true; }},
        {"not the zone", [&] { save.VNZone = false; }},
        {"not the network", [&] { save.MangVn = false; }},
        {"not in the lobby", [&] { EnterScene("Scene_Login"); }},
    };
    for (const auto& [name, block] : blockers) {
        SCOPED_TRACE(name);
        reset();
        block();
        // Cleared after the reset and the blocker, which may change the scene, so that only calls
        // caused by the answer are compared.
        calls.clear();
        global().ActiveLoading(true);
        Feed(10);
        // The answer is kept whether or not the popup opens, so a blocked one is not lost.
        EXPECT_NE(save.reponseSuKien, nullptr);
        const bool opens = std::string(name) == "none";
        EXPECT_EQ(calls, opens ? Strings{"Popup_EventGame.EventGameResponse"} : Strings{});
        // Loading stays up when the popup opens and is hidden when it does not. Hiding it only on
        // the opening path would leave a blocked player behind the indicator.
        EXPECT_EQ(global().LoadingShown(), opens);
    }
}

TEST_F(ProfileDispatchTest, GoldFromTheServerIsKeptAndShown) {
    auto& save = core::SaveData::GetInstance();
    Feed(108, 0, {{1, Value(int64_t{25000})}, {2, Value("bonus")}, {3, Value(true)}});
    // The amount, the reason and the direct flag are each stored from their own key, and the popup
    // then shows the amount with the reason.
    EXPECT_EQ(save.SoTienCongSV, 25000);
    EXPECT_EQ(save.LyDoCongTienSV, "bonus");
    EXPECT_TRUE(save.CongTienTrucTiep);
    EXPECT_EQ(calls,
              (Strings{"GlobalController.LoadPopupGift", "Panel_PhanThuong.CongTienTuServer 25000 bonus"}));
}

TEST_F(ProfileDispatchTest, AMalformedAnswerIsLoggedAndChangesNothing) {
    auto& save = core::SaveData::GetInstance();
    // The starting values differ from what the bad answers carry, for example a count of 1 against
    // "4" and gold of 0 against 5, so a partly applied answer would be noticed at the end.
    save.ThayAvar = true;
    save.countThu = 1;
    save.SoTienCongSV = 0;
    core::InfoMain::TenHienThi = "kept";
    global().ActiveLoading(true);
    struct Bad {
        int32_t code;
        int16_t returnCode;
        Params p;
        bool hidesLoading = false;  // its request showed the indicator, which nothing else would hide
    };
    const Bad bad[] = {
        {4, 0, {{1, Value(12)}}},                                               // avatar address not a string
        {87, 0, {}},                                                            // no avatar address
        {103, 0, {}, true},                                                     // a new name without the name
        {81, 0, {{1, Value("4")}}},                                             // a count as text
        {82, 0, {{1, Value("3")}, {2, Value(std::vector<int64_t>{1})}}, true},  // ids not an array
        {108, 0, {{1, Value(int64_t{5})}, {2, Value("x")}}},                    // no key 3
        {35, 0, {{1, Value("77")}}},                                            // friend id as text
        {218, 0, {{1, Value("1")}}},                                            // action kind as text
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.code);
        // A new capture for each row, so "dropped" has to come from this answer and not from an
        // earlier one.
        testing_support::LogCapture log;
        global().ActiveLoading(true);
        Feed(b.code, b.returnCode, b.p);
        EXPECT_TRUE(log.Has({"dropped"}));
        // Loading was raised just before the feed. It must go down only for codes whose own
        // request raised it; otherwise a bad answer would hide the indicator of another request
        // still under way.
        EXPECT_EQ(global().LoadingShown(), !b.hidesLoading);
    }
    EXPECT_TRUE(save.ThayAvar);
    EXPECT_EQ(save.countThu, 1);
    EXPECT_EQ(save.SoTienCongSV, 0);
    EXPECT_EQ(core::InfoMain::TenHienThi, "kept");
    EXPECT_TRUE(calls.empty());
    // Checked once after all rows: no bad answer may have reached a panel or shown a banner, and
    // the toast below must be empty too.
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(TakeToast(), "");
}

// An unreadable answer to a request that showed the loading indicator used to leave it up for good.
TEST_F(ProfileDispatchTest, AnUnreadableAnswerHidesTheLoadingItsRequestShowed) {
    const struct {
        const char* what;
        int32_t code;
        Params p;
    } cases[] = {
        {"a gift code accepted with no rewards", 82, {}},
        {"a gift code with amounts as text", 82, {{1, Value(std::vector<int32_t>{3})}, {2, Value("5000")}}},
        {"a new name that is no text", 103, {{1, Value(int32_t{5})}}},
        {"a jackpot list for no game", 104, {{1, Value("slot")}}},
        {"a game entered with no game", 14, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        global().ActiveLoading(true);
        Feed(c.code, 0, c.p);
        EXPECT_TRUE(log.Has({"dropped"}));
        EXPECT_FALSE(global().LoadingShown());
        EXPECT_TRUE(calls.empty());
    }
}

}  // namespace
