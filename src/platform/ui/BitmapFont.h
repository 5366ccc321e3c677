// Fonts drawn from sprites: each symbol is a piece of text (one character, or a longer name such as a
// digit followed by a colour word) drawn as one sprite of the font's atlas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace ui {

struct BitmapSymbol {
    std::string sequence;    // what the text holds
    std::string spriteName;  // the sprite drawn: sprites/<font>/<spriteName>.png
    std::string glyph;       // what the symbol shows, for reading and measuring, and drawn in
    engine::Color color;     //   this colour when the font has no image files
};

class BitmapFonts {
  public:
    // Replaces a font of that name.
    static void Register(const std::string& name, std::vector<BitmapSymbol> symbols);
    // Null for a name nobody registered.
    static const std::vector<BitmapSymbol>* Find(const std::string& name);
    static void Clear();
};

// The symbols of a text, the longest sequence first at each place; a character that starts no symbol is
// skipped, as the font has nothing to draw for it.
std::vector<const BitmapSymbol*> SplitSymbols(const std::vector<BitmapSymbol>& font, std::string_view text);
// What a person reads: the symbols' glyphs one after another.
std::string ShownText(const std::vector<BitmapSymbol>& font, std::string_view text);

}  // namespace ui
