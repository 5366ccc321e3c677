// Start-up, pause and resume, push topics and the remote configuration's value.
#include <gtest/gtest.h>

#include <thread>

#include "core/app/MainApp.h"
#include "core/app/ResourceLoad.h"
#include "core/shell/ShellFixture.h"
#include "platform/engine/FrameLoop.h"

namespace {

// Checks what the application does at start-up, on pause and resume, and when push tokens or
// remote values arrive. The tests start from an application that is already running and read the
// effects from recording services in the registry, from a recorded link and from the session data.
// Work reported by a service is not applied at once: a poll or a frame brings it to the main
// thread, so tests check around that step. Session data is static and is set afresh, or put back,
// by the tests that change it.
class MainAppTest : public shell_test::ShellFixture {
  protected:
    // Works only while the registry holds the recording service; the cast result is dereferenced
    // directly.
    services::RecordingPushService& push() {
        return *dynamic_cast<services::RecordingPushService*>(&services::Registry::Get().push());
    }
};

TEST_F(MainAppTest, StartUpFillsTheSessionLoadsTheTemplatesAndSubscribesBothTopics) {
    auto& save = core::SaveData::GetInstance();
    EXPECT_TRUE(save.VNZone);
    EXPECT_TRUE(save.MangVn);
    EXPECT_TRUE(core::ResourceLoad::ItemMucCuoc && core::ResourceLoad::CardItem &&
                core::ResourceLoad::CardItemDrag && core::ResourceLoad::ItemBan);
    EXPECT_EQ(push().subscribeCalls, (std::vector<std::string>{"All", "Android"}));
    // Both tokens arrive before the poll, and the later one wins. Subscriptions go from two at
    // start-up to six: two topics for each of the two tokens.
    push().EmitToken("tok-1");
    push().EmitToken("tok-2");
    services::Registry::Get().Poll();
    EXPECT_EQ(core::SaveData::pushToken, "tok-2");
    EXPECT_EQ(push().subscribeCalls.size(), 6u) << "each new token subscribes both topics again";
}

// What the start-up chose reaches the program's frame loop: sixty frames a second, frames going on while
// the window is minimised (the server hears no pause), the screen kept awake.
TEST_F(MainAppTest, FrameLoopRunsSixtyFramesKeepsRunningMinimisedAndKeepsTheScreenAwake) {
    engine::FrameLoop::Options o;
    o.now = [this] { return time.NowSeconds(); };
    o.sleepUntil = [this](double until) {
        // Time only moves forward: a deadline already past must not turn the clock back.
        if (until > time.NowSeconds()) time.Set(until);
    };
    std::vector<bool> screen;
    o.screenSleep = [&](bool neverSleeps) { screen.push_back(neverSleeps); };
    engine::FrameLoop loop(engine, o);
    auto framesInASecond = [&] {
        const int64_t before = engine.clock().FrameCount();
        // The tiny margin keeps rounding in the sum of sixty frame times from letting a 61st turn
        // in.
        const double end = time.NowSeconds() + 1.0 - 1e-9;
        while (time.NowSeconds() < end) loop.Turn();
        return engine.clock().FrameCount() - before;
    };
    // Connected and logged in, so a pause would be sent if minimising caused one; otherwise the
    // empty list below would prove nothing.
    link.connected = true;
    core::SaveData::GetInstance().Logged = true;
    EXPECT_EQ(framesInASecond(), 60);
    engine.SetMinimised(true);
    EXPECT_EQ(framesInASecond(), 60);
    engine.SetMinimised(false);
    EXPECT_TRUE(link.sent.empty()) << "running in the background is no pause";
    // A single entry: the wish to stay awake is passed on once, not with every frame.
    EXPECT_EQ(screen, std::vector<bool>{true});
}

TEST_F(MainAppTest, PauseAndResumeReachTheServerOnlyWhenConnectedAndLoggedIn) {
    auto& save = core::SaveData::GetInstance();
    struct Case {
        bool connected;
        bool logged;
        bool sends;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                   Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "connected " << c.connected << " logged " << c.logged);
        link.sent.clear();
        link.connected = c.connected;
        save.Logged = c.logged;
        // Both amounts start above zero so that clearing them can be seen. They are reset only in
        // the case that sends, and survive a pause and resume the server never hears of.
        save.SoTienCongSV = 500;
        save.SotienthuongDangNhap = 300;
        engine.SetPaused(true);
        engine.SetPaused(false);
        if (c.sends) {
            EXPECT_EQ(link.sent, (std::vector<std::string>{"TamDungGame", "QuayLaiGame"}));
            EXPECT_EQ(save.SoTienCongSV, 0);
            EXPECT_EQ(save.SotienthuongDangNhap, 0);
        } else {
            EXPECT_TRUE(link.sent.empty());
            EXPECT_EQ(save.SoTienCongSV, 500);
            EXPECT_EQ(save.SotienthuongDangNhap, 300);
        }
    }
}

TEST_F(MainAppTest, ResumeReactivatesTheSocialNetworkForItsLogins) {
    auto* social = dynamic_cast<services::RecordingSocialLogin*>(&services::Registry::Get().social());
    ASSERT_NE(social, nullptr);
    // Marked as initialised for both halves, so that the kind of login is the sole difference
    // between no activation and one.
    social->initialized = true;
    core::SaveData::GetInstance().kieuDangNhap = core::KieuDangNhap::Guest;
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(social->activations, 0);
    core::SaveData::GetInstance().kieuDangNhap = core::KieuDangNhap::Facebook;
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(social->activations, 1);
}

TEST_F(MainAppTest, RemoteValueFromAnotherThreadIsWrittenOnTheMainThread) {
    auto* remote = dynamic_cast<services::FakeRemoteConfig*>(&services::Registry::Get().remoteConfig());
    ASSERT_NE(remote, nullptr);
    // Start-up has already asked for the remote values and the fetch is still open, with false
    // registered as the default.
    ASSERT_EQ(remote->PendingFetches(), 1u);
    EXPECT_EQ(std::get<bool>(remote->defaults.at("will_churn")), false);
    core::InfoMain::Will_churn = false;
    remote->remote["will_churn"] = true;
    std::thread worker([remote] { remote->CompleteFetches(services::FetchStatus::Available); });
    // Joining first means the fetch has certainly completed when the value is checked; that it is
    // still false shows the write waits for a frame.
    worker.join();
    EXPECT_FALSE(core::InfoMain::Will_churn) << "nothing is written from the service's thread";
    Step();
    EXPECT_TRUE(core::InfoMain::Will_churn);
    core::InfoMain::Will_churn = false;
}

}  // namespace
