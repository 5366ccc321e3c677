// Writes small RGB pictures as PNG (stored, uncompressed), for the default avatars and banners.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace devserver {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// `pixel(x, y)` gives each pixel, rows from the top.
std::string EncodePng(int width, int height, const std::function<Rgb(int x, int y)>& pixel);

}  // namespace devserver
