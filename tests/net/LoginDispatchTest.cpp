// The game login's answer and the answers that send requests, through the real game link: the server
// sends the answer, the installed dispatch handles it, and the server sees what the client sends back.
#include <gtest/gtest.h>

#include "core/app/SaveData.h"
#include "net/DispatchFixture.h"
#include "platform/engine/Settings.h"
#include "platform/services/Doubles.h"

namespace {

using namespace dispatch_test;
using net::ReciveFromServer;
using Strings = std::vector<std::string>;

// Plays the game server for the installed dispatch. A test sends an answer over the real link,
// lets frames run, then checks the client's state and the requests that came back. Those requests
// pile up over the whole test, so a count that stays at 1 means nothing more was sent.
class LoginDispatchTest : public DispatchLinkFixture {
  protected:
    void SetUp() override {
        DispatchLinkFixture::SetUp();
        // The dispatch goes in before the link connects, so it is in place for the first answer.
        // TearDown takes it out before the base fixture goes down.
        ReciveFromServer::Install();
        // SaveData is a singleton that outlives the test, so the fields that steer a login are set
        // back here.
        auto& save = core::SaveData::GetInstance();
        save.ThayAvar = false;
        save.AnhUpload.clear();
        save.kieuDangNhap = core::KieuDangNhap::TaiKhoan;
        // With a device id at hand a login can register for push at once; the test of the late id
        // takes it away again.
        push().state = services::PushSubscriptionState{"push-77"};
        ConnectGame();
    }
    void TearDown() override {
        ReciveFromServer::Uninstall();
        DispatchLinkFixture::TearDown();
    }
    services::RecordingPushService& push() {
        return static_cast<services::RecordingPushService&>(services::Registry::Get().push());
    }
    // The server answers with a game response; frames run until the client has handled it.
    void Answer(int32_t code, int16_t returnCode, Params p) {
        // The code travels under key 0. `p` is a copy, so the caller's fields stay as they were.
        p.Set(0, code);
        ASSERT_TRUE(server.SendResponse(game.Last(), 200, returnCode, p));
        PumpFor(0.5);
    }
    // Builds a complete login answer. `result` is a Value and not a number, so that a test can
    // also send it as text or as nonsense.
    static Params Login(Value result, Params extra = {}) {
        Params p{{1, result},
                 {2, Value(4242)},
                 {3, Value("Lan")},
                 {4, Value(7)},  // the level as a number: read as its text
                 {5, Value("Knight")},
                 {6, Value(uint8_t{200})},
                 {7, Value(70)},
                 {8, Value(60)},
                 {9, Value(100)},
                 {10, Value("3")},
                 {11, Value("lan@example.org")},
                 {12, Value(int16_t{1})},
                 {23, Value(false)},
                 {29, Value(Strings{"gg"})},
                 {47, Value("[banner]")}};
        // Extra fields win over the defaults: {6, 5'000'000'000} replaces the byte 200.
        for (const auto& [k, v] : extra.Entries()) p.Set(k, v);
        return p;
    }
};

TEST_F(LoginDispatchTest, LoggedInFillsTheProfileResendsWhatWaitsAndRegistersPushOnce) {
    auto& save = core::SaveData::GetInstance();
    // Three things wait for this login: a picture to upload, a purchase of account 4242, the id
    // that logs in, and the push registration. They come out below as requests 4, 5 and 171.
    save.ThayAvar = true;
    save.AnhUpload = {9, 8, 7};
    save.Purchases().Add({true, "receipt-1", "gold_pack", 4242, core::ProductType::Consumable});
    // Both flags start opposite to what is expected afterwards, so the checks prove that the login
    // set them.
    save.ChuaDuocVaoBan = false;
    save.ThoatBan = true;
    // The gold is above 4,294,967,295 and would not survive any 32-bit step on its way to SoTien.
    Answer(2, 0,
           Login(Value(0), {{6, Value(int64_t{5'000'000'000})}, {28, Value(true)}, {22, Value(uint8_t{3})}}));

    EXPECT_EQ(core::InfoMain::Uid, 4242);
    EXPECT_EQ(core::InfoMain::TenHienThi, "Lan");
    EXPECT_EQ(core::InfoMain::SoTien, 5'000'000'000);
    EXPECT_EQ(core::InfoMain::CapDo, "7");
    // The one level field ends up twice, as text in CapDo and as a number in Level.
    EXPECT_EQ(core::InfoMain::Level, 7);
    EXPECT_EQ(core::InfoMain::chucvucapdo, "Knight");
    EXPECT_EQ(core::InfoMain::diem, 70);
    EXPECT_EQ(core::InfoMain::diemcaphientai, 60);
    EXPECT_EQ(core::InfoMain::diemlencap, 100);
    EXPECT_EQ(core::InfoMain::LinkAnhDaiDien, "3");
    EXPECT_EQ(core::InfoMain::email, "lan@example.org");
    EXPECT_EQ(core::InfoMain::gioitinh, 1);
    EXPECT_TRUE(core::InfoMain::IsActive);
    EXPECT_EQ(core::SaveData::GameIDCurrent, core::EnumGameId::GXocDia);
    EXPECT_TRUE(save.Logged);
    EXPECT_TRUE(save.ChuaDuocVaoBan);
    EXPECT_FALSE(save.ThoatBan);
    EXPECT_TRUE(save.BatBuocDoiTen);
    EXPECT_EQ(save.JsonBanner, "[banner]");
    EXPECT_EQ(push().externalUserId, "4242");

    ASSERT_EQ(game.WithCode(4).size(), 1u);
    EXPECT_EQ(game.WithCode(4)[0].parameters.GetBytes(1), (linklib::Bytes{9, 8, 7}));
    ASSERT_EQ(game.WithCode(5).size(), 1u);
    EXPECT_EQ(game.WithCode(5)[0].parameters.GetString(2), "gold_pack");
    EXPECT_EQ(game.WithCode(5)[0].parameters.GetString(3), "receipt-1");
    ASSERT_EQ(game.WithCode(171).size(), 1u);
    EXPECT_EQ(game.WithCode(171)[0].parameters.GetString(1), "push-77");

    // The scene change is not immediate, so more frames run before the scene's name is checked.
    PumpFor(2.5);
    EXPECT_EQ(engine.SceneName(), "Scene_MainGame");

    // The server accepts the registration; the next login of the account sends none.
    Answer(171, 0, {});
    // The mark carries the account id in its name, so it holds for this account and not for
    // another one on the same device.
    EXPECT_EQ(settings->GetInt("DaDangKyNoti4242"), 1);
    Answer(2, 0, Login(Value("0")));  // the result as a numeric text
    EXPECT_EQ(game.WithCode(171).size(), 1u);
    EXPECT_EQ(core::InfoMain::SoTien, 200);  // a byte-sized gold widened
    EXPECT_EQ(game.WithCode(5).size(), 1u) << "the purchase with the server is not sent twice";
    save.Purchases() = {};
}

TEST_F(LoginDispatchTest, ARefusedPushRegistrationIsTriedAgainAtTheNextLogin) {
    Answer(2, 0, Login(Value(0)));
    ASSERT_EQ(game.WithCode(171).size(), 1u);
    // A status other than 0 leaves no mark in the settings, and the missing mark is what lets the
    // next login send the registration again: the count goes from 1 to 2.
    Answer(171, 3, {});
    EXPECT_FALSE(settings->Has("DaDangKyNoti4242"));
    Answer(2, 0, Login(Value(0)));
    EXPECT_EQ(game.WithCode(171).size(), 2u);
}

TEST_F(LoginDispatchTest, PushRegistrationWaitsForTheDeviceIdWhenThereIsNoneYet) {
    // Without an id the login sends no registration but keeps the wish: the id that arrives later
    // sets it off, with no second login.
    push().state.reset();
    Answer(2, 0, Login(Value(0)));
    EXPECT_TRUE(game.WithCode(171).empty());
    push().EmitIds("late-id");
    PumpFor(0.5);
    ASSERT_EQ(game.WithCode(171).size(), 1u);
    EXPECT_EQ(game.WithCode(171)[0].parameters.GetString(1), "late-id");
}

TEST_F(LoginDispatchTest, BackIntoARunningGameOpensItsTableWithoutMusicOrPush) {
    auto& save = core::SaveData::GetInstance();
    EnterScene("Scene_MainGame");
    // Set to false because the ordinary login above ends with it true; result 6 has to leave it
    // alone.
    core::InfoMain::IsActive = false;
    save.BatBuocDoiTen = true;
    // Result 6 still fills the profile and the chat lines, but it opens game 4 from key 22 and
    // registers no push.
    Answer(2, 0, Login(Value(6), {{22, Value(uint8_t{4})}, {28, Value(true)}}));
    EXPECT_TRUE(save.Logged);
    EXPECT_TRUE(save.ThoatBan);
    EXPECT_FALSE(save.BatBuocDoiTen);
    EXPECT_FALSE(core::InfoMain::IsActive);
    EXPECT_EQ(save.NoiDungChat, (Strings{"gg"}));
    EXPECT_EQ(core::InfoMain::Uid, 4242);
    EXPECT_EQ(screen.calls, (Strings{"LoadGameFromResource 4"}));
    EXPECT_TRUE(game.WithCode(171).empty());
}

TEST_F(LoginDispatchTest, ASocialNetworkLoginLogsOutOfTheSocialServiceOnceIn) {
    auto& social = static_cast<services::RecordingSocialLogin&>(services::Registry::Get().social());
    auto& save = core::SaveData::GetInstance();
    // An empty token is enough for the double to count as logged in, as the first check confirms.
    social.token = services::SocialAccessToken{};
    save.kieuDangNhap = core::KieuDangNhap::TaiKhoan;
    Answer(2, 0, Login(Value(0)));
    EXPECT_TRUE(social.IsLoggedIn());  // an account login leaves the social service alone
    // Only the kind of login differs between the two answers, so it alone decides whether the
    // social service is logged out.
    save.kieuDangNhap = core::KieuDangNhap::Facebook;
    Answer(2, 0, Login(Value(0)));
    EXPECT_FALSE(social.IsLoggedIn());
    save.kieuDangNhap = core::KieuDangNhap::TaiKhoan;
}

TEST_F(LoginDispatchTest, RefusedLoginsSayWhy) {
    auto& save = core::SaveData::GetInstance();
    save.Logged = false;
    // The refusals still carry a full profile, yet none may set Logged. Results 1 and 2 keep the
    // texts of keys 32 and 33, 3 shows a toast, 4 shows the server's own words from key 30, and 5
    // a fixed text.
    Answer(2, 0, Login(Value(1), {{32, Value("MK <user>")}, {33, Value("8080")}}));
    EXPECT_EQ(PopupContent(), L("taikhoanhoacmkkdunglienhemes"));
    EXPECT_EQ(save.cuphaplaylaimk, "MK <user>");
    EXPECT_EQ(save.dausolaylaimk, "8080");
    Answer(2, 0, Login(Value(2), {{32, Value("a")}, {33, Value("b")}}));
    EXPECT_EQ(save.cuphaplaylaimk, "a");
    Answer(2, 0, Login(Value(3)));
    EXPECT_EQ(ToastText(), L("TXT_NCDANGONLINE"));
    Answer(2, 0, Login(Value(4), {{30, Value("Come back at noon")}}));
    EXPECT_EQ(PopupContent(), "Come back at noon");
    Answer(2, 0, Login(Value(5)));
    EXPECT_EQ(PopupContent(), L("serverbaotri"));
    EXPECT_FALSE(save.Logged);
    EXPECT_TRUE(game.WithCode(171).empty());
}

TEST_F(LoginDispatchTest, ALoginWithoutAUsableResultOrIdChangesNothing) {
    auto& save = core::SaveData::GetInstance();
    save.Logged = false;
    core::InfoMain::Uid = 42;
    testing_support::LogCapture log;
    // The result may be a number or a numeric text, so "0" passes and "zero" does not. The id has
    // to be a number: "4242" as text drops the whole answer, and Uid stays 42.
    Answer(2, 0, Login(Value("zero")));
    Answer(2, 0, Login(Value(0), {{2, Value("4242")}}));
    EXPECT_FALSE(save.Logged);
    EXPECT_EQ(core::InfoMain::Uid, 42);
    EXPECT_TRUE(log.Has({"DangNhap", "dropped", "key 1"}));
    EXPECT_TRUE(log.Has({"DangNhap", "dropped", "key 2"}));
}

TEST_F(LoginDispatchTest, EnteringAGameAsksForItsStakeLevels) {
    // The byte 11 both selects the game and goes back in request 6.
    Answer(14, 0, {{1, Value(uint8_t{11})}});
    EXPECT_EQ(core::SaveData::GameIDCurrent, core::EnumGameId::GXiTo);
    ASSERT_EQ(game.WithCode(6).size(), 1u);
    EXPECT_EQ(game.WithCode(6)[0].parameters.GetByte(1), 11);
    Answer(14, 2, {{1, Value(uint8_t{2})}});  // any other status: nothing
    EXPECT_EQ(core::SaveData::GameIDCurrent, core::EnumGameId::GXiTo);
    EXPECT_EQ(game.WithCode(6).size(), 1u);
}

TEST_F(LoginDispatchTest, PlayNowJoinsTheTableTheServerFound) {
    auto& save = core::SaveData::GetInstance();
    save.ChuaDuocVaoBan = false;
    // The keys change places on the way back: the answer has the table under 2 and the game under
    // 3, the join request has the game under 1 and the table under 3. The whole parameter set is
    // compared, so a surplus key would fail too.
    Answer(19, 0, {{1, Value(0)}, {2, Value(77)}, {3, Value(uint8_t{2})}});
    ASSERT_EQ(game.WithCode(9).size(), 1u);
    EXPECT_EQ(game.WithCode(9)[0].parameters,
              (Params{{0, Value(9)}, {1, Value(uint8_t{2})}, {3, Value(77)}, {4, Value("")}}));
    EXPECT_TRUE(save.ChuaDuocVaoBan);
    // A 1 under key 1 means no table was found: a toast, and the join count stays at 1.
    Answer(19, 0, {{1, Value(1)}, {2, Value(0)}, {3, Value(uint8_t{2})}});
    EXPECT_EQ(ToastText(), L("TXT_KHONG_TIM_THAY_BAN"));
    EXPECT_EQ(game.WithCode(9).size(), 1u);
}

TEST_F(LoginDispatchTest, StartAnywayIsSentWhenThePlayerConfirms) {
    Answer(18, 2, {});
    // Status 2 only asks the player; the ok button sends request 18 with true under key 1.
    global().panelPopup->clickOk();
    PumpFor(0.5);
    ASSERT_EQ(game.WithCode(18).size(), 1u);
    EXPECT_TRUE(game.WithCode(18)[0].parameters.GetBool(1));
}

TEST_F(LoginDispatchTest, TableEventsArriveThroughTheLink) {
    // An event has no return code; the code under key 0 alone picks the handler.
    ASSERT_TRUE(server.SendEvent(game.Last(), 200, Params{{0, Value(18)}, {1, Value(Strings{"4242"})}}));
    PumpFor(0.5);
    EXPECT_EQ(board->Handlers(), Strings{"EventStartGame"});
}

}  // namespace
