/*
 * Prepares text for the font code. SplitByScript decodes one code point at a time, picks its
 * script and encodes it again into the current run, so the runs own valid UTF-8 even when the
 * input was broken. SplitLines is independent of that: it works on bytes and returns views, which
 * last only as long as the caller's text.
 */
#include "platform/render/ScriptRuns.h"

#include <cstdint>

namespace render {
namespace {

// Decodes one code point, advancing `i`; malformed or overlong sequences give U+FFFD and skip one byte.
char32_t Decode(std::string_view s, size_t& i) {
    // Needs i < s.size(); the loop in SplitByScript guarantees it.
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Checks the bounds as well as the 10xxxxxx pattern. `at` checks neither, so it may be used
    // only after `cont` held for the same offset.
    auto cont = [&](size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto at = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0 && cont(1)) {
        // C3 A9 gives (3 << 6) | 0x29 = 0xE9. The overlong C0 80 gives 0, fails the test below and
        // ends as U+FFFD.
        char32_t cp = ((b0 & 0x1Fu) << 6) | at(1);
        if (cp >= 0x80) {
            i += 2;
            return cp;
        }
    } else if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        char32_t cp = ((b0 & 0x0Fu) << 12) | (at(1) << 6) | at(2);
        // Refuses overlong forms and the surrogates D800 to DFFF, which are not characters in
        // UTF-8.
        if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
            i += 3;
            return cp;
        }
    } else if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        char32_t cp = ((b0 & 0x07u) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            i += 4;
            return cp;
        }
    }
    // One byte only, so that a cut-off sequence cannot swallow what follows: E1 80 41 gives U+FFFD
    // twice, then "A".
    ++i;
    return 0xFFFD;
}

// The reverse of Decode, which never yields a surrogate or a value above 10FFFF, so no range check
// is made. U+1000 becomes E1 80 80.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsMyanmar(char32_t cp) {
    // The main Myanmar block, then Extended-B and Extended-A.
    return (cp >= 0x1000 && cp <= 0x109F) || (cp >= 0xA9E0 && cp <= 0xA9FF) || (cp >= 0xAA60 && cp <= 0xAA7F);
}

// Characters that belong to whatever script surrounds them.
bool IsNeutral(char32_t cp) {
    return cp == ' ' || cp == 0xA0 || (cp >= 0x200B && cp <= 0x200D);
}

}  // namespace

std::vector<ScriptRun> SplitByScript(std::string_view utf8) {
    std::vector<ScriptRun> runs;
    std::string pendingNeutral;  // neutrals before the first non-neutral character
    size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = Decode(utf8, i);
        if (cp == 0) continue;  // a NUL would end the text early inside the font library
        if (IsNeutral(cp)) {
            if (runs.empty()) {
                Encode(cp, pendingNeutral);
            } else {
                // A neutral stays with the run before it, even when the next character starts
                // another script.
                Encode(cp, runs.back().text);
            }
            continue;
        }
        // Whatever is not Myanmar counts as Latin, U+FFFD included.
        const Script script = IsMyanmar(cp) ? Script::Myanmar : Script::Latin;
        if (runs.empty() || runs.back().script != script) {
            // Leading neutrals go into the first run. The clear is needed because a moved-from
            // string has no defined content.
            runs.push_back({runs.empty() ? std::move(pendingNeutral) : std::string{}, script});
            pendingNeutral.clear();
        }
        Encode(cp, runs.back().text);
    }
    // Text of nothing but neutrals still yields a run, so its width is not lost; empty text yields
    // none.
    if (runs.empty() && !pendingNeutral.empty()) runs.push_back({std::move(pendingNeutral), Script::Latin});
    return runs;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view line =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Empty lines are kept: "a\n" gives "a" and "", and an empty text gives one empty line.
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace render
