// The picture picker's stand-in: the named file read and decoded when a pick is asked, a cancel when none
// is named or the file holds no picture, and the answer always later, on the main thread.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/net/PngEncode.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/TempDir.h"
#include "platform/services/PicturePicker.h"
#include "platform/services/Services.h"
#include "support/PngBytes.h"

namespace {

using namespace services;
using testing_support::FreshTestDir;

class PicturePickerTest : public ::testing::Test {
  protected:
    std::filesystem::path dir = FreshTestDir("picker");
    // Belongs to the fixture, so it outlives the pickers that the tests create on it.
    CallQueue calls;
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
    // One pick, answered by draining the queue as the frame loop does.
    PickedPicture Pick(LocalPicturePicker& picker) {
        // Stays empty until the callback runs, which tells an answer not yet given from a
        // cancelled one. Capturing it by reference works because the queue is drained before this
        // function returns.
        std::optional<PickedPicture> got;
        picker.PickPicture([&](const PickedPicture& p) { got = p; });
        EXPECT_FALSE(got) << "answered inside the call";
        calls.Drain();
        EXPECT_TRUE(got);
        return got.value_or(PickedPicture{});
    }
};

TEST_F(PicturePickerTest, TheNamedPhotoComesBackDecoded) {
    LocalPicturePicker picker(calls, Write("photo.png", testing_support::MakePng(5, 3)));
    const PickedPicture picked = Pick(picker);
    ASSERT_FALSE(picked.cancelled) << picked.error;
    EXPECT_EQ(picked.path, (dir / "photo.png").string());
    EXPECT_EQ(picked.picture.width, 5);
    EXPECT_EQ(picked.picture.height, 3);
    // Pixel (4, 2) of the test picture is (4, 2, 200, 255).
    const size_t at = (2 * 5 + 4) * 4;
    // The index is (2 * 5 + 4) * 4 = 56, at four bytes per pixel in rows from the top. Since x and
    // y differ, swapped axes would show.
    EXPECT_EQ(picked.picture.rgba[at], 4);
    EXPECT_EQ(picked.picture.rgba[at + 1], 2);
}

TEST_F(PicturePickerTest, NothingNamedOrNothingReadableIsACancel) {
    // With no file named, the pick is a plain cancel without an error. The files below also count
    // as cancelled but carry an error text, so callers can tell the two apart.
    LocalPicturePicker picker(calls);
    PickedPicture picked = Pick(picker);
    EXPECT_TRUE(picked.cancelled);
    EXPECT_TRUE(picked.error.empty());

    // Covers three failures: a file that does not decode, a path that does not exist and a folder.
    for (const auto& file : {Write("notes.png", "not a picture at all"), dir / "missing.png", dir}) {
        picker.Choose(file);
        picked = Pick(picker);
        EXPECT_TRUE(picked.cancelled) << file;
        EXPECT_FALSE(picked.error.empty()) << file;
        EXPECT_TRUE(picked.picture.Empty()) << file;
    }
    // Named again, then named away.
    picker.Choose(Write("ok.png", testing_support::MakePng(2, 2)));
    EXPECT_FALSE(Pick(picker).cancelled);
    // An empty path takes the choice back, so the picker that just delivered a picture cancels
    // again.
    picker.Choose({});
    EXPECT_TRUE(Pick(picker).cancelled);
}

TEST_F(PicturePickerTest, APickStillPendingWhenThePickerGoesIsDropped) {
    bool answered = false;
    {
        LocalPicturePicker picker(calls, Write("p.png", testing_support::MakePng(2, 2)));
        picker.PickPicture([&](const PickedPicture&) { answered = true; });
    }
    // The queue outlives the picker, so a drain may still meet the pending pick; its callback must
    // not run.
    calls.Drain();
    EXPECT_FALSE(answered);
}

TEST_F(PicturePickerTest, TheLocalSetsPickerHandsBackTheFileOfItsOptions) {
    LocalServiceOptions options;
    options.dataDir = dir;
    options.headless = true;
    options.pickImage = Write("start.png", testing_support::MakePng(3, 3));
    // Built from the options after they are complete, and installed for the length of this test,
    // so the picker is reached through the registry.
    ScopedServices local(MakeLocalServices(options));
    std::optional<PickedPicture> got;
    Registry::Get().picker().PickPicture([&](const PickedPicture& p) { got = p; });
    // Poll delivers the waiting answer here, in place of draining a queue directly.
    Registry::Get().Poll();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->cancelled);
    EXPECT_EQ(got->picture.width, 3);
}

TEST(PngEncode, APictureSurvivesTheRoundTripAndAnEmptyOneIsRefused) {
    engine::Picture p;
    p.width = 3;
    p.height = 2;
    // Six pixels with differing values; i * 40 reaches 200 at most and fits a byte. Alpha runs
    // from 128 to 133, so colours changed by transparency on the way would be noticed.
    for (int i = 0; i < 6; ++i)
        p.rgba.insert(p.rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, uint8_t(128 + i)});
    const auto png = net::EncodePng(p);
    ASSERT_TRUE(png);
    const auto back = net::DecodePicture(std::string(png->begin(), png->end()));
    ASSERT_TRUE(back.Ok()) << back.message;
    EXPECT_EQ(back.picture.width, 3);
    EXPECT_EQ(back.picture.rgba, p.rgba);
    EXPECT_FALSE(net::EncodePng(engine::Picture{}));
    // One byte short, 23 where 3 * 2 * 4 = 24 are needed; the encoder must refuse the mismatch
    // rather than read past the end.
    engine::Picture wrong = p;
    wrong.rgba.pop_back();
    EXPECT_FALSE(net::EncodePng(wrong));
}

}  // namespace
