// The player's avatar: downloaded into InfoMain.AnhDaiDien, or a built-in one, and shown where it is listened
// for.
#include <gtest/gtest.h>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/engine/Clock.h"
#include "platform/net/HttpFixture.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Texture.h"
#include "support/PngBytes.h"

namespace {

using core::InfoMain;

// Drives SaveData::SetAva against a local HTTP server and checks what ends up in
// InfoMain::AnhDaiDien and how often listeners are told. An address starts a download that
// finishes only while the pictures object is being polled; other text is settled inside the call.
// SaveData and InfoMain are shared by all tests, so the fixture resets the avatar, adds its own
// counting listener before each test and removes it afterwards.
class AvatarTest : public testing_support::HttpFixture {
  protected:
    engine::ManualTimeSource clock;
    std::unique_ptr<net::RemotePictures> pictures;
    core::SaveData& save = core::SaveData::GetInstance();
    int shown = 0;
    int listener = 0;

    void SetUp() override {
        HttpFixture::SetUp();
        pictures = std::make_unique<net::RemotePictures>(http, clock, dir / "pictures");
        listener = save.onAvatarChanged.Add([this] { ++shown; });
        InfoMain::AnhDaiDien = {};
    }
    void TearDown() override {
        // The listener captures this fixture, while the SaveData instance outlives it, so it has
        // to go first. The pending load and then the pictures object follow, before the base class
        // tears down the HTTP side that pictures was built on.
        save.onAvatarChanged.Remove(listener);
        save.anhLoading.reset();
        pictures.reset();
        HttpFixture::TearDown();
    }
    bool WaitShown(int times) {
        return PollUntil([&] {
            pictures->Poll();
            // At least, not exactly: a surplus notification also ends the wait, and the caller
            // checks the exact count.
            return shown >= times;
        });
    }
};

TEST_F(AvatarTest, ADownloadedAvatarIsThePictureAndAFailedOneTheDefault) {
    server.Serve("/ava.png", testing_support::MakePng(3, 2));
    // A valid picture served normally, yet its case expects the default: this 8 by 8 image counts
    // as no avatar, just like the 404.
    server.Serve("/mark.png", testing_support::MakePng(8, 8));
    server.Serve("/gone.png", "not here", 404);
    struct Case {
        const char* path;
        int width;  // 0: the built-in default
    };
    const Case cases[] = {{"/ava.png", 3}, {"/mark.png", 0}, {"/gone.png", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A marker value, so that the check right after SetAva can tell an untouched avatar from
        // one already set to the default.
        InfoMain::AnhDaiDien = {nullptr, "before"};
        const int before = shown;
        save.SetAva(server.Url(c.path));
        EXPECT_EQ(InfoMain::LinkAnhDaiDien, server.Url(c.path));
        EXPECT_EQ(InfoMain::AnhDaiDien.builtIn, "before") << "nothing changes until the picture arrives";
        ASSERT_TRUE(WaitShown(before + 1));
        EXPECT_EQ(shown, before + 1);
        ui::Texture texture;
        InfoMain::AnhDaiDien.ShowOn(texture);
        // Picture and built-in name exclude each other, and the texture must follow whichever is
        // set.
        if (c.width) {
            ASSERT_TRUE(InfoMain::AnhDaiDien.picture);
            EXPECT_EQ(InfoMain::AnhDaiDien.picture->width, c.width);
            EXPECT_EQ(InfoMain::AnhDaiDien.builtIn, "");
            EXPECT_EQ(texture.GetPicture(), InfoMain::AnhDaiDien.picture.get());
            EXPECT_EQ(texture.TextureName(), "");
        } else {
            EXPECT_FALSE(InfoMain::AnhDaiDien.picture);
            EXPECT_EQ(InfoMain::AnhDaiDien.builtIn, "Avatar/ava0");
            EXPECT_EQ(texture.GetPicture(), nullptr);
            EXPECT_EQ(texture.TextureName(), "Avatar/ava0");
        }
    }
}

TEST_F(AvatarTest, BuiltInAvatarsAreNumberedAndNoOtherTextBecomesAPictureName) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // The whole text must be a short number: 12 is accepted, 1234 is not, and 3/../../x fails
    // despite its leading digit.
    const Case cases[] = {
        {"3", "Avatar/ava3"},
        {"12", "Avatar/ava12"},
        {"", "Avatar/ava0"},
        {"../../x", "Avatar/ava0"},
        {"3/../../x", "Avatar/ava0"},
        {"1234", "Avatar/ava0"},
        // Texts that only mention the scheme are no address: nothing is fetched, the default shows at once.
        {"nothttp", "Avatar/ava0"},
        {"ftp://cdn/http.png", "Avatar/ava0"},
        {"http//cdn/a.png", "Avatar/ava0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int before = shown;
        save.SetAva(c.text);
        // The text is kept as given even when the default is shown in its place.
        EXPECT_EQ(InfoMain::LinkAnhDaiDien, c.text);
        EXPECT_EQ(InfoMain::AnhDaiDien.builtIn, c.shown);
        EXPECT_FALSE(InfoMain::AnhDaiDien.picture);
        // No polling happens before this check, so the notification must come from within SetAva.
        EXPECT_EQ(shown, before + 1);
    }
}

TEST_F(AvatarTest, ALaterAvatarIsNotReplacedByTheDownloadOfAnEarlierOne) {
    testing_support::HttpTestServer::Route slow;
    slow.kind = testing_support::HttpTestServer::Kind::Slow;
    slow.body = testing_support::MakePng(4, 4);
    // Small chunks with pauses keep the download running while the second SetAva is called.
    slow.chunkBytes = 16;
    slow.pauseMs = 5;
    server.Set("/slow.png", slow);
    save.SetAva(server.Url("/slow.png"));
    save.SetAva("5");
    ASSERT_TRUE(PollUntil([&] {
        pictures->Poll();
        // Waiting on shown would end at once, since the built-in avatar has already raised it to
        // 1. Waiting for no active request gives the old download its chance to interfere.
        return http.ActiveCount() == 0;
    }));
    EXPECT_EQ(InfoMain::AnhDaiDien.builtIn, "Avatar/ava5");
    EXPECT_EQ(shown, 1);
}

}  // namespace
