/*
 * Splits marked-up text into runs in one pass from left to right. ParseMarkup holds a stack of
 * open colours and a count of open strikes, and flushes the collected characters before either
 * changes, so they get the state they were read under. StripMarkup joins the same runs, and
 * EscapeMarkup adds the backslashes that the parser takes out again.
 */
#include "platform/ui/Markup.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

bool IsHex(std::string_view s) {
    for (char c : s) {
        // The cast matters: isxdigit is undefined for a negative char, such as a UTF-8 byte where
        // char is signed.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The length of a colour tag at the start of `s` ("[RRGGBB]" 8, "[RRGGBBAA]" 10), 0 when there is none.
size_t ColourTag(std::string_view s, engine::Color& colour) {
    // The closing bracket decides the length: "[FF0000]" has it at index 7, while "[FF000080]" has
    // '8' there and matches on the second try.
    for (size_t digits : {size_t{6}, size_t{8}}) {
        if (s.size() >= digits + 2 && s[digits + 1] == ']' && IsHex(s.substr(1, digits))) {
            const std::string hex(s.substr(1, digits));
            if (engine::Color::FromHex(hex.c_str(), colour)) return digits + 2;
        }
    }
    return 0;
}

// The length of a style tag at the start of `s` ("[b]", "[/b]" ...), 0 when there is none. The drawing has
// one face per font, so these styles are not drawn; their tags must still never print.
size_t StyleTag(std::string_view s) {
    static constexpr std::string_view kTags[] = {"[b]",  "[/b]",  "[i]",    "[/i]",  "[u]",
                                                 "[/u]", "[sub]", "[/sub]", "[sup]", "[/sup]"};
    for (std::string_view tag : kTags)
        if (s.substr(0, tag.size()) == tag) return tag.size();
    return 0;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, const engine::Color& base) {
    std::vector<TextRun> runs;
    std::vector<engine::Color> stack;
    std::string current;
    int strikes = 0;  // open "[s]" tags
    auto colour = [&] { return stack.empty() ? base : stack.back(); };
    auto flush = [&] {
        if (current.empty()) return;
        const engine::Color c = colour();
        const bool struck = strikes > 0;
        // "a[-]b" with no open colour flushes twice in the same state and still gives one run,
        // "ab".
        if (!runs.empty() && runs.back().color == c && runs.back().struck == struck)
            runs.back().text += current;
        else
            runs.push_back({current, c, struck});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Tested before the tags, so an escaped bracket cannot open one. A backslash before
        // anything else prints as itself.
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '[' || text[i + 1] == '\\')) {
            current += text[i + 1];
            i += 2;
            continue;
        }
        if (c == '[') {
            const std::string_view rest = text.substr(i);
            if (rest.substr(0, 3) == "[s]" || rest.substr(0, 4) == "[/s]") {
                flush();
                const bool opens = rest[1] == 's';
                strikes = opens ? strikes + 1 : std::max(0, strikes - 1);
                i += opens ? 3 : 4;
                continue;
            }
            if (rest.substr(0, 3) == "[-]") {
                flush();
                if (!stack.empty()) stack.pop_back();
                i += 3;
                continue;
            }
            if (const size_t length = StyleTag(rest)) {
                i += length;
                continue;
            }
            engine::Color tag;
            if (const size_t length = ColourTag(rest, tag)) {
                flush();
                // Only the base alpha is multiplied in, not that of an enclosing tag, so nested
                // colours do not fade further.
                tag.a *= base.a;
                stack.push_back(tag);
                i += length;
                continue;
            }
        }
        // A "[" that starts no known tag also ends up here and prints literally.
        current += c;
        ++i;
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseMarkup(text, engine::Color{})) out += run.text;
    return out;
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The backslash needs escaping too, or the parser would take one already in the text as an
        // escape: "\[" becomes "\\\[".
        if (c == '[' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace ui
