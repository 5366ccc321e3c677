// The login screen's roads against a link server on loopback playing the master and the game server:
// what each road sends, in which order and how sealed, and what is never sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/app/SaveData.h"
#include "core/identity/ClientIdentity.h"
#include "lobby/login/InstallLogin.h"
#include "lobby/login/PanelLogin.h"
#include "net/LinkTestFixture.h"
#include "platform/services/Doubles.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "support/ScreenRects.h"

namespace {

using linklib::Params;

class PanelLoginLinkTest : public link_test::LinkTestFixture {
  protected:
    lobby::PanelLogin* screen = nullptr;

    void SetUp() override {
        lobby::InstallLogin();
        LinkTestFixture::SetUp();
        screen = Node("UI Root Login").GetComponent<lobby::PanelLogin>();
        ASSERT_NE(screen, nullptr);
    }
    void Fill(ui::Input* input, const std::string& text) {
        ASSERT_NE(input, nullptr);
        input->SetValue(text);
    }
    // The master has heard `count` requests of `code`.
    bool MasterHeard(int32_t code, size_t count = 1) {
        return PumpUntil([&] { return master.WithCode(code).size() >= count; });
    }
    void AnswerLogin(const std::string& token) {
        Params answer{{0, int32_t{1}}, {1, "127.0.0.1"}, {2, int32_t{port}}, {3, kGameApp}, {4, token}};
        ASSERT_TRUE(server.SendResponse(master.Last(), 200, 0, answer));
    }
    static void ExpectDeviceFields(const Params& p) {
        EXPECT_EQ(p.GetString(5), core::ClientIdentity::Version) << p.ToString();
        EXPECT_EQ(p.GetString(7), core::ClientIdentity::CPID);
        EXPECT_EQ(p.GetString(10), "");  // nothing cached yet
        EXPECT_EQ(p.GetString(12), lobby::PanelLogin::_deviceId);
        EXPECT_FALSE(p.GetString(12).empty());
        for (uint8_t key : {13, 14, 15}) EXPECT_TRUE(p.TryGet<std::string>(key).has_value()) << int(key);
    }
};

TEST_F(PanelLoginLinkTest, TheAccountRoadReportsTheDeviceThenLogsInSealedAndHandsTheTokenToTheGameServer) {
    Fill(screen->sUserName, "alice");
    Fill(screen->sPassword, " pw with blanks ");
    screen->onDangNhapClick();
    ASSERT_TRUE(MasterHeard(1));
    ASSERT_GE(master.requests.size(), 2u);
    EXPECT_EQ(master.requests[0].parameters.GetInt(0), 3) << "the device report comes first";
    EXPECT_FALSE(master.requests[0].sealed);
    const auto login = master.WithCode(1);
    ASSERT_EQ(login.size(), 1u);
    EXPECT_TRUE(login[0].sealed);
    const Params& p = login[0].parameters;
    EXPECT_EQ(p.GetString(2), "alice");
    EXPECT_EQ(p.GetString(1), " pw with blanks ") << "the password travels as typed";
    EXPECT_EQ(p.TryGet<uint8_t>(6), 0);
    EXPECT_EQ(p.TryGet<uint8_t>(8), 2) << "a first start: Myanmar";
    EXPECT_EQ(p.TryGet<uint8_t>(21), 2);
    ExpectDeviceFields(p);

    AnswerLogin("token-42");
    ASSERT_TRUE(PumpUntil([&] { return !game.WithCode(2).empty(); }));
    const auto gameLogin = game.WithCode(2)[0];
    EXPECT_TRUE(gameLogin.sealed);
    EXPECT_EQ(gameLogin.parameters.GetString(17), "token-42");
    EXPECT_EQ(gameLogin.parameters.TryGet<uint8_t>(6), 0);
    PumpFor(0.5);
    EXPECT_EQ(game.WithCode(2).size(), 1u) << "the connect callback runs once";
}

TEST_F(PanelLoginLinkTest, AGameLinkThatConnectsBeforeTheMastersAnswerStillLogsInWithTheToken) {
    // A logout leaves the game link connecting a fresh peer; the next login's click comes before it is up.
    gameLink->CreateNewPeer();
    screen->CliCkLoginGuest();
    ASSERT_TRUE(PumpUntil([&] { return gameLink->IsConnected() && !master.WithCode(1).empty(); }));
    AnswerLogin("token-7");
    ASSERT_TRUE(PumpUntil([&] { return !game.WithCode(2).empty(); }));
    PumpFor(0.5);
    const auto logins = game.WithCode(2);
    ASSERT_EQ(logins.size(), 1u) << "a game login before the master's answer has no token to bring";
    EXPECT_EQ(logins[0].parameters.GetString(17), "token-7");
}

TEST_F(PanelLoginLinkTest, TheGuestRoadSendsKindTwoWithoutAnyAccountOrSocialKey) {
    screen->CliCkLoginGuest();
    ASSERT_TRUE(MasterHeard(1));
    const Params p = master.WithCode(1)[0].parameters;
    EXPECT_TRUE(master.WithCode(1)[0].sealed);
    EXPECT_EQ(p.TryGet<uint8_t>(6), 2);
    for (uint8_t key : {1, 2, 3, 4}) EXPECT_FALSE(p.Has(key)) << "key " << int(key) << " in " << p.ToString();
    ExpectDeviceFields(p);
    EXPECT_EQ(core::SaveData::GetInstance().kieuDangNhap, core::KieuDangNhap::Guest);
}

TEST_F(PanelLoginLinkTest, TheRegistrationSendsItsTableSealed) {
    screen->ClickButonDangKy();
    Fill(screen->sUserNameDK, "bobby7");
    Fill(screen->sPasswordDK, "secret12");
    Fill(screen->sPasswordDK2, "secret12");
    Fill(screen->inputSDT, "0912345");
    Fill(screen->InputXacNhan, std::to_string(screen->a + screen->b));
    screen->onDangKiClick();
    ASSERT_TRUE(MasterHeard(2));
    const auto sent = master.WithCode(2)[0];
    EXPECT_TRUE(sent.sealed);
    const Params& p = sent.parameters;
    EXPECT_EQ(p.GetString(2), "bobby7");
    EXPECT_EQ(p.GetString(1), "secret12");
    EXPECT_EQ(p.GetString(4), lobby::PanelLogin::_deviceId);
    EXPECT_EQ(p.TryGet<uint8_t>(15), 2);
    EXPECT_EQ(p.TryGet<uint8_t>(17), 2);
    EXPECT_TRUE(p.TryGet<uint8_t>(5).has_value());
    EXPECT_EQ(p.GetString(6), core::ClientIdentity::CPID);
    EXPECT_TRUE(p.TryGet<bool>(7).has_value());
    EXPECT_EQ(p.GetString(8), core::ClientIdentity::Version);
    EXPECT_EQ(p.GetString(9), "0912345");
    EXPECT_EQ(p.GetString(3), p.GetString(10));
    EXPECT_TRUE(p.TryGet<std::string>(13).has_value());
    EXPECT_EQ(p.TryGet<std::string>(14), "");
    EXPECT_EQ(screen->ten(), "bobby7");
    EXPECT_EQ(screen->pass(), "secret12");
}

// Every refusal of the form is local: not even a connection is opened.
TEST_F(PanelLoginLinkTest, RefusedFormsSendNothing) {
    struct Case {
        const char* user;
        const char* password;
        const char* repeat;
        int answerOffset;  // added to the right answer
        bool terms;
    };
    const Case cases[] = {
        {"1abcde", "secret12", "secret12", 0, true},   {"abcd", "secret12", "secret12", 0, true},
        {"tester", "123456", "123456", 0, true},       {"tester", "secret12", "secret13", 0, true},
        {"secret12", "secret12", "secret12", 0, true}, {"tester", "secret12", "secret12", 1, true},
        {"tester", "secret12", "secret12", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        screen->ClickButonDangKy();
        screen->togDieuKhoanDangKy->Set(c.terms);
        Fill(screen->sUserNameDK, c.user);
        Fill(screen->sPasswordDK, c.password);
        Fill(screen->sPasswordDK2, c.repeat);
        Fill(screen->InputXacNhan, std::to_string(screen->a + screen->b + c.answerOffset));
        screen->onDangKiClick();
        PumpFor(0.3);
    }
    Fill(screen->sUserName, "   ");
    Fill(screen->sPassword, "pw");
    screen->onDangNhapClick();
    PumpFor(0.5);
    EXPECT_TRUE(master.joined.empty()) << master.requests.size() << " requests";
}

TEST_F(PanelLoginLinkTest, WithoutANetworkTheNoNetworkPopupShowsAndNothingIsSent) {
    auto* reach = dynamic_cast<services::FakeReachability*>(&services::Registry::Get().reachability());
    ASSERT_NE(reach, nullptr);
    reach->reach = services::NetworkReach::NotReachable;
    screen->CliCkLoginGuest();
    PumpFor(0.5);
    EXPECT_TRUE(global().PopupShown());
    EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"), L("batketnoimang"));
    EXPECT_TRUE(master.joined.empty());
}

TEST_F(PanelLoginLinkTest, TheRememberToggleDecidesAsTheLoginIsSent) {
    auto& credentials = services::Registry::Get().credentials();
    Fill(screen->sUserName, "alice");
    Fill(screen->sPassword, "pw-1");
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        ASSERT_TRUE(credentials.Set("Pass", "older"));
        screen->checkNhoMatKhau->Set(on);
        const size_t sent = master.WithCode(1).size();
        screen->onDangNhapClick();
        ASSERT_TRUE(MasterHeard(1, sent + 1));
        EXPECT_EQ(settings->GetString("StatusCheckPass"), on ? "true" : "false");
        EXPECT_EQ(settings->GetString("Username"), "alice");
        if (on)
            EXPECT_EQ(credentials.Get("Pass"), "pw-1");
        else
            EXPECT_EQ(credentials.Get("Pass"), std::nullopt);
        EXPECT_FALSE(settings->Has("Pass"));
    }
}

TEST_F(PanelLoginLinkTest, TermsPolicyAndSupportOpenFromTheScreen) {
    screen->ClickDieuKhoan();
    screen->ClickDieuKhoan();
    Step();
    int copies = 0;
    for (const auto& child : Node("UI Root Login").Children())
        if (child->Name() == "PanelDieuKhoan") ++copies;
    EXPECT_EQ(copies, 1) << "one terms panel at a time";
    Node("UI Root Login/PanelDieuKhoan/btnClose").GetComponent<ui::Button>()->Click();
    Step();
    EXPECT_EQ(engine.Find("UI Root Login/PanelDieuKhoan"), nullptr) << "closed, it goes";

    EXPECT_FALSE(Shown("UI Root Login/PanelPolicy"));
    screen->ClickMoPolicy();
    EXPECT_TRUE(Shown("UI Root Login/PanelPolicy"));
    screen->ClickDongPolicy();
    EXPECT_FALSE(Shown("UI Root Login/PanelPolicy"));

    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    ASSERT_NE(links, nullptr);
    screen->ClickMessenger();
    ASSERT_EQ(links->opened.size(), 1u);
    EXPECT_NE(links->opened[0].find("4"), std::string::npos) << links->opened[0];
}

TEST_F(PanelLoginLinkTest, ANewConfigurationSwitchesTheSocialButton) {
    engine::Node& button = Node("UI Root Login/Home/btnFacebook");
    auto& save = core::SaveData::GetInstance();
    save.ConfigGameClient("v1", R"({"BattatKhoiDongGame": {"BatTatFacebook": true}})", 1);
    EXPECT_TRUE(button.ActiveSelf());
    save.ConfigGameClient("v2", R"({"BattatKhoiDongGame": {"BatTatFacebook": false}})", 1);
    EXPECT_FALSE(button.ActiveSelf());
    save.ConfigGameClient("v3", R"({"BattatKhoiDongGame": {"BatTatFacebook": true}})", 1);
    save.ConfigGameClient("v4", "{}", 1);
    EXPECT_FALSE(button.ActiveSelf()) << "no start-up section: hidden";
    EXPECT_FALSE(Node("UI Root Login/Home/btnChatFB").ActiveSelf());
}

TEST_F(PanelLoginLinkTest, EachLoginPopupHidesTheScreenBehindItAndTakesItsTaps) {
    struct Case {
        const char* popup;
        std::function<void(lobby::PanelLogin&)> open;
    };
    const Case cases[] = {
        {"UI Root Login/DangKy", [](lobby::PanelLogin& login) { login.ClickButonDangKy(); }},
        {"UI Root Login/XacThucGuest", [](lobby::PanelLogin& login) { login.OpenXacThucGuest(); }},
        {"UI Root Login/PanelPolicy", [](lobby::PanelLogin& login) { login.ClickMoPolicy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        engine::Node& popup = Node(c.popup);
        c.open(*screen);
        Step();
        ASSERT_TRUE(popup.ActiveInHierarchy());
        engine::Node* bg = popup.Find("bg");
        ASSERT_NE(bg, nullptr);
        // Where a home button lies under the popup's body, the body is drawn over it, opaque; none, under it
        // or beside it, takes a tap while the popup is open.
        for (const char* path : {"UI Root Login/Home/btnDangNhap", "UI Root Login/Home/btnGuest",
                                 "UI Root Login/Home/btnDangKy", "UI Root Login/Home/btnHoTro"}) {
            engine::Node& under = Node(path);
            const auto body = testing_support::RectOf(*bg);
            const engine::Vec3 at = under.WorldPosition();
            const bool underTheBody =
                at.x > body.left && at.x < body.right && at.y > body.bottom && at.y < body.top;
            const auto covers = ui::NodesCovering(engine, under);
            const bool drawnOver = std::find(covers.begin(), covers.end(), bg) != covers.end();
            const bool hidden = drawnOver && bg->GetComponent<ui::Sprite>()->GetColor().a >= 1 &&
                                ui::Panel::FinalAlpha(*bg) >= 1;
            EXPECT_TRUE(hidden || !underTheBody) << path << " shows through the popup";
            engine::Node* hit = ui::InputSystem::For(engine).HitTest({at.x, at.y});
            ASSERT_NE(hit, nullptr) << path;
            EXPECT_TRUE(hit == &popup || hit->IsChildOf(popup))
                << path << ": the tap reaches " << hit->Path();
        }
        popup.SetActive(false);
        Step();
    }
}

}  // namespace
