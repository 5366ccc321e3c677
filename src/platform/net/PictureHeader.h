// The format and the dimensions of a picture file, read from its header without decoding it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

struct PictureHeader {
    const char* type = "";  // SDL_image's name of the decoder: "PNG", "JPG", "GIF", "BMP" or "WEBP"
    int64_t width = 0;
    int64_t height = 0;
};

// PNG (IHDR), JPEG (the first frame header), GIF (the larger of the screen and the first image), BMP and
// WEBP. Nothing for another format or a header cut short or inconsistent, with the reason in `why`.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes, std::string* why = nullptr);

}  // namespace net
