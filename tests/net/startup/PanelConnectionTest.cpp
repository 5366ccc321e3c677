// The start-up screen against a language service on loopback: what it asks, what it stores, and the table
// it ends on when the service or the stored file lets it down.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "core/app/GlobalController.h"
#include "core/identity/AesTool.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/shell/InstallShell.h"
#include "core/widgets/ToolReplaceFont.h"
#include "net/startup/LanguageService.h"
#include "net/startup/PanelConnection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Settings.h"
#include "platform/net/Http.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;
using net::startup::LanguageService;
using net::startup::PanelConnection;
using testing_support::HttpTestServer;

// MD5("1.2"), written out: the folder name earlier clients stored the file under.
constexpr const char* kCacheFolder = "56765472680401499c79732468ba4340";
// SetUp gives the service the base "/svc/" on the test server, and the client appends the file
// name to it.
constexpr const char* kAnswerPath = "/svc/getlangmolra.aspx";
// What the built-in table and the served one say for the same key, to tell which one is loaded.
constexpr const char* kBuiltInQuit = "Do you want to quit the game?";
// Has no comma, so it fits into a CSV cell without quoting.
constexpr const char* kServedQuit = "Served: quit?";

// The digits of "<path>?t=<digits>", or "" when the target is not of that form.
std::string QueryT(const std::string& target, const std::string& path) {
    // The path has to match from the first character. For "/files/a?t=1700000000" and the path
    // "/files/a" the result is "1700000000"; a further parameter after the digits makes it "".
    const std::string prefix = path + "?t=";
    if (target.rfind(prefix, 0) != 0) return "";
    const std::string t = target.substr(prefix.size());
    // An empty value is ruled out separately because all_of is true for an empty range. The
    // unsigned char matters since isdigit is undefined for negative values.
    const bool digits =
        !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
    return digits ? t : "";
}

// Seals with the client's own tool, so the client can open the result with its normal key. The
// check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
std::string Sealed(const std::string& csv) {
    auto sealed = core::AesTool::Encrypt(csv);
    EXPECT_TRUE(sealed.ok());
    return sealed.bytes;
}
// The same text stands in both language columns, so a test can recognise this table whichever
// language is active.
std::string ServedTable() {
    return Sealed(std::string("KEY,English,Myanmar\nhoithoatgame,") + kServedQuit + "," + kServedQuit + "\n");
}

// Runs the real start-up scene against a local HTTP server, with a data folder of its own for each
// test. Requests advance only while frames run, because the client is polled from a frame hook.
class PanelConnectionTest : public testing_support::EngineFixture {
  public:  // the case table of the failures arranges the fixture from outside
    HttpTestServer server;
    net::HttpClient http;
    fs::path dir;
    // Read when the fixture is constructed, before SetUp points the engine at the test's folder,
    // so that TearDown can put it back.
    fs::path previousDataDir = engine::DataDir();
    std::unique_ptr<engine::Settings> settings;
    services::ScopedServices services{services::MakeRecordingServices()};

    void SetUp() override {
        // The process id and the test name keep parallel runs apart. A leftover folder from an
        // aborted run is removed first, since a stored table in it would change what a start does.
        dir = fs::temp_directory_path() / ("panel_connection_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::SetDataDir(dir);
        settings = std::make_unique<engine::Settings>(dir / "settings.json");
        ui::RegisterWidgets();
        core::RegisterShellComponents();
        PanelConnection::Register();
        // The text table is shared by the whole process, so one loaded by an earlier test would
        // otherwise satisfy the checks here.
        ui::Localization::Clear();
        engine.AddHook(engine::FramePhase::Services, [this] { http.Poll(); });
        LanguageService::SetOverride(server.Url("/svc/"));
    }
    // The engine goes down first, while the client, settings and folder it may still use exist.
    // After that the process-wide values are put back, and the folder is deleted last, once
    // nothing points to it.
    void TearDown() override {
        EngineFixture::TearDown();
        LanguageService::SetOverride("");
        // One test empties the fallback, so the built-in table is restored here for whichever test
        // runs next.
        core::ToolReplaceFont::SetBuiltInTableFallback(core::ToolReplaceFont::BuildsTableFile());
        settings.reset();
        engine::SetDataDir(previousDataDir);
        fs::remove_all(dir);
    }

    // Writes the service's answer: a download base and a file name that the client joins, so
    // "lang_v7.bytes" is fetched from "/files/lang_v7.bytes". The name goes into the JSON
    // unescaped, so it must not contain quotes or backslashes.
    void Answer(const std::string& fileName) {
        server.Serve(kAnswerPath, R"({"version":"7","urldownload":")" + server.Url("/files/") +
                                      R"(","filedownload":")" + fileName + R"("})");
    }
    fs::path Stored(const std::string& fileName) const { return dir / kCacheFolder / fileName; }

    // Loads the first scene and runs frames (the server answers in real time) until the login scene is
    // in place; false when it is not there after `seconds`.
    bool StartUntilLogin(double seconds = 10) {
        if (!engine::SceneLoader::Load(engine, "Scene_Start")) return false;
        // The limit is measured in real time, not in engine time, because the server's thread
        // answers in real time. The short sleep in the loop leaves it room to do so.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (engine.SceneName() != "Scene_Login") {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(PanelConnectionTest, FirstStartAsksThenDownloadsWithTheSameTAndStoresUnderTheMd5Folder) {
    Answer("lang_v7.bytes");
    // Kept in a variable so that the stored file can be compared with the very bytes that were
    // served.
    const std::string table = ServedTable();
    server.Serve("/files/lang_v7.bytes", table);
    // Taken before the start, so the value sent can be slightly later. The tolerance of 60 seconds
    // used below allows for a slow machine.
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();

    ASSERT_TRUE(StartUntilLogin());

    const auto targets = server.Targets();
    // Exactly two requests, the question and the download. The check stops the test on a mismatch
    // because both entries are indexed next.
    ASSERT_EQ(targets.size(), 2u);
    const std::string first = QueryT(targets[0], "/svc/getlangmolra.aspx");
    const std::string second = QueryT(targets[1], "/files/lang_v7.bytes");
    ASSERT_FALSE(first.empty()) << targets[0];
    ASSERT_FALSE(second.empty()) << targets[1];
    EXPECT_EQ(first, second) << "one start, one t";
    EXPECT_NEAR(std::stoll(first), before, 60) << "t is the Unix time in seconds";

    std::ifstream in(Stored("lang_v7.bytes"), std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, table) << "kept as it came, sealed";
    // Lists the whole folder, so a partial file left under some other name fails the comparison as
    // well.
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir / kCacheFolder))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"lang_v7.bytes"}) << "no temporary file left behind";
    EXPECT_EQ(ui::Localization::Get("hoithoatgame"), kServedQuit);
    // The served table has one key: the others keep the built-in text of the chosen language.
    ui::Localization::SetLanguage("Myanmar");
    EXPECT_EQ(ui::Localization::Get("THOATGAME"), "ဂိမ်းမှ ထွက်ရန်");
    EXPECT_EQ(ui::Localization::Get("hoithoatgame"), kServedQuit);
    // The chosen language is process-wide too, so it is set back for the tests that follow.
    ui::Localization::SetLanguage("English");
}

TEST_F(PanelConnectionTest, SecondStartUsesTheStoredFileAndOnlyAsks) {
    Answer("lang_v7.bytes");
    server.Serve("/files/lang_v7.bytes", ServedTable());
    ASSERT_TRUE(StartUntilLogin());
    // Without this the served text would still be loaded from the first start, and the last check
    // would pass even if the stored file were ignored.
    ui::Localization::Clear();

    ASSERT_TRUE(StartUntilLogin());
    // Two questions but one download: the service is asked at each start, and the file is fetched
    // only when it is not stored yet.
    EXPECT_EQ(server.Hits(kAnswerPath), 2);
    EXPECT_EQ(server.Hits("/files/lang_v7.bytes"), 1);
    EXPECT_EQ(ui::Localization::Get("hoithoatgame"), kServedQuit);
}

// While the file comes in, the bar and the percentage follow the bytes received.
TEST_F(PanelConnectionTest, TheDownloadShowsItsProgress) {
    Answer("lang.bytes");
    HttpTestServer::Route slow;
    slow.kind = HttpTestServer::Kind::Slow;
    std::string big =
        std::string("KEY,English,Myanmar\nhoithoatgame,") + kServedQuit + "," + kServedQuit + "\n";
    // The filler brings the table to about 5,900 bytes. Sent 200 bytes at a time with 15 ms
    // pauses, that is some thirty chunks over nearly half a second, long enough for several frames
    // to see a partial download.
    for (int i = 0; i < 200; ++i) big += "filler" + std::to_string(i) + ",Some text,Some text\n";
    slow.body = Sealed(big);
    slow.chunkBytes = 200;
    slow.pauseMs = 15;
    server.Set("/files/lang.bytes", slow);
    ASSERT_TRUE(engine::SceneLoader::Load(engine, "Scene_Start"));
    // Both pointers belong to nodes of the start scene and are usable only while it is loaded.
    // That is why the loop checks the scene before it reads them.
    auto* label = engine.Find("PanelConnection/lblphantram")->GetComponent<ui::Label>();
    auto* bar = engine.Find("PanelConnection/progresbar")->GetComponent<ui::ProgressBar>();
    // A set, so a percentage shown over many frames counts once.
    std::set<std::string> shown;
    bool between = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine.SceneName() != "Scene_Login" && std::chrono::steady_clock::now() < end) {
        if (engine.Find("PanelConnection") && engine.SceneName() == "Scene_Start") {
            shown.insert(label->Text());
            // Remembers whether the bar was seen away from both ends at least once; a jump from
            // empty to full would leave this false.
            between = between || (bar->Value() > 0.05f && bar->Value() < 0.95f);
        }
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(engine.SceneName(), "Scene_Login");
    EXPECT_TRUE(between) << "the bar moved through the middle";
    int middle = 0;
    for (const std::string& text : shown) {
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '%') << text;
        // stoi stops at the percent sign, so "42%" gives 42.
        const int percent = std::stoi(text);
        if (percent > 0 && percent < 100) ++middle;
    }
    EXPECT_GE(middle, 2) << "several percentages between 0% and 100%";
    EXPECT_EQ(ui::Localization::Get("hoithoatgame"), kServedQuit);
}

// Each way the service or the stored file can let the start down ends on the built-in table, in the login
// scene.
TEST_F(PanelConnectionTest, EveryFailureEndsOnTheBuiltInTable) {
    // The English text equals the served one, so a table accepted despite the missing column would
    // show up as the wrong text.
    const std::string noMyanmar = Sealed("KEY,English\nhoithoatgame,Served: quit?\n");
    // Each row sets up one fault through `arrange`, which receives the fixture itself. The rows
    // share one server and one folder, so the loop resets what a row could inherit.
    const struct Case {
        const char* name;
        std::function<void(PanelConnectionTest&)> arrange;
        const char* storedName;  // a file that must not be left in the folder afterwards
    } cases[] = {
        {"JSON null", [](auto& t) { t.server.Serve(kAnswerPath, "null"); }, nullptr},
        {"not JSON", [](auto& t) { t.server.Serve(kAnswerPath, "<html>busy</html>"); }, nullptr},
        {"HTTP error", [](auto& t) { t.server.Serve(kAnswerPath, "down", 503); }, nullptr},
        // The tables are there to be fetched: only the name check keeps them out.
        {"a folder in the name",
         [](auto& t) {
             t.Answer("sub/lang.bytes");
             t.server.Serve("/files/sub/lang.bytes", ServedTable());
         },
         nullptr},
        {"a parent folder in the name",
         [](auto& t) {
             // Joined to "/files/", this name leads to "/lang.bytes", so a table is served there.
             // If the client followed the name, the served text would give it away.
             t.Answer("../lang.bytes");
             t.server.Serve("/lang.bytes", ServedTable());
         },
         nullptr},
        {"the name ..", [](auto& t) { t.Answer(".."); }, nullptr},
        {"an empty name", [](auto& t) { t.Answer(""); }, nullptr},
        {"the download fails",
         [](auto& t) {
             t.Answer("lang.bytes");
             t.server.Serve("/files/lang.bytes", "gone", 404);
         },
         "lang.bytes"},
        {"a stored file that is not whole blocks",
         [](auto& t) {
             t.Answer("lang.bytes");
             fs::create_directories(t.dir / kCacheFolder);
             // Seven bytes, while AES works in blocks of 16, so the length alone rules the file
             // out.
             std::ofstream(t.Stored("lang.bytes"), std::ios::binary) << "damaged";
         },
         "lang.bytes"},
        {"a stored file sealed with another key",
         [](auto& t) {
             t.Answer("lang.bytes");
             fs::create_directories(t.dir / kCacheFolder);
             // 64 bytes are four whole AES blocks, so the length is fine and the failure has to
             // come from opening the content.
             std::ofstream(t.Stored("lang.bytes"), std::ios::binary) << std::string(64, '\x5a');
         },
         "lang.bytes"},
        {"a downloaded table without the Myanmar column",
         [noMyanmar](auto& t) {
             t.Answer("lang.bytes");
             t.server.Serve("/files/lang.bytes", noMyanmar);
         },
         "lang.bytes"},
        {"no service address", [](auto&) { LanguageService::SetOverride(""); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Localization::Clear();
        LanguageService::SetOverride(server.Url("/svc/"));
        // A table stored during one row would be found by the next and hide its fault.
        fs::remove_all(dir / kCacheFolder);
        // A row that sets no answer of its own gets a 404 instead of the previous row's answer.
        // Routes under "/files/" are not reset, so a new row that depends on one has to set it
        // itself.
        server.Serve(kAnswerPath, "", 404);
        c.arrange(*this);
        ASSERT_TRUE(StartUntilLogin());
        EXPECT_EQ(ui::Localization::Get("hoithoatgame"), kBuiltInQuit);
        if (c.storedName) {
            EXPECT_FALSE(fs::exists(Stored(c.storedName))) << "a file that failed is not kept";
        }
        // This is where "../lang.bytes" would land if it were joined to the cache folder
        // unchecked.
        EXPECT_FALSE(fs::exists(dir / "lang.bytes")) << "nothing written outside the folder";
        EXPECT_FALSE(fs::exists(dir / kCacheFolder / "sub")) << "nor below it";
    }
}

// A stored file that fails is deleted, so the next start fetches it again instead of failing for ever.
TEST_F(PanelConnectionTest, DamagedStoredFileIsFetchedAgainAtTheNextStart) {
    Answer("lang.bytes");
    server.Serve("/files/lang.bytes", ServedTable());
    fs::create_directories(dir / kCacheFolder);
    // 32 bytes make two whole AES blocks, so this file too fails on its content and not on its
    // length.
    std::ofstream(Stored("lang.bytes"), std::ios::binary) << std::string(32, '\x01');

    ASSERT_TRUE(StartUntilLogin());
    EXPECT_EQ(ui::Localization::Get("hoithoatgame"), kBuiltInQuit);
    // The start that finds the damage does not download in the same run; it goes on with the
    // built-in table and leaves the fetch to the next start.
    EXPECT_EQ(server.Hits("/files/lang.bytes"), 0);

    ASSERT_TRUE(StartUntilLogin());
    EXPECT_EQ(server.Hits("/files/lang.bytes"), 1);
    EXPECT_EQ(ui::Localization::Get("hoithoatgame"), kServedQuit);
}

TEST_F(PanelConnectionTest, WithoutABuiltInTableTheMaintenanceToastShowsAndTheScreenStays) {
    // With the fallback emptied and the service failing, no table is left to start with. TearDown
    // puts the fallback back.
    core::ToolReplaceFont::SetBuiltInTableFallback({});
    server.Serve(kAnswerPath, "down", 500);
    ASSERT_TRUE(engine::SceneLoader::Load(engine, "Scene_Start"));
    ASSERT_NE(core::GlobalController::instance, nullptr);
    auto* toast = core::GlobalController::instance->panelPopupToast;
    ASSERT_NE(toast, nullptr);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits on real time as StartUntilLogin does, but for the toast, since the login scene is not
    // expected to come.
    while (!toast->Showing() && std::chrono::steady_clock::now() < end) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(toast->Showing());
    EXPECT_EQ(toast->Text(), "This game is under maintenance for some minutes!");
    // Keeps the engine running after the toast, so a delayed retry or scene change would have time
    // to show up in the checks below.
    Run(3.0);
    EXPECT_EQ(engine.SceneName(), "Scene_Start") << "no retry, no login scene";
    EXPECT_NE(engine.Find("PanelConnection"), nullptr);
    EXPECT_EQ(server.Hits(kAnswerPath), 1);
}

// Needs no server, since only the address is built. A base with and without its final slash gives
// the same endpoint, with one slash between. A base with a query is refused, because a path
// appended to it would end up inside the query.
TEST(LanguageServiceAddress, ThePathIsAppendedToAnHttpBase) {
    const struct {
        const char* base;
        // Empty means the base is refused.
        std::optional<std::string> endpoint;
    } cases[] = {
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/getlangmolra.aspx"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/getlangmolra.aspx"},
        {"https://lang.example.org/api", "https://lang.example.org/api/getlangmolra.aspx"},
        {"ftp://lang.example.org/", std::nullopt},
        {"http://lang.example.org/?t=1", std::nullopt},
        {"not an address", std::nullopt},
    };
    for (const auto& c : cases) {
        LanguageService::SetOverride(c.base);
        EXPECT_EQ(LanguageService::Endpoint(), c.endpoint) << c.base;
        // Both functions have to agree: a base is acceptable exactly when an endpoint comes out of
        // it.
        EXPECT_EQ(LanguageService::Acceptable(c.base), c.endpoint.has_value()) << c.base;
    }
    // The override is process-wide, so the last base from the table must not stay behind for other
    // tests.
    LanguageService::SetOverride("");
}

}  // namespace
