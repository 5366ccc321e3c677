// Remote pictures (avatars, banners): fetched over http(s), decoded to RGBA, kept in a disk cache with a
// life.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Picture.h"

namespace engine {
class TimeSource;
}

namespace net {

class HttpClient;

enum class PictureError { None, InvalidUrl, Download, Decode, TooLarge };

const char* ToString(PictureError error);

struct PictureResult {
    PictureError error = PictureError::None;
    std::string message;
    engine::Picture picture;
    bool fromCache = false;
    bool Ok() const { return error == PictureError::None; }
};

// Decodes PNG, JPEG, GIF, BMP and WEBP bytes. The size is read from the header first: a picture larger
// than kMaxSide on a side is refused (TooLarge) without being decoded. A damaged picture or another format
// is an error (Decode), never a crash.
PictureResult DecodePicture(const std::string& bytes);

// A pending picture. Dropping the handle (the requester went away) cancels it: the callback never runs.
class PictureHandle {
  public:
    PictureHandle() = default;
    ~PictureHandle() { Cancel(); }
    PictureHandle(PictureHandle&& other) noexcept;
    PictureHandle& operator=(PictureHandle&& other) noexcept;
    PictureHandle(const PictureHandle&) = delete;
    PictureHandle& operator=(const PictureHandle&) = delete;

    void Cancel();
    bool Active() const;

  private:
    friend class RemotePictures;
    struct Core;
    PictureHandle(std::weak_ptr<Core> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    std::weak_ptr<Core> core_;
    uint64_t id_ = 0;
};

class RemotePictures {
  public:
    static constexpr double kDefaultLifeSeconds = 3600;

    // `time` dates the cache entries; it must count the same way across runs (wall time) in the client,
    // and may be a manual source in tests. Entries live in `cacheDir`.
    RemotePictures(HttpClient& http, const engine::TimeSource& time, std::filesystem::path cacheDir);
    ~RemotePictures();
    RemotePictures(const RemotePictures&) = delete;
    RemotePictures& operator=(const RemotePictures&) = delete;

    static RemotePictures* Current();

    // Serves the picture from the cache while its entry is younger than `lifeSeconds` (0: never cached),
    // otherwise downloads it and stores it. The callback runs on the main thread, in Poll() or in the
    // HTTP client's Poll(), never inside this call.
    [[nodiscard]] PictureHandle Load(const std::string& url, double lifeSeconds,
                                     std::function<void(const PictureResult&)> done);

    // Delivers the cache hits found since the last call; register it beside HttpClient::Poll().
    void Poll();

    // Forgets every stored picture.
    void ClearCache();

    const std::filesystem::path& CacheDir() const;

    // Pictures wider or taller than this are refused instead of decoded.
    static constexpr int kMaxSide = 4096;

  private:
    std::shared_ptr<PictureHandle::Core> core_;
    RemotePictures* previous_ = nullptr;
};

}  // namespace net
