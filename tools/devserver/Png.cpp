/*
 * Encodes a picture as an 8-bit RGB PNG without compressing it. EncodePng collects the rows from
 * the pixel callback, wraps them in a zlib stream and writes the signature and the three chunks in
 * the order the format demands. Everything is built in memory, so the result is slightly larger
 * than the raw pixels.
 */
#include "devserver/Png.h"

#include <array>
#include <vector>

namespace devserver {

namespace {

// The CRC-32 that PNG uses, with a table built on the first call. Inverting on entry and on exit
// lets a result be passed back as `crc` to continue over more data.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Highest byte first, as PNG and the zlib checksum need: 258 becomes 00 00 01 02.
void PutU32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// The length counts the data alone, while the checksum covers the type and the data. `type` must
// have four characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    PutU32(out, Crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::vector<uint8_t>& raw) {
    std::string out("\x78\x01", 2);
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, so 70000 bytes make blocks of 65535 and 4465, the
    // second marked as last. The loop tests at its end so that empty input still yields the one
    // final block a stream needs.
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, unlike the other numbers
        // here.
        out += static_cast<char>(n & 0xff);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(~n & 0xff);
        out += static_cast<char>((~n >> 8) & 0xff);
        out.append(reinterpret_cast<const char*>(raw.data() + pos), n);
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes, which closes the zlib stream.
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(out, (b << 16) | a);
    return out;
}

}  // namespace

std::string EncodePng(int width, int height, const std::function<Rgb(int x, int y)>& pixel) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type, so a 2x2 picture has 2 * (1 + 6) = 14 raw bytes.
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const Rgb p = pixel(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b});
        }
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", StoredZlib(raw));
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace devserver
