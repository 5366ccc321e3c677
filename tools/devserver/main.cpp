// devserver: the local master and game server on loopback, for development, the demo and end-to-end tests.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "devserver/DevServer.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace {

// Turns the command line into server options, starts the server and services it from one loop on
// the main thread. SIGINT and SIGTERM only set this flag; the loop sees it between two passes, and
// the server is flushed before the exit.
volatile std::sig_atomic_t stopRequested = 0;

// Does no more than set the flag, since little else is allowed inside a signal handler.
void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Local master and game server on 127.0.0.1"};
    devserver::DevServerOptions options;
    std::string scenario;
    bool verbose = false;
    cli.add_option("--port", options.port, "link port of both roles (0: a free one)")->capture_default_str();
    cli.add_option("--http-port", options.httpPort, "HTTP port (0: a free one)")->capture_default_str();
    cli.add_option("--data", options.dataDir, "data folder (accounts, key, configuration, pictures)")
        ->capture_default_str();
    cli.add_option("--scenario", scenario, "scenario file (JSON)")->check(CLI::ExistingFile);
    uint64_t seed = 0;
    auto* seedOption = cli.add_option(
        "--seed", seed, "seed of the dealers' random source (the same seed deals the same rounds)");
    cli.add_flag("--verbose", verbose, "log every request");
    bool noLoginReward = false;
    cli.add_flag("--no-login-reward", noLoginReward,
                 "push no login reward (a test's lobby opens without its popup)");
    CLI11_PARSE(cli, argc, argv);
    // Without --scenario the option keeps its own default.
    if (!scenario.empty()) options.scenarioFile = scenario;
    options.panels.loginReward = !noLoginReward;
    // Counting the uses tells --seed 0 from no seed at all.
    if (seedOption->count() > 0) options.seed = seed;
    if (verbose) engine::log::SetLevel(engine::log::Level::Debug);

    // Installed before Start, so a signal during the start is remembered and ends the loop before
    // its first pass.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGPIPE, SIG_IGN);  // a client that goes away mid-write is a closed socket, not an exit

    engine::SystemTimeSource time;
    devserver::DevServer server(time, options);
    std::string why;
    if (!server.Start(why)) {
        std::cerr << "devserver: " << why << "\n";
        return 2;
    }
    // The ports come from the server, not from the options, where 0 stands for a free one. endl
    // flushes, so a reader on a pipe sees the lines at once.
    std::cout << "devserver: link 127.0.0.1:" << server.LinkPort()
              << "  http http://127.0.0.1:" << server.HttpPort() << "/\n"
              << "devserver: signing key " << server.PublicKey() << " (also in "
              << (options.dataDir / "signing.pub").string() << ")" << std::endl;
    while (!stopRequested) {
        server.Service();
        // The pause keeps an idle server from taking a whole core.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server.Flush();
    std::cout << "devserver: stopped" << std::endl;
    return 0;
}
