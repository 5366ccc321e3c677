#include "core/widgets/NumberFonts.h"

#include <string>
#include <vector>

#include "core/format/ToolFormat.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/Label.h"

namespace core {

void RegisterNumberFonts() {
    struct Colour {
        const char* word;
        engine::Color color;
    };
    // The colours ToolFormat::SetTextFontBitmap names.
    const Colour colours[] = {
        {"vang", {1.0f, 0.92156863f, 0.015686275f, 1.0f}}, {"den", {0, 0, 0, 1}}, {"xanh", {0, 1, 0, 1}}};
    std::vector<ui::BitmapSymbol> symbols;
    for (const Colour& c : colours) {
        for (char glyph : kNumberGlyphs) {
            const std::string name = std::string(1, glyph) + c.word;
            symbols.push_back({name, name, std::string(1, glyph), c.color});
        }
    }
    ui::BitmapFonts::Register(kNumberFont, std::move(symbols));
}

void SetBitmapText(ui::Label& label, std::string_view text, const engine::Color& color) {
    if (!ui::BitmapFonts::Find(kNumberFont)) RegisterNumberFonts();
    label.SetBitmapFont(kNumberFont);
    label.SetText(ToolFormat::SetTextFontBitmap(text, color));
}

}  // namespace core
