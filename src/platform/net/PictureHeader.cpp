// Picture headers read by hand: just enough of each format to learn its size before anything is decoded.
#include "platform/net/PictureHeader.h"

#include <algorithm>
#include <cstring>

namespace net {
namespace {

// The cast keeps bytes from 0x80 up positive where char is signed. Neither this nor the readers
// below check bounds; the caller must have done so.
uint32_t Byte(std::string_view b, size_t at) {
    return static_cast<unsigned char>(b[at]);
}
uint32_t Be16(std::string_view b, size_t at) {
    return Byte(b, at) << 8 | Byte(b, at + 1);
}
uint32_t Be32(std::string_view b, size_t at) {
    return Be16(b, at) << 16 | Be16(b, at + 2);
}
uint32_t Le16(std::string_view b, size_t at) {
    return Byte(b, at) | Byte(b, at + 1) << 8;
}
uint32_t Le24(std::string_view b, size_t at) {
    return Le16(b, at) | Byte(b, at + 2) << 16;
}
uint32_t Le32(std::string_view b, size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}
// The length test comes first, so a short input gives false instead of making substr throw.
bool StartsWith(std::string_view b, size_t at, std::string_view magic) {
    return b.size() >= at + magic.size() && b.substr(at, magic.size()) == magic;
}

std::optional<PictureHeader> Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

// After the 8-byte signature come the chunk's length and its name at 12, then the width at 16 and
// the height at 20, hence the 24 bytes.
std::optional<PictureHeader> Png(std::string_view b, std::string* why) {
    if (b.size() < 24 || !StartsWith(b, 12, "IHDR")) return Refuse(why, "PNG without its header chunk");
    return PictureHeader{"PNG", Be32(b, 16), Be32(b, 20)};
}

bool IsFrameHeader(uint32_t marker) {
    // SOF0-SOF15 but DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks from segment to segment until a frame header turns up. Expects the two-byte start marker
// to have been matched by ReadPictureHeader.
std::optional<PictureHeader> Jpeg(std::string_view b, std::string* why) {
    size_t at = 2;
    while (true) {
        if (at >= b.size() || Byte(b, at) != 0xFF) return Refuse(why, "JPEG without a frame header");
        while (at < b.size() && Byte(b, at) == 0xFF) ++at;  // fill bytes
        if (at >= b.size()) return Refuse(why, "JPEG cut short");
        const uint32_t marker = Byte(b, at++);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length follows
        // Start of image, end of image and start of scan: past these no frame header can be found
        // by stepping over lengths.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return Refuse(why, "JPEG without a frame header before its data");
        if (at + 2 > b.size()) return Refuse(why, "JPEG cut short");
        const uint32_t length = Be16(b, at);
        if (length < 2 || at + length > b.size()) return Refuse(why, "JPEG segment longer than the file");
        if (IsFrameHeader(marker)) {
            // The 8 bytes are the length itself (2), the sample precision (1), the height (2), the
            // width (2) and the component count (1).
            if (length < 8) return Refuse(why, "JPEG frame header too short");
            const uint32_t height = Be16(b, at + 3), width = Be16(b, at + 5);
            // A height of 0 is given later in the file, after the data it would have to be checked before.
            if (height == 0) return Refuse(why, "JPEG whose height follows its data");
            return PictureHeader{"JPG", width, height};
        }
        // The length counts its own two bytes but not the marker. With FF E0 at offset 2 and a
        // length of 16, at is 4 here and moves to 20, the next marker.
        at += length;
    }
}

std::optional<PictureHeader> Gif(std::string_view b, std::string* why) {
    if (b.size() < 13) return Refuse(why, "GIF cut short");
    const uint32_t screenWidth = Le16(b, 6), screenHeight = Le16(b, 8), flags = Byte(b, 10);
    // The top flag bit announces a colour table of 3 * 2^(n+1) bytes, n being the low three bits.
    // Flags of 0xF7 give 768 bytes, so the first block is at 781.
    size_t at = 13 + ((flags & 0x80) ? 3u * (2u << (flags & 7)) : 0u);
    // The decoder makes a picture of the first image, which may be larger than the screen it sits on.
    while (at < b.size()) {
        const uint32_t block = Byte(b, at);
        if (block == 0x2C) {
            // The image block holds its separator, left, top, width at +5 and height at +7, nine
            // bytes in all.
            if (at + 9 > b.size()) return Refuse(why, "GIF cut short");
            return PictureHeader{"GIF", std::max(screenWidth, Le16(b, at + 5)),
                                 std::max(screenHeight, Le16(b, at + 7))};
        }
        if (block != 0x21) return Refuse(why, "GIF without an image");
        at += 2;  // introducer and label, then data blocks up to an empty one
        while (at < b.size() && Byte(b, at) != 0) at += 1 + Byte(b, at);
        // Steps over the empty block that ends the extension. If the data ran out first, at is
        // past the end and the outer loop stops.
        ++at;
    }
    return Refuse(why, "GIF cut short");
}

std::optional<PictureHeader> Bmp(std::string_view b, std::string* why) {
    if (b.size() < 26) return Refuse(why, "BMP cut short");
    const uint32_t info = Le32(b, 14);
    // The oldest header kind has unsigned 16-bit dimensions; the later ones have signed 32-bit
    // ones.
    if (info == 12) return PictureHeader{"BMP", Le16(b, 18), Le16(b, 20)};
    if (info < 16) return Refuse(why, "BMP of an unknown kind");
    // Widened to 64 bits so that negating the lowest 32-bit height cannot overflow. A negative
    // width is passed on as it is, and DecodePicture refuses it.
    const int64_t width = static_cast<int32_t>(Le32(b, 18));
    const int64_t height = static_cast<int32_t>(Le32(b, 22));  // negative: rows from the top
    return PictureHeader{"BMP", width, height < 0 ? -height : height};
}

std::optional<PictureHeader> Webp(std::string_view b, std::string* why) {
    if (b.size() < 30) return Refuse(why, "WEBP cut short");
    // The extended form stores each side less one in 24 bits, so a stored 0 means 1 pixel.
    if (StartsWith(b, 12, "VP8X")) return PictureHeader{"WEBP", Le24(b, 24) + 1, Le24(b, 27) + 1};
    if (StartsWith(b, 12, "VP8L")) {
        if (Byte(b, 20) != 0x2F) return Refuse(why, "WEBP lossless without its signature");
        // Two 14-bit fields, each side less one, with the width lowest: 639 | 479 << 14 reads as
        // 640x480.
        const uint32_t bits = Le32(b, 21);
        return PictureHeader{"WEBP", (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    if (StartsWith(b, 12, "VP8 ")) {
        if (!StartsWith(b, 23, "\x9d\x01\x2a")) return Refuse(why, "WEBP without its frame start");
        // The top two bits of each field are a scaling hint, not part of the size, and are masked
        // off.
        return PictureHeader{"WEBP", Le16(b, 26) & 0x3FFF, Le16(b, 28) & 0x3FFF};
    }
    return Refuse(why, "WEBP of an unknown kind");
}

}  // namespace

// Picks the format by the leading bytes alone, never by a file name. RIFF is a container for other
// formats too, so WEBP is also looked for at offset 8, behind the RIFF size.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes, std::string* why) {
    if (StartsWith(bytes, 0, "\x89PNG\r\n\x1a\n")) return Png(bytes, why);
    if (StartsWith(bytes, 0, "\xff\xd8")) return Jpeg(bytes, why);
    if (StartsWith(bytes, 0, "GIF87a") || StartsWith(bytes, 0, "GIF89a")) return Gif(bytes, why);
    if (StartsWith(bytes, 0, "BM")) return Bmp(bytes, why);
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WEBP")) return Webp(bytes, why);
    return Refuse(why, "not a PNG, JPEG, GIF, BMP or WEBP picture");
}

}  // namespace net
