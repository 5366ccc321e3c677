// A download handler that streams what arrives straight into a file, for downloads too large to hold in
// memory. The package download keeps its responses in memory and writes them whole, so nothing in the
// client makes one yet; it is the handler a streamed download takes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace net {

class FileDownloadHandler {
  public:
    // Opens `path` for writing, created or truncated. `bufferBytes` is the size of the chunks the HTTP
    // client hands over; the handler keeps no buffer of its own.
    FileDownloadHandler(size_t bufferBytes, std::filesystem::path path);
    ~FileDownloadHandler();
    FileDownloadHandler(const FileDownloadHandler&) = delete;
    FileDownloadHandler& operator=(const FileDownloadHandler&) = delete;

    // False for missing or empty bytes; otherwise counts them and, unless cancelled, writes and flushes
    // the first `length` of them.
    bool ReceiveData(const uint8_t* data, int32_t length);
    void ReceiveContentLength(int32_t contentLength) { expected = contentLength; }
    // 0 until a length is announced (or when it is 0), else the share received.
    float GetProgress() const;
    // Closes the file.
    void CompleteContent();
    // Closes the file when it is open and deletes it.
    void Cancel();
    // The data stay in the file: none is kept here.
    std::string GetData() const { return {}; }

    bool IsOpen() const { return fileStream != nullptr; }

    int32_t expected = -1;
    int32_t received = 0;
    std::filesystem::path filepath;
    bool canceled = false;

  private:
    void Close();
    std::FILE* fileStream = nullptr;
};

}  // namespace net
