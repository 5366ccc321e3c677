// The session store's handlers of shared server notices: the game list, penalties, play-now, the
// notices in the shared popup, the update address and the support conversation.
#include <gtest/gtest.h>

#include "core/app/ClientConfig.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/records/ClassLuuDSGame.h"
#include "core/shell/ShellFixture.h"
#include "platform/link/Params.h"
#include "platform/link/PeerListener.h"

namespace {

using core::EnumGameId;
using linklib::Params;
using linklib::Value;

// The requests the handlers send through the game link.
class RequestLink : public shell_test::RecordingLink {
  public:
    // The game goes in as its number and the password in quotes, so that an empty one shows as ''.
    void VaoBanTheoID(EnumGameId game, int32_t table, const std::string& password) override {
        sent.push_back("VaoBanTheoID " + std::to_string(static_cast<int>(game)) + " " +
                       std::to_string(table) + " '" + password + "'");
    }
    void BDGame(bool force) override { sent.push_back(force ? "BDGame true" : "BDGame false"); }
};

// Calls the SaveData handlers directly with what the server would send, then reads the outcome
// from the shared popup, the toast, the requests recorded by the link or the addresses opened.
class SessionHandlersTest : public shell_test::ShellFixture {
  protected:
    RequestLink requests;
    void SetUp() override {
        ShellFixture::SetUp();
        // Installed after the base SetUp, so this link is the one in place when a test body
        // starts. Uid 42 is the account that penalties are matched against.
        core::GameLinkPort::Install(&requests);
        core::InfoMain::Uid = 42;
    }
    core::SaveData& save() { return core::SaveData::GetInstance(); }
    std::string Content() { return TextOf("Global/PanelPopup/lblContent"); }
    std::string Toast() { return global().panelPopupToast->Text(); }
    services::RecordingLinkOpener& links() {
        // The cast is to a reference, so a different kind of opener throws std::bad_cast instead
        // of giving null.
        return dynamic_cast<services::RecordingLinkOpener&>(services::Registry::Get().links());
    }
};

TEST_F(SessionHandlersTest, GameListIsWalkedByItsGamesAndShortCompanionsGetDefaults) {
    int rebuilt = 0;
    save().onDSGameChanged = [&] { ++rebuilt; };
    // Key 1 lists three games and sets the length. Key 2 has one number, 1, read as BaoTri, and
    // the other two games default to Mo. Key 3 has four texts, so "extra" is dropped. Key 4 is
    // missing, so every icon is None.
    save().LayDSGameResponse(Params{{1, Value(linklib::Bytes{2, 3, 4})},
                                    {2, Value(std::vector<int>{1})},  // an array of numbers is read as well
                                    {3, Value(std::vector<std::string>{"p", "x", "b", "extra"})}});
    const auto& list = *save().DSGameData;
    ASSERT_EQ(list.ListIDGame.size(), 3u);
    EXPECT_EQ(list.ListTrangThaiGame,
              (std::vector<core::TrangThaiGame>{core::TrangThaiGame::BaoTri, core::TrangThaiGame::Mo,
                                                core::TrangThaiGame::Mo}));
    EXPECT_EQ(list.ListURL, (std::vector<std::string>{"p", "x", "b"}));
    EXPECT_EQ(list.TrangThaiMoi, std::vector<core::IconGame>(3, core::IconGame::None));
    EXPECT_EQ(rebuilt, 0);  // the icon grid rebuilds only in the lobby scene

    // Keeps a share of the old list, to compare after the next answer.
    auto before = save().DSGameData;
    engine.ReplaceScene(std::make_unique<engine::Node>("Scene_MainGame"), "Scene_MainGame");
    // An answer without parameters gives an empty list; the previous games are not kept.
    save().LayDSGameResponse(Params{});
    EXPECT_TRUE(save().DSGameData->ListIDGame.empty());
    EXPECT_NE(save().DSGameData, before);  // replaced whole: a reader of the old list keeps it intact
    EXPECT_EQ(before->ListIDGame.size(), 3u);
    EXPECT_EQ(rebuilt, 1);
    // The callback captures a local by reference and the singleton outlives the test, so it has to
    // be cleared here. The same goes for onDSTopChanged further down.
    save().onDSGameChanged = nullptr;
}

TEST_F(SessionHandlersTest, PenaltiesChangeOnlyThePlayersOwnAccount) {
    core::InfoMain::TenHienThi = "Lan";
    core::InfoMain::LinkAnhDaiDien = "2";
    // Key 1 is the kind of penalty, key 2 the account, key 3 the new picture and key 4 the new
    // name. Account 7 is not 42, so neither the name nor the toast changes.
    save().ThayDoiThongTinTKSaiPham(Params{{1, Value(uint8_t{0})}, {2, Value(7)}, {4, Value("Player7")}});
    EXPECT_EQ(core::InfoMain::TenHienThi, "Lan");
    EXPECT_FALSE(global().panelPopupToast->Showing());

    save().ThayDoiThongTinTKSaiPham(Params{{1, Value(uint8_t{0})}, {2, Value(42)}, {4, Value("Player42")}});
    EXPECT_EQ(core::InfoMain::TenHienThi, "Player42");
    EXPECT_EQ(Toast(), L("TenSaiPham"));
    Run(1.5);
    save().ThayDoiThongTinTKSaiPham(Params{{1, Value(uint8_t{1})}, {2, Value(42)}, {3, Value("0")}});
    EXPECT_EQ(core::InfoMain::LinkAnhDaiDien, "0");
    EXPECT_EQ(Toast(), L("AvaSaiPham"));
    Run(1.5);
    const std::vector<std::pair<uint8_t, const char*>> toasts = {{2, "SpamTinNhan"}, {3, "BiCamChat"}};
    for (const auto& [kind, key] : toasts) {
        save().ThayDoiThongTinTKSaiPham(Params{{1, Value(kind)}, {2, Value(42)}});
        EXPECT_EQ(Toast(), L(key));
        Run(1.5);
    }
    // The account arrives as text here; "42" does not count as the number 42 and the notice is
    // ignored.
    save().ThayDoiThongTinTKSaiPham(Params{{1, Value(uint8_t{0})}, {2, Value("42")}, {4, Value("X")}});
    EXPECT_EQ(core::InfoMain::TenHienThi, "Player42");
}

TEST_F(SessionHandlersTest, PlayNowJoinsOrSaysNoTableWasFound) {
    // Code 0 joins the table and shows the loading screen, code 1 hides it and says no table was
    // found, and code 2 sends nothing.
    save().ChoiNgayResponse(0, EnumGameId::GPoker, 31);
    EXPECT_TRUE(global().LoadingShown());
    save().ChoiNgayResponse(1, EnumGameId::GPoker, 0);
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_EQ(Toast(), L("TXT_KHONG_TIM_THAY_BAN"));
    save().ChoiNgayResponse(2, EnumGameId::GPoker, 31);
    // GPoker prints as 2. The last call named table 31 too, yet only the first one left a request.
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"VaoBanTheoID 2 31 ''"}));
}

TEST_F(SessionHandlersTest, NoticePopupsCarryTheirTextsAndActions) {
    save().KetNoiLaiThatBai();
    EXPECT_EQ(Content(), L("ketnoilaithatbai"));
    EXPECT_FALSE(Shown("Global/PanelPopup/btnX"));
    // Both arguments are dropped in favour of the localized text, unlike the next notice, which
    // shows the server's words unchanged, markup included.
    save().ThongBaoBaoTriServer("ignored", "also ignored");
    EXPECT_EQ(Content(), L("servarbaotritungay"));
    save().ThongBaoServerChoUser("Hello <b>");
    EXPECT_EQ(Content(), "Hello <b>");
    save().ThongBaoKichHoatTKThanhCong(2'500'000);
    // 2,500,000 is shown in thousands, as 2,500K.
    EXPECT_EQ(Content(), ui::Localization::Format(L("thongbaokichhoattkthanhcong"), "2,500K"));
    save().CoNguoiChoiChuaSanSang();
    // OK runs the action of the notice shown last; the earlier ones left no request behind.
    global().panelPopup->clickOk();
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"BDGame true"}));
}

TEST_F(SessionHandlersTest, TheUpdateOpensOnlyAWebAddress) {
    save().ThongBaoUpdate("Please update", "https://store.example/app");
    EXPECT_EQ(Content(), "Please update");
    global().panelPopup->clickOk();
    save().ThongBaoUpdate("Please update", "file:///etc/passwd");
    global().panelPopup->clickOk();
    // The address is stored whatever its scheme; the check comes when OK is pressed, so only the
    // https one is opened.
    EXPECT_EQ(save().urlup, "file:///etc/passwd");
    EXPECT_EQ(links().opened, (std::vector<std::string>{"https://store.example/app"}));
}

TEST_F(SessionHandlersTest, HotLineOpensTheSupportPageOrPageFourWithoutThePauseRequest) {
    save().clientConfig = std::make_shared<core::ClientConfig>();
    save().ClickHotLine();
    // The spaces around the name are trimmed before it goes into the address. With no name set,
    // the click above falls back to page 4.
    save().clientConfig->UserFanpageFb = " hallsupport ";
    save().ClickHotLine();
    EXPECT_EQ(links().opened, (std::vector<std::string>{"https://m.me/4", "https://m.me/hallsupport"}));
    EXPECT_TRUE(requests.sent.empty());
}

TEST_F(SessionHandlersTest, LoginRewardGoldAndEvents) {
    // Reset first, because an earlier test may have left the singleton's flag set.
    save().thuongDangNhap = false;
    save().ThuongDangNhap(900);
    EXPECT_TRUE(save().thuongDangNhap);
    EXPECT_EQ(save().SotienthuongDangNhap, 900);
    // Too large for 32 bits, so a narrowing anywhere on the way would change the amount.
    save().ThayDoiTienNc(123456789012);
    EXPECT_EQ(core::InfoMain::SoTien, 123456789012);
    int shown = 0;
    save().onDSTopChanged = [&] { ++shown; };
    auto top = std::make_shared<linklib::OperationResponse>();
    save().CapNhatDSTop(top);
    EXPECT_EQ(save().responseDSTop, top);
    EXPECT_EQ(shown, 1);
    save().onDSTopChanged = nullptr;
    // A null answer is accepted and stored as null.
    save().SetSuKien(nullptr);
    EXPECT_EQ(save().reponseSuKien, nullptr);
}

}  // namespace
