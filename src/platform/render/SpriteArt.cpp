/*
 * Decides from a sprite's name alone what is drawn in place of a picture. ClassifySprite looks at
 * the name in two ways: split into words for colours and close buttons, and lower-cased as a whole
 * for the other kinds. Its tests run in a fixed order and the first match wins, so moving one
 * changes what some names become. The colour is settled before the kind, and a few kinds then
 * replace it. Nothing is remembered between calls, so equal names get equal art.
 */
#include "platform/render/SpriteArt.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace render {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of UTF-8 text can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Contains(const std::string& haystack, std::string_view needle) {
    return haystack.find(needle) != std::string::npos;
}

// Expects lower-case text and compares all of it, so "10" is not taken for "1". `rank` is written
// only on a match.
bool CardRank(std::string_view text, std::string& rank) {
    static const std::array<std::pair<std::string_view, std::string_view>, 13> kRanks{{
        {"1", "A"},
        {"2", "2"},
        {"3", "3"},
        {"4", "4"},
        {"5", "5"},
        {"6", "6"},
        {"7", "7"},
        {"8", "8"},
        {"9", "9"},
        {"10", "10"},
        {"j", "J"},
        {"q", "Q"},
        {"k", "K"},
    }};
    for (auto& [key, shown] : kRanks) {
        if (text == key) {
            rank = shown;
            return true;
        }
    }
    return false;
}

// Like CardRank, matches the whole text and leaves both outputs alone when nothing fits.
bool CardSuit(std::string_view text, std::string& symbol, bool& red) {
    struct SuitText {
        std::string_view key, symbol;
        bool red;
    };
    static const std::array<SuitText, 4> kSuits{{
        {"bich", "\xE2\x99\xA0", false},   // spade
        {"chuon", "\xE2\x99\xA3", false},  // club
        {"ro", "\xE2\x99\xA6", true},      // diamond
        {"co", "\xE2\x99\xA5", true},      // heart
    }};
    for (auto& s : kSuits) {
        if (text == s.key) {
            symbol = s.symbol;
            red = s.red;
            return true;
        }
    }
    return false;
}

// "1000" -> "1K", "2500000" -> "2.5M": a chip is too small for long numbers.
std::string ShortValue(const std::string& digits) {
    // Keeps std::stoll within range, as it throws on overflow; longer values are shown digit by
    // digit.
    if (digits.size() > 15) return digits;
    long long v = std::stoll(digits);
    // Largest unit first, otherwise 2500000 would come out as "2500K".
    static const std::array<std::pair<long long, const char*>, 3> kUnits{
        {{1000000000LL, "B"}, {1000000LL, "M"}, {1000LL, "K"}}};
    for (auto& [unit, suffix] : kUnits) {
        if (v >= unit) {
            long long whole = v / unit;
            // One decimal, cut off and not rounded: 1990 gives 990 * 10 / 1000 = 9, so "1.9K",
            // while 1050 gives 0 and shows "1K".
            long long tenth = (v % unit) * 10 / unit;
            return std::to_string(whole) + (tenth ? "." + std::to_string(tenth) : "") + suffix;
        }
    }
    return std::to_string(v);
}

// The value of a chip name: its digits, with a trailing k/m/b taken as a multiplier.
std::string ChipValue(const std::string& lower) {
    // Takes the first group of digits only. "chip5k" collects "5", the k makes it "5000", and
    // ShortValue turns that into "5K".
    std::string digits;
    size_t i = 0;
    while (i < lower.size() && !std::isdigit(static_cast<unsigned char>(lower[i]))) ++i;
    while (i < lower.size() && std::isdigit(static_cast<unsigned char>(lower[i]))) digits += lower[i++];
    if (digits.empty()) return "";
    if (i < lower.size()) {
        if (lower[i] == 'k') digits += "000";
        if (lower[i] == 'm') digits += "000000";
        if (lower[i] == 'b') digits += "000000000";
    }
    return ShortValue(digits);
}

// The words of a name: split at anything not a letter or digit and where a lower-case letter meets an
// upper-case one ("btnCloseRed" -> btn, close, red), lower-cased.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    char previous = 0;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Only lower case followed by upper case splits without a separator: "btnX" gives btn and
        // x, but "BTNClose" stays one word, and so does "btn2Red" because a digit is not lower
        // case.
        const bool boundary =
            !std::isalnum(u) || (std::isupper(u) && std::islower(static_cast<unsigned char>(previous)));
        if (boundary && !word.empty()) {
            words.push_back(word);
            word.clear();
        }
        if (std::isalnum(u)) word += static_cast<char>(std::tolower(u));
        previous = c;
    }
    // The last word has no boundary after it, so it is added here.
    if (!word.empty()) words.push_back(word);
    return words;
}

std::optional<engine::Color> ColourWord(const std::vector<std::string>& words) {
    static const std::array<std::pair<std::string_view, engine::Color>, 12> kColours{{
        {"red", {0.82f, 0.16f, 0.16f, 1}},
        {"green", {0.18f, 0.66f, 0.26f, 1}},
        {"blue", {0.20f, 0.42f, 0.85f, 1}},
        {"yellow", {0.95f, 0.80f, 0.15f, 1}},
        {"orange", {0.95f, 0.55f, 0.12f, 1}},
        {"purple", {0.55f, 0.27f, 0.75f, 1}},
        {"violet", {0.55f, 0.27f, 0.75f, 1}},
        {"pink", {0.95f, 0.47f, 0.70f, 1}},
        {"grey", {0.55f, 0.55f, 0.57f, 1}},
        {"gray", {0.55f, 0.55f, 0.57f, 1}},
        {"white", {0.95f, 0.95f, 0.95f, 1}},
        {"black", {0.12f, 0.12f, 0.13f, 1}},
    }};
    // The first colour in the name's own order wins, so "red_blue" is red. Whole words are
    // compared, so "redeem" is no colour.
    for (const std::string& w : words) {
        for (const auto& [word, colour] : kColours) {
            if (w == word) return colour;
        }
    }
    return std::nullopt;
}

bool IsCloseName(const std::vector<std::string>& words) {
    for (size_t i = 0; i < words.size(); ++i) {
        // "btnx" in one case has no boundary to split at, so it is listed as a word of its own.
        if (words[i] == "close" || words[i] == "btnx") return true;
        // "btn_x", "button_x": a lone x after a button word.
        if (words[i] == "x" && i > 0 && (words[i - 1] == "btn" || words[i - 1] == "button")) return true;
    }
    return false;
}

}  // namespace

// The product wraps modulo 2^32, which the hash relies on. Changing the constants or the order of
// the two steps would recolour every sprite whose colour comes from its name.
uint32_t HashName(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

engine::Color ColourFromName(std::string_view name) {
    // A whole hue from 0 to 359, so hue / 60 falls in sectors 0 to 5 and the default case below is
    // sector 5.
    const float hue = static_cast<float>(HashName(name) % 360u);
    const float s = 0.55f, v = 0.80f;
    const float c = v * s;
    // HSV to RGB: c is the strongest channel's share, x the middle one's, and m is added to all
    // three. Hue 90 gives c = 0.44, x = 0.22, m = 0.36 and sector 1, so the colour is (0.58, 0.80,
    // 0.36).
    const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

SpriteArt ClassifySprite(std::string_view name) {
    SpriteArt art;
    const std::vector<std::string> words = Words(name);
    art.color = ColourWord(words).value_or(ColourFromName(name));
    const std::string lower = Lower(name);

    const size_t underscore = lower.find('_');
    // Split at the first underscore, and both halves must match entirely: "10_co" is a card,
    // "10_co_2" is not.
    if (underscore != std::string::npos &&
        CardRank(std::string_view(lower).substr(0, underscore), art.rank) &&
        CardSuit(std::string_view(lower).substr(underscore + 1), art.suit, art.red)) {
        art.kind = SpriteArt::Kind::CardFace;
        art.color = {1, 1, 1, 1};
        return art;
    }
    // CardRank may have matched before CardSuit failed: "5_chip" leaves "5" in the rank, which
    // must not stay on a chip.
    art.rank.clear();
    // "card" and "labai" must be the whole name, while the other two count anywhere in it.
    if (Contains(lower, "back") || Contains(lower, "latbai") || lower == "card" || lower == "labai") {
        art.kind = SpriteArt::Kind::CardBack;
        return art;
    }
    // Tested before buttons, so "btn_chip_500" is a chip labelled "500".
    if (Contains(lower, "chip") || Contains(lower, "phinh")) {
        art.kind = SpriteArt::Kind::Chip;
        art.label = ChipValue(lower);
        return art;
    }
    // Must come before the button test, which would also accept "btn_close".
    if (IsCloseName(words)) {
        art.kind = SpriteArt::Kind::Close;
        // Without a colour word a close button is red, not the hash colour set above.
        art.color = ColourWord(words).value_or(engine::Color{0.80f, 0.22f, 0.20f, 1});
        return art;
    }
    if (lower.starts_with("btn") || lower.starts_with("button") || Contains(lower, "_btn")) {
        art.kind = SpriteArt::Kind::Button;
        return art;
    }
    if (Contains(lower, "panel") || Contains(lower, "popup") || Contains(lower, "bg") ||
        Contains(lower, "khung") || Contains(lower, "frame")) {
        art.kind = SpriteArt::Kind::Panel;
        return art;
    }
    // Nothing matched, so the kind stays Other. The kinds listed after Other in the enum are not
    // produced by this function.
    return art;
}

bool IsSafeAssetName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    // Refused anywhere in the name, so "a..b" fails too.
    if (name.find("..") != std::string_view::npos) return false;
    // Read as unsigned char so that UTF-8 bytes above 0x7F pass; as negative chars they would
    // count as below 0x20 and be refused.
    for (unsigned char c : name) {
        if (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == 0x7f) return false;
    }
    return true;
}

}  // namespace render
