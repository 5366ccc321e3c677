// The game link against the link server on loopback: what counts as connected, the reconnect series and
// its question, what a reconnect re-sends, and the background pause.
#include <gtest/gtest.h>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "net/LinkTestFixture.h"
#include "net/send/PurchaseDelivery.h"
#include "net/send/SendToServer.h"

namespace {

using link_test::LinkTestFixture;
// Codes of the messages that the tests look for among those the server received, through
// game.WithCode().
constexpr int32_t kKetNoiLai = 30;
constexpr int32_t kThanhToanIAP = 5;

// Runs the client's link and the server in one process on a manual clock. Seconds passed to
// PumpFor() are simulated, so long waits cost little real time.
class GameLinkTest : public LinkTestFixture {
  protected:
    // The server welcomes the client (1024) and says Bye before the key exchange can finish.
    void RefuseBeforeEncryption() {
        // Every attempt is thus counted as a join but never becomes encrypted. It stays in force
        // until onJoin is replaced, so a test can let a later attempt succeed by clearing it.
        game.onJoin = [this](linklib::ClientId id) { server.SendBye(id, 0); };
    }
    // Looks at the shared popup, so any popup counts; tests that care which one it is check its
    // texts.
    bool QuestionShown() { return Shown("Global/PanelPopup"); }
    // Waits for `count` joins in all, or for the question.
    void PumpUntilJoinsOrQuestion(size_t count) {
        // An ASSERT in a helper leaves only the helper, so callers check the number of joins again
        // themselves. Stopping at the question keeps a missing join from using up the whole wait.
        ASSERT_TRUE(PumpUntil([&] { return game.joined.size() >= count || QuestionShown(); }));
        PumpFor(0.3);
    }
};

// The loading panel must be gone by the time the link counts as connected.
TEST_F(GameLinkTest, ConnectedOnlyOnceEncrypted) {
    gameLink->ConnectGameServer();
    EXPECT_TRUE(PumpUntil([&] { return gameLink->IsConnected(); }));
    EXPECT_TRUE(server.IsEncrypted(game.Last()));
    EXPECT_FALSE(global().LoadingShown());
}

TEST_F(GameLinkTest, AConnectionThatReaches1024ButFailsItsKeyExchangeIsAFailedAttempt) {
    // Another server's key: the welcome (1024) comes, the key reply is refused (1049) a few frames later.
    const linklib::Server stranger(time);
    // With only the stranger's key trusted, the reply of the real server cannot pass the key
    // check.
    gameLink->CurrentPeer()->SetTrustedServerKeys({stranger.PublicKeyBase64()});
    bool everConnected = false;
    gameLink->ConnectGameServer();
    ASSERT_TRUE(PumpUntil(
        [&] {
            // Sampled on every pass and before the exit condition, so even a brief "connected"
            // between the welcome and the refusal would be caught.
            everConnected = everConnected || gameLink->IsConnected();
            return !game.left.empty();
        },
        0.01));
    // Half a second is well under the three seconds between attempts, so the counter is read while
    // it still stands at one failure.
    PumpFor(0.5, 0.01);
    EXPECT_FALSE(everConnected);
    EXPECT_EQ(gameLink->solanketnoilai, 1);
    EXPECT_TRUE(global().LoadingShown());
}

TEST_F(GameLinkTest, ThreeFailedAttemptsThreeSecondsApartThenTheQuestionAndRetryStartsANewSeries) {
    RefuseBeforeEncryption();
    bool everConnected = false;
    gameLink->ConnectGameServer();
    EXPECT_TRUE(global().LoadingShown());
    EXPECT_EQ(TextOf("Global/PanelLoading/lblReconnect"), "Connecting...");
    // Waits for the joins one at a time and keeps sampling IsConnected(), since none of the three
    // attempts may look connected even for a moment.
    for (size_t joins = 1; joins <= 3; ++joins) {
        ASSERT_TRUE(PumpUntil([&] {
            everConnected = everConnected || gameLink->IsConnected();
            return game.joined.size() >= joins;
        }));
    }
    ASSERT_TRUE(PumpUntil([&] { return QuestionShown(); }));
    EXPECT_FALSE(everConnected);
    ASSERT_EQ(game.joined.size(), 3u);
    // Measured between joins as the server saw them; the half second of tolerance covers the
    // handshake and the frame steps.
    EXPECT_NEAR(game.joinTimes[1] - game.joinTimes[0], 3.0, 0.5);
    EXPECT_NEAR(game.joinTimes[2] - game.joinTimes[1], 3.0, 0.5);
    EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"), "The connection to the server was lost.");
    EXPECT_EQ(TextOf("Global/PanelPopup/lblTitle"), "CONNECTION ERROR");
    EXPECT_EQ(TextOf("Global/PanelPopup/btnOk/lblOk"), "Reconnect");
    EXPECT_EQ(TextOf("Global/PanelPopup/btnCancel/lblCancel"), "Quit");
    EXPECT_FALSE(Shown("Global/PanelPopup/btnX"));

    // Asked, the link waits for the player.
    PumpFor(10);
    EXPECT_EQ(game.joined.size(), 3u);

    // The joins go from 3 to 4 right after the click, and then to 6 before the question returns:
    // the retry itself is the first attempt of the new series.
    global().panelPopup->clickOk();
    PumpUntilJoinsOrQuestion(4);
    ASSERT_EQ(game.joined.size(), 4u) << "retry makes an attempt at once";
    ASSERT_TRUE(PumpUntil([&] { return QuestionShown(); }));
    EXPECT_EQ(game.joined.size(), 6u) << "a new series of three attempts";
    EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(GameLinkTest, ARetryThatConnectsTakesTheLoadingPanelDown) {
    RefuseBeforeEncryption();
    gameLink->ConnectGameServer();
    ASSERT_TRUE(PumpUntil([&] { return QuestionShown(); }));
    // The server stops refusing before the click, so the first attempt of the new series can
    // finish its key exchange.
    game.onJoin = nullptr;
    global().panelPopup->clickOk();
    // Checked before any frame has run: the click itself has to bring the panel up.
    EXPECT_TRUE(global().LoadingShown());
    ASSERT_TRUE(PumpUntil([&] { return gameLink->IsConnected(); }));
    EXPECT_FALSE(global().LoadingShown());
    EXPECT_FALSE(QuestionShown());
    // A success clears the failure counter, so a later loss starts again with a full series.
    EXPECT_EQ(gameLink->solanketnoilai, 0);
}

TEST_F(GameLinkTest, QuitOnTheQuestionEndsTheApplication) {
    RefuseBeforeEncryption();
    gameLink->ConnectGameServer();
    ASSERT_TRUE(PumpUntil([&] { return QuestionShown(); }));
    global().panelPopup->clickCancel();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(GameLinkTest, ForcedDownALostLinkStartsNothing) {
    ConnectGame();
    // Must be set before the drop; the link decides what to do when it notices the loss.
    gameLink->SetForceDisconnect(true);
    server.Drop(game.Last());
    ASSERT_TRUE(PumpUntil([&] { return !gameLink->IsConnected(); }));
    // Longer than a whole series of three attempts, so neither a late retry nor the question can
    // slip past the checks.
    PumpFor(12);
    EXPECT_EQ(game.joined.size(), 1u);
    EXPECT_FALSE(QuestionShown());
}

// Waits until the server has seen the client leave, then long enough for a reconnect to show; the
// join count must stay at one.
TEST_F(GameLinkTest, QuittingClosesTheLinkForGood) {
    ConnectGame();
    engine.Quit();
    ASSERT_TRUE(PumpUntil([&] { return !game.left.empty(); }));
    PumpFor(10);
    EXPECT_FALSE(gameLink->IsConnected());
    EXPECT_EQ(game.joined.size(), 1u);
}

TEST_F(GameLinkTest, AReconnectInTheMainSceneSendsOneKetNoiLaiWithTheGuid) {
    // Entered before connecting, because the scene decides whether a reconnect sends the message
    // at all.
    EnterScene("Scene_MainGame");
    ConnectGame();
    PumpFor(0.5);
    EXPECT_TRUE(game.WithCode(kKetNoiLai).empty()) << "the first connection is no reconnect";
    DropAndReconnect();
    // Leaves time for a second, unwanted copy to arrive before the messages are counted.
    PumpFor(5);
    const auto sent = game.WithCode(kKetNoiLai);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].client, game.Last());
    EXPECT_EQ(sent[0].parameters.GetString(1), "guid-7");
    EXPECT_TRUE(sent[0].sealed) << "the reconnect id is a session credential";
}

// The same drop as in the main scene; only the scene differs, so the message must depend on it.
TEST_F(GameLinkTest, AReconnectOnTheLoginSceneSendsNoKetNoiLai) {
    ConnectGame();
    DropAndReconnect();
    PumpFor(5);
    EXPECT_TRUE(game.WithCode(kKetNoiLai).empty());
}

// The callback has to wait for encryption, not just for the join, and is used up by its first run:
// the reconnect at the end leaves the count at 1.
TEST_F(GameLinkTest, TheConnectCallbackRunsOnceAtTheFirstEncryptedConnectionAfterItWasSet) {
    int calls = 0;
    bool connectedWhenCalled = false;
    gameLink->onConnectCallBack = [&] {
        ++calls;
        connectedWhenCalled = gameLink->IsConnected();
    };
    gameLink->ConnectGameServer();
    ASSERT_TRUE(PumpUntil([&] { return !game.joined.empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return gameLink->IsConnected(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(connectedWhenCalled);
    DropAndReconnect();
    EXPECT_EQ(calls, 1);
}

// Being connected is not enough to send a purchase; SessionStarted() triggers it. The entry stays
// queued across sessions until Answered(0) removes it, so the count on the server goes 0, 1, 1, 2
// and then stays at 2.
TEST_F(GameLinkTest, AQueuedPurchaseGoesOnceEachSessionStandsUntilTheServerCreditsIt) {
    auto& save = core::SaveData::GetInstance();
    core::InfoMain::Uid = 42;
    // The 42 is the buyer's id and equals InfoMain::Uid, so the purchase belongs to the player who
    // is logged in; it comes back under key 4 of the message.
    save.Purchases().Add({true, "receipt-1", "gold.pack.1", 42, core::ProductType::Consumable});
    ConnectGame();
    PumpFor(0.5);
    EXPECT_TRUE(game.WithCode(kThanhToanIAP).empty()) << "a bare connection is no logged-in session";
    net::purchases::SessionStarted();
    PumpFor(0.5);
    ASSERT_EQ(game.WithCode(kThanhToanIAP).size(), 1u);
    const auto first = game.WithCode(kThanhToanIAP)[0].parameters;
    EXPECT_EQ(first.GetString(2), "gold.pack.1");
    EXPECT_EQ(first.GetString(3), "receipt-1");
    EXPECT_EQ(first.GetInt(4), 42);

    // The answer was lost with the connection: the next session asks again.
    DropAndReconnect();
    // The reconnect alone must not send it again: without a new session the count remains 1.
    EXPECT_EQ(game.WithCode(kThanhToanIAP).size(), 1u);
    net::purchases::SessionStarted();
    PumpFor(0.5);
    EXPECT_EQ(game.WithCode(kThanhToanIAP).size(), 2u);

    // Return code 0 means credited. The new session after it would send the purchase a third time
    // if it were still queued.
    net::purchases::Answered(0);
    DropAndReconnect();
    net::purchases::SessionStarted();
    PumpFor(0.5);
    EXPECT_EQ(game.WithCode(kThanhToanIAP).size(), 2u) << "credited: never sent again";
}

// 2^31 ms is about 24.8 days of uptime, 2^32 ms about 49.7: a 32-bit tick count wraps at one of them.
class GameLinkWrapTest : public GameLinkTest, public ::testing::WithParamInterface<double> {};

TEST_P(GameLinkWrapTest, KeepsServicingAcrossThe32BitMillisecondWrap) {
    // Starts three seconds before the wrap and then runs for six, so the link is set up before the
    // wrap and still in use after it. The parameter is in seconds.
    time.Set(GetParam() - 3);
    // Takes the big jump in a frame of its own, before there is a connection whose timing it could
    // affect.
    Step();
    ConnectGame();
    PumpFor(6);
    ASSERT_GT(time.NowSeconds(), GetParam());
    // A request that reaches the server after the wrap shows that sending still works, which
    // IsConnected() alone would not prove.
    net::SendToServer::XemThongTinCaNhan();
    EXPECT_TRUE(PumpUntil([&] { return game.WithCode(31).size() == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Wraps, GameLinkWrapTest, ::testing::Values(2147483.648, 4294967.296));

// --- the pause

class GamePauseTest : public GameLinkTest {
  protected:
    // Pauses for `seconds` without frames, as a suspended application, letting the background thread
    // run after each step of manual time.
    void PauseFor(double seconds, double step = 50) {
        for (double done = 0; done < seconds;) {
            const double d = std::min(step, seconds - done);
            time.Advance(d);
            done += d;
            // Two calls, because one may already have been under way when the clock moved; the
            // second is sure to see the new time.
            WaitBackgroundCalls(2);
            server.Service();
        }
    }
    // Waits in real time, since the background thread runs beside the manual clock. After five
    // real seconds it gives up without failing the test, and the caller's own checks then show the
    // problem.
    void WaitBackgroundCalls(uint64_t n) {
        const uint64_t target = gameLink->BackgroundCalls() + n;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (gameLink->BackgroundCalls() < target && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

TEST_F(GamePauseTest, A499SecondPauseKeepsTheLinkWithAcknowledgements) {
    EnterScene("Scene_MainGame");
    ConnectGame();
    const linklib::ClientId client = game.Last();
    const uint64_t framesBefore = server.Traffic(client).framesReceived;
    engine.SetPaused(true);
    PauseFor(499);
    EXPECT_TRUE(gameLink->IsConnected());
    // The pause has ten steps, so more than five new frames means that the link was kept alive
    // through it and not just at its start.
    EXPECT_GT(server.Traffic(client).framesReceived, framesBefore + 5) << "acknowledgements went out";
    engine.SetPaused(false);
    PumpFor(5);
    EXPECT_TRUE(gameLink->IsConnected());
    EXPECT_EQ(game.joined.size(), 1u);
    EXPECT_TRUE(game.left.empty());
    EXPECT_TRUE(game.WithCode(kKetNoiLai).empty());
}

TEST_F(GamePauseTest, A501SecondPauseDropsTheLinkAndTheResumeReconnectsWithKetNoiLai) {
    EnterScene("Scene_MainGame");
    ConnectGame();
    engine.SetPaused(true);
    PauseFor(499);
    ASSERT_TRUE(game.left.empty());
    // Brings the same pause to 501 seconds. Nothing was lost at 499, so the drop falls within
    // these last two.
    PauseFor(2, 2);
    WaitBackgroundCalls(2);
    server.Service();
    // The goodbye comes from the background thread through a real socket, so the server gets a
    // little real time and a second look before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    server.Service();
    EXPECT_EQ(game.left.size(), 1u) << "dropped during the pause";
    engine.SetPaused(false);
    // The second join belongs to the resume; the message must then come from this new client, not
    // from the dropped one.
    ASSERT_TRUE(PumpUntil([&] { return game.joined.size() == 2 && gameLink->IsConnected(); }));
    PumpFor(1);
    const auto sent = game.WithCode(kKetNoiLai);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].client, game.Last());
}

TEST_F(GamePauseTest, NewPeersWhileTheBackgroundCallSendsAcknowledgements) {
    // Frames go on while paused here, so the main thread replaces the peer under the background call.
    ConnectGame();
    engine.SetPaused(true);
    // Starts at 2 because ConnectGame() already made the first join; each new peer adds one, up to
    // 6.
    for (size_t round = 2; round <= 6; ++round) {
        gameLink->CreateNewPeer();
        ASSERT_TRUE(PumpUntil([&] { return gameLink->IsConnected() && game.joined.size() == round; }, 0.3));
        // Lets the background call run at least once against the new peer before the next one
        // replaces it.
        WaitBackgroundCalls(1);
    }
    engine.SetPaused(false);
    EXPECT_TRUE(gameLink->IsConnected());
}

// Two pauses of 400 seconds make 800 in all, beyond the limit, but the resume between them starts
// the count afresh, so the link survives.
TEST_F(GamePauseTest, ThePauseLimitCountsOneUninterruptedPause) {
    ConnectGame();
    engine.SetPaused(true);
    PauseFor(400);
    engine.SetPaused(false);
    PumpFor(1);
    engine.SetPaused(true);
    PauseFor(400);
    EXPECT_TRUE(gameLink->IsConnected());
    EXPECT_TRUE(game.left.empty());
    engine.SetPaused(false);
}

}  // namespace
