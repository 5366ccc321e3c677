/*
 * Turns a named file into the answer to a photo pick: it is checked, read, decoded and handed to
 * the callback through the call queue. A file that fails on the way becomes a cancelled result
 * with a reason, so callers get failures and successes through the same callback.
 */
#include "platform/services/PicturePicker.h"

#include <system_error>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/net/FileBytes.h"
#include "platform/net/RemotePictures.h"
#include "platform/services/CallQueue.h"

namespace services {

namespace {
// A gallery photo is a few megabytes; anything far larger is not read into memory at all.
constexpr std::uintmax_t kMaxFileBytes = 32ULL * 1024 * 1024;

// `cancelled` keeps its default of true, so a refused file counts as a cancel and only `error`
// tells it from backing out.
PickedPicture Refused(const std::filesystem::path& file, std::string why) {
    PickedPicture r;
    r.path = file.string();
    r.error = std::move(why);
    engine::log::Warn("picture picker: {}: {}", r.path, r.error);
    return r;
}
}  // namespace

LocalPicturePicker::LocalPicturePicker(CallQueue& calls, std::filesystem::path file)
    : calls_(calls), file_(std::move(file)) {}

PickedPicture LocalPicturePicker::Read(const std::filesystem::path& file) {
    // No file is a plain cancel: it returns with `error` empty and logs no warning.
    if (file.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Refused(file, "not a readable file");
    // The size is checked before the read; exactly 33,554,432 bytes still passes.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) return Refused(file, "the file is too large to be a photo");
    const auto bytes = net::ReadFileBytes(file);
    if (!bytes) return Refused(file, "cannot be read");
    auto decoded = net::DecodePicture(*bytes);
    if (!decoded.Ok()) return Refused(file, decoded.message);
    PickedPicture r;
    r.cancelled = false;
    r.path = file.string();
    r.picture = std::move(decoded.picture);
    return r;
}

// The path is copied into the queued call, so a later Choose does not change a pick already asked
// for.
void LocalPicturePicker::PickPicture(std::function<void(const PickedPicture&)> done) {
    // As on the phone, the answer comes later, never inside the call that asked.
    calls_.Post(life_, [file = file_, done = std::move(done)] {
        const PickedPicture picked = Read(file);
        // Refused has already logged the other cancels.
        if (picked.cancelled && picked.error.empty()) engine::log::Info("picture picker: nothing chosen");
        if (done) done(picked);
    });
}

}  // namespace services
