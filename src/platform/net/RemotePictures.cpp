/*
 * Loads pictures by web address, through a disk cache, and hands each to a callback as RGBA
 * pixels. Load either queues an answer (a bad address or a fresh cache entry) for the next Poll,
 * or starts a download whose completion arrives through HttpClient's own Poll, so both must be
 * polled. The state sits in a shared Core that handles and download callbacks hold only weakly,
 * and a request is live exactly while its id is in the Core's map. Both routes decode with
 * DecodePicture and end in Deliver.
 */
#include "platform/net/RemotePictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/FileBytes.h"
#include "platform/net/Http.h"
#include "platform/net/PictureHeader.h"
#include "platform/net/Url.h"

namespace net {

namespace {

RemotePictures* gCurrent = nullptr;
// Bounds the download as well as what DecodePicture accepts, from the cache included.
constexpr int64_t kMaxPictureBytes = 16LL * 1024 * 1024;

std::string CacheKey(const std::string& url) {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a: the stored address settles any collision
    // Unsigned, so that bytes from 0x80 up are not sign-extended into the upper bits of the hash.
    for (unsigned char c : url) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // Sixteen hexadecimal digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

PictureResult Fail(PictureError error, std::string message) {
    PictureResult r;
    r.error = error;
    r.message = std::move(message);
    return r;
}

}  // namespace

const char* ToString(PictureError error) {
    switch (error) {
        case PictureError::None:
            return "none";
        case PictureError::InvalidUrl:
            return "invalid address";
        case PictureError::Download:
            return "download failed";
        case PictureError::Decode:
            return "not a readable picture";
        case PictureError::TooLarge:
            return "picture too large";
    }
    return "failed";
}

// Checks run from cheap to costly: file size, header, then the decoder. The limits are inclusive,
// so a side of exactly kMaxSide passes.
PictureResult DecodePicture(const std::string& bytes) {
    if (bytes.empty()) return Fail(PictureError::Decode, "empty picture");
    if (bytes.size() > static_cast<size_t>(kMaxPictureBytes))
        return Fail(PictureError::TooLarge, "picture file too large");
    // The size comes from the header, before anything is decoded: a small file may declare a picture
    // whose pixels would not fit in memory.
    std::string why;
    const auto header = ReadPictureHeader(bytes, &why);
    if (!header) return Fail(PictureError::Decode, why);
    if (header->width <= 0 || header->height <= 0)
        return Fail(PictureError::Decode, std::string(header->type) + " without pixels");
    if (header->width > RemotePictures::kMaxSide || header->height > RemotePictures::kMaxSide) {
        return Fail(PictureError::TooLarge, std::string(header->type) + " of " +
                                                std::to_string(header->width) + "x" +
                                                std::to_string(header->height) + " refused before decoding");
    }
    // The stream borrows bytes, which outlive it here. The cast to int cannot overflow, since the
    // size was held to 16 MiB above.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Fail(PictureError::Decode, SDL_GetError());
    // Only the decoder of the format whose header was read may run.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, header->type);
    if (!loaded) return Fail(PictureError::Decode, std::string("cannot decode: ") + IMG_GetError());
    // Measured again on the decoded surface, because the decoder may arrive at another size than
    // the header reader did.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > RemotePictures::kMaxSide ||
        loaded->h > RemotePictures::kMaxSide) {
        auto r = Fail(PictureError::TooLarge, "picture of " + std::to_string(loaded->w) + "x" +
                                                  std::to_string(loaded->h) + " refused");
        SDL_FreeSurface(loaded);
        return r;
    }
    // In this format each pixel is four bytes in the order R, G, B, A on any byte order, which the
    // copy below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Fail(PictureError::Decode, SDL_GetError());
    PictureResult r;
    r.picture.width = rgba->w;
    r.picture.height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    r.picture.rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the result
    // has no padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(r.picture.rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                    row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return r;
}

// Keeps references to the HTTP client and the clock, so both must outlive every use of it.
struct PictureHandle::Core {
    HttpClient& http;
    const engine::TimeSource& time;
    std::filesystem::path dir;
    struct Request {
        std::string url;
        // Seconds for which a cached copy may be used. At 0 or below the cache is neither read nor
        // written for this request.
        double life = 0;
        std::function<void(const PictureResult&)> done;
        HttpHandle download;
    };
    std::map<uint64_t, Request> requests;
    // Answers known already inside Load wait here, so that done never runs before the caller has
    // its handle. A cancelled request may leave its id behind; Poll skips it.
    std::vector<std::pair<uint64_t, std::optional<PictureResult>>> ready;  // nullopt: read from the cache
    // Starts at 1, because 0 is what a moved-from handle holds.
    uint64_t nextId = 1;

    Core(HttpClient& h, const engine::TimeSource& t, std::filesystem::path d)
        : http(h), time(t), dir(std::move(d)) {}

    std::filesystem::path DataFile(const std::string& url) const { return dir / (CacheKey(url) + ".img"); }
    std::filesystem::path MetaFile(const std::string& url) const { return dir / (CacheKey(url) + ".json"); }

    // Looks only at the dated entry; a missing or damaged data file is noticed later, in Poll.
    bool Fresh(const std::string& url, double life) const {
        if (life <= 0) return false;
        auto meta = ReadFileBytes(MetaFile(url));
        if (!meta) return false;
        // With exceptions off, broken JSON gives a discarded value, which is not an object and so
        // counts as a miss.
        auto parsed = nlohmann::json::parse(*meta, nullptr, false);
        if (!parsed.is_object() || parsed.value("url", "") != url || !parsed.contains("stored") ||
            !parsed["stored"].is_number())
            return false;
        const double age = time.NowSeconds() - parsed["stored"].get<double>();
        // With a life of 60 and a stored time of 1000, the entry is good at 1059 and stale at
        // 1060. A negative age means the clock went back and is treated as stale.
        return age >= 0 && age < life;
    }

    // The dated entry goes first: without it the data file is never looked at, even if its own
    // removal fails.
    void Forget(const std::string& url) {
        std::error_code ec;
        std::filesystem::remove(MetaFile(url), ec);
        std::filesystem::remove(DataFile(url), ec);
    }

    void Store(const std::string& url, const std::string& bytes) {
        // The data first, the dated entry last: an interrupted store is simply a miss next time.
        nlohmann::json meta = {{"url", url}, {"stored", time.NowSeconds()}};
        if (!engine::WriteFileAtomically(DataFile(url), bytes) ||
            !engine::WriteFileAtomically(MetaFile(url), meta.dump()))
            engine::log::Warn("pictures: could not cache {}", url);
    }

    // Ends a request. An id that is no longer in the map is ignored, so done runs at most once and
    // never after a cancel.
    void Deliver(uint64_t id, const PictureResult& result) {
        auto it = requests.find(id);
        if (it == requests.end()) return;
        auto done = std::move(it->second.done);
        // Erased before the callback runs, so the callback may start or cancel requests without
        // touching this entry, and its handle already reads as inactive.
        requests.erase(it);
        if (!result.Ok()) engine::log::Warn("pictures: {}: {}", result.message, ToString(result.error));
        if (done) done(result);
    }

    // The id must be live, or at() throws. Expects a weak pointer to this same Core: the callback
    // stored in the HTTP client then neither keeps the Core alive nor uses it once it is gone.
    void Download(uint64_t id, std::weak_ptr<Core> self) {
        auto& request = requests.at(id);
        HttpRequest get;
        get.url = request.url;
        get.maxBytes = kMaxPictureBytes;
        get.onDone = [self, id](const HttpResult& r) {
            if (auto core = self.lock()) core->Downloaded(id, r);
        };
        request.download = http.Get(std::move(get));
    }

    void Downloaded(uint64_t id, const HttpResult& r) {
        auto it = requests.find(id);
        if (it == requests.end()) return;
        if (!r.Ok()) {
            Deliver(id, Fail(PictureError::Download, r.message.empty() ? ToString(r.error) : r.message));
            return;
        }
        PictureResult result = DecodePicture(r.body);
        // Stores the bytes as received, and only after they decoded, so an error page sent as a
        // picture never enters the cache. This must come before Deliver, which erases the request
        // it points to.
        if (result.Ok() && it->second.life > 0) Store(it->second.url, r.body);
        Deliver(id, result);
    }
};

PictureHandle::PictureHandle(PictureHandle&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) {
    other.id_ = 0;
}

PictureHandle& PictureHandle::operator=(PictureHandle&& other) noexcept {
    // Without this test, moving a handle onto itself would cancel its own request.
    if (this != &other) {
        // The request held so far is cancelled, not left running without a handle.
        Cancel();
        core_ = std::move(other.core_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void PictureHandle::Cancel() {
    auto core = core_.lock();
    if (!core) return;
    auto it = core->requests.find(id_);
    if (it == core->requests.end()) return;
    // Does nothing when the answer was to come from the cache, as download is then still an empty
    // handle.
    it->second.download.Cancel();
    core->requests.erase(it);
    core_.reset();
}

bool PictureHandle::Active() const {
    auto core = core_.lock();
    return core && core->requests.count(id_) > 0;
}

RemotePictures::RemotePictures(HttpClient& http, const engine::TimeSource& time,
                               std::filesystem::path cacheDir)
    : core_(std::make_shared<PictureHandle::Core>(http, time, std::move(cacheDir))) {
    previous_ = gCurrent;
    gCurrent = this;
}

// Cancels without calling any done. Handles that outlive this object find the Core gone and do
// nothing.
RemotePictures::~RemotePictures() {
    for (auto& [id, request] : core_->requests) request.download.Cancel();
    core_->requests.clear();
    if (gCurrent == this) gCurrent = previous_;
}

RemotePictures* RemotePictures::Current() {
    return gCurrent;
}

const std::filesystem::path& RemotePictures::CacheDir() const {
    return core_->dir;
}

// Never calls done itself, not even for a bad address.
PictureHandle RemotePictures::Load(const std::string& url, double lifeSeconds,
                                   std::function<void(const PictureResult&)> done) {
    auto& core = *core_;
    const uint64_t id = core.nextId++;
    auto normalized = NormalizeWebUrl(url);
    // Keeps the normalized address, which names the cache files, so spellings that normalize alike
    // share one entry. A bad address is kept as given.
    core.requests[id] = {normalized.value_or(url), lifeSeconds, std::move(done), {}};
    if (!normalized) {
        core.ready.emplace_back(id, Fail(PictureError::InvalidUrl, "not an http(s) address: " + url));
    } else if (core.Fresh(*normalized, lifeSeconds)) {
        core.ready.emplace_back(id, std::nullopt);
    } else {
        core.Download(id, core_);
    }
    return PictureHandle(core_, id);
}

void RemotePictures::Poll() {
    auto& core = *core_;
    // Takes the list out first, since a callback may call Load and append to core.ready in the
    // middle of the loop. Such additions wait for the next Poll.
    auto ready = std::move(core.ready);
    core.ready.clear();
    for (auto& [id, failure] : ready) {
        auto it = core.requests.find(id);
        if (it == core.requests.end()) continue;
        if (failure) {
            core.Deliver(id, *failure);
            continue;
        }
        const std::string url = it->second.url;
        auto bytes = ReadFileBytes(core.DataFile(url));
        PictureResult result =
            bytes ? DecodePicture(*bytes) : Fail(PictureError::Decode, "cache entry missing");
        if (!result.Ok()) {
            // A damaged entry is not the picture's fault: drop it and fetch the picture again.
            engine::log::Warn("pictures: cached copy of {} unreadable ({}); fetching again", url,
                              result.message);
            core.Forget(url);
            // The request keeps its id and callback, so the caller's handle stays valid and sees
            // only a later answer.
            core.Download(id, core_);
            continue;
        }
        result.fromCache = true;
        core.Deliver(id, result);
    }
}

// Removes by extension, so any .img or .json file directly in this folder goes, whoever wrote it;
// subfolders are not entered. A folder that cannot be opened gives an empty loop instead of an
// exception. Running requests go on, and one already queued from the cache falls back to a
// download in Poll.
void RemotePictures::ClearCache() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(core_->dir, ec)) {
        const auto ext = entry.path().extension();
        if (ext == ".img" || ext == ".json") std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace net
