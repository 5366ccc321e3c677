// An HTTP client and a loopback test server, with a loop that polls the client as the frame loop would.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/net/Http.h"
#include "platform/net/TempDir.h"
#include "support/HttpTestServer.h"

namespace testing_support {

class HttpFixture : public ::testing::Test {
  protected:
    HttpTestServer server;
    net::HttpClient http;
    std::filesystem::path dir;

    void SetUp() override { dir = FreshTestDir("net"); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Polls like the frame loop until `done` holds; false after `seconds` of real time.
    bool PollUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            http.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A port on which nothing listens: bound, then released.
    static int ClosedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

    // Files in the fixture's folder, to show that nothing half-written stays behind.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        return names;
    }
};

}  // namespace testing_support
