// The HTTP side: the language service and its sealed table, the package folder and pictures, and requests
// that try to reach outside them.
#include <gtest/gtest.h>

#include <asio.hpp>

#include <nlohmann/json.hpp>

#include "DevServerFixture.h"
#include "core/identity/AesTool.h"
#include "core/records/SharedRecords.h"
#include "devserver/HttpServer.h"

using namespace devserver_testing;

namespace {

// Sends raw requests to the server's HTTP port over loopback and checks the status and body that
// come back. Exchange opens a new connection for each request and alternates reading with pumping
// the server until the connection ends; Get builds a GET request on top of it and splits the
// answer. The tests change files under dataDir to see what becomes reachable, and the login test
// follows a picture address from the game connection to the HTTP side.
class WebContent : public DevServerFixture {
  protected:
    // Sends `request` as it is and reads the whole answer, servicing the server meanwhile.
    std::string Exchange(const std::string& request) {
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        socket.connect({asio::ip::address_v4::loopback(), server->HttpPort()});
        asio::write(socket, asio::buffer(request));
        // Reads must not block from here on: the server only gets to answer while PumpUntil
        // services it, so a blocking read would wait for an answer that cannot be produced.
        socket.non_blocking(true);
        std::string answer;
        const bool done = PumpUntil([&] {
            char buffer[65536];
            asio::error_code ec;
            for (;;) {
                const size_t n = socket.read_some(asio::buffer(buffer), ec);
                // Nothing has arrived yet, so control goes back to PumpUntil for another round.
                // The text read so far stays in `answer`.
                if (ec == asio::error::would_block) return false;
                // Any other error ends the exchange, normally the end of file when the server
                // closes. A connection kept open would therefore fail the `done` check even with a
                // full answer.
                if (ec) return true;
                answer.append(buffer, n);
            }
        });
        EXPECT_TRUE(done);
        return answer;
    }
    std::pair<int, std::string> Get(const std::string& target) {
        const std::string answer = Exchange("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        const auto body = answer.find("\r\n\r\n");
        // "HTTP/1.1 200" is 12 characters with the status at 9 to 11. A shorter answer, or one
        // without the blank line after its head, gives status 0 instead of an exception from
        // substr.
        if (answer.size() < 12 || body == std::string::npos) return {0, ""};
        return {std::stoi(answer.substr(9, 3)), answer.substr(body + 4)};
    }
};

}  // namespace

TEST_F(WebContent, LanguageServiceNamesATableThatOpensToTheDataFoldersCsv) {
    const auto [status, body] = Get("/getlangmolra.aspx?t=1767000000");
    ASSERT_EQ(status, 200);
    // Read with the client's own record.
    const auto info = core::ParseRecord<core::AppUpdateInfo>(body);
    ASSERT_TRUE(info.has_value()) << body;
    const std::string base = "http://127.0.0.1:" + std::to_string(server->HttpPort());
    EXPECT_EQ(info->urldownload, base + "/lang/");
    const std::string name = info->filedownload;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(name.rfind("Localization-", 0), 0u);

    const auto [fileStatus, sealed] = Get("/lang/" + name + "?t=1767000000");
    ASSERT_EQ(fileStatus, 200);
    const auto opened = core::AesTool::Decrypt(sealed);
    ASSERT_TRUE(opened.ok()) << opened.error;
    // The cipher works on 16-byte blocks, so zero padding may follow the text: 20 bytes of CSV
    // would fill 32. It is stripped before the comparison.
    EXPECT_EQ(core::AesTool::StripTrailingZeros(opened.bytes),
              testing_support::ReadBytes(dataDir / "lang" / "Localization.csv"));
    EXPECT_EQ(Get("/lang/Localization-0000000000000000.bytes").first, 404);
}

TEST_F(WebContent, ChangedTableGetsANewNameAfterARestart) {
    const std::string before = nlohmann::json::parse(Get("/getlangmolra.aspx").second).at("filedownload");
    testing_support::WriteBytes(dataDir / "lang" / "Localization.csv", "KEY,English\nhello,Hello\n");
    // The old server is destroyed before the new one starts on the same data folder with the
    // changed table.
    server.reset();
    StartServer();
    const std::string after = nlohmann::json::parse(Get("/getlangmolra.aspx").second).at("filedownload");
    EXPECT_NE(before, after);
}

TEST_F(WebContent, PackagesAndPicturesAreServedFromTheirFoldersOnly) {
    testing_support::WriteBytes(dataDir / "packages" / "gametayduky", "bundle bytes");
    testing_support::WriteBytes(dataDir / "secret.txt", "not for the web");
    // The folder has to exist for the "sub/../.." targets: on some systems a path through a
    // missing folder fails by itself and would prove nothing.
    std::filesystem::create_directories(dataDir / "packages" / "sub");
    EXPECT_EQ(Get("/packages/gametayduky"), (std::pair<int, std::string>{200, "bundle bytes"}));
    const auto [avatar, png] = Get("/avatars/ava1.png");
    EXPECT_EQ(avatar, 200);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(Get("/banners/banner1.png").first, 200);
    for (const char* outside :
         {"/packages/../secret.txt", "/packages/%2e%2e%2fsecret.txt", "/packages/..%2Fsecret.txt",
          "/packages/.hidden", "/packages/", "/avatars/%00x", "/signing.key", "/secret.txt", "/packages/a%2",
          "/nothing/ava1.png", "/packages/sub/../../secret.txt", "/packages/sub%2F..%2F..%2Fsecret.txt"}) {
        const auto [status, body] = Get(outside);
        // Any refusal will do, as the targets fail for different reasons: climbing out, a hidden
        // name, a broken escape, an unknown folder. The body is searched as well, so an error
        // answer cannot carry the file's text.
        EXPECT_NE(status, 200) << outside;
        EXPECT_EQ(body.find("not for the web"), std::string::npos) << outside;
    }
}

TEST_F(WebContent, BadRequestsAreAnsweredWithAnErrorAndTheServerCarriesOn) {
    auto statusOf = [](const std::string& answer) {
        return answer.size() >= 12 ? answer.substr(9, 3) : answer;
    };
    EXPECT_EQ(statusOf(Exchange("POST /getlangmolra.aspx HTTP/1.1\r\n\r\n")), "405");
    EXPECT_EQ(statusOf(Exchange("GARBAGE\r\n\r\n")), "400");
    // The target alone is longer than kMaxHead, so the limit is passed whatever the rest of the
    // head adds.
    EXPECT_EQ(statusOf(Exchange("GET /" + std::string(devserver::HttpServer::kMaxHead + 10, 'a') +
                                " HTTP/1.1\r\n\r\n")),
              "431");
    EXPECT_EQ(Get("/getlangmolra.aspx").first, 200);
}

TEST(PercentDecode, DecodesEscapesAndRefusesBrokenOnes) {
    EXPECT_EQ(devserver::PercentDecode("/a%20b%2F"), "/a b/");
    EXPECT_EQ(devserver::PercentDecode("plain"), "plain");
    // The last one is a well-formed escape, but it stands for a zero byte, which is refused too.
    for (const char* broken : {"%", "%2", "%zz", "a%00b"})
        EXPECT_FALSE(devserver::PercentDecode(broken)) << broken;
}

TEST_F(WebContent, TheLoginsBannerPointsAtAPictureThatIsServedAndItsAvatarIsABuiltInNumber) {
    Client& c = LoggedInGuest("device-1");
    const Params login = c.Responses(2)[0].parameters;
    const auto banners = core::ParseRecordList<core::BannerGameInfo>(login.GetString(47));
    ASSERT_TRUE(banners.has_value());
    ASSERT_EQ(banners->size(), 1u);
    const std::string base = "http://127.0.0.1:" + std::to_string(server->HttpPort());
    EXPECT_EQ((*banners)[0].GameId, core::EnumGameId::GPoker);
    EXPECT_EQ((*banners)[0].Loai, core::LoaiBanner::GameBanChoi);
    const std::string picture = (*banners)[0].ImgUrl;
    // Must hold before the next step, which cuts `base` off by its length to get the target for
    // Get.
    ASSERT_EQ(picture.rfind(base, 0), 0u) << picture;
    const auto [status, png] = Get(picture.substr(base.size()));
    EXPECT_EQ(status, 200) << picture;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The client draws the built-in avatars itself.
    const std::string avatar = login.GetString(10);
    // Strings compare character by character, so "10" also lies between "1" and "4"; the length
    // check rules it out.
    EXPECT_TRUE(avatar >= "1" && avatar <= "4" && avatar.size() == 1) << avatar;
}
