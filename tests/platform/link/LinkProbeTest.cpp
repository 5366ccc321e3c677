#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/link/Server.h"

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
};

// Runs the probe with `args` while servicing `server` on this thread.
ProbeRun RunProbe(linklib::Server& server, const std::string& args) {
    ProbeRun run;
    std::atomic<bool> finished{false};
    std::thread reader([&] {
        const std::string command = std::string(LINKPROBE_PATH) + " " + args + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe) {
            char line[4096];
            while (std::fgets(line, sizeof line, pipe)) {
                std::string text(line);
                if (!text.empty() && text.back() == '\n') text.pop_back();
                run.lines.push_back(text);
            }
            const int status = pclose(pipe);
            run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        finished = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        server.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader.join();
    return run;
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
