/*
 * Builds the strings the effects show or play. The money texts put a sign before the shortened
 * amount and colour the result; UpperText decodes one UTF-8 character at a time, maps it with
 * UpperOf and encodes it again with Append.
 */
#include "table/effects/EffectParts.h"

#include "core/app/SoundController.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"

namespace table {

namespace {
engine::Color ColorOf(MoneyColor color) {
    switch (color) {
        case MoneyColor::Yellow:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case MoneyColor::Green:
            return {0, 1, 0, 1};
        case MoneyColor::Black:
            break;
    }
    return {0, 0, 0, 1};
}

}  // namespace

// Without a sound controller the bare clip name is returned, so callers get a usable string either
// way.
std::string TinhTienClip() {
    return core::SoundController::instance ? core::SoundController::instance->Clip("TinhTien") : "TinhTien";
}

std::string WinText(int64_t amount, MoneyColor color) {
    return core::ToolFormat::SetTextFontBitmap("+" + core::ToolFormat::Format_MoneyKMB(amount),
                                               ColorOf(color));
}

// The minus comes from the prefix alone, hence the absolute value. The saturating form matters for
// the lowest int64_t, which has no positive counterpart.
std::string LossText(int64_t amount, MoneyColor color) {
    return core::ToolFormat::SetTextFontBitmap(
        "-" + core::ToolFormat::Format_MoneyKMB(core::SaturatingAbs(amount)), ColorOf(color));
}

// Zero takes the plus form.
std::string MoneyText(int64_t amount, MoneyColor color) {
    return amount < 0 ? LossText(amount, color) : WinText(amount, color);
}

}  // namespace table

namespace table {

namespace {
// In the paired ranges a capital sits just before its small letter, so parity tells them apart:
// small letters are odd in most of them but even from 0x139 to 0x148. For example 0x1EA1 is odd
// and becomes 0x1EA0. 0xF7 is the division sign, which has no capital.
char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c >= 0x100 && c <= 0x137 && (c & 1)) return c - 1;
    if (c >= 0x139 && c <= 0x148 && !(c & 1)) return c - 1;
    if (c >= 0x14A && c <= 0x177 && (c & 1)) return c - 1;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;
    if (c >= 0x1EA0 && c <= 0x1EF9 && (c & 1)) return c - 1;
    return c;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::string UpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The leading byte gives the sequence length; 0 marks a byte that cannot start a
        // character.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text fails here, before the loop below could read
        // past it.
        bool whole = n > 0 && i + n <= text.size();
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; whole && k < n; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) whole = false;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!whole) {
            // Not UTF-8 here: the byte is kept as it is.
            out += text[i];
            // Moving on by a single byte lets decoding pick up again at the next valid character.
            ++i;
            continue;
        }
        Append(out, UpperOf(c));
        i += n;
    }
    return out;
}

}  // namespace table
