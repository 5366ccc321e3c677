// Linking the account to the social network: through the machine's stand-in of the service and through
// the recording double, the sealed request, and the answer that sends the player back to the login.
#include <gtest/gtest.h>

#include "net/DispatchFixture.h"
#include "platform/services/SocialLogin.h"
#include "services/social/SocialFixture.h"

namespace {

using namespace social_test;

// Starts with the profile popup open. A test presses its link button, compares the 198 request
// with LinkRequest, and where needed feeds the server's answer back.
class AccountLinkTest : public OpenProfileFixture {
  protected:
    void Link() { Press(PopupNode(), "panelThongTInNguoiChoi/btnDongBo"); }
    // Key 0 repeats the request code, 1 is the social user id and 2 the token. The whole set is
    // compared, so an extra or missing key fails as well.
    static Params LinkRequest(const char* user, const char* token) {
        return {{0, Value(int32_t{198})}, {1, Value(std::string(user))}, {2, Value(std::string(token))}};
    }
};

TEST_F(AccountLinkTest, TheStandInLogsInWithTheConfiguredAccountAndTheLinkGoesSealed) {
    // This machine's social network: an account configured in the settings and the credential store.
    services::ServiceSet set = services::Registry::Get().Installed();
    auto credentials = std::make_shared<services::MemoryCredentialStore>();
    credentials->Set(services::LocalSocialLogin::kTokenKey, "tok-SECRET-55");
    settings->SetString(services::LocalSocialLogin::kUserIdKey, "fb-777");
    // Takes plain pointers to the settings and the credentials, so both must live as long as it is
    // used.
    auto standIn =
        std::make_shared<services::LocalSocialLogin>(*set.calls, settings.get(), credentials.get());
    set.social = standIn;
    services::ScopedServices scoped(set);
    engine.AddHook(engine::FramePhase::Services, [] { services::Registry::Get().Poll(); });
    standIn->Init(nullptr, nullptr);
    Step();
    ASSERT_TRUE(standIn->IsInitialized());
    ASSERT_FALSE(standIn->IsLoggedIn());

    dispatch_test::DispatchLog log;
    // The lowest level in use here lets debug lines through, so the check that the token is absent
    // covers them too.
    engine::log::SetLevel(engine::log::Level::Debug);
    Link();
    const auto sent = Sent(198);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].sealed);
    EXPECT_EQ(sent[0].parameters, LinkRequest("fb-777", "tok-SECRET-55"));
    EXPECT_TRUE(core::GlobalController::instance->LoadingShown());
    EXPECT_FALSE(log.Has("tok-SECRET-55"));
    standIn->LogOut();
}

TEST_F(AccountLinkTest, ALoggedInPlayerIsLinkedAtOnceAndTheSuccessEndsOnTheLogin) {
    // A token already present means the link is sent without asking for a login.
    Social().token = services::SocialAccessToken{"fb-1", "tok-1"};
    core::SaveData::GetInstance().Logged = true;
    Link();
    EXPECT_TRUE(Social().loginRequests.empty());
    const auto sent = Sent(198);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].sealed);
    EXPECT_EQ(sent[0].parameters, LinkRequest("fb-1", "tok-1"));

    Feed(198, {}, 0);
    // The scene change takes some frames, so it is waited for; the logouts and the flag are read
    // after it.
    EXPECT_TRUE(PumpUntil([&] { return engine.SceneName() == "Scene_Login"; }));
    EXPECT_FALSE(core::GlobalController::instance->LoadingShown());
    EXPECT_FALSE(core::SaveData::GetInstance().Logged);
    EXPECT_EQ(Social().logouts, 1);
    EXPECT_EQ(Toast(), L("dongbotaikhoanthanhcong"));
}

TEST_F(AccountLinkTest, AnotherPlayerLogsInWithTheBasicProfileAndEmailAndACancelSendsNothing) {
    Link();
    ASSERT_EQ(Social().loginRequests.size(), 1u);
    EXPECT_EQ(Social().loginRequests[0], (std::vector<std::string>{"public_profile", "email"}));
    // An empty result is a cancelled login. It must also take the loading screen down, and the
    // button has to work again for the second press.
    Social().FinishLogin(std::nullopt);
    EXPECT_TRUE(Heard(198).empty());
    EXPECT_FALSE(core::GlobalController::instance->LoadingShown());

    Link();
    Social().FinishLogin(services::SocialAccessToken{"fb-2", "tok-2"});
    const auto sent = Sent(198);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters, LinkRequest("fb-2", "tok-2"));
    // A refused link keeps the player where he is.
    Feed(198, {}, 1);
    EXPECT_EQ(Toast(), L("dongbotktfbhatbai"));
    EXPECT_EQ(engine.SceneName(), "Scene_MainGame");
}

}  // namespace
