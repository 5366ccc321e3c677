// The toolkit's inline markup: "[RRGGBB]" or "[RRGGBBAA]" opens a colour, "[-]" returns to the one
// before; "[s]" strikes the text through up to its "[/s]" (a former price beside the new one). The other
// style tags "[b]", "[i]", "[u]", "[sub]", "[sup]" and their closing forms are taken out of the printed text.
//
// "\[" prints a "[" and "\\" a "\", so text from players (names, chat) passed through EscapeMarkup can
// never open a colour or close one that the surrounding text opened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace ui {

struct TextRun {
    std::string text;
    engine::Color color;
    bool struck = false;  // drawn with a line through it
    friend bool operator==(const TextRun& a, const TextRun& b) {
        return a.text == b.text && a.color == b.color && a.struck == b.struck;
    }
};

// Splits text into runs of one colour and one strike. Unmarked text has `base`; a markup colour replaces red,
// green and blue and multiplies its alpha (1 for "[RRGGBB]") with the alpha of `base`. Neighbouring runs of
// the same colour and strike are merged and empty runs dropped. Strikes nest; a "[/s]" without its "[s]" is
// dropped.
std::vector<TextRun> ParseMarkup(std::string_view text, const engine::Color& base);
// The text as printed: markup removed, escapes resolved.
std::string StripMarkup(std::string_view text);
// Makes any text print exactly as it is inside a label that supports markup.
std::string EscapeMarkup(std::string_view text);

}  // namespace ui
