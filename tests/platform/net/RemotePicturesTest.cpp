#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Clock.h"
#include "platform/net/HttpFixture.h"
#include "platform/net/RemotePictures.h"

namespace {

using testing_support::HttpFixture;

// A w x h PNG whose pixel (x, y) is (x, y, 200, 255), encoded by SDL_image.
std::string MakePng(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            row[x * 4 + 0] = static_cast<uint8_t>(x);
            row[x * 4 + 1] = static_cast<uint8_t>(y);
            row[x * 4 + 2] = 200;
            row[x * 4 + 3] = 255;
        }
    }
    std::string out(1 << 16, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

class RemotePicturesTest : public HttpFixture {
  protected:
    engine::ManualTimeSource clock;
    std::unique_ptr<net::RemotePictures> pictures;

    void SetUp() override {
        HttpFixture::SetUp();
        clock.Set(1'000'000);
        pictures = std::make_unique<net::RemotePictures>(http, clock, dir / "pictures");
    }
    void TearDown() override {
        pictures.reset();
        HttpFixture::TearDown();
    }

    net::PictureResult Load(const std::string& url, double life = net::RemotePictures::kDefaultLifeSeconds) {
        std::optional<net::PictureResult> got;
        auto handle = pictures->Load(url, life, [&](const net::PictureResult& r) { got = r; });
        EXPECT_FALSE(got.has_value()) << "never delivered inside Load";
        EXPECT_TRUE(PollUntil([&] {
            pictures->Poll();
            return got.has_value();
        }));
        return got.value_or(net::PictureResult{});
    }
};

TEST_F(RemotePicturesTest, DecodesToRgbaRowsFromTheTop) {
    server.Serve("/ava.png", MakePng(3, 2));
    auto r = Load(server.Url("/ava.png"));
    ASSERT_TRUE(r.Ok()) << r.message;
    EXPECT_FALSE(r.fromCache);
    ASSERT_EQ(r.picture.width, 3);
    ASSERT_EQ(r.picture.height, 2);
    ASSERT_EQ(r.picture.rgba.size(), 24u);
    const uint8_t* px = &r.picture.rgba[(1 * 3 + 2) * 4];  // x 2, y 1
    EXPECT_EQ(px[0], 2);
    EXPECT_EQ(px[1], 1);
    EXPECT_EQ(px[2], 200);
    EXPECT_EQ(px[3], 255);
}

TEST_F(RemotePicturesTest, CachedWithinItsLifeAndFetchedAgainAfter) {
    server.Serve("/ava.png", MakePng(4, 4));
    const auto url = server.Url("/ava.png");
    ASSERT_TRUE(Load(url).Ok());
    EXPECT_EQ(server.Hits("/ava.png"), 1);

    clock.Advance(3599);
    auto cached = Load(url);
    ASSERT_TRUE(cached.Ok());
    EXPECT_TRUE(cached.fromCache);
    EXPECT_EQ(cached.picture.width, 4);
    EXPECT_EQ(server.Hits("/ava.png"), 1);

    // A new loader on the same folder (a restart) still finds it.
    pictures = std::make_unique<net::RemotePictures>(http, clock, dir / "pictures");
    EXPECT_TRUE(Load(url).fromCache);

    clock.Advance(2);
    server.Serve("/ava.png", MakePng(5, 5));
    auto fresh = Load(url);
    ASSERT_TRUE(fresh.Ok());
    EXPECT_FALSE(fresh.fromCache);
    EXPECT_EQ(fresh.picture.width, 5);
    EXPECT_EQ(server.Hits("/ava.png"), 2);

    // The refreshed entry starts a new life.
    clock.Advance(10);
    EXPECT_TRUE(Load(url).fromCache);
    EXPECT_EQ(server.Hits("/ava.png"), 2);
}

TEST_F(RemotePicturesTest, ClearCacheAndZeroLifeFetchAgain) {
    server.Serve("/a.png", MakePng(2, 2));
    const auto url = server.Url("/a.png");
    ASSERT_TRUE(Load(url).Ok());
    pictures->ClearCache();
    EXPECT_FALSE(Load(url).fromCache);
    EXPECT_FALSE(Load(url, 0).fromCache);
    EXPECT_EQ(server.Hits("/a.png"), 3);
}

TEST_F(RemotePicturesTest, FailuresAreExplicitAndNotCached) {
    server.Serve("/corrupt.png", "\x89PNG\r\n\x1a\n this is not really a picture");
    std::string halfPng = MakePng(16, 16);
    halfPng.resize(halfPng.size() / 2);
    server.Serve("/half.png", halfPng);
    server.Serve("/page.html", "<html>not found</html>", 404);
    struct Case {
        std::string url;
        net::PictureError error;
    };
    const Case cases[] = {
        {server.Url("/corrupt.png"), net::PictureError::Decode},
        {server.Url("/half.png"), net::PictureError::Decode},
        {server.Url("/page.html"), net::PictureError::Download},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/a.png", net::PictureError::Download},
        {"file:///etc/hostname", net::PictureError::InvalidUrl},
        {"Avatar/ava3", net::PictureError::InvalidUrl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = Load(c.url);
        EXPECT_EQ(r.error, c.error) << r.message;
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(r.picture.Empty());
    }
    EXPECT_TRUE(Files().empty()) << "no failure is cached";
}

TEST_F(RemotePicturesTest, DamagedCacheEntryIsFetchedAgain) {
    server.Serve("/a.png", MakePng(2, 2));
    const auto url = server.Url("/a.png");
    ASSERT_TRUE(Load(url).Ok());
    for (const auto& e : std::filesystem::directory_iterator(dir / "pictures"))
        if (e.path().extension() == ".img") std::ofstream(e.path(), std::ios::trunc) << "garbage";
    auto r = Load(url);
    ASSERT_TRUE(r.Ok()) << r.message;
    EXPECT_FALSE(r.fromCache);
    EXPECT_EQ(server.Hits("/a.png"), 2);
}

TEST_F(RemotePicturesTest, DroppedHandleCancelsAndTheCallbackNeverRuns) {
    testing_support::HttpTestServer::Route slow;
    slow.kind = testing_support::HttpTestServer::Kind::Slow;
    slow.body = MakePng(8, 8);
    slow.chunkBytes = 10;
    slow.pauseMs = 5;
    server.Set("/slow.png", slow);
    server.Serve("/b.png", MakePng(2, 2));
    ASSERT_TRUE(Load(server.Url("/b.png")).Ok());

    bool called = false;
    {
        auto downloading = pictures->Load(server.Url("/slow.png"), 3600, [&](const auto&) { called = true; });
        auto fromCache = pictures->Load(server.Url("/b.png"), 3600, [&](const auto&) { called = true; });
        EXPECT_TRUE(downloading.Active());
        http.Poll();
    }
    for (int i = 0; i < 100; ++i) {
        http.Poll();
        pictures->Poll();
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(http.ActiveCount(), 0u);
}

TEST(DecodePicture, RefusesWhatIsNotAPicture) {
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), std::string(1000, '\xff'),
                                     std::string("\xff\xd8\xff\xe0 broken jpeg")}) {
        auto r = net::DecodePicture(bytes);
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(r.picture.Empty());
    }
}

}  // namespace
