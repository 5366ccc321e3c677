// What a sprite without an image file is drawn as, decided from its name alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace render {

struct SpriteArt {
    enum class Kind {
        CardFace,
        CardBack,
        Chip,
        Button,
        Close,
        Panel,
        Other,
        // Drawn from the art table: an icon, a table's felt, a betting door, a die, a coin, a bowl, a
        // history mark, a seat's frame, a badge of words.
        Icon,
        Felt,
        Door,
        Dice,
        Coin,
        Bowl,
        Mark,
        Seat,
        Badge,
    };
    Kind kind = Kind::Other;
    std::string rank;     // card faces: "A", "2" ... "10", "J", "Q", "K"
    std::string suit;     // card faces: the suit's symbol
    bool red = false;     // hearts and diamonds
    std::string label;    // chips: the value ("500", "10K"), empty when the name carries none
    engine::Color color;  // the fill of chips, buttons, panels and others
    // Painted in white and greys so that the widget's tint is the colour seen (a panel tinted
    // 2E6B4A shows 2E6B4A, not the tint times a colour of the name's).
    bool neutral = false;

    std::string text;      // words drawn on the art, already in the player's language and display form
    std::string sub;       // a smaller second line (a door's odds)
    std::string iconSvg;   // an SVG document drawn on the art, empty for none
    std::string iconSvg2;  // doors: a second one beside it
    engine::Color ink{1, 1, 1, 1};
    engine::Color rim{0.85f, 0.68f, 0.25f, 1};
    int pips = 0;               // dice
    std::string back = "none";  // icons: "none", "disc" or "round" behind them
};

// Card faces follow the art's naming, rank text then suit text: "1_bich" (ace of spades), "10_co",
// "q_ro", "k_chuon". Chips are named after their value ("chip_1000", "chip5k"). A close button ("btn_close",
// "btnX") carries a cross. A colour word in the name ("btn_red", "bgGreen") is the colour drawn; everything
// else gets a colour from the name's hash, so that two different sprites side by side never look the same.
SpriteArt ClassifySprite(std::string_view name);

// A stable colour for a name (FNV-1a hash to a hue, fixed saturation and brightness).
engine::Color ColourFromName(std::string_view name);
uint32_t HashName(std::string_view name);

// A sprite name or atlas is used as a file name under the asset folder; anything that could reach
// outside it (separators, "..", a leading dot, control characters) is refused.
bool IsSafeAssetName(std::string_view name);

}  // namespace render
