// The master link against the link server on loopback: the device report, the login and registration
// answers, and a login whose link fails.
#include <gtest/gtest.h>

#include "core/popups/PopupMessageCenter.h"
#include "core/ports/LoginScreenPort.h"
#include "net/LinkTestFixture.h"
#include "net/send/SendToServer.h"
#include "platform/services/Doubles.h"

namespace {

using link_test::LinkTestFixture;
using linklib::Params;

// Stands in for the login screen with a fixed account. The registration tests look for these same
// values in the login request, the settings and the credential store.
struct RecordingLoginScreen : core::LoginScreenPort {
    std::string ten() const override { return "alice"; }
    std::string pass() const override { return "s3cret!"; }
    std::string deviceId() const override { return "device-1"; }
};

// Adds a login screen and a failure counter to the two links of the base fixture. A test connects
// the master link, answers as the master, and checks popups, settings and the game link;
// `failures` tells how often the login was given up.
class MasterLinkTest : public LinkTestFixture {
  protected:
    RecordingLoginScreen screen;
    int failures = 0;

    void SetUp() override {
        LinkTestFixture::SetUp();
        // The port gets a bare pointer to a member, so TearDown has to take it back before the
        // fixture is destroyed.
        core::LoginScreenPort::Install(&screen);
        masterLink->onConnectFailCallBack = [this] { ++failures; };
    }
    void TearDown() override {
        core::LoginScreenPort::Install(nullptr);
        LinkTestFixture::TearDown();
    }
    static void GuestLogin() {
        // Captures nothing, so the function can be handed to ConnectMaster as the callback that
        // runs once the link is up.
        net::SendToServer::MLoginGuestMaster("cfg-3", "device-1", core::NgonNgu::TiengAnh,
                                             core::QuocGia::Myanmar);
    }
    // The master answers `code` with `returnCode`, and the client has heard it.
    void Answer(int32_t code, int16_t returnCode, Params fields) {
        fields.Set(0, code);
        ASSERT_TRUE(server.SendResponse(master.Last(), 200, returnCode, fields));
        // The half second covers the client's handling and whatever it sends in return, which the
        // tests read right after.
        PumpFor(0.5);
    }
    core::PopupMessageCenter& toast() { return *global().panelPopupToast; }
};

TEST_F(MasterLinkTest, TheFirstConnectionSendsThePlainDeviceReportBeforeTheSealedLogin) {
    // The login is sent from the connect callback, and the report still has to arrive ahead of it:
    // index 0 is the report, index 1 the login.
    ConnectMaster(&GuestLogin);
    ASSERT_EQ(master.requests.size(), 2u);
    const auto& report = master.requests[0];
    EXPECT_EQ(report.parameters.GetInt(0), 3);
    EXPECT_FALSE(report.sealed);
    EXPECT_EQ(report.parameters.GetString(1), "MolraAndroid3");
    EXPECT_EQ(report.parameters.GetString(5), "1.2");
    EXPECT_EQ(report.parameters.TryGet<uint8_t>(4), 0) << "Android";
    // These values are not pinned, only that each arrives as text. The key is cast for the message
    // because a uint8_t would print as a character.
    for (uint8_t key : {2, 3, 6, 7, 8}) EXPECT_TRUE(report.parameters.TryGetString(key)) << int(key);
    const auto& login = master.requests[1];
    EXPECT_EQ(login.parameters.GetInt(0), 1);
    EXPECT_TRUE(login.sealed);

    // Lost: the master link does not come back by itself, and a later connection reports nothing.
    server.Drop(master.Last());
    ASSERT_TRUE(PumpUntil([&] { return !masterLink->IsConnected(); }));
    // Ten manual seconds give an automatic reconnect ample time to show up as a second join.
    PumpFor(10);
    EXPECT_EQ(master.joined.size(), 1u);
    ConnectMaster(&GuestLogin);
    // Two requests from the first connection plus one login make 3; a second report would make 4.
    ASSERT_EQ(master.requests.size(), 3u);
    EXPECT_EQ(master.requests[2].parameters.GetInt(0), 1);
}

TEST_F(MasterLinkTest, ALoginAnswerJoinsHostAndPortAndStartsTheGameLink) {
    ConnectMaster();
    // Raised first, so that the check below shows the answer lowering it: a game link still told
    // to stay down could not start.
    gameLink->SetForceDisconnect(true);
    Answer(1, 0, Params{{1, "h"}, {2, 4530}, {3, "appid-h"}, {4, "token-h"}});
    auto& save = core::SaveData::GetInstance();
    EXPECT_EQ(save.GameServerAddress, "h:4530");
    EXPECT_EQ(save.GameServerAppId, "appid-h");
    EXPECT_EQ(save.LoginToken, "token-h");
    EXPECT_FALSE(gameLink->forceDisconnect);
    EXPECT_EQ(gameLink->solanketnoilai, 1) << "one attempt of the game link";
}

// A handover without a usable game server is a failed login: no attempt at an address that cannot exist.
TEST_F(MasterLinkTest, ALoginAnswerWithoutAUsableGameServerIsAFailedLogin) {
    // Each row spoils the handover in its own way: the port as text, nothing at all, no host, and
    // ports on either side of 1 to 65535.
    const std::vector<std::pair<const char*, Params>> cases = {
        {"wrong types", Params{{1, 12345}, {2, "4530"}, {3, false}, {4, 1.5}}},
        {"no keys", Params{}},
        {"empty host", Params{{1, ""}, {2, 4530}, {3, "app"}, {4, "t"}}},
        {"port 0", Params{{1, "h"}, {2, 0}, {3, "app"}, {4, "t"}}},
        {"port past 65535", Params{{1, "h"}, {2, 70000}, {3, "app"}, {4, "t"}}},
    };
    ConnectMaster();
    // The address from SetUp has to survive every row; a bad answer must not overwrite it even in
    // part.
    const std::string before = core::SaveData::GetInstance().GameServerAddress;
    int expected = 0;
    for (const auto& [name, fields] : cases) {
        SCOPED_TRACE(name);
        // Put up by hand in each row, so that its absence afterwards is the answer's doing.
        global().ActiveLoading(true);
        Answer(1, 0, fields);
        // Counts up by one per row, so a callback that is missed or runs twice fails in the row
        // where it happens.
        EXPECT_EQ(failures, ++expected);
        EXPECT_FALSE(global().LoadingShown());
        EXPECT_EQ(gameLink->solanketnoilai, 0) << "no attempt of the game link";
        EXPECT_EQ(core::SaveData::GetInstance().GameServerAddress, before);
    }
}

TEST_F(MasterLinkTest, ALoginAnswerNamingThisServerConnectsTheGameLinkThere) {
    ConnectMaster();
    // The port is the one the test server really listens on, so this handover ends in a join and
    // not merely in an attempt.
    Answer(1, 0, Params{{1, "127.0.0.1"}, {2, static_cast<int32_t>(port)}, {3, kGameApp}, {4, "token-1"}});
    EXPECT_TRUE(PumpUntil([&] { return gameLink->IsConnected(); }));
    EXPECT_EQ(game.joined.size(), 1u);
}

TEST_F(MasterLinkTest, LoginRefusalsAndUnknownAnswersTakeTheLoadingPanelDown) {
    struct Case {
        int16_t returnCode;
        Params fields;
        bool popup;
        std::string content;
        std::string title;
    };
    // Codes 1 and 2 share one text, 4 shows the server's own from key 5, and the unknown 7 shows
    // no popup but still has to take the loading panel down.
    const std::vector<Case> cases = {
        {1, Params{{32, "RESET"}, {33, "8088"}}, true, "Wrong account or password.", "Notice"},
        {2, Params{}, true, "Wrong account or password.", "Notice"},
        {4, Params{{5, "Account locked until Monday"}}, true, "Account locked until Monday", "Notice"},
        {7, Params{}, false, "", ""},
    };
    ConnectMaster();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnCode);
        // Closes the popup of the row before; otherwise the row that expects none would find the
        // old one.
        global().panelPopup->ClickTat();
        global().ActiveLoading(true);
        Answer(1, c.returnCode, c.fields);
        EXPECT_FALSE(global().LoadingShown());
        EXPECT_EQ(Shown("Global/PanelPopup"), c.popup);
        if (c.popup) {
            EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"), c.content);
            EXPECT_EQ(TextOf("Global/PanelPopup/lblTitle"), c.title);
        }
    }
    // Row 1 carried texts under keys 32 and 33. The master's refusal does not keep them, unlike
    // result 1 of the game login.
    EXPECT_EQ(core::SaveData::GetInstance().cuphaplaylaimk, "");
    EXPECT_EQ(core::SaveData::GetInstance().GameServerAddress, Address()) << "no refusal hands a server over";
}

TEST_F(MasterLinkTest, RegistrationAnswersShowTheirToastForTheirTime) {
    struct Case {
        int16_t returnCode;
        Params fields;
        std::string text;
        double seconds;
    };
    // The 3 under key 1 is the number that appears in the first text.
    const std::vector<Case> cases = {
        {2, Params{{1, 3}}, "This device already holds 3 accounts: no more can be registered.", 2},
        {1, Params{}, "Registration failed.", 1},
    };
    ConnectMaster();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnCode);
        global().ActiveLoading(true);
        // Sent without Answer, whose half second of frames would eat into the time being measured.
        // The row is const, so the code is added to a copy.
        ASSERT_TRUE(server.SendResponse(master.Last(), 200, c.returnCode, [&] {
            Params p = c.fields;
            p.Set(0, 2);
            return p;
        }()));
        ASSERT_TRUE(PumpUntil([&] { return toast().Showing(); }, 0.02));
        EXPECT_EQ(toast().Text(), c.text);
        EXPECT_FALSE(global().LoadingShown());
        // With frames of 0.02 s the start is known to about one frame. A toast of 2 seconds is
        // looked at near 1.8 and again near 2.2, one of 1 second near 0.8 and 1.2.
        PumpFor(c.seconds - 0.2, 0.02);
        EXPECT_TRUE(toast().Showing());
        PumpFor(0.4, 0.02);
        EXPECT_FALSE(toast().Showing());
    }
}

TEST_F(MasterLinkTest, ASuccessfulRegistrationLogsInWithTheKeptAccountAndRemembersIt) {
    ConnectMaster();
    settings->SetString("VersionConfigMoi", "cfg-9");
    // This switch lets the password be kept; without it the credential check below would find
    // nothing.
    settings->SetString("StatusCheckPass", "true");
    Answer(2, 0, Params{});
    EXPECT_EQ(toast().Text(), "Registered:alice");
    // The client logs in by itself after a successful registration, with the name and password
    // still on the login screen.
    ASSERT_EQ(master.WithCode(1).size(), 1u);
    const auto login = master.WithCode(1)[0];
    EXPECT_TRUE(login.sealed);
    EXPECT_EQ(login.parameters.GetString(2), "alice") << login.parameters.ToString();
    EXPECT_EQ(login.parameters.GetString(1), "s3cret!") << login.parameters.ToString();
    EXPECT_EQ(login.parameters.GetString(10), "cfg-9");
    EXPECT_EQ(login.parameters.GetString(12), "device-1");
    EXPECT_EQ(login.parameters.TryGet<uint8_t>(6), 0);
    EXPECT_EQ(settings->GetString("Username"), "alice");
    EXPECT_EQ(services::Registry::Get().credentials().Get("Pass"), "s3cret!");
    EXPECT_FALSE(settings->Has("Pass")) << "the password stays out of the plain settings";
    auto* analytics = dynamic_cast<services::RecordingAnalytics*>(&services::Registry::Get().analytics());
    ASSERT_NE(analytics, nullptr);
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    // The order is part of the check: the login is logged before the sign-up.
    EXPECT_EQ(names, (std::vector<std::string>{"LOGIN", "SIGN_UP"}));
    EXPECT_EQ(analytics->events[0].parameters.at("Type"), "TaiKhoan");
}

// The remember switch decides after a registration too: off or never chosen, no password stays.
TEST_F(MasterLinkTest, ARegistrationKeepsThePasswordOnlyWhenTheRememberSwitchIsOn) {
    ConnectMaster();
    struct Case {
        const char* stored;  // "StatusCheckPass", null when absent
        bool kept;
    };
    for (const Case c : {Case{"true", true}, Case{"false", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        auto& credentials = services::Registry::Get().credentials();
        // An older password is planted in every row, so the rows with the switch off prove that it
        // is removed and not merely left unwritten.
        ASSERT_TRUE(credentials.Set("Pass", "an-older-one"));
        if (c.stored)
            settings->SetString("StatusCheckPass", c.stored);
        else
            settings->Delete("StatusCheckPass");
        Answer(2, 0, Params{});
        EXPECT_EQ(settings->GetString("Username"), "alice");
        if (c.kept)
            EXPECT_EQ(credentials.Get("Pass"), "s3cret!");
        else
            EXPECT_EQ(credentials.Get("Pass"), std::nullopt);
        EXPECT_FALSE(settings->Has("Pass"));
    }
}

TEST_F(MasterLinkTest, TheDeviceReportAnswerStoresTheClientConfiguration) {
    ConnectMaster();
    // Key 1 is the version and key 2 the configuration. The version goes into the same setting
    // that the login after a registration sends under key 10.
    Answer(3, 0, Params{{1, "cfg-12"}, {2, "{}"}});
    EXPECT_EQ(settings->GetString("VersionConfigMoi"), "cfg-12");
    EXPECT_EQ(settings->GetString("ClientConfigMoi"), "{}");
}

TEST_F(MasterLinkTest, AFailedConnectionDuringALoginCallsTheFailureCallback) {
    uint16_t deadPort = 0;
    {
        // A port that was free a moment ago; nothing listens there any more.
        linklib::Server gone(time);
        // Listen(0) has the system choose the port. The number is kept outside the block because
        // the server closes at its end.
        deadPort = gone.Listen(0);
    }
    // The list has to be replaced before chooseServer picks its endpoint from it.
    masterLink->domain = {"127.0.0.1:" + std::to_string(deadPort)};
    bool loginSent = false;
    masterLink->SetChuyenServer(true);
    masterLink->chooseServer();
    masterLink->onConnectCallBack = [&] { loginSent = true; };
    masterLink->Connect();
    EXPECT_TRUE(global().LoadingShown());
    ASSERT_TRUE(PumpUntil([&] { return failures > 0; }));
    // Five more seconds show that the failure is reported once and that no late attempt runs the
    // login callback.
    PumpFor(5);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(loginSent);
    EXPECT_FALSE(global().LoadingShown());
}

TEST_F(MasterLinkTest, ALinkLostBeforeTheLoginAnswerCallsTheFailureCallbackOnce) {
    ConnectMaster(&GuestLogin);
    ASSERT_EQ(master.WithCode(1).size(), 1u);
    // Nothing has failed yet: an unanswered login is no failure while the link holds.
    EXPECT_EQ(failures, 0);
    server.Drop(master.Last());
    ASSERT_TRUE(PumpUntil([&] { return !masterLink->IsConnected(); }));
    PumpFor(1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(global().LoadingShown());
}

TEST_F(MasterLinkTest, ALoginSentOnALinkAlreadyUpIsWatchedToo) {
    ConnectMaster();
    // The login goes out after the connect callback's moment has passed, so the watch must begin
    // with the sending and not with the connection.
    GuestLogin();
    ASSERT_TRUE(PumpUntil([&] { return master.WithCode(1).size() == 1; }));
    server.Drop(master.Last());
    ASSERT_TRUE(PumpUntil([&] { return !masterLink->IsConnected(); }));
    PumpFor(1);
    EXPECT_EQ(failures, 1);
}

TEST_F(MasterLinkTest, ALinkLostAfterTheAnswerIsNoFailedLogin) {
    ConnectMaster(&GuestLogin);
    // A refusal is an answer too and ends the watch, so the drop that follows leaves the count at
    // 0.
    Answer(1, 1, Params{{32, "x"}, {33, "y"}});
    server.Drop(master.Last());
    ASSERT_TRUE(PumpUntil([&] { return !masterLink->IsConnected(); }));
    PumpFor(1);
    EXPECT_EQ(failures, 0);
}

}  // namespace
