// Picture files made in memory for tests: a PNG whose pixels tell where they are.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace testing_support {

// The bytes `write` puts into a memory stream (up to 64 KiB).
template <class Write>
std::string WrittenBytes(Write write) {
    std::string out(1 << 16, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    write(rw);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

// A w x h PNG whose pixel (x, y) is (x, y, 200, 255), encoded by SDL_image.
inline std::string MakePng(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            row[x * 4 + 0] = static_cast<uint8_t>(x);
            row[x * 4 + 1] = static_cast<uint8_t>(y);
            row[x * 4 + 2] = 200;
            row[x * 4 + 3] = 255;
        }
    }
    std::string out = WrittenBytes([&](SDL_RWops* rw) { IMG_SavePNG_RW(s, rw, 0); });
    SDL_FreeSurface(s);
    return out;
}

}  // namespace testing_support
