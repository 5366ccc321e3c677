// The `hall` program run as a person or CI runs it: headless, on simulated time, with a script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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
    Result Hall(const std::string& args, const std::string& mode = "--headless --fast") {
        const std::string cmd = std::string("'") + HALL_EXE + "' " + mode + " --data-dir '" +
                                (dir / "data").string() + "' " + args + " >'" + (dir / "out.txt").string() +
                                "' 2>'" + (dir / "err.txt").string() + "'";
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

}  // namespace
