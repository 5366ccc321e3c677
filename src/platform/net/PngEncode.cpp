/*
 * Encodes an RGBA picture to PNG in memory by giving SDL_image a custom stream whose callbacks
 * write into a byte vector. EncodePng wraps the pixels in a surface, points the stream at a Sink
 * on its own stack, runs the encoder and moves the bytes out.
 */
#include "platform/net/PngEncode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/engine/Log.h"

namespace net {

namespace {
// An SDL stream that grows a byte vector: the encoder writes, and may seek back to patch what it wrote.
struct Sink {
    std::vector<uint8_t> bytes;
    // May lie beyond the end after a seek; the next write then grows the vector and the gap is
    // filled with zeros.
    size_t at = 0;
};

Sink& SinkOf(SDL_RWops* rw) {
    return *static_cast<Sink*>(rw->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(SinkOf(rw).bytes.size());
}
Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Sink& s = SinkOf(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.at)
                                          : SinkSize(rw);
    const Sint64 to = base + offset;
    // SDL_SetError returns -1, which is also how a seek reports failure.
    if (to < 0) return SDL_SetError("seek before the start");
    s.at = static_cast<size_t>(to);
    return to;
}
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    Sink& s = SinkOf(rw);
    const size_t n = size * count;
    // Only ever grows, so patching earlier bytes keeps what follows them.
    if (s.at + n > s.bytes.size()) s.bytes.resize(s.at + n);
    std::memcpy(s.bytes.data() + s.at, data, n);
    s.at += n;
    return count;
}
// Frees the stream but not the Sink, whose bytes EncodePng still needs after the close.
int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

std::optional<std::vector<uint8_t>> EncodePng(const engine::Picture& picture) {
    if (picture.Empty()) {
        engine::log::Warn("png: an empty picture is not encoded");
        return std::nullopt;
    }
    // The surface only borrows the pixels; the encoder reads them and never writes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::log::Warn("png: cannot wrap a {}x{} picture: {}", picture.width, picture.height,
                          SDL_GetError());
        return std::nullopt;
    }
    Sink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    // The 1 makes SDL_image close the stream, on failure too, so rw must not be used or freed
    // afterwards.
    const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        engine::log::Warn("png: cannot encode a {}x{} picture: {}", picture.width, picture.height,
                          IMG_GetError());
        return std::nullopt;
    }
    return std::move(sink.bytes);
}

}  // namespace net
