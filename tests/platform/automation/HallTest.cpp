// The `hall` program run as a person or CI runs it: headless, on simulated time, with a script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/automation/App.h"
#include "platform/render/Screen.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int code = -1;
    std::string out, err;
};

class HallTest : public ::testing::Test {
  protected:
    fs::path dir =
        fs::path(::testing::TempDir()) / ("hall-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // `env` goes before the program (variables to set or unset); a run that hangs is ended after a minute.
    Result Hall(const std::string& args, const std::string& mode = "--headless --fast",
                const std::string& env = "") {
        return Run(mode + " --data-dir '" + (dir / "data").string() + "' " + args, env);
    }
    Result Run(const std::string& args, const std::string& env = "") {
        const std::string cmd = "env " + env + " timeout 60 '" + HALL_EXE + "' " + args + " >'" +
                                (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
        const int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Read(dir / "out.txt");
        r.err = Read(dir / "err.txt");
        return r;
    }
};

TEST_F(HallTest, DemoScriptClicksTheButtonAndTheShotShowsIt) {
    const fs::path shots = dir / "shots";
    const Result r = Hall("--scene Scene_Demo --script '" + std::string(HALL_SOURCE_DIR) +
                          "/assets/scripts/demo.txt' --shots '" + shots.string() + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(fs::exists(shots / "demo-before.png"));
    ASSERT_TRUE(fs::exists(shots / "demo-after.png"));
    EXPECT_NE(r.out.find("Demo/lblMessage\t\"Xin chào! Clicked 1 time(s)\""), std::string::npos) << r.out;
    // The click changed what is on screen, and only around the message.
    std::vector<uint8_t> before, after;
    int w = 0, h = 0, w2 = 0, h2 = 0;
    ASSERT_TRUE(render::LoadRgbaPng((shots / "demo-before.png").string(), before, w, h));
    ASSERT_TRUE(render::LoadRgbaPng((shots / "demo-after.png").string(), after, w2, h2));
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    ASSERT_EQ(before.size(), after.size());
    // The felt is drawn in the scene's tint, 2E6B4A.
    const uint8_t* felt = &before[(static_cast<size_t>(650) * w + 100) * 4];
    EXPECT_NEAR(felt[0], 0x2E, 3);
    EXPECT_NEAR(felt[1], 0x6B, 3);
    EXPECT_NEAR(felt[2], 0x4A, 3);
    int changedRows = 0, changedOutside = 0;
    for (int y = 0; y < h; ++y) {
        bool changed = false;
        for (int x = 0; x < w * 4; ++x)
            changed |=
                before[static_cast<size_t>(y) * w * 4 + x] != after[static_cast<size_t>(y) * w * 4 + x];
        if (!changed) continue;
        ++changedRows;
        if (y < 360 + 40 || y > 360 + 120) ++changedOutside;  // the message sits at design y = -80
    }
    EXPECT_GT(changedRows, 10);
    EXPECT_EQ(changedOutside, 0);
}

TEST_F(HallTest, FailedExpectationExitsNonZero) {
    const fs::path script =
        Write("fail.txt", "wait-for Demo/lblMessage\nexpect-text Demo/lblMessage Something else\n");
    const Result r = Hall("--scene Scene_Demo --script '" + script.string() + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("\"Something else\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\"Press the button\""), std::string::npos) << r.err;
}

TEST_F(HallTest, BadScriptIsReportedWithItsLineBeforeAnythingRuns) {
    const fs::path shots = dir / "shots";
    const fs::path script = Write("bad.txt", "shot early\n# fine\nclik Demo/btnHello\n");
    const Result r =
        Hall("--scene Scene_Demo --script '" + script.string() + "' --shots '" + shots.string() + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("bad.txt:3:"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(shots / "early.png"));
}

TEST_F(HallTest, TwoRunsDrawTheSameBytes) {
    const fs::path script = Write("shot.txt", "wait 1\nshot screen\n");
    for (const char* run : {"a", "b"}) {
        ASSERT_EQ(Hall("--scene Scene_Demo --script '" + script.string() + "' --shots '" +
                       (dir / run).string() + "'")
                      .code,
                  0);
    }
    const std::string a = Read(dir / "a" / "screen.png");
    EXPECT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == Read(dir / "b" / "screen.png"));
}

TEST_F(HallTest, WithoutFastHeadlessFramesKeepRealTime) {
    const auto start = std::chrono::steady_clock::now();
    const Result r = Hall("--scene Scene_Demo --quit-after 0.5", "--headless");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_GE(seconds, 0.45);
    // About 30 frames, not thousands: the loop sleeps between frames. The lower bound leaves room for a
    // loaded sanitizer run, where a frame can take far longer than its 16 ms.
    const std::string log = r.out + r.err;
    const size_t at = log.find("hall: ");
    ASSERT_NE(at, std::string::npos) << log;
    const int frames = std::atoi(log.c_str() + at + 6);
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 45);
}

TEST_F(HallTest, QuitAfterEndsARunWithoutAScriptAndAMissingSceneFails) {
    EXPECT_EQ(Hall("--scene Scene_Demo --quit-after 30").code, 0);
    const Result missing = Hall("--scene Scene_Nowhere --quit-after 1");
    EXPECT_EQ(missing.code, 3);
    EXPECT_NE(missing.err.find("Scene_Nowhere"), std::string::npos);
    EXPECT_NE(Hall("--size 12by7 --quit-after 1").code, 0);
}

TEST_F(HallTest, WithoutADisplayAWindowedRunSaysSoAndExits4) {
    const Result r =
        Hall("--scene Scene_Demo --quit-after 1", "", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(HallTest, BadQuitAfterIsRefusedBeforeAnythingRuns) {
    for (const char* bad : {"-1", "-0.5", "nan"}) {
        const Result r = Hall(std::string("--scene Scene_Demo --quit-after ") + bad);
        EXPECT_EQ(r.code, 2) << bad << ": " << r.err;
        EXPECT_NE(r.err.find("--quit-after"), std::string::npos) << bad << ": " << r.err;
        EXPECT_FALSE(fs::exists(dir / "data")) << bad << ": the run started";
    }
    EXPECT_EQ(Hall("--scene Scene_Demo --quit-after 0").code, 0);
}

TEST_F(HallTest, DataFolderThatCannotBeMadeOrWrittenIsOneClearErrorAndExit5) {
    Write("plain-file", "x");
    // Root writes anywhere a mode bit forbids, so the unwritable folder is one the kernel refuses.
    for (const std::string& folder : {(dir / "plain-file" / "data").string(), std::string("/proc")}) {
        const Result r =
            Run("--headless --fast --scene Scene_Demo --quit-after 1 --data-dir '" + folder + "'");
        EXPECT_EQ(r.code, 5) << folder << ": " << r.err;
        EXPECT_NE(r.err.find("cannot use the data folder '" + folder + "'"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Run on real time, so that the signal lands in the middle of the frame loop.
TEST_F(HallTest, SigintAndSigtermQuitCleanly) {
    for (int signal : {SIGINT, SIGTERM}) {
        const fs::path data = dir / ("data" + std::to_string(signal));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string err = (dir / "err.txt").string();
            std::freopen(err.c_str(), "w", stderr);
            std::freopen("/dev/null", "w", stdout);
            ::execl(HALL_EXE, HALL_EXE, "--headless", "--data-dir", data.c_str(), "--scene", "Scene_Login",
                    "--quit-after", "60", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The shell stores its settings at start; once they are there the run is in its frame loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(data / "settings.json") && std::chrono::steady_clock::now() < deadline)
            ::usleep(20000);
        ::usleep(200000);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const std::string err = Read(dir / "err.txt");
        EXPECT_NE(err.find(signal == SIGINT ? "SIGINT received" : "SIGTERM received"), std::string::npos)
            << err;
        EXPECT_NE(err.find("exit 0"), std::string::npos) << err;
        const std::string settings = Read(data / "settings.json");
        EXPECT_EQ(settings.front(), '{') << settings;
        EXPECT_FALSE(fs::exists(data / "settings.json.tmp")) << "a save was cut short";
    }
}

TEST_F(HallTest, ShotWithoutAShotsFolderIsRefusedWithItsLine) {
    const fs::path script = Write("shoot.txt", "wait 0.1\nshot screen\n");
    const Result r = Hall("--scene Scene_Demo --script '" + script.string() + "'");
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find("shoot.txt:2: shot needs --shots"), std::string::npos) << r.err;
}

TEST_F(HallTest, ScriptFailureIsPrintedOnceWithFileAndLineAndPictured) {
    const fs::path shots = dir / "shots";
    const fs::path script =
        Write("fail.txt", "wait-for Demo/lblMessage\nexpect-text Demo/lblMessage Something else\n");
    const Result r =
        Hall("--scene Scene_Demo --script '" + script.string() + "' --shots '" + shots.string() + "'");
    EXPECT_EQ(r.code, 1);
    const std::string where = "fail.txt:2: expect-text";
    const size_t first = r.err.find(where);
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Something else", r.err.find("Something else") + 1), std::string::npos)
        << "said twice: " << r.err;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(render::LoadRgbaPng((shots / "failure-line2.png").string(), rgba, w, h)) << r.err;
    EXPECT_EQ(w, 1280);
}

// What every run printed besides its own lines: the sound card probe, a font warning for a font that
// was there, debug lines.
TEST_F(HallTest, AnOrdinaryRunPrintsNoNoise) {
    // Unset: the test runner asks for the dummy sound driver itself.
    const Result r = Hall("--scene Scene_Login --quit-after 1", "--headless --fast", "-u SDL_AUDIODRIVER");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string all = r.out + r.err;
    for (const char* noise : {"ALSA", "We failed to load font", "We found", "success!", "Loaded font"})
        EXPECT_EQ(all.find(noise), std::string::npos) << noise << " in:\n" << all;
}

// A player's start in a window on a machine without a sound card: ALSA's own complaints and the
// developer's notes stay off the console; what is left is one line on the missing sound.
TEST_F(HallTest, AWindowedStartWithoutASoundCardPrintsOnlyWhatAPlayerNeeds) {
    if (fs::exists("/proc/asound/cards") &&
        Read("/proc/asound/cards").find("no soundcards") == std::string::npos)
        GTEST_SKIP() << "this machine has a sound card";
    const Result r =
        // The sound library's plugins, loaded at run time, keep what they allocate to the end: under the
        // sanitizers that would be reported as our leak and change the exit code this test reads.
        Hall("--quit-after 3", "--fast",
             "-u DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string all = r.out + r.err;
    for (const char* internal : {"ALSA lib", "is there already", "keys in", "Timezone", "' loaded"})
        EXPECT_EQ(all.find(internal), std::string::npos) << internal << " in:\n" << all;
    EXPECT_NE(all.find("audio: no audio device"), std::string::npos) << all;
}

// The device checks read the graphics device's name; the run hands it over before any scene starts.
TEST(AppRunTest, HandsTheRendererNameOverAtStart) {
    automation::AppOptions options;
    options.headless = true;
    options.fast = true;
    options.scene = "Scene_Demo";
    options.quitAfter = 0;
    options.dataDir = (fs::path(::testing::TempDir()) / ("app-run-" + std::to_string(::getpid()))).string();
    std::vector<std::string> names;
    options.onRendererReady = [&names](const std::string& name) { names.push_back(name); };
    EXPECT_EQ(automation::RunApp(options), 0);
    EXPECT_EQ(names, std::vector<std::string>{"software"});
    fs::remove_all(options.dataDir);
}

}  // namespace
