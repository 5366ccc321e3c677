// UTF-16 unit counting over UTF-8 bytes, without converting the text.
#include "core/format/Utf16.h"

#include <cstdint>

namespace core::utf16 {

namespace {

struct Step {
    size_t bytes;  // bytes of the character at the position
    size_t units;  // its UTF-16 units
};

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one character leniently: anything malformed is one byte worth one unit (as a replacement
// character would be).
Step Next(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    uint32_t cp = 0;
    if (c < 0x80) return {1, 1};
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return {1, 1};
    }
    if (i + len > s.size()) return {1, 1};
    for (size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(cc)) return {1, 1};
        cp = (cp << 6) | (cc & 0x3F);
    }
    const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {1, 1};
    return {len, cp >= 0x10000 ? size_t{2} : size_t{1}};
}

}  // namespace

size_t Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const Step step = Next(utf8, i);
        i += step.bytes;
        units += step.units;
    }
    return units;
}

std::string_view Prefix(std::string_view utf8, size_t units) {
    size_t taken = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const Step step = Next(utf8, i);
        if (taken + step.units > units) break;
        taken += step.units;
        i += step.bytes;
    }
    return utf8.substr(0, i);
}

}  // namespace core::utf16
