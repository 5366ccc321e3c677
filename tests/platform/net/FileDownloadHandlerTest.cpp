// The streamed download into a file: what arrives is written at once, progress follows the announced
// length, and a cancel leaves no file.
#include "platform/net/FileDownloadHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "TempDir.h"

namespace {

using testing_support::FreshTestDir;
using testing_support::ReadBytes;

const uint8_t kBytes[] = {'a', 'b', 'c', 'd', 'e', 'f'};

TEST(FileDownloadHandlerTest, ChunksAreWrittenAsTheyArriveAndProgressFollowsTheAnnouncedLength) {
    const auto dir = FreshTestDir("download");
    const auto file = dir / "pkg";
    net::FileDownloadHandler handler(4096, file);
    ASSERT_TRUE(handler.IsOpen());
    EXPECT_FLOAT_EQ(handler.GetProgress(), 0) << "nothing announced yet";
    EXPECT_TRUE(handler.ReceiveData(kBytes, 2));
    handler.ReceiveContentLength(8);
    EXPECT_TRUE(handler.ReceiveData(kBytes + 2, 4));
    // Flushed on every chunk: the file holds what arrived before the download ends.
    EXPECT_EQ(ReadBytes(file), "abcdef");
    EXPECT_EQ(handler.received, 6);
    EXPECT_FLOAT_EQ(handler.GetProgress(), 0.75f);
    // Missing or empty bytes are refused and change nothing.
    EXPECT_FALSE(handler.ReceiveData(nullptr, 3));
    EXPECT_FALSE(handler.ReceiveData(kBytes, 0));
    EXPECT_FALSE(handler.ReceiveData(kBytes, -1));
    EXPECT_EQ(handler.received, 6);
    handler.CompleteContent();
    EXPECT_FALSE(handler.IsOpen());
    EXPECT_EQ(ReadBytes(file), "abcdef");
    EXPECT_EQ(handler.GetData(), "");

    // An announced length of 0 gives no progress rather than a division by nothing.
    handler.ReceiveContentLength(0);
    EXPECT_FLOAT_EQ(handler.GetProgress(), 0);
}

TEST(FileDownloadHandlerTest, ACancelDeletesTheFileAndLaterChunksAreCountedButNotWritten) {
    const auto dir = FreshTestDir("download");
    const auto file = dir / "pkg";
    {
        net::FileDownloadHandler handler(4096, file);
        EXPECT_TRUE(handler.ReceiveData(kBytes, 3));
        handler.Cancel();
        EXPECT_TRUE(handler.canceled);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(handler.ReceiveData(kBytes, 3));
        EXPECT_EQ(handler.received, 6);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // An existing file is truncated when a download starts over it.
    {
        net::FileDownloadHandler first(16, file);
        first.ReceiveData(kBytes, 6);
    }
    net::FileDownloadHandler again(16, file);
    again.ReceiveData(kBytes, 1);
    again.CompleteContent();
    EXPECT_EQ(ReadBytes(file), "a");
}

TEST(FileDownloadHandlerTest, ACountPastTheLargestStaysThereAndAFolderThatCannotHoldTheFileIsSurvived) {
    const auto dir = FreshTestDir("download");
    net::FileDownloadHandler handler(16, dir / "big");
    handler.received = std::numeric_limits<int32_t>::max() - 2;
    EXPECT_TRUE(handler.ReceiveData(kBytes, 6));
    EXPECT_EQ(handler.received, std::numeric_limits<int32_t>::max());

    net::FileDownloadHandler nowhere(16, dir / "no-such-folder" / "file");
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_TRUE(nowhere.ReceiveData(kBytes, 2));
    EXPECT_EQ(nowhere.received, 2);
    nowhere.Cancel();
}

}  // namespace
