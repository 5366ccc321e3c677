// shotcompare CLIENT.png DISPLAY.xwd: does the client's own picture of its window match what the X server
// shows in that window? Prints the share of pixels whose colour differs by more than a channel threshold
// and the mean difference, and exits 0 when both are within the limits given (1 beyond, 2 unreadable).
//
//   shotcompare CLIENT.png DISPLAY.xwd [MAX_DIFFERING_SHARE=0.02] [CHANNEL_THRESHOLD=32] [MAX_MEAN=3]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Both loaders fill this same tightly packed form, so `rgb` holds exactly width * height * 3 bytes
// with no row padding. That lets main compare two pictures index by index once their sizes agree.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
};

// Returns false with `out` untouched, since nothing is written until both SDL calls have
// succeeded. The SDL error text stays set for main to print.
bool LoadPng(const char* file, Picture& out) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return false;
    // RGB24 puts the bytes in memory as red, green, blue on any host, the order LoadXwd also
    // writes.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    out.width = rgb->w;
    out.height = rgb->h;
    out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than width * 3. A
        // 5 pixel row has 15 bytes of colour but may take 16 in the surface.
        const auto* row = static_cast<const uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
        std::copy(row, row + out.width * 3, out.rgb.begin() + static_cast<size_t>(y) * out.width * 3);
    }
    SDL_FreeSurface(rgb);
    return true;
}

// Does no bounds check: the caller must make sure that `at + 3` is inside the buffer.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Counts the zero bits below a channel mask, so 0x00FF0000 gives 16. The test for a zero mask ends
// the loop, which would otherwise never meet a set bit; such a mask gives 0.
int Shift(uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
}

// A window dump as xwd writes it: a big-endian header, a colour map, then Z-pixmap rows of 24 or 32 bits
// a pixel in the byte order the header names.
bool LoadXwd(const char* file, Picture& out, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty and is refused here too. The highest field read
    // below ends at byte 79, so 100 bytes cover them all.
    if (b.size() < 100) return (why = "too short for a header"), false;
    const uint32_t headerSize = Be32(b, 0), version = Be32(b, 4), format = Be32(b, 8);
    const uint32_t width = Be32(b, 16), height = Be32(b, 20), byteOrder = Be32(b, 28);
    const uint32_t bitsPerPixel = Be32(b, 44), bytesPerLine = Be32(b, 48);
    const uint32_t red = Be32(b, 56), green = Be32(b, 60), blue = Be32(b, 64), colours = Be32(b, 76);
    if (version != 7 || format != 2) return (why = "not a version 7 Z-pixmap dump"), false;
    if (bitsPerPixel != 32 && bitsPerPixel != 24) return (why = "not 24 or 32 bits a pixel"), false;
    if (width == 0 || height == 0 || width > 8192 || height > 8192) return (why = "no sensible size"), false;
    // The pixels follow the header and a colour map of 12 bytes an entry. With a header of 107
    // bytes and 256 colours they start at 107 + 3072 = 3179.
    const size_t start = size_t{headerSize} + size_t{colours} * 12;
    // Rows may be padded, so a line may be longer than its pixels but not shorter. Together the
    // two tests keep the pixel reads below inside the buffer; size_t keeps the product from
    // wrapping at 32 bits.
    if (bytesPerLine < width * (bitsPerPixel / 8) || b.size() < start + size_t{bytesPerLine} * height)
        return (why = "the pixels are cut short"), false;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgb.resize(size_t{width} * height * 3);
    const int bytes = static_cast<int>(bitsPerPixel / 8);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = &b[start + size_t{y} * bytesPerLine + size_t{x} * bytes];
            uint32_t v = 0;
            // Byte order 0 means the lowest byte comes first. The bytes 01 02 03 become 0x030201
            // then, and 0x010203 for the other order.
            for (int i = 0; i < bytes; ++i) v |= uint32_t{p[byteOrder == 0 ? i : bytes - 1 - i]} << (8 * i);
            uint8_t* o = &out.rgb[(size_t{y} * width + x) * 3];
            o[0] = static_cast<uint8_t>((v & red) >> Shift(red));
            o[1] = static_cast<uint8_t>((v & green) >> Shift(green));
            o[2] = static_cast<uint8_t>((v & blue) >> Shift(blue));
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 6) {
        std::fprintf(stderr,
                     "usage: shotcompare CLIENT.png DISPLAY.xwd [MAX_SHARE] [THRESHOLD] [MAX_MEAN]\n");
        return 2;
    }
    const double maxShare = argc > 3 ? std::atof(argv[3]) : 0.02;
    const int threshold = argc > 4 ? std::atoi(argv[4]) : 32;
    const double maxMean = argc > 5 ? std::atof(argv[5]) : 3.0;
    Picture client, display;
    if (!LoadPng(argv[1], client)) {
        std::fprintf(stderr, "shotcompare: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    if (std::string why; !LoadXwd(argv[2], display, why)) {
        std::fprintf(stderr, "shotcompare: cannot read %s: %s\n", argv[2], why.c_str());
        return 2;
    }
    // Both files were readable, so this counts as a mismatch (1) and not as an error (2). The loop
    // below uses one index for both pictures and needs equal sizes.
    if (client.width != display.width || client.height != display.height) {
        std::printf("shotcompare: sizes differ: client %dx%d, display %dx%d\n", client.width, client.height,
                    display.width, display.height);
        return 1;
    }
    size_t differing = 0;
    uint64_t total = 0;
    const size_t pixels = client.rgb.size() / 3;
    for (size_t i = 0; i < pixels; ++i) {
        // A pixel is judged by its worst channel, while the mean takes in all three. Differences
        // of 10, 40 and 0 at threshold 32 make one differing pixel and add 50 to the total.
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(int{client.rgb[i * 3 + c]} - int{display.rgb[i * 3 + c]});
            total += static_cast<uint64_t>(d);
            worst = d > worst ? d : worst;
        }
        if (worst > threshold) ++differing;
    }
    // `pixels` cannot be zero here: LoadXwd refuses an empty picture and the client's size equals
    // the display's.
    const double share = static_cast<double>(differing) / static_cast<double>(pixels);
    const double mean = static_cast<double>(total) / static_cast<double>(pixels * 3);
    std::printf("shotcompare: %dx%d, %.4f of the pixels differ by more than %d, mean difference %.3f\n",
                client.width, client.height, share, threshold, mean);
    // The two limits catch different things: if all channels are off by 4, the share is 0 at the
    // default threshold, but the mean of 4 is beyond 3. A value equal to its limit still passes.
    return share <= maxShare && mean <= maxMean ? 0 : 1;
}
