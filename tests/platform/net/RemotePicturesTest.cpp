/*
 * Checks the caching picture loader over the loopback server, then the picture decoder on bytes
 * built by hand. A loader test needs two polls: the HTTP client's moves the download on and the
 * loader's hands over the result. Server hit counts and the fromCache flag tell a cached answer
 * from a fetch, and a manual clock makes entries expire without waiting. For the decoder, small
 * builders write a header that announces a size, followed by a body that cannot be decoded, so the
 * kind of error shows whether the header alone stopped the work.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Clock.h"
#include "platform/net/HttpFixture.h"
#include "platform/net/RemotePictures.h"
#include "support/PngBytes.h"

namespace {

using testing_support::HttpFixture;
using testing_support::MakePng;
using testing_support::WrittenBytes;

class RemotePicturesTest : public HttpFixture {
  protected:
    engine::ManualTimeSource clock;
    std::unique_ptr<net::RemotePictures> pictures;

    void SetUp() override {
        HttpFixture::SetUp();
        clock.Set(1'000'000);
        pictures = std::make_unique<net::RemotePictures>(http, clock, dir / "pictures");
    }
    // The loader goes first, because the base class then deletes the folder that holds its cache.
    void TearDown() override {
        pictures.reset();
        HttpFixture::TearDown();
    }

    // Loads one picture and blocks until its result arrives. The handle has to live through the
    // polling, since dropping it cancels the load. On a timeout the test is marked failed and a
    // default result is returned, so callers never read an empty optional.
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
    // Pixels are 4 bytes each and rows 3 pixels wide, so x 2, y 1 starts at (1 * 3 + 2) * 4 = 20,
    // the last pixel of the 24 bytes. The expected red is x and green is y, so flipped rows or
    // swapped axes would give other values.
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

    // At 3599 seconds the entry still counts; the later step of 2 brings its age to 3601, past its
    // life. The replacement is 5 pixels wide instead of 4, so the width also shows which picture
    // came back.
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
    // The entry would be 3611 seconds old counted from the first download, so a hit here proves
    // that its age restarts with the refetch.
    EXPECT_TRUE(Load(url).fromCache);
    EXPECT_EQ(server.Hits("/ava.png"), 2);
}

TEST_F(RemotePicturesTest, ClearCacheAndZeroLifeFetchAgain) {
    server.Serve("/a.png", MakePng(2, 2));
    const auto url = server.Url("/a.png");
    ASSERT_TRUE(Load(url).Ok());
    pictures->ClearCache();
    EXPECT_FALSE(Load(url).fromCache);
    // The load just before has stored a new entry, yet a life of 0 passes over it. That makes
    // three hits: the first load, the one after clearing, and this one.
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
    // The cases cover the three ways to fail: bytes that arrive but do not decode, a download that
    // fails, and an address refused before any request. "Avatar/ava3" is a relative path without a
    // scheme.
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
    // The overwritten entry is still within its life, so only the failure to decode it can lead to
    // the second fetch.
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
        // Both handles die at the end of this block, one with its download under way and one with
        // a cached picture waiting. The loader is not polled inside the block, so the cached
        // result cannot have been delivered before the drop.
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

// The casts keep the low 8 bits, high byte first: 5000 is 0x1388 and becomes 13 88. Le16 gives 88
// 13.
std::string Be16(uint32_t v) {
    return {static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string Be32(uint32_t v) {
    return Be16(v >> 16) + Be16(v & 0xffff);
}
std::string Le16(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8)};
}
std::string Le32(uint32_t v) {
    return Le16(v & 0xffff) + Le16(v >> 16);
}
const std::string kBody(200, '\x5a');  // no format's pixel data: decoding it can only fail

// The width starts at offset 16 and the height at 20, after 8 bytes of signature, 4 of chunk
// length and 4 of chunk name.
std::string PngHeader(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n") + Be32(13) + "IHDR" + Be32(w) + Be32(h) + "\x08\x06\x00\x00\x00" +
           Be32(0) + kBody;
}
// Segment lengths count their own two bytes: 16 is 2 + 14 for APP0, and 17 is 2 + 1 + 2 + 2 + 1 +
// 9 for the frame. Height comes before width. With fill set, an extra FF stands before the marker,
// which a reader has to skip.
std::string JpegHeader(char frame, uint32_t w, uint32_t h, bool fill = false) {
    const std::string app0 =
        std::string("\xff\xe0") + Be16(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    return std::string("\xff\xd8") + app0 + (fill ? "\xff\xff" : "\xff") + frame + Be16(17) + "\x08" +
           Be16(h) + Be16(w) + "\x03" + std::string(9, '\x11') + kBody;
}
// A GIF states a size twice, for the screen and for each image, and the two can disagree. The
// graphic-control block in between means the image descriptor is not at a fixed place right after
// the screen.
std::string GifHeader(uint32_t screenW, uint32_t screenH, uint32_t w, uint32_t h) {
    return std::string("GIF89a") + Le16(screenW) + Le16(screenH) + std::string("\0\0\0", 3) +
           std::string("\x21\xf9\x04\x01\0\0\0\0", 8) + "\x2c" + Le32(0) + Le16(w) + Le16(h) +
           std::string(1, '\0') + kBody;
}
// The 14-byte file header and the 40-byte info header make up the 54 used as the offset of the
// pixels.
std::string BmpHeader(uint32_t w, uint32_t h) {
    return std::string("BM") + Le32(54 + 200) + Le32(0) + Le32(54) + Le32(40) + Le32(w) + Le32(h) + Le16(1) +
           Le16(32) + std::string(24, '\0') + kBody;
}
// The lossless and lossy forms keep their size in the first frame, in 14 bits a side.
std::string WebpLosslessHeader(uint32_t w, uint32_t h) {
    // Each side is stored less one, the width in the low 14 bits and the height above it. For
    // 16384 x 2 that is 16383 | 1 << 14 = 32767, with 16384 the largest side that fits.
    return std::string("RIFF") + Le32(4 + 13 + 200) + "WEBP" + "VP8L" + Le32(5) + "\x2f" +
           Le32((w - 1) | (h - 1) << 14) + kBody;
}
// The chunk's 10 bytes are a 3-byte frame tag, the 3-byte start code and two 16-bit sides, stored
// as they are and not less one.
std::string WebpLossyHeader(uint32_t w, uint32_t h) {
    return std::string("RIFF") + Le32(4 + 18 + 200) + "WEBP" + "VP8 " + Le32(10) + std::string(3, '\0') +
           "\x9d\x01\x2a" + Le16(w) + Le16(h) + kBody;
}
// The extended form stores each side less one in 24 bits: 5000 becomes 4999, written 87 13 00.
std::string WebpHeader(uint32_t w, uint32_t h) {
    const auto le24 = [](uint32_t v) {
        return Le16(v & 0xffff) + std::string(1, static_cast<char>(v >> 16));
    };
    return std::string("RIFF") + Le32(4 + 18 + 200) + "WEBP" + "VP8X" + Le32(10) + Le32(0) + le24(w - 1) +
           le24(h - 1) + kBody;
}

// The bodies cannot be decoded, so TooLarge instead of Decode shows that the header alone decided.
// The size in the message shows that the right fields were read.
TEST(DecodePicture, ASizeAboveTheLimitIsRefusedFromTheHeaderWithoutDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* size;
    };
    // The limit applies to each side on its own: 4097 is refused even beside a side of 1. The BMP
    // height of -5000 marks rows stored from the top, so its magnitude counts. The PNG width of
    // 0xffffffff must not turn into -1 and slip under the limit.
    const Case cases[] = {
        {"PNG wide", PngHeader(5000, 10), "5000x10"},
        {"PNG tall", PngHeader(10, 4097), "10x4097"},
        {"PNG beyond 31 bits", PngHeader(0xffffffff, 1), "4294967295x1"},
        {"JPEG baseline after APP0", JpegHeader('\xc0', 5000, 5000), "5000x5000"},
        {"JPEG progressive after fill bytes", JpegHeader('\xc2', 4097, 1, true), "4097x1"},
        {"GIF screen", GifHeader(5000, 1, 1, 1), "5000x1"},
        {"GIF image larger than its screen", GifHeader(10, 10, 5000, 6000), "5000x6000"},
        {"BMP", BmpHeader(5000, 5000), "5000x5000"},
        {"BMP of rows from the top", BmpHeader(10, static_cast<uint32_t>(-5000)), "10x5000"},
        {"WEBP extended", WebpHeader(5000, 5000), "5000x5000"},
        {"WEBP lossless", WebpLosslessHeader(16384, 2), "16384x2"},
        {"WEBP lossy", WebpLossyHeader(3, 4097), "3x4097"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = net::DecodePicture(c.bytes);
        EXPECT_EQ(r.error, net::PictureError::TooLarge) << r.message;
        EXPECT_NE(r.message.find(c.size), std::string::npos) << r.message;
        EXPECT_TRUE(r.picture.Empty());
    }
}

TEST(DecodePicture, AHeaderWithinTheLimitIsDecodedAndACutOrOddOneRefused) {
    // All of these must end as Decode, never as TooLarge. If the C4 table were taken for a frame
    // header, its FF bytes would give 65535 a side. The cuts fall inside the fields: BMP at 20 is
    // two bytes into the width, WEBP at 25 one byte into it, and GIF at 24 inside the image
    // position.
    const std::string cut[] = {
        PngHeader(4096, 4096),  // within the limit: decoded, and the body is not a picture
        JpegHeader('\xc0', 16, 16),
        // A table segment of the frame-header range (C4) whose bytes would read as a huge size.
        std::string("\xff\xd8\xff\xc4") + Be16(10) + std::string(8, '\xff') +
            JpegHeader('\xc0', 16, 16).substr(2),
        GifHeader(16, 16, 16, 16), std::string("\x89PNG\r\n\x1a\n"), PngHeader(0, 10),
        std::string("\xff\xd8\xff\xe0") + Be16(16) + "JFIF",               // segment longer than the file
        std::string("\xff\xd8\xff\xda") + Be16(8) + std::string(6, '\0'),  // data before any frame header
        JpegHeader('\xc0', 16, 0),                                         // height given after the data
        std::string("\xff\xd8\xff\xe0") + Be16(1) + kBody,                 // a length below its own size
        GifHeader(16, 16, 16, 16).substr(0, 24),
        std::string("GIF89a") + Le16(1) + Le16(1) + std::string("\x80\0\0", 3),  // colour table cut short
        BmpHeader(16, 16).substr(0, 20), WebpHeader(16, 16).substr(0, 25),
        std::string("II*\0") + kBody,  // a TIFF: no decoder of ours reads it
    };
    for (const std::string& bytes : cut) {
        auto r = net::DecodePicture(bytes);
        EXPECT_EQ(r.error, net::PictureError::Decode) << r.message;
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(r.picture.Empty());
    }
}

TEST(DecodePicture, RealFilesOfEachFormatReadTheirSizeRight) {
    // Sides of 5 and 3 differ, so a reader that swaps width and height is caught.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    // The 0 after the stream tells SDL not to close it, which leaves that to WrittenBytes.
    const std::string jpeg = WrittenBytes([&](SDL_RWops* rw) { IMG_SaveJPG_RW(s, rw, 0, 90); });
    const std::string bmp = WrittenBytes([&](SDL_RWops* rw) { SDL_SaveBMP_RW(s, rw, 0); });
    SDL_FreeSurface(s);
    // A 1 x 1 GIF with a two-colour table and a graphic-control block before its image.
    const std::string gif(
        "GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0\x21\xf9\x04\x01\0\0\0\0"
        "\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0\x3b",
        43);
    // The 1 x 1 lossless and lossy WEBP files that browsers are commonly probed with.
    const std::string webpLossless(
        "\x52\x49\x46\x46\x1a\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x0d\x00\x00\x00\x2f\x00\x00\x00\x10"
        "\x07\x10\x11\x11\x88\x88\xfe\x07\x00",
        34);
    // The length is spelled out because the bytes contain zeros that would end a plain literal
    // early.
    const std::string webpLossy(
        "\x52\x49\x46\x46\x22\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x20\x16\x00\x00\x00\x30\x01\x00\x9d\x01"
        "\x2a\x01\x00\x01\x00\x0e\xc0\xfe\x25\xa4\x00\x03\x70\x00\x00\x00\x00",
        42);
    struct Case {
        const char* what;
        std::string bytes;
        int w, h;
    };
    const Case cases[] = {{"PNG", MakePng(7, 2), 7, 2},
                          {"JPEG", jpeg, 5, 3},
                          {"BMP", bmp, 5, 3},
                          {"GIF", gif, 1, 1},
                          {"WEBP lossless", webpLossless, 1, 1},
                          {"WEBP lossy", webpLossy, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = net::DecodePicture(c.bytes);
        ASSERT_TRUE(r.Ok()) << r.message;
        EXPECT_EQ(r.picture.width, c.w);
        EXPECT_EQ(r.picture.height, c.h);
    }
}

// Only the refusal is checked here, not its kind. The inputs are an empty string, a bare
// signature, a run of FF that resembles endless marker fill, and a JPEG start with text where a
// segment length belongs.
TEST(DecodePicture, RefusesWhatIsNotAPicture) {
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), std::string(1000, '\xff'),
                                     std::string("\xff\xd8\xff\xe0 broken jpeg")}) {
        auto r = net::DecodePicture(bytes);
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(r.picture.Empty());
    }
}

}  // namespace
