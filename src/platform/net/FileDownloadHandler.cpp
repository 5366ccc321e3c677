/*
 * Writes a download to disk piece by piece as the bytes arrive. The constructor opens the file,
 * ReceiveData counts and appends each chunk, and CompleteContent, Cancel and the destructor all
 * end in Close, which can run repeatedly. When the file cannot be opened the handler still counts
 * bytes but stores none.
 */
#include "platform/net/FileDownloadHandler.h"

#include <limits>
#include <system_error>

#include "platform/engine/Log.h"

namespace net {

FileDownloadHandler::FileDownloadHandler(size_t /*bufferBytes*/, std::filesystem::path path)
    : filepath(std::move(path)) {
    fileStream = std::fopen(filepath.c_str(), "wb");
    if (!fileStream) engine::log::Warn("download: cannot open '{}' for writing", filepath.string());
}

FileDownloadHandler::~FileDownloadHandler() {
    Close();
}

bool FileDownloadHandler::ReceiveData(const uint8_t* data, int32_t length) {
    if (!data || length <= 0) return false;
    // A download past 2 GiB keeps counting at the largest count rather than wrapping negative.
    received = received > std::numeric_limits<int32_t>::max() - length ? std::numeric_limits<int32_t>::max()
                                                                       : received + length;
    if (!canceled && fileStream) {
        if (std::fwrite(data, 1, static_cast<size_t>(length), fileStream) != static_cast<size_t>(length))
            engine::log::Warn("download: writing '{}' failed", filepath.string());
        std::fflush(fileStream);
    }
    return true;
}

// With 50 of 200 announced bytes received this gives 0.25. The share is not capped, so receiving
// more than was announced gives a value above 1.
float FileDownloadHandler::GetProgress() const {
    // An announced length of 0 would divide by nothing.
    if (expected <= 0) return 0;
    return static_cast<float>(received) / static_cast<float>(expected);
}

void FileDownloadHandler::CompleteContent() {
    Close();
}

// The stream is closed before its file is deleted, and later chunks are counted but not written.
void FileDownloadHandler::Cancel() {
    canceled = true;
    Close();
    std::error_code ec;
    std::filesystem::remove(filepath, ec);
}

void FileDownloadHandler::Close() {
    if (!fileStream) return;
    std::fclose(fileStream);
    fileStream = nullptr;
}

}  // namespace net
