// The master road as the client walks it: device report, then a login of each kind, answered with the game
// role's address, application id and a one-time token.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "core/app/ClientConfig.h"

using namespace devserver_testing;

namespace {

using MasterRoad = DevServerFixture;

// These are operation codes of the MASTER connection; Ask takes one as its second argument.
constexpr int32_t kDeviceReport = 3;
constexpr int32_t kLogin = 1;
constexpr int32_t kRegister = 2;

// Key 6 selects the kind of login: 0 here for name and password, 1 for a social login, 2 for a
// device alone.
Params AccountLogin(const std::string& name, const std::string& password) {
    return Params{{2, name}, {1, password}, {6, uint8_t{0}}, {12, "device-1"}, {5, "1.2"}};
}

// Only the name at 2 and the password at 1 sit where AccountLogin has them. The device moves from
// 12 to 4, and key 5 holds a byte here while the "1.2" text moves to 8, so the two builders cannot
// share their parameters.
Params Registration(const std::string& name, const std::string& password, const std::string& device) {
    return Params{{2, name}, {1, password}, {4, device}, {15, uint8_t{1}}, {5, uint8_t{0}}, {8, "1.2"}};
}

// Shared by the account, guest and social tests, so a change to the handover's layout is made in
// one place. The port is widened to int32_t because it is read back as an integer parameter.
void ExpectHandover(const linklib::OperationResponse& r, uint16_t linkPort) {
    EXPECT_EQ(r.operationCode, 200);
    EXPECT_EQ(r.returnCode, 0);
    EXPECT_TRUE(r.sealed) << "the token must not travel in clear";
    EXPECT_EQ(r.parameters.GetString(1), "127.0.0.1");
    EXPECT_EQ(r.parameters.TryGetInt(2), int32_t{linkPort});
    EXPECT_EQ(r.parameters.GetString(3), "Tarn");
    // 32 random bytes in URL-safe base64 without padding.
    EXPECT_EQ(r.parameters.GetString(4).size(), 43u);
}

}  // namespace

TEST_F(MasterRoad, DeviceReportIsAnsweredWithAClientConfigurationTheClientCanRead) {
    Client& master = Connected("MASTER");
    // The last argument is false, so the report goes in clear and is still answered, unlike a
    // login or a registration.
    const auto r =
        Ask(master, kDeviceReport, Params{{1, "MolraAndroid3"}, {3, "device-1"}, {5, "1.2"}}, false);
    EXPECT_EQ(r.returnCode, 0);
    EXPECT_EQ(r.parameters.GetString(1).size(), 16u);  // the version: a hash of the text
    const auto config = core::ParseClientConfig(r.parameters.GetString(2));
    // An assertion that stops the test, because the lines below dereference the optional.
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->LinkLoadAsset(),
              "http://127.0.0.1:" + std::to_string(server->HttpPort()) + "/packages/");
    EXPECT_TRUE(config->ShowFacebookLogin());
}

TEST_F(MasterRoad, GuestLoginHandsOverTheGameRole) {
    ExpectHandover(GuestMasterLogin("device-guest"), server->LinkPort());
}

TEST_F(MasterRoad, EachLoginGetsAFreshToken) {
    const auto first = GuestMasterLogin("device-guest");
    // The same device logs in twice, so a token derived from the device alone would fail here.
    const auto second = GuestMasterLogin("device-guest");
    EXPECT_NE(first.parameters.GetString(4), second.parameters.GetString(4));
}

TEST_F(MasterRoad, RegisteredAccountLogsInWithItsPasswordOnly) {
    Client& master = Connected("MASTER");
    // The account must exist before the refusals below mean anything: the first two of them use
    // its name.
    EXPECT_EQ(Ask(master, kRegister, Registration("an_player", "s3cret-pw", "device-1"), true).returnCode, 0);
    ExpectHandover(Ask(master, kLogin, AccountLogin("an_player", "s3cret-pw"), true), server->LinkPort());

    struct Case {
        const char* name;
        const char* password;
    } refused[] = {{"an_player", "s3cret-PW"}, {"an_player", ""}, {"nobody", "s3cret-pw"}, {"", ""}};
    // A wrong letter case, an empty password, an unknown name and an empty name all give code 1,
    // so the code does not tell which part was wrong.
    for (const Case& c : refused) {
        const auto r = Ask(master, kLogin, AccountLogin(c.name, c.password), true);
        EXPECT_EQ(r.returnCode, 1) << c.name << " / " << c.password;
        EXPECT_FALSE(r.parameters.Has(4)) << "no token for a refused login";
        // The wrong-name-or-password popup reads two texts.
        EXPECT_TRUE(r.parameters.TryGetString(32).has_value());
        EXPECT_TRUE(r.parameters.TryGetString(33).has_value());
    }
}

TEST_F(MasterRoad, RegistrationRefusesTakenAndBadNamesAndLimitsAccountsPerDevice) {
    Client& master = Connected("MASTER");
    // The cases are one sequence on one server, so their order matters. The device dev-a gets
    // first, second and third; its refused attempts in between do not count, and the next good
    // name gets code 2. That refusal does not reserve the name, as dev-b can then take it.
    struct Case {
        const char* name;
        const char* password;
        const char* device;
        int16_t returnCode;
    } cases[] = {
        {"first", "password1", "dev-a", 0},    {"first", "password2", "dev-b", 1},  // taken
        {"x", "password1", "dev-a", 1},                                             // too short
        {"bad name", "password1", "dev-a", 1},                                      // a space
        {"second", "short", "dev-a", 1},                                            // password too short
        {"second", "password1", "dev-a", 0},   {"third", "password1", "dev-a", 0},
        {"fourth", "password1", "dev-a", 2},  // the fourth on one device
        {"fourth", "password1", "dev-b", 0},
    };
    for (const Case& c : cases) {
        const auto r = Ask(master, kRegister, Registration(c.name, c.password, c.device), true);
        EXPECT_EQ(r.returnCode, c.returnCode) << c.name << " on " << c.device;
        // Only this refusal is checked for a number at key 1: the limit of accounts per device.
        if (c.returnCode == 2) {
            EXPECT_EQ(r.parameters.TryGetInt(1), 3);
        }
    }
}

TEST_F(MasterRoad, SocialLoginKeepsTheFirstTokenOfAUser) {
    Client& master = Connected("MASTER");
    // The user stays fb-100 in each call and only the token varies, so the last refusal can come
    // only from the changed token.
    auto social = [](const char* token) {
        return Params{{3, "fb-100"}, {4, token}, {6, uint8_t{1}}, {12, "device-1"}};
    };
    ExpectHandover(Ask(master, kLogin, social("stand-in-token"), true), server->LinkPort());
    ExpectHandover(Ask(master, kLogin, social("stand-in-token"), true), server->LinkPort());
    const auto other = Ask(master, kLogin, social("another-token"), true);
    EXPECT_EQ(other.returnCode, 4);
    EXPECT_FALSE(other.parameters.Has(4));
}

TEST_F(MasterRoad, LoginsAndRegistrationsSentInClearAreRefused) {
    Client& master = Connected("MASTER");
    // This is a device-only login, which needs no password, yet it is refused in clear too. Key 5
    // must carry some text for the refusal.
    const auto login = Ask(master, kLogin, Params{{6, uint8_t{2}}, {12, "device-1"}}, false);
    EXPECT_EQ(login.returnCode, 4);
    EXPECT_FALSE(login.parameters.Has(4));
    EXPECT_FALSE(login.parameters.GetString(5).empty());
    // Code 1 is also what a taken or malformed name gets, so the sealed attempt with identical
    // parameters is what shows that sending in clear was the cause.
    EXPECT_EQ(Ask(master, kRegister, Registration("clear", "password1", "dev-a"), false).returnCode, 1);
    // Nothing was registered: the same name registers now.
    EXPECT_EQ(Ask(master, kRegister, Registration("clear", "password1", "dev-a"), true).returnCode, 0);
}
