// devserver_load: starts the local server, opens many sealed guest sessions against it on loopback, each
// sending one request a second, and reports dropped sessions, lost requests, the round trip and the
// server's memory.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "LoadSession.h"
#include "devserver/DataFolder.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

// Runs the whole load test as one process beside the server it measures. It spawns the server into
// a fresh data folder, waits for the endpoints file it writes there, and takes the port and trust
// key for the sessions from that file. Worker threads then drive disjoint slices of the session
// list, while the main thread samples the server's memory. Results are added up only after the
// workers are joined. The exit code is 0 for a pass, 1 for a failed run and 2 when the server
// could not be brought up.
extern char** environ;

namespace {

using devserver_load::LoadPlan;
using devserver_load::LoadSession;
using devserver_load::SessionResult;

// The field of /proc/PID/status in kB ("VmRSS", "VmHWM"), or -1.
long ProcStatusKb(pid_t pid, const std::string& field) {
    // A process that has gone has no such file: the stream then yields no lines and the result is
    // -1.
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        // The colon keeps a field from matching a longer name that starts the same. stol skips the
        // padding and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// Picks one value out of NAME=value lines: "LINK_PORT=5055" followed by a line break gives "5055".
// A name that is not there gives an empty string.
std::string EnvValue(const std::string& text, const std::string& name) {
    const auto at = text.find(name + "=");
    if (at == std::string::npos) return {};
    // On a last line without a line break, end is npos; the count is then huge and substr cuts it
    // at the end of the text.
    const auto end = text.find('\n', at);
    return text.substr(at + name.size() + 1, end - at - name.size() - 1);
}

// Each socket is a descriptor: lift the soft limit to the hard one (the server inherits it).
void RaiseOpenFileLimit(rlim_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    if (limit.rlim_cur < wanted) {
        // The hard limit caps the request: with 3256 wanted and a hard limit of 2048, the soft
        // limit becomes 2048.
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // Read again so that the line printed shows the limit in force, whether or not the raise
    // worked.
    getrlimit(RLIMIT_NOFILE, &limit);
    std::cout << "load: open-file limit " << limit.rlim_cur << "\n";
}

// Needs its input in ascending order. The index is p times the size, rounded down: for five values
// p 0.50 gives 2, the middle one, and p 0.99 gives 4. The min keeps p = 1 inside the vector.
double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const size_t i = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
    return sorted[i];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Load test of the local server: many guest sessions, one request a second each"};
    int sessions = 1000;
    int seconds = 60;
    int threads = 4;
    std::string serverPath = (std::filesystem::path(argv[0]).parent_path() / "devserver").string();
    std::string dataDir =
        (std::filesystem::temp_directory_path() / ("devserver-load-" + std::to_string(getpid()))).string();
    cli.add_option("--sessions", sessions, "concurrent sessions")->capture_default_str();
    cli.add_option("--seconds", seconds, "requests per session, one a second")->capture_default_str();
    cli.add_option("--threads", threads, "client threads")->capture_default_str();
    cli.add_option("--server", serverPath, "the devserver executable")->capture_default_str();
    cli.add_option("--data", dataDir, "data folder for the server (made fresh)")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);
    engine::log::SetLevel(engine::log::Level::Warn);
    signal(SIGPIPE, SIG_IGN);

    // Has to come before the spawn, since the child takes its limits from this process. 1000
    // sessions ask for 3256 descriptors.
    RaiseOpenFileLimit(static_cast<rlim_t>(sessions) * 3 + 256);
    // Whatever the data folder held is deleted, also when it was named with --data.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    const std::string logFile = (std::filesystem::path(dataDir) / "server.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order counts: standard output is opened on the log first, then standard error is made a
    // copy of it, so both end in one file.
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> args{serverPath, "--port", "0", "--http-port", "0", "--data", dataDir};
    std::vector<char*> argvChild;
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn; the
    // null pointer after them ends the list.
    for (auto& a : args) argvChild.push_back(a.data());
    argvChild.push_back(nullptr);
    pid_t server = 0;
    if (posix_spawn(&server, serverPath.c_str(), &actions, nullptr, argvChild.data(), environ) != 0) {
        std::cerr << "load: cannot start " << serverPath << "\n";
        return 2;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Every return after the spawn has to go through this, or the server would outlive the test.
    // It blocks until the server has exited.
    auto stopServer = [&] {
        kill(server, SIGTERM);
        int status = 0;
        waitpid(server, &status, 0);
    };

    const devserver::DataFolder folder{dataDir};
    std::string endpoints;
    // Up to 200 tries 50 ms apart give the server about ten seconds to write its endpoints.
    for (int i = 0; i < 200 && endpoints.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        endpoints = devserver::ReadWholeFile(folder.Endpoints()).value_or("");
    }
    if (endpoints.empty()) {
        std::cerr << "load: the server wrote no endpoints; see " << logFile << "\n";
        stopServer();
        return 2;
    }
    LoadPlan plan;
    plan.address = "127.0.0.1:" + EnvValue(endpoints, "LINK_PORT");
    plan.trustKey = EnvValue(endpoints, "TRUST_KEY");
    plan.requests = seconds;
    const long rssIdle = ProcStatusKb(server, "VmRSS");
    std::cout << "load: server pid " << server << " on " << plan.address << ", " << rssIdle
              << " kB resident idle\n";

    // The sessions keep a reference to this clock, so it is declared before them and destroyed
    // after them.
    engine::SystemTimeSource time;
    std::vector<std::unique_ptr<LoadSession>> all;
    for (int i = 0; i < sessions; ++i) all.push_back(std::make_unique<LoadSession>(i, plan, time));
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    // Rounded up so that no session is left over: 10 sessions on 4 threads give slices of 3, 3, 3
    // and 1. With 5 sessions the slices are 2, 2, 1 and an empty one, whose thread returns at
    // once.
    const int per = (sessions + threads - 1) / threads;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop goes on changing it; the shared objects are
        // captured by reference.
        workers.emplace_back([&, t] {
            const int from = t * per, to = std::min(sessions, from + per);
            int started = from;
            for (;;) {
                // Ramp up: 25 new sessions per thread every 20 ms.
                for (int k = 0; k < 25 && started < to; ++k) all[static_cast<size_t>(started++)]->Start();
                bool busy = started < to;
                // The pass covers the whole slice, including sessions the ramp has not started
                // yet, so Step must accept an idle session.
                for (int i = from; i < to; ++i) {
                    if (all[static_cast<size_t>(i)]->Finished()) continue;
                    all[static_cast<size_t>(i)]->Step();
                    busy = true;
                }
                if (!busy) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(started < to ? 20 : 1));
            }
        });
    }
    // Sample the server's memory while every session is up.
    long rssBusy = -1;
    // This bounds the sampling, not the run: the joins below still wait for every session to
    // finish.
    for (int i = 0; i < seconds + 30; ++i) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long now = ProcStatusKb(server, "VmRSS");
        rssBusy = std::max(rssBusy, now);
        if (std::all_of(all.begin(), all.end(), [](const auto& s) { return s->Finished(); })) break;
    }
    for (auto& w : workers) w.join();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Read before the server is stopped, as its /proc entry goes with it.
    const long peak = ProcStatusKb(server, "VmHWM");
    stopServer();

    int loggedIn = 0, dropped = 0, failed = 0;
    long sent = 0, answered = 0;
    std::vector<double> rtts;
    std::string firstWhy;
    for (const auto& s : all) {
        const SessionResult& r = s->Result();
        loggedIn += r.loggedIn;
        dropped += r.dropped;
        if (!r.why.empty()) {
            ++failed;
            // The first in session order, which need not be the earliest failure.
            if (firstWhy.empty()) firstWhy = r.why;
        }
        sent += r.sent;
        answered += r.answered;
        rtts.insert(rtts.end(), r.roundTripsMs.begin(), r.roundTripsMs.end());
    }
    std::sort(rtts.begin(), rtts.end());
    std::printf("load: %d sessions, %d logged in, %d dropped, %d failed%s%s\n", sessions, loggedIn, dropped,
                failed, firstWhy.empty() ? "" : ": first ", firstWhy.c_str());
    std::printf("load: %ld requests sent, %ld answered, %ld lost, in %.1f s\n", sent, answered,
                sent - answered, elapsed);
    std::printf("load: round trip p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", Percentile(rtts, 0.50),
                Percentile(rtts, 0.99), rtts.empty() ? 0.0 : rtts.back());
    std::printf(
        "load: server memory %ld kB idle, %ld kB resident under load (sampled each second), %ld kB peak\n",
        rssIdle, rssBusy, peak);
    // The last condition catches a run that lost nothing but sent too little: 1000 sessions over
    // 60 seconds must have sent 60000.
    const bool ok = loggedIn == sessions && dropped == 0 && failed == 0 && sent == answered &&
                    sent == static_cast<long>(sessions) * seconds;
    std::printf("load: %s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
