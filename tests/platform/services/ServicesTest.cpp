/*
 * Exercises the local service implementations against a scratch folder and a settings object, then
 * the registry through which callers reach a whole set. Services that answer by callback share one
 * CallQueue: a request only queues its answer, and a test must call Drain, or Poll on the
 * registry, before it looks at the result. Several tests therefore check first that nothing
 * arrived inside the call, and then that it arrived after the drain. Persistence is checked by
 * building a second object over the same settings or folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/engine/Settings.h"
#include "platform/net/TempDir.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "support/EngineFixture.h"

namespace {

using namespace services;
using testing_support::FreshTestDir;

// Members are initialised in declaration order, so dir has to stand before settings, whose file
// lies inside it. Services are locals of the test bodies and so end before TearDown takes the
// settings away.
class ServicesTest : public ::testing::Test {
  protected:
    std::filesystem::path dir = FreshTestDir("svc");
    std::unique_ptr<engine::Settings> settings = std::make_unique<engine::Settings>(dir / "settings.json");
    CallQueue calls;
    void TearDown() override {
        // The settings object goes first, so whatever its destructor does with the file happens
        // while the folder still exists.
        settings.reset();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(ServicesTest, CallQueueRunsOnTheDrainingThreadAndDefersWhatCallbacksPost) {
    std::vector<std::string> ran;
    std::thread::id where;
    std::thread worker([&] {
        // The post comes from another thread, and the join below fixes the order: this callback is
        // in the queue before "first".
        calls.Post([&] {
            where = std::this_thread::get_id();
            ran.push_back("from worker");
        });
    });
    worker.join();
    calls.Post([&] {
        ran.push_back("first");
        calls.Post([&] { ran.push_back("next frame"); });
    });
    EXPECT_TRUE(ran.empty());
    // Two callbacks were waiting when the drain began. The one that "first" posts while running is
    // not counted and stays for the next drain, so a callback that keeps posting cannot hold one
    // drain for ever.
    EXPECT_EQ(calls.Drain(), 2u);
    // A default thread id equals that of no running thread, so this also fails if the callback
    // never ran.
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(ran, (std::vector<std::string>{"from worker", "first"}));
    calls.Drain();
    EXPECT_EQ(ran.back(), "next frame");

    auto owner = std::make_shared<int>(0);
    bool ranForDeadOwner = false;
    // The queue must not keep the owner alive: the reset below drops the last reference, and the
    // drain then skips the callback.
    calls.Post(owner, [&] { ranForDeadOwner = true; });
    owner.reset();
    calls.Drain();
    EXPECT_FALSE(ranForDeadOwner);
}

TEST_F(ServicesTest, LocalSocialLoginAnswersFromSettingsOrFails) {
    MemoryCredentialStore credentials;
    LocalSocialLogin social(calls, settings.get(), &credentials);
    bool initialised = false;
    social.Init([&] { initialised = true; }, nullptr);
    EXPECT_FALSE(social.IsInitialized());
    calls.Drain();
    EXPECT_TRUE(initialised);

    // Stays empty until a callback writes it, which tells "no answer yet" from "answered with a
    // failure".
    std::optional<SocialLoginResult> result;
    social.LogInWithReadPermissions({"public_profile", "email"}, [&](const auto& r) { result = r; });
    EXPECT_FALSE(result) << "never answered inside the call";
    calls.Drain();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->loggedIn);
    EXPECT_FALSE(result->error.empty());
    EXPECT_FALSE(social.IsLoggedIn());

    // The user id comes from the settings and the token from the credential store. With both
    // filled in, the login that failed above succeeds on the same object.
    settings->SetString(LocalSocialLogin::kUserIdKey, "1000123");
    credentials.Set(LocalSocialLogin::kTokenKey, "EAAB-token");
    social.LogInWithReadPermissions({"public_profile"}, [&](const auto& r) { result = r; });
    calls.Drain();
    EXPECT_TRUE(result->loggedIn);
    ASSERT_TRUE(social.CurrentAccessToken());
    EXPECT_EQ(social.CurrentAccessToken()->userId, "1000123");
    EXPECT_EQ(social.CurrentAccessToken()->token, "EAAB-token");
    // Logging out takes effect at once, with no drain in between.
    social.LogOut();
    EXPECT_FALSE(social.IsLoggedIn());
}

TEST_F(ServicesTest, LocalPushKeepsItsDeviceIdAcrossRestartsAndDeliversOnTheQueue) {
    std::string firstToken;
    std::string ids;
    {
        // The inner scope stands for one run of the program: when it closes, only the settings and
        // the queue are left for the next object.
        LocalPushService push(calls, settings.get());
        push.SetTokenCallback([&](const std::string& t) { firstToken = t; });
        push.OnIdsAvailable([&](const std::string& id) { ids = id; });
        push.Subscribe("All");
        push.Subscribe("Android");
        // A topic subscribed twice is listed once.
        push.Subscribe("All");
        EXPECT_EQ(push.Topics(), (std::vector<std::string>{"All", "Android"}));
        EXPECT_TRUE(firstToken.empty());
        calls.Drain();
        EXPECT_FALSE(firstToken.empty());
        EXPECT_EQ(ids, push.SubscriptionState()->userId);
        EXPECT_EQ(ids.size(), 32u);

        std::vector<std::string> messages;
        push.SetMessageCallback([&](const PushMessage& m) { messages.push_back(m.title); });
        // Deliver only queues the message too; the callback sees it in the drain that follows.
        push.Deliver({"Hello", "body", {}});
        calls.Drain();
        EXPECT_EQ(messages, std::vector<std::string>{"Hello"});
    }
    // The id is read straight from the state, without a drain, and must be the one the first
    // object handed out.
    LocalPushService again(calls, settings.get());
    EXPECT_EQ(again.SubscriptionState()->userId, ids);
    // A callback queued for a service that has gone never runs.
    {
        LocalPushService gone(calls, settings.get());
        // Setting the callback queues a token, as seen above, but the object ends before the
        // drain. ADD_FAILURE fails the test should that token still be delivered.
        gone.SetTokenCallback([](const std::string&) { ADD_FAILURE(); });
    }
    calls.Drain();
}

TEST_F(ServicesTest, AnalyticsWritesOneJsonLinePerEvent) {
    engine::ManualTimeSource wall;
    wall.Set(1767000000);
    // Nothing in this test makes the logs folder, so FileAnalytics has to.
    FileAnalytics analytics(dir / "logs" / "analytics.jsonl", wall);
    analytics.LogEvent("LOGIN", {{"Type", "TaiKhoan"}});
    // The largest int64 travels as text. Read as a double it would become 9223372036854775808.
    analytics.LogEvent("VQMM_ONE", {{"TotalCoin", "9223372036854775807"}});
    // The bytes ff and fe never occur in UTF-8, and the JSON library by default throws when asked
    // to write such text. The event must still become a line that parses, so its text changes on
    // the way, and the last check asks only for the readable start.
    analytics.LogEvent("BAD\xff", {{"k", "v\xfe"}});
    // Read while analytics is still alive, so events have to reach the file without waiting for
    // its destructor.
    std::istringstream lines(testing_support::ReadBytes(dir / "logs" / "analytics.jsonl"));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "LOGIN");
    EXPECT_EQ(events[0]["parameters"]["Type"], "TaiKhoan");
    EXPECT_EQ(events[0]["time"], 1767000000.0);
    EXPECT_EQ(events[1]["parameters"]["TotalCoin"], "9223372036854775807");
    EXPECT_TRUE(events[2]["event"].get<std::string>().starts_with("BAD"));
}

TEST_F(ServicesTest, RemoteConfigDefaultsFileAndDamage) {
    LocalRemoteConfig config(calls, dir / "remote_config.json");
    config.SetDefaults({{"will_churn", false}, {"limit", int64_t{5}}});
    std::vector<FetchStatus> statuses;
    // One round: request, silence, drain, exactly one answer. ASSERT_EQ returns from the lambda
    // only, not from the test.
    auto fetch = [&] {
        const size_t before = statuses.size();
        config.FetchAndActivate([&](FetchStatus s) { statuses.push_back(s); });
        EXPECT_EQ(statuses.size(), before) << "never answered inside the call";
        calls.Drain();
        ASSERT_EQ(statuses.size(), before + 1);
    };
    fetch();  // no file: defaults only
    EXPECT_EQ(statuses.back(), FetchStatus::Available);
    // The fallback is true, so a false can only come from the defaults set above.
    EXPECT_FALSE(config.GetBool("will_churn", true));

    // The file overrides the default limit of 5, and its text "12" still reads as the integer 12.
    testing_support::WriteBytes(dir / "remote_config.json",
                                R"({"will_churn": true, "limit": "12", "ratio": 0.5, "list": [1]})");
    fetch();
    EXPECT_EQ(statuses.back(), FetchStatus::Available);
    EXPECT_TRUE(config.GetBool("will_churn"));
    EXPECT_EQ(config.GetInt64("limit"), 12);
    EXPECT_DOUBLE_EQ(config.GetDouble("ratio"), 0.5);
    EXPECT_EQ(config.GetString("will_churn"), "true");
    EXPECT_FALSE(config.Get("list")) << "non-scalar values are ignored";
    EXPECT_EQ(config.GetInt64("absent", -1), -1);

    // The text breaks off inside "false". A file that does not parse changes nothing, so
    // will_churn stays true from the previous fetch instead of returning to its default.
    testing_support::WriteBytes(dir / "remote_config.json", R"({"will_churn": fal)");
    fetch();
    EXPECT_EQ(statuses.back(), FetchStatus::Unavailable);
    EXPECT_TRUE(config.GetBool("will_churn")) << "a damaged fetch keeps the active values";
}

TEST(RemoteConfigValues, ConvertAsTheServiceDoes) {
    FakeRemoteConfig config;
    config.SetDefaults({{"t", std::string("true")},
                        {"one", std::string("1")},
                        {"no", std::string("false")},
                        {"junk", std::string("maybe")},
                        {"n", int64_t{0}},
                        {"num", std::string("42x")}});
    EXPECT_TRUE(config.GetBool("t"));
    EXPECT_TRUE(config.GetBool("one"));
    // Here and for "n" the fallback is the opposite of the expected answer, which proves the value
    // was converted. For "junk" the two agree, because that text is no boolean and the fallback is
    // what comes back.
    EXPECT_FALSE(config.GetBool("no", true));
    EXPECT_TRUE(config.GetBool("junk", true));
    EXPECT_FALSE(config.GetBool("n", true));
    // The whole text has to be a number: "42x" gives the fallback 7, not the leading 42.
    EXPECT_EQ(config.GetInt64("num", 7), 7);
}

TEST_F(ServicesTest, ReachabilityCanBeForcedOff) {
    InterfaceReachability reach(settings.get());
    // What the machine itself reports is not known beforehand, so it is kept and compared once the
    // override is lifted.
    const auto natural = reach.Current();
    EXPECT_NE(natural, NetworkReach::ViaCarrierData) << "a desktop has no carrier data";
    // The same object follows the change, so the setting is looked up on each question.
    settings->SetBool(InterfaceReachability::kForceOfflineKey, true);
    EXPECT_EQ(reach.Current(), NetworkReach::NotReachable);
    EXPECT_FALSE(reach.Reachable());
    settings->SetBool(InterfaceReachability::kForceOfflineKey, false);
    EXPECT_EQ(reach.Current(), natural);
}

TEST_F(ServicesTest, DynamicLinkBeforeAnyListenerWaitsForTheFirstSubscriber) {
    LocalDynamicLinks links(calls);
    links.Inject("https://hall.example/game/1/12");
    // Draining with no subscriber must not lose the link.
    calls.Drain();
    std::vector<std::string> got;
    // The held link also goes through the queue, so the caller has its id before the callback
    // first runs.
    const int id = links.Subscribe([&](const std::string& l) { got.push_back(l); });
    EXPECT_TRUE(got.empty());
    calls.Drain();
    links.Inject("https://hall.example/game/1/30");
    calls.Drain();
    // The held link comes first and is not repeated when the second one arrives.
    EXPECT_EQ(got,
              (std::vector<std::string>{"https://hall.example/game/1/12", "https://hall.example/game/1/30"}));
    links.Unsubscribe(id);
    links.Inject("x");
    calls.Drain();
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(ServicesTest, DeviceBridgeAnswersFromSettings) {
    LocalDeviceBridge device(settings.get(), dir);
    // Keys that were never set read as false, and as empty text for the carrier code.
    EXPECT_FALSE(device.IsRooted());
    EXPECT_FALSE(device.IsEmulator());
    EXPECT_EQ(device.CarrierNetworkCode(), "");
    settings->SetBool(LocalDeviceBridge::kRootedKey, true);
    settings->SetBool(LocalDeviceBridge::kEmulatorKey, true);
    settings->SetString(LocalDeviceBridge::kCarrierCodeKey, "41401");
    EXPECT_TRUE(device.IsRooted());
    EXPECT_TRUE(device.IsEmulator());
    EXPECT_EQ(device.CarrierNetworkCode(), "41401");
}

// Also true for empty text, which has no wrong character, so callers check the length of 32 as
// well.
bool IsLowerHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Binary mode keeps line ends exactly as stored. A file that cannot be opened gives empty text.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ServicesTest, EachInstallationHasItsOwnPlatformIdAndKeepsItAcrossRestarts) {
    const auto other = FreshTestDir("svc-other");
    // Both bridges share the settings, so only the folder can account for different ids. Each is a
    // temporary that is gone after its line, so later reads cannot come from its memory.
    const std::string first = LocalDeviceBridge(settings.get(), dir).PlatformId();
    const std::string second = LocalDeviceBridge(settings.get(), other).PlatformId();
    EXPECT_EQ(first.size(), 32u) << first;
    EXPECT_TRUE(IsLowerHex(first)) << first;
    EXPECT_TRUE(IsLowerHex(second) && second.size() == 32u) << second;
    EXPECT_NE(first, second) << "two installations, two ids";

    // A restart reads the same id back, on either installation.
    EXPECT_EQ(LocalDeviceBridge(settings.get(), dir).PlatformId(), first);
    // Null settings give the same id: it belongs to the folder alone.
    EXPECT_EQ(LocalDeviceBridge(nullptr, other).PlatformId(), second);

    const auto file = dir / LocalDeviceBridge::kIdFileName;
    EXPECT_EQ(FileText(file), first + "\n");
    // The mask keeps the nine read, write and execute bits. Owner read and write is 0600, so group
    // and others have no access.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(dir / "device_id.tmp"));
    // TearDown removes only dir.
    std::filesystem::remove_all(other);
}

TEST_F(ServicesTest, AStoredIdThatIsNotOneIsReplacedAndAnUnwritableFolderStillGivesAnId) {
    const auto file = dir / LocalDeviceBridge::kIdFileName;
    // In turn: empty, a word, the right length with a non-hex letter, one character short, one too
    // long, and upper case.
    for (const std::string& bad : {std::string(), std::string("linux"), std::string(32, 'G'),
                                   std::string(31, 'a'), std::string(33, 'a'), std::string(32, 'A')}) {
        SCOPED_TRACE("<" + bad + ">");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the bridge reads it.
        std::ofstream(file, std::ios::trunc) << bad;
        const std::string id = LocalDeviceBridge(settings.get(), dir).PlatformId();
        EXPECT_TRUE(id.size() == 32u && IsLowerHex(id)) << id;
        EXPECT_EQ(FileText(file), id + "\n");
        EXPECT_EQ(LocalDeviceBridge(settings.get(), dir).PlatformId(), id);
    }
    // Without the final newline the id is still accepted as it stands.
    std::ofstream(file, std::ios::trunc) << "0123456789abcdef0123456789abcdef";  // written by hand
    EXPECT_EQ(LocalDeviceBridge(settings.get(), dir).PlatformId(), "0123456789abcdef0123456789abcdef");

    // Below a plain file no folder can be made: the id holds for this run, and still is not shared.
    std::ofstream(dir / "plain") << "x";
    LocalDeviceBridge stuck(settings.get(), dir / "plain" / "data");
    EXPECT_TRUE(stuck.PlatformId().size() == 32u && IsLowerHex(stuck.PlatformId())) << stuck.PlatformId();
    EXPECT_EQ(stuck.PlatformId(), stuck.PlatformId());
    // Nothing could be stored, so a second bridge on the same path makes an id of its own instead
    // of both falling back to a fixed one.
    EXPECT_NE(stuck.PlatformId(), LocalDeviceBridge(settings.get(), dir / "plain" / "data").PlatformId());
}

class RegistryTest : public testing_support::EngineFixture {};

TEST_F(RegistryTest, DoublesReplaceTheServicesAndCallbacksArriveInTheFrameLoop) {
    auto set = MakeRecordingServices();
    // A typed handle that shares ownership, so the recorded events can be read and the object is
    // still alive when its address is compared at the end.
    auto analytics = std::static_pointer_cast<RecordingAnalytics>(set.analytics);
    {
        ScopedServices scoped(set);
        // The hook asks the registry anew each frame, so it keeps no reference to the scoped set
        // after the block ends.
        engine.AddHook(engine::FramePhase::Services, [] { Registry::Get().Poll(); });
        Registry::Get().analytics().LogEvent("LOGIN", {{"Type", "Guest"}});
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].parameters.at("Type"), "Guest");

        std::string link;
        Registry::Get().dynamicLinks().Subscribe([&](const std::string& l) { link = l; });
        Registry::Get().dynamicLinks().Inject("https://hall.example/1/12");
        EXPECT_TRUE(link.empty());
        // The step runs a frame, whose hook polls the registry and so delivers the link.
        Step();
        EXPECT_EQ(link, "https://hall.example/1/12");
    }
    EXPECT_NE(&Registry::Get().analytics(), analytics.get()) << "the previous set is back";
}

TEST(Registry, MissingServiceFallsBackInsteadOfCrashing) {
    // With nothing filled in, the accessors still return something usable: links are refused,
    // credentials are absent, and logging and polling simply return.
    ScopedServices empty(ServiceSet{});
    EXPECT_EQ(Registry::Get().links().Open("javascript:alert(1)"), LinkResult::Refused);
    EXPECT_FALSE(Registry::Get().credentials().Get("Pass"));
    Registry::Get().analytics().LogEvent("x");
    Registry::Get().Poll();
}

TEST_F(ServicesTest, LocalSetWorksOnAFreshDataFolder) {
    ScopedServices local(MakeLocalServices({dir, settings.get(), /*headless=*/true, nullptr}));
    auto& r = Registry::Get();
    EXPECT_TRUE(r.credentials().Set("Pass", "p"));
    EXPECT_EQ(r.links().Open("https://m.me/4"), LinkResult::Opened);
    r.analytics().LogEvent("START");
    EXPECT_TRUE(std::filesystem::exists(dir / "analytics.jsonl"));
    // Turns true only for an Available answer, so it stays false both when no answer comes and
    // when the fetch fails.
    bool fetched = false;
    r.remoteConfig().SetDefaults({{"will_churn", false}});
    r.remoteConfig().FetchAndActivate([&](FetchStatus s) { fetched = s == FetchStatus::Available; });
    // The fixture's own queue was not handed to this set, so draining that would not deliver the
    // answer; Poll does.
    r.Poll();
    EXPECT_TRUE(fetched);
    EXPECT_FALSE(r.remoteConfig().GetBool("will_churn", true));
    EXPECT_EQ(r.device().PlatformId() + "\n", FileText(dir / LocalDeviceBridge::kIdFileName));
}

}  // namespace
