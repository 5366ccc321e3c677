// The coloured number fonts: digits and the signs of amounts, in yellow, black and green, drawn from
// sprites named by the character and the colour word ("1vang", "+den", "Kxanh").
#pragma once

#include <string_view>

#include "platform/engine/Math.h"

namespace ui {
class Label;
}

namespace core {

// The bitmap font's name (and its atlas folder under sprites/).
inline constexpr const char* kNumberFont = "NumberFont";
// The characters the font has, in each colour.
inline constexpr std::string_view kNumberGlyphs = "0123456789+-,.KMBx";

// The font's yellow, in which amounts are written.
inline const engine::Color kNumberYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// Registers the font with ui::BitmapFonts (the stand-in glyphs show the character in its colour).
void RegisterNumberFonts();

// Shows a text in the number font in that colour (yellow, black or green: any other colour leaves the
// label empty, as the font has no other colours).
void SetBitmapText(ui::Label& label, std::string_view text, const engine::Color& color);

}  // namespace core
