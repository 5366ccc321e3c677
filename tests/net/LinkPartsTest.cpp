// The link's settings, its debug lines and its background call.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "net/InstallLinks.h"
#include "net/LinkTestFixture.h"
#include "net/link/AckThread.h"
#include "net/link/LinkSettings.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Settings.h"

namespace {

using net::LinkSettings;

// Gives each test its own settings file in the temp directory, named after the process id and the
// test, so neither two tests nor two runs at once read each other's values. The overrides are
// static in LinkSettings and outlive the Settings object, so TearDown clears them as well.
class LinkSettingsTest : public ::testing::Test {
  protected:
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("link_settings_" + std::to_string(::getpid()) + "_" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    std::unique_ptr<engine::Settings> owned = std::make_unique<engine::Settings>(file);
    // Bound to what `owned` holds, so it has to be declared after it and must not be used once
    // TearDown has reset it.
    engine::Settings& settings = *owned;
    void TearDown() override {
        LinkSettings::ClearOverrides();
        // Reset before the remove: left to the member's own destructor, the save would come after
        // it and leave the file behind.
        owned.reset();  // it saves when it goes
        std::filesystem::remove(file);
    }
};

TEST_F(LinkSettingsTest, MasterEndpoints) {
    struct Case {
        const char* stored;
        const char* commandLine;
        std::vector<std::string> expected;
    };
    // Entries are split at commas and trimmed, and one without a port or with a port past 65535 is
    // dropped: the third row keeps one of three. With nothing left the default applies, and a
    // command line value replaces the stored list instead of joining it.
    const std::vector<Case> cases = {
        {nullptr, nullptr, {"127.0.0.1:4530"}},
        {"m1.example:4530, m2.example:4531", nullptr, {"m1.example:4530", "m2.example:4531"}},
        {"m1.example:4530,nonsense,m3.example:99999", nullptr, {"m1.example:4530"}},
        {"nonsense", nullptr, {"127.0.0.1:4530"}},
        {"m1.example:4530", "10.0.0.2:7000", {"10.0.0.2:7000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Both sources are emptied for each row, or the row before could decide this one.
        LinkSettings::ClearOverrides();
        settings.Delete(LinkSettings::kMasterEndpoints);
        if (c.stored) settings.SetString(LinkSettings::kMasterEndpoints, c.stored);
        if (c.commandLine) LinkSettings::SetMasterOverride(c.commandLine);
        EXPECT_EQ(LinkSettings::MasterEndpoints(&settings), c.expected);
    }
    LinkSettings::ClearOverrides();
    // Null settings are allowed and give the default.
    EXPECT_EQ(LinkSettings::MasterEndpoints(nullptr), std::vector<std::string>{"127.0.0.1:4530"});
}

TEST_F(LinkSettingsTest, GameServerDefaultAndTrustedKeys) {
    EXPECT_EQ(LinkSettings::GameServerDefault(&settings), "127.0.0.1:4530");
    settings.SetString(LinkSettings::kGameServer, "g.example:4600");
    EXPECT_EQ(LinkSettings::GameServerDefault(&settings), "g.example:4600");
    // A stored value that does not parse counts as absent: the default comes back, not the text.
    settings.SetString(LinkSettings::kGameServer, "no port");
    EXPECT_EQ(LinkSettings::GameServerDefault(&settings), "127.0.0.1:4530");

    settings.SetString(LinkSettings::kTrustedKeys, "AAAA, BBBB");
    LinkSettings::AddTrustedKeyOverride("CCCC");
    // AAAA is stored already, so it is listed once. Stored keys come first, then the overrides in
    // the order they were added.
    LinkSettings::AddTrustedKeyOverride("AAAA");
    EXPECT_EQ(LinkSettings::TrustedKeys(&settings), (std::vector<std::string>{"AAAA", "BBBB", "CCCC"}));
}

TEST_F(LinkSettingsTest, TheCommandLineIsCheckedAndWinsForTheRun) {
    std::string error;
    // A refused value installs nothing, so the default endpoint still stands two lines further
    // down.
    EXPECT_FALSE(net::InstallLinks({.master = "nonsense", .trustKeys = {}}, error));
    EXPECT_EQ(error, "--master wants HOST:PORT (got 'nonsense')");
    EXPECT_EQ(LinkSettings::MasterEndpoints(&settings), std::vector<std::string>{"127.0.0.1:4530"});
    ASSERT_TRUE(net::InstallLinks({.master = "10.1.2.3:4530", .trustKeys = {"KEY1", "KEY2"}}, error));
    EXPECT_EQ(LinkSettings::MasterEndpoints(&settings), std::vector<std::string>{"10.1.2.3:4530"});
    EXPECT_EQ(LinkSettings::TrustedKeys(&settings), (std::vector<std::string>{"KEY1", "KEY2"}));
    EXPECT_TRUE(engine::ComponentFactory::Known("NetworkConnection"));
    EXPECT_TRUE(engine::ComponentFactory::Known("ConnectMasterServer"));
}

TEST(AckThread, CallsUntilTheStepSaysStopAndStopsPromptly) {
    std::atomic<int> calls{0};
    net::AckThread thread;
    // The step returns true to be called again: 1 < 3 and 2 < 3 go on, 3 < 3 ends the thread from
    // inside. `calls` is atomic because both threads touch it, and it is declared first so that it
    // outlives the thread.
    thread.Start(std::chrono::milliseconds(5), [&] { return ++calls < 3; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (thread.Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(thread.Running());
    EXPECT_EQ(calls.load(), 3);

    net::AckThread slow;
    // The first call comes after one period, not at the start, so a prompt stop leaves the count
    // at 0.
    slow.Start(std::chrono::seconds(60), [] { return true; });
    const auto start = std::chrono::steady_clock::now();
    slow.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "a stop does not wait a period";
    EXPECT_EQ(slow.Calls(), 0u);
}

class LinkDebugLinesTest : public link_test::LinkTestFixture {};

TEST_F(LinkDebugLinesTest, KeepsTheLatest500Lines) {
    ConnectGame();
    // Events 0 to 699 are sent and 500 lines stay, 200 to 699, which makes 199 the newest one that
    // must be gone.
    for (int i = 0; i < 700; ++i) server.SendEvent(game.Last(), 200, linklib::Params{{0, 13}, {1, i}});
    ASSERT_TRUE(PumpUntil([&] { return gameLink->DebugOutput().find("1:699") != std::string::npos; }));
    const std::string text = gameLink->DebugOutput();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 500);
    EXPECT_EQ(text.find("1:199}"), std::string::npos) << "older lines are gone";
    EXPECT_NE(text.find("OnEvent: "), std::string::npos);
}

}  // namespace
