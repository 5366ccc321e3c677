// Money and name formatting of ToolFormat: pure text rules, no widget involved.
#include "core/format/ToolFormat.h"

#include <algorithm>
#include <cmath>

#include "core/format/Utf16.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {

std::string Grouped(uint64_t value) {
    std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// The amount divided in double precision by the band's divisor, rounded half away from zero, grouped,
// then the band's letter. Only positive amounts get here, and any uint64 divided by at least 1000 fits.
std::string Shortened(uint64_t amount, double divisor, char letter) {
    const double rounded = std::round(static_cast<double>(amount) / divisor);
    return Grouped(static_cast<uint64_t>(rounded)) + letter;
}

// From a million up both shortening rules agree.
std::string FromAMillion(uint64_t amount) {
    if (amount >= 1'000'000'000'000) return Shortened(amount, 1e9, 'B');
    if (amount >= 1'000'000'000) return Shortened(amount, 1e6, 'M');
    return Shortened(amount, 1e3, 'K');
}

size_t AtLeastOne(int length) {
    return length < 1 ? 1 : static_cast<size_t>(length);
}

// The first `keep` units and the marker when the name is longer than `limit` units, else the name.
std::string Cut(std::string_view name, size_t limit, size_t keep, std::string_view marker) {
    if (utf16::Length(name) <= limit) return std::string(name);
    std::string out(utf16::Prefix(name, keep));
    out += marker;
    return out;
}

}  // namespace

std::string ToolFormat::CountUnit(const std::string& key, int64_t count) {
    const std::string one = key + "_1";
    return ui::Localization::Get(count == 1 && ui::Localization::Exists(one) ? one : key);
}

std::string ToolFormat::Format_Money(int64_t amount) {
    if (amount <= 0) return "0";
    return Grouped(static_cast<uint64_t>(amount));
}

std::string ToolFormat::Format_MoneyKMB(int64_t amount) {
    if (amount <= 0) return "0";
    return Format_MagnitudeKMB(static_cast<uint64_t>(amount));
}

std::string ToolFormat::Format_MagnitudeKMB(uint64_t magnitude) {
    if (magnitude < 1'000'000) return Grouped(magnitude);
    return FromAMillion(magnitude);
}

uint64_t ToolFormat::Magnitude(int64_t amount) {
    // Negated in unsigned arithmetic: the smallest int64 has no positive counterpart of its own type.
    return amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
}

std::string ToolFormat::Format_MoneyBMK(int64_t amount) {
    if (amount <= 0) return "0";
    if (amount < 1'000) return Grouped(static_cast<uint64_t>(amount));
    if (amount < 1'000'000) {
        // Thousands with at most three decimals: the amount itself holds exactly those digits, so the
        // integer split equals the rounded quotient and never shows a binary-fraction artefact.
        std::string out = std::to_string(amount / 1000);
        std::string fraction = std::to_string(1000 + amount % 1000).substr(1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (!fraction.empty()) out += "." + fraction;
        return out + "K";
    }
    return FromAMillion(static_cast<uint64_t>(amount));
}

std::string ToolFormat::ShowUserName(std::string_view name, int maxLength) {
    const size_t n = AtLeastOne(maxLength);
    return Cut(name, n, n - 1, "..");
}

std::string ToolFormat::FormatNameInTable(std::string_view name, int maxLength) {
    if (name.empty()) return {};
    const size_t n = AtLeastOne(maxLength);
    return Cut(name, n, n - 1, "...");
}

std::string ToolFormat::NameWinJackpot(std::string_view name, int width) {
    const size_t n = AtLeastOne(width);
    const size_t length = utf16::Length(name);
    if (length > n) return Cut(name, n, n, "...");
    return std::string(n - length, ' ') + std::string(name);
}

namespace {
// The engine's named colours, compared as the toolkit compares colours: a squared distance below 1e-10.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

// The length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

std::string ToolFormat::SetTextFontBitmap(std::string_view text, const engine::Color& color) {
    static const engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static const engine::Color kBlack{0, 0, 0, 1};
    static const engine::Color kGreen{0, 1, 0, 1};
    std::string_view suffix;
    if (SameColor(color, kYellow)) {
        suffix = "vang";
    } else if (SameColor(color, kBlack)) {
        suffix = "den";
    } else if (SameColor(color, kGreen)) {
        suffix = "xanh";
    } else {
        return {};
    }
    std::string out;
    out.reserve(text.size() * (1 + suffix.size()));
    for (size_t i = 0; i < text.size();) {
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.append(text.substr(i, n));
        out.append(suffix);
        i += n;
    }
    return out;
}

}  // namespace core
