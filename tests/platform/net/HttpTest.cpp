/*
 * Runs the HTTP client against a loopback server and checks what reaches the callbacks and the
 * disk. A test sets a route, starts a request and polls until the completion callback has copied
 * its result into an Outcome. Callbacks are expected from Poll alone, so a test decides when they
 * can run. With a target file, the final name may appear only with a successful result, and a
 * failed or cancelled request may leave nothing new in the folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/net/FileBytes.h"
#include "platform/net/HttpFixture.h"

namespace {

using testing_support::HttpFixture;
using testing_support::HttpTestServer;
using Kind = HttpTestServer::Kind;

// A file that cannot be read gives an empty string, so a comparison with expected text fails
// plainly instead of touching an empty optional.
std::string Slurp(const std::filesystem::path& file) {
    return net::ReadFileBytes(file).value_or("");
}

// The letters repeat after 26 bytes (Pattern(28) ends in "ab"), so a lost or swapped chunk changes
// the text unless it moves by a multiple of 26.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

// The callbacks write here by reference, so an Outcome must stay at its address until its request
// has finished or been cancelled.
struct Outcome {
    bool done = false;
    net::HttpResult result;
    std::vector<net::HttpProgress> progress;
    std::vector<bool> fileExistedDuringProgress;
};

class HttpTest : public HttpFixture {
  protected:
    net::HttpHandle Start(const std::string& url, Outcome& out, std::filesystem::path file = {},
                          double lowSpeedSeconds = 30) {
        net::HttpRequest req;
        req.url = url;
        req.toFile = file;
        req.lowSpeedSeconds = lowSpeedSeconds;
        // The path is captured by value because the callback runs long after Start has returned.
        // One existence check goes in per report, but only for downloads to a file, so the two
        // vectors then have equal length.
        req.onProgress = [&out, file](const net::HttpProgress& p) {
            out.progress.push_back(p);
            if (!file.empty()) out.fileExistedDuringProgress.push_back(std::filesystem::exists(file));
        };
        req.onDone = [&out](const net::HttpResult& r) {
            out.result = r;
            out.done = true;
        };
        return http.Get(std::move(req));
    }
    // A timeout is a fatal failure, but ASSERT returns only from this helper: the calling test
    // goes on with whatever the Outcome holds.
    void Wait(Outcome& out, double seconds = 10) {
        ASSERT_TRUE(PollUntil([&] { return out.done; }, seconds));
    }
};

TEST_F(HttpTest, DownloadsToMemory) {
    server.Serve("/lang", R"({"version":"1"})");
    Outcome out;
    // The query goes out with the request, while the route and its hit count are looked up by
    // "/lang" alone.
    Start(server.Url("/lang?t=5"), out);
    Wait(out);
    ASSERT_TRUE(out.result.Ok()) << out.result.message;
    EXPECT_EQ(out.result.status, 200);
    EXPECT_EQ(out.result.body, R"({"version":"1"})");
    EXPECT_EQ(server.Hits("/lang"), 1);
}

TEST_F(HttpTest, FileAppearsOnlyWhenCompleteAndProgressReachesOne) {
    // 64 KiB in chunks of 8 KiB makes 8 chunks with 15 ms pauses, roughly a tenth of a second.
    // Polling about every millisecond therefore sees several stages of the transfer.
    HttpTestServer::Route slow;
    slow.kind = Kind::Slow;
    slow.body = Pattern(64 * 1024);
    slow.chunkBytes = 8 * 1024;
    slow.pauseMs = 15;
    server.Set("/pkg", slow);
    // The ANDROID folder does not exist yet, so the download has to create the parent folders of
    // its target.
    const auto file = dir / "ANDROID" / "gamebaucua";
    Outcome out;
    Start(server.Url("/pkg"), out, file);
    Wait(out);
    ASSERT_TRUE(out.result.Ok()) << out.result.message;
    EXPECT_EQ(out.result.file, file);
    EXPECT_EQ(Slurp(file), slow.body);
    // The listing is recursive and holds every regular file, so a leftover partial file under
    // another name would show up here.
    EXPECT_EQ(Files(), std::vector<std::string>{"gamebaucua"});

    ASSERT_GE(out.progress.size(), 3u) << "a slow body reports progress along the way";
    for (size_t i = 1; i < out.progress.size(); ++i)
        EXPECT_GE(out.progress[i].Fraction(), out.progress[i - 1].Fraction());
    EXPECT_DOUBLE_EQ(out.progress.back().Fraction(), 1.0);
    EXPECT_EQ(out.progress.back().received, static_cast<int64_t>(slow.body.size()));
    // Every report before the last one (which comes with completion) saw no file under the final name.
    ASSERT_EQ(out.fileExistedDuringProgress.size(), out.progress.size());
    for (size_t i = 0; i + 1 < out.fileExistedDuringProgress.size(); ++i)
        EXPECT_FALSE(out.fileExistedDuringProgress[i]);
}

TEST_F(HttpTest, ReplacesAnEarlierFileOnlyOnSuccess) {
    const auto file = dir / "common";
    std::ofstream(file) << "old";
    server.Serve("/common", "new");
    // No route is set for "/absent", so this request brings no new content and the old file has to
    // survive it.
    Outcome missing;
    Start(server.Url("/absent"), missing, file);
    Wait(missing);
    EXPECT_EQ(Slurp(file), "old");
    Outcome ok;
    Start(server.Url("/common"), ok, file);
    Wait(ok);
    EXPECT_EQ(Slurp(file), "new");
}

struct FailureCase {
    const char* name;
    HttpTestServer::Route route;
    net::HttpError expected;
    // GoogleTest finds PrintTo through the argument's type and prints the case name in place of
    // the raw bytes of the struct.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class HttpFailureTest : public HttpTest, public ::testing::WithParamInterface<FailureCase> {};

// Each bad server is tried with both destinations, since a body kept in memory and one written to
// disk are cleaned up in different places. The low-speed limit is 1 second and the wait 15, so the
// stalled case ends by the client's own timeout well before the test gives up.
TEST_P(HttpFailureTest, FailsAndLeavesNoFile) {
    server.Set("/x", GetParam().route);
    for (bool toFile : {false, true}) {
        SCOPED_TRACE(toFile ? "to a file" : "to memory");
        Outcome out;
        Start(server.Url("/x"), out, toFile ? dir / "x.bin" : std::filesystem::path{}, 1);
        Wait(out, 15);
        EXPECT_FALSE(out.result.Ok());
        EXPECT_EQ(out.result.error, GetParam().expected) << out.result.message;
        EXPECT_FALSE(out.result.message.empty());
        // Bytes that did arrive, such as the text of the 404 page, must not be handed out as a
        // body when the request failed.
        EXPECT_TRUE(out.result.body.empty());
        EXPECT_TRUE(Files().empty());
    }
}

// The default body of 4000 bytes goes out in 40 chunks of 100, so the kinds that break off have a
// middle to break off in.
HttpTestServer::Route R(Kind kind, int status = 200, std::string body = Pattern(4000)) {
    HttpTestServer::Route r;
    r.kind = kind;
    r.status = status;
    r.body = std::move(body);
    // One byte before a stall keeps the measured speed under the low-speed limit from the start.
    r.chunkBytes = kind == Kind::Stall ? 1 : 100;
    return r;
}

// The last argument turns each case name into part of the test name, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BadServers, HttpFailureTest,
    ::testing::Values(FailureCase{"NotFound", R(Kind::Body, 404, "no such file"), net::HttpError::HttpStatus},
                      FailureCase{"ServerError", R(Kind::Body, 500, ""), net::HttpError::HttpStatus},
                      FailureCase{"DroppedConnection", R(Kind::Drop), net::HttpError::Connect},
                      FailureCase{"CutShort", R(Kind::Truncated), net::HttpError::BadBody},
                      FailureCase{"LongerThanAnnounced", R(Kind::Overlong), net::HttpError::BadBody},
                      FailureCase{"Stalled", R(Kind::Stall), net::HttpError::Timeout}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpTest, RefusesAddressesThatAreNotHttp) {
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        Outcome out;
        Start(url, out, dir / "f");
        // Even an address refused at once is reported later, so a caller holds its handle before
        // any callback can run.
        EXPECT_FALSE(out.done) << "the result waits for Poll";
        Wait(out);
        EXPECT_EQ(out.result.error, net::HttpError::InvalidUrl);
    }
    EXPECT_TRUE(Files().empty());
}

TEST_F(HttpTest, BodyAboveTheRequestLimitIsRefused) {
    server.Serve("/big", Pattern(50000));
    Outcome out;
    // The request is built by hand because Start has no parameter for maxBytes. The body is fifty
    // times the limit, and its beginning must not remain as a file.
    net::HttpRequest req;
    req.url = server.Url("/big");
    req.toFile = dir / "big";
    req.maxBytes = 1000;
    req.onDone = [&](const net::HttpResult& r) {
        out.result = r;
        out.done = true;
    };
    http.Get(std::move(req));
    Wait(out);
    EXPECT_EQ(out.result.error, net::HttpError::BadBody) << out.result.message;
    EXPECT_TRUE(Files().empty());
}

TEST_F(HttpTest, UnreachableHostIsAConnectFailure) {
    Outcome out;
    Start("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", out, dir / "f");
    Wait(out);
    EXPECT_EQ(out.result.error, net::HttpError::Connect);
    // Status 0 stands for no response at all, which tells this failure apart from a server that
    // answered with an error code.
    EXPECT_EQ(out.result.status, 0);
    EXPECT_TRUE(Files().empty());
}

TEST_F(HttpTest, CancelStopsTheRequestWithoutCallbacksOrFiles) {
    // 20000 bytes in chunks of 100 need 200 pauses of 20 ms, about 4 seconds, so the cancel falls
    // in the middle of the transfer.
    HttpTestServer::Route slow = R(Kind::Slow, 200, Pattern(20000));
    slow.pauseMs = 20;
    server.Set("/slow", slow);
    Outcome out;
    auto handle = Start(server.Url("/slow"), out, dir / "slow.bin");
    // Waiting for received bytes makes sure there is partial data to clean up when the cancel
    // comes.
    ASSERT_TRUE(PollUntil([&] { return !out.progress.empty() && out.progress.back().received > 0; }));
    EXPECT_TRUE(handle.Active());
    handle.Cancel();
    EXPECT_FALSE(handle.Active());
    const auto reports = out.progress.size();
    for (int i = 0; i < 50; ++i) http.Poll();
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.progress.size(), reports);
    EXPECT_EQ(http.ActiveCount(), 0u);
    EXPECT_TRUE(Files().empty());
}

TEST_F(HttpTest, CancellingFromCallbacksIsSafe) {
    HttpTestServer::Route slow = R(Kind::Slow, 200, Pattern(20000));
    slow.pauseMs = 10;
    server.Set("/slow", slow);
    server.Serve("/fast", "ok");

    // A progress callback that cancels its own request, and a completion that cancels another one.
    net::HttpHandle self;
    int progressCalls = 0;
    net::HttpRequest a;
    a.url = server.Url("/slow");
    a.toFile = dir / "a";
    // The callback reads self by reference, and self is assigned only after Get returns. That
    // works because callbacks come from Poll, not from inside Get.
    a.onProgress = [&](const net::HttpProgress&) {
        ++progressCalls;
        self.Cancel();
    };
    a.onDone = [](const net::HttpResult&) { ADD_FAILURE() << "cancelled request completed"; };
    self = http.Get(std::move(a));

    Outcome other;
    auto victim = Start(server.Url("/slow"), other);
    bool fastDone = false;
    net::HttpRequest b;
    b.url = server.Url("/fast");
    // This completion cancels a different request while the client is still inside Poll, so the
    // client's list of requests changes during its own pass over it.
    b.onDone = [&](const net::HttpResult& r) {
        EXPECT_TRUE(r.Ok());
        victim.Cancel();
        fastDone = true;
    };
    http.Get(std::move(b));
    ASSERT_TRUE(PollUntil([&] { return fastDone && progressCalls > 0; }));
    for (int i = 0; i < 20; ++i) http.Poll();
    EXPECT_EQ(progressCalls, 1);
    EXPECT_FALSE(other.done);
    EXPECT_EQ(http.ActiveCount(), 0u);
    EXPECT_TRUE(Files().empty());
}

TEST_F(HttpTest, CallbacksArriveInTheServicePhaseOfAFrame) {
    server.Serve("/f", Pattern(3000));
    engine::ManualTimeSource time;
    engine::Engine engine(time);
    std::string phase = "outside";
    engine.AddHook(engine::FramePhase::Input, [&] { phase = "input"; });
    // The phase text is "services" only while Poll runs. A callback made at another moment would
    // record "outside", "input" or "after services" and fail the check at the end.
    engine.AddHook(engine::FramePhase::Services, [&] {
        phase = "services";
        http.Poll();
        phase = "after services";
    });
    engine.AddHook(engine::FramePhase::Draw, [&] { phase = "outside"; });
    std::vector<std::string> seen;
    net::HttpRequest req;
    req.url = server.Url("/f");
    req.onProgress = [&](const net::HttpProgress&) { seen.push_back("progress in " + phase); };
    req.onDone = [&](const net::HttpResult& r) {
        EXPECT_TRUE(r.Ok());
        seen.push_back("done in " + phase);
    };
    http.Get(std::move(req));
    // rfind with position 0 tests for the prefix "done", so the loop ends at the completion or
    // after 5000 frames. The sleep gives the real server time, which the manual clock does not.
    for (int i = 0; i < 5000 && (seen.empty() || seen.back().rfind("done", 0) != 0); ++i) {
        time.Advance(1.0 / 60);
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "done in services");
    for (const auto& s : seen) EXPECT_TRUE(s.ends_with(" in services")) << s;
}

TEST_F(HttpTest, ManyRequestsRunSideBySide) {
    for (int i = 0; i < 6; ++i) server.Serve("/f" + std::to_string(i), Pattern(1000 + i));
    // The vector gets its full size first, because growing it later would move the outcomes the
    // callbacks refer to. The body lengths 1000 to 1005 differ, so files mixed up between requests
    // are noticed.
    std::vector<Outcome> outs(6);
    for (int i = 0; i < 6; ++i)
        Start(server.Url("/f" + std::to_string(i)), outs[i], dir / ("f" + std::to_string(i)));
    ASSERT_TRUE(
        PollUntil([&] { return std::all_of(outs.begin(), outs.end(), [](auto& o) { return o.done; }); }));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Slurp(dir / ("f" + std::to_string(i))), Pattern(1000 + i));
}

TEST_F(HttpTest, DestroyingTheClientCancelsWithoutCallbacks) {
    HttpTestServer::Route slow = R(Kind::Slow, 200, Pattern(5000));
    slow.pauseMs = 20;
    server.Set("/slow", slow);
    bool called = false;
    net::HttpHandle handle;
    {
        net::HttpClient local;
        net::HttpRequest req;
        req.url = server.Url("/slow");
        req.toFile = dir / "s";
        req.onDone = [&](const net::HttpResult&) { called = true; };
        // The handle is declared outside the block and outlives its client. The body needs about a
        // second (50 chunks, 20 ms apart), so five polls leave the request unfinished when the
        // client is destroyed.
        handle = local.Get(std::move(req));
        for (int i = 0; i < 5; ++i) local.Poll();
    }
    handle.Cancel();  // harmless once the client is gone
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle.Active());
    EXPECT_TRUE(Files().empty());
}

}  // namespace
