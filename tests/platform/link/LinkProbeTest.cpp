#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <cstdio>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "HostileServer.h"
#include "platform/engine/Clock.h"
#include "platform/link/Server.h"

// Clang names its sanitizers by a feature test, not by GCC's macros.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HALL_CLANG_SANITIZED 1
#endif
#endif
#ifndef HALL_CLANG_SANITIZED
#define HALL_CLANG_SANITIZED 0
#endif

namespace {

// Answers every request with a response echoing it and an event carrying every kind of value.
struct EchoApp : linklib::ServerApplication {
    linklib::Server* server = nullptr;
    std::vector<linklib::ServerRequest> requests;
    void OnRequest(const linklib::ServerRequest& r) override {
        requests.push_back(r);
        server->SendResponse(r.client, r.opCode, 0, r.parameters, true);
        server->SendEvent(
            r.client, 200,
            linklib::Params{{0, 9},
                            {1, linklib::Bytes{0xde, 0xad}},
                            {2, std::vector<int32_t>{1, 2}},
                            {3, linklib::ValueMap{{linklib::Value("k"), linklib::Value(true)}}}},
            true);
    }
};

struct ProbeRun {
    std::vector<std::string> lines;
    int exitStatus = -1;
    double seconds = 0;
};

// Runs the probe with `args` while calling `pump` on this thread (to service an in-process server).
ProbeRun RunProbe(const std::string& args, const std::function<void()>& pump) {
    ProbeRun run;
    std::atomic<bool> finished{false};
    const auto start = std::chrono::steady_clock::now();
    std::thread reader([&] {
        const std::string command = std::string(LINKPROBE_PATH) + " " + args + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe) {
            char* line = nullptr;
            size_t capacity = 0;
            ssize_t n = 0;
            while ((n = getline(&line, &capacity, pipe)) > 0) {
                std::string text(line, static_cast<size_t>(n));
                if (text.back() == '\n') text.pop_back();
                run.lines.push_back(std::move(text));
            }
            std::free(line);
            const int status = pclose(pipe);
            run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        finished = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader.join();
    return run;
}

ProbeRun RunProbe(linklib::Server& server, const std::string& args) {
    return RunProbe(args, [&] { server.Service(); });
}

std::vector<std::string> Statuses(const ProbeRun& run) {
    std::vector<std::string> out;
    for (const auto& line : run.lines)
        if (line.rfind(R"({"status")", 0) == 0) out.push_back(line);
    return out;
}

class LinkProbe : public ::testing::Test {
  protected:
    void SetUp() override {
        app.server = &server;
        server.AddApplication("hall", app);
        port = server.Listen(0);
        ASSERT_NE(port, 0);
    }
    std::string Target() const { return "127.0.0.1:" + std::to_string(port) + " hall"; }

    engine::SystemTimeSource time;
    linklib::Server server{time};
    EchoApp app;
    uint16_t port = 0;
};

}  // namespace

TEST_F(LinkProbe, SendsTheSealedRequestAndPrintsEveryReplyAsJson) {
    const auto run = RunProbe(
        server,
        Target() + " --trust-key " + server.PublicKeyBase64() +
            " --sealed --wait 1 --request 200 0=i32:999 1=str:hi 2=hex:00ff 3=i64:-5000000000 4=bool:true");
    ASSERT_EQ(run.exitStatus, 0);
    ASSERT_EQ(app.requests.size(), 1u);
    EXPECT_TRUE(app.requests[0].sealed);
    EXPECT_EQ(app.requests[0].parameters.GetLong(3), -5000000000);
    const std::vector<std::string> expected = {
        R"({"status":1024})",
        R"({"status":1048})",
        R"({"response":{"op":200,"return":0,"params":{"0":999,"1":"hi","2":"00ff","3":-5000000000,"4":true}}})",
        R"({"event":{"code":200,"params":{"0":9,"1":"dead","2":[1,2],"3":{"k":true}}}})",
        R"({"status":1025})",
    };
    EXPECT_EQ(run.lines, expected);
}

TEST_F(LinkProbe, UntrustedServerExitsNonZero) {
    const std::string otherKey = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    const auto run = RunProbe(server, Target() + " --trust-key " + otherKey + " --wait 2");
    EXPECT_NE(run.exitStatus, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{R"({"status":1024})", R"({"status":1049})"}));
}

TEST_F(LinkProbe, BadRequestValueIsRefusedBeforeConnecting) {
    for (const char* item :
         {"0=u8:256", "0=i16:x", "300=i32:1", "0=hex:abc", "0=big:1", "0i32:1", "0=f32:1e300"}) {
        const auto run = RunProbe(
            server, Target() + " --trust-key " + server.PublicKeyBase64() + " --request 200 " + item);
        EXPECT_EQ(run.exitStatus, 2) << item;
        EXPECT_TRUE(run.lines.empty()) << item;
    }
    EXPECT_TRUE(app.requests.empty());
}

// Whatever the server does, the probe ends on time, with the status the link gives for it, stays small and
// exits 0 only when nothing went wrong after encryption.
TEST(LinkProbeHostile, EndsOnTimeWithTheLinkStatusAndWithinBounds) {
    using linkhostile::Mode;
    struct Case {
        const char* name;
        Mode mode;
        std::string options;
        int lastStatus;
        int exitStatus;
        double atMostSeconds;
    };
    const std::vector<Case> cases = {
        {"flood", Mode::Flood, "--wait 2", 1025, 0, 6},
        {"replay", Mode::Replay, "--wait 10", 1028, 1, 4},
        {"drip", Mode::Drip, "--wait 10 --timeout 1", 1027, 1, 5},
        {"cut", Mode::Cut, "--wait 10", 1028, 1, 4},
        {"nils", Mode::Nils, "--wait 10", 1028, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        linkhostile::HostileServer hostile(c.mode);
        const auto run = RunProbe("127.0.0.1:" + std::to_string(hostile.Port()) + " hall --trust-key " +
                                      hostile.PublicKeyBase64() + " " + c.options,
                                  [] {});
        const auto statuses = Statuses(run);
        ASSERT_EQ(statuses.size(), 3u);
        EXPECT_EQ(statuses[0], R"({"status":1024})");
        EXPECT_EQ(statuses[1], R"({"status":1048})");
        EXPECT_EQ(statuses[2], "{\"status\":" + std::to_string(c.lastStatus) + "}");
        EXPECT_EQ(run.exitStatus, c.exitStatus);
        EXPECT_LT(run.seconds, c.atMostSeconds);
        if (c.mode == Mode::Flood) {
            EXPECT_GT(run.lines.size(), 1000u);
        }
        if (c.mode == Mode::Replay) {
            EXPECT_EQ(run.lines.size(), 4u);  // the first copy is delivered
        }
    }
    // The largest child this test process waited for, in KiB. A sanitizer keeps freed memory aside (a
    // flood frees a lot), so its figure says nothing of the probe's own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && !HALL_CLANG_SANITIZED
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 300 * 1024);
#endif
}

// A table printed key by key into an ordered object was quadratic in its size.
TEST_F(LinkProbe, PrintsALargeTableInLinearTime) {
    struct BigTableApp : linklib::ServerApplication {
        linklib::Server* server = nullptr;
        void OnClientJoined(linklib::ClientId id) override {
            linklib::ValueMap table;
            for (int64_t i = 0; i < 100000; ++i) table.emplace_back(linklib::Value(i), linklib::Value(i % 7));
            table.emplace_back(linklib::Value("5"), linklib::Value("text"));  // prints as the key 5 does
            server->SendEvent(id, 200, linklib::Params{{1, std::move(table)}});
        }
        void OnRequest(const linklib::ServerRequest&) override {}
    } big;
    big.server = &server;
    server.AddApplication("big", big);
    const auto run = RunProbe(server, "127.0.0.1:" + std::to_string(port) + " big --trust-key " +
                                          server.PublicKeyBase64() + " --wait 2");
    EXPECT_LT(run.seconds, 8);  // printing it key by key took 13 s
    const auto event = std::find_if(run.lines.begin(), run.lines.end(),
                                    [](const std::string& l) { return l.rfind(R"({"event")", 0) == 0; });
    ASSERT_NE(event, run.lines.end());
    // Parsed into a sorted object: reading it back into an ordered one would be quadratic itself.
    const auto json = nlohmann::json::parse(*event);
    const auto& table = json["event"]["params"]["1"];
    EXPECT_EQ(table.size(), 100000u);
    EXPECT_EQ(table["5"], "text");  // the later of two keys that print alike, in the first one's place
    EXPECT_EQ(
        event->rfind(R"({"event":{"code":200,"params":{"1":{"0":0,"1":1,"2":2,"3":3,"4":4,"5":"text","6":6,)",
                     0),
        0u);
    const std::string tail = R"(,"99999":4}}}})";  // 99999 % 7
    EXPECT_EQ(event->substr(event->size() - tail.size()), tail);
}
