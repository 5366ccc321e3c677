// Per-frame and per-request costs of the platform services: the idle HTTP poll, address checks, picture
// decoding.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "platform/net/Http.h"
#include "platform/net/RemotePictures.h"
#include "platform/net/Url.h"
#include "platform/services/CallQueue.h"

namespace {

void BM_HttpIdlePoll(benchmark::State& state) {
    net::HttpClient http;
    // No request is started on this client, so each poll finds nothing in flight.
    for (auto _ : state) http.Poll();
}
BENCHMARK(BM_HttpIdlePoll);

void BM_ServicesIdleDrain(benchmark::State& state) {
    services::CallQueue calls;
    for (auto _ : state) benchmark::DoNotOptimize(calls.Drain());
}
BENCHMARK(BM_ServicesIdleDrain);

void BM_NormalizeWebUrl(benchmark::State& state) {
    // The raw space in the file name gives the normalizer input that is not yet a valid URL.
    const std::string url = "https://cdn.example.com/avatars/2024/10/ava 1234567.png?size=128&t=1730000000";
    for (auto _ : state) benchmark::DoNotOptimize(net::NormalizeWebUrl(url));
}
BENCHMARK(BM_NormalizeWebUrl);

void BM_DecodeAvatarPng(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    // The product wraps modulo 2^32 and the shift clears its top byte, so the OR alone sets alpha
    // to 255: i = 1 gives 0xff9e3779.
    for (int i = 0; i < side * side; ++i)
        static_cast<uint32_t*>(s->pixels)[i] = 0xff000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    // A memory stream cannot grow, so room is made first: 135,168 bytes for side 128, against
    // 65,536 of raw pixels.
    std::string png(side * side * 8 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The 0 keeps the stream open, since its position then tells the encoded length.
    IMG_SavePNG_RW(s, rw, 0);
    png.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    for (auto _ : state) benchmark::DoNotOptimize(net::DecodePicture(png));
}
// The second size has sixteen times the pixels of the first.
BENCHMARK(BM_DecodeAvatarPng)->Arg(128)->Arg(512);

}  // namespace
