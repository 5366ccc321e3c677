/*
 * Keeps a table of sprite fonts by name and cuts text into their symbols. Register puts the
 * symbols in the order that SplitSymbols depends on, since the split takes the first one that
 * fits. The split returns pointers into the font's own list, so they last only until that font is
 * registered again or the table is cleared.
 */
#include "platform/ui/BitmapFont.h"

#include <algorithm>
#include <map>

namespace ui {
namespace {

std::map<std::string, std::vector<BitmapSymbol>>& Fonts() {
    static std::map<std::string, std::vector<BitmapSymbol>> fonts;
    return fonts;
}

}  // namespace

void BitmapFonts::Register(const std::string& name, std::vector<BitmapSymbol> symbols) {
    // Longest first, so that a split tries "10vang" before "1vang" would leave "0vang".
    std::stable_sort(symbols.begin(), symbols.end(), [](const BitmapSymbol& a, const BitmapSymbol& b) {
        return a.sequence.size() > b.sequence.size();
    });
    // An empty sequence would match at every place and advance by nothing, so the loop in
    // SplitSymbols would never end.
    std::erase_if(symbols, [](const BitmapSymbol& s) { return s.sequence.empty(); });
    Fonts()[name] = std::move(symbols);
}

const std::vector<BitmapSymbol>* BitmapFonts::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = Fonts().find(name);
    return it == Fonts().end() ? nullptr : &it->second;
}

void BitmapFonts::Clear() {
    Fonts().clear();
}

std::vector<const BitmapSymbol*> SplitSymbols(const std::vector<BitmapSymbol>& font, std::string_view text) {
    std::vector<const BitmapSymbol*> out;
    size_t at = 0;
    while (at < text.size()) {
        const BitmapSymbol* found = nullptr;
        for (const BitmapSymbol& s : font) {
            // With the longest sequences first, the first match is also the longest: "10vang"
            // moves `at` on by six bytes as one symbol.
            if (text.substr(at).starts_with(s.sequence)) {
                found = &s;
                break;
            }
        }
        if (found) {
            out.push_back(found);
            at += found->sequence.size();
            continue;
        }
        // Skip one whole UTF-8 character.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return out;
}

std::string ShownText(const std::vector<BitmapSymbol>& font, std::string_view text) {
    std::string shown;
    for (const BitmapSymbol* s : SplitSymbols(font, text)) shown += s->glyph;
    return shown;
}

}  // namespace ui
